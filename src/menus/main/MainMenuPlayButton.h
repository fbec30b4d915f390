#pragma once

#include "platform/content/Resources.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class LocalizedRichTextText;
class MirrorWorldEffectUI;
class TextLabel;
struct EpisodeItemData;

/// Shows the level that the player should play next, and starts it.
class MainMenuPlayButton final : public ButtonBase {
public:
    /// 0..100, and 0 for a limit below 1.
    static float FeatherPercentage(int score, int limit);
    /// Starts putting together, on other threads, the card of the episode that the button will show, which it picks as
    /// it wakes and so no template names.
    static void PrepareArt();

    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void Awake() override;
    void ShowStars(int count);
    void ShowFeather(float percentage);
    void ShowEpisode(const EpisodeItemData& episode);

    Ref<Image> m_episodeCard;
    Ref<LocalizedRichTextText> m_episodeText;
    Ref<LocalizedRichTextText> m_continueText;
    Ref<TextLabel> m_levelNumberText;
    Ref<MirrorWorldEffectUI> m_uiEffect;
    Ref<GameObject> m_playButtonContent;
    int m_lastPlayedEpisode = 1;
    int m_lastPlayedLevel = 1;
    Ref<GameObject> m_starView;
    std::vector<Ref<GameObject>> m_stars;
    Ref<GameObject> m_featherView;
    Ref<TextLabel> m_featherPercentage;
    Ref<Image> m_featherFill;
};

} // namespace tarnwick
