#pragma once

#include "menus/common/MenuDialog.h"

namespace tarnwick {

class CircularOverlayTransition;
class TextLabel;

/// A character tells how many stars an area needs, while the screen closes in on the way to the map.
class AreaUnlockTutorialPopup final : public MenuDialog {
public:
    enum class Character { Varn, SpaceZesk, Rosk };

    struct DialogContent {
        int StarRequirement = 0;
        std::string BubbleLocalizedText;
        Character TutorialCharacter = Character::Varn;
    };

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override { return true; }
    void Close() override;
    Ref<GameObject> GetCheckButton() const { return checkBtn; }

private:
    Ref<GameObject> checkBtn;
    Ref<TextLabel> m_descText;
    Ref<CircularOverlayTransition> m_transition;
    Ref<GameObject> varnAnimatron;
    Ref<GameObject> zeskAnimatron;
    Ref<GameObject> roskAnimatron;
};

} // namespace tarnwick
