#pragma once

#include "hud/results/PostGamePopup.h"
#include "menus/episodes/EpisodeWorld.h"

namespace tarnwick {

class LocalizedRichTextText;
class TextLabel;
struct OutputGameFinished;

/// Shows one of a list of tips.
class PostGameFailedTipsView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(std::vector<int> tipNumbers);
    void ShowRandomTip();
    /// Shows the tip at that place in the list, and returns its text's identifier.
    std::string SetTipText(std::size_t index);
    /// Goes through the tips without end, with their identifiers: for proofreading.
    void CycleTipsText() { StartRoutine(Cycle()); }

private:
    Routine Cycle();

    Ref<LocalizedRichTextText> m_titleText;
    Ref<TextLabel> m_debugIdText;
    std::vector<int> m_tipList;
};

/// The result of a level that was lost: its winners gloat, and the player gets a tip.
class PostGameFailedPopup final : public PostGamePopup {
public:
    /// The look and the tips of one world.
    struct Description {
        EpisodeWorld World = EpisodeWorld::Bird;
        Ref<GameObject> Characters;
        Ref<GameObject> Background;
        std::vector<int> Tips;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

    void Prepare(const OutputGameFinished& output);
    /// The first for a world that has none.
    const Description& GetDescription(const OutputGameFinished& output) const;
    Ref<GameObject> GetActiveButton() const override;
    Ref<PostGameFailedTipsView> TipsView() const { return m_tipsView; }

private:
    float MixerFadeTime() const override { return 1.0f; }

    Ref<GameObject> m_menuButton;
    Ref<GameObject> m_Highlight;
    Ref<PostGameFailedTipsView> m_tipsView;
    /// Says how the level was lost.
    Ref<LocalizedRichTextText> m_titleText;
    std::vector<Description> m_descriptions;
};

} // namespace tarnwick
