#pragma once

#include "ui/buttons/ButtonBase.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class FlyingReceivableTrail;
class Image;
class LocalizedRichTextText;
class Sprite;

/// The panel of the Rosk costume that every claimed goal of VudiriRidoz brings nearer.
class ValentineRoskStatusContainer final : public Component {
public:
    enum class RoskUnlockStatus { Locked, Unlocked, Claimed };

    void Describe(Fields& fields) override;
    void SetPanel(RoskUnlockStatus status);

private:
    Ref<GameObject> m_glow;
    Ref<Image> m_image;
    Asset<Sprite> m_locked;
    Asset<Sprite> m_unlocked;
    Ref<LocalizedRichTextText> m_percent;
    Ref<ButtonBase> m_button;
};

/// Claims the Rosk costume once every goal is claimed, and shows it fly on into the costume shop's tab.
class VudiriRidozSkinClaimButton final : public ButtonBase {
public:
    static inline EngineLocal<Event<>> OnSkinClaimed;

    void Describe(Fields& fields) override;
    void OnClick() override;
    void ShowCostumeAnimation(const std::string& costumeId, Ref<GameObject> start);
    Routine TrailFrom(Ref<Transform> source, Ref<Transform> target, float initialDelay);

private:
    Ref<FlyingReceivableTrail> m_receivableTrailTemplate;
    Ref<Image> m_ticketsIcon;
};

/// The VudiriRidoz booth: the map of its sets and the Rosk costume's panel.
class VudiriRidozPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    void UpdateRoskPanel();

private:
    Ref<ValentineRoskStatusContainer> m_roskContainer;
};

} // namespace tarnwick
