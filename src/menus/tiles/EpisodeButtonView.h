#pragma once

#include "menus/tiles/ProgressTileView.h"

namespace tarnwick {

class UnlocksAfterTip;

/// An episode's card in a row, or its pin on the golden island.
class EpisodeButtonView final : public EpisodeTileView {
public:
    static constexpr float NoPartTitleYPosition = -37.5f;

    void Describe(Fields& fields) override;
    void UpdateView() override;
    void OnClick() override;

    /// Shows the label of part 1 or 2. Any other number shows neither, and moves the title into their place.
    void SetPartText(int part);
    void SetUnlockAfterCount(int count);
    void SetNewTagEnabled(bool enabled) { ShowIf(m_newTag, enabled); }
    void SetTitleKey(std::string_view key);
    void SetPart1Key(std::string_view key);

private:
    void ApplyFontSettings() override;
    bool IsSecretEpisode() const;

    Ref<LocalizedRichTextText> m_part1Text;
    Ref<GameObject> m_part1;
    Ref<GameObject> m_part2;
    Ref<GameObject> m_newTag;
    Ref<UnlocksAfterTip> m_unlocksAfterTip;
};

/// Tells, for a few seconds, how many stars open a tile.
class UnlocksAfterTip final : public Component {
public:
    static constexpr float VISIBLE_DURATION = 3.0f;

    void Describe(Fields& fields) override;
    void SetTip(int starCount);
    void Show();

private:
    Routine HideRoutine();

    Ref<TextLabel> m_starCount;
    RoutineHandle m_hiding;
};

} // namespace tarnwick
