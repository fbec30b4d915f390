/*
 * Declares the tile of a map area, which joins the area's record to the labels and feathers that
 * present it. Whether the area is locked is worked out from the record at each call and never
 * stored, so UpdateView is enough to bring the look back in line with it.
 */
#pragma once

#include "menus/episodes/AreasMenuButtonData.h"
#include "menus/tiles/ProgressTileView.h"

namespace tarnwick {

class AreasMenuButtonTileAnimation;

/// An area on the map. While it is locked, it shows how many stars are missing.
class AreasMenuButtonView final : public ProgressTileView {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

    /// An area whose opening is still to be played looks locked.
    void SetEpisodeButtonInfo(AreasMenuButtonData info, bool isAnimationToBePlayed);
    void UpdateView() { SetLockView(Locked()); }
    void SetLockView(bool isLocked);

    const AreasMenuButtonData& EpisodeData() const { return m_data; }
    // Bird Island is open whatever its record asks for. Other areas open once no stars are
    // missing.
    bool Locked() const { return m_data.Area != AreaType::BirdIsland && MissingStars() > 0; }
    bool HasFeathersCount() const { return m_data.HasFeathers; }
    Ref<AreasMenuButtonTileAnimation> TileAnimation() const { return m_tileAnimation; }

private:
    void ApplyFontSettings() override;
    bool HasUnclaimedRewards() const override;
    // With 50 stars needed and 42 held this gives 8; with 60 held it gives 0, not -10.
    int MissingStars() const { return std::max(0, m_data.StarsToUnlock - m_data.CurrentUnlockStars); }
    void ShowFeatherOfArea();
    void MarkVisited() const;

    AreasMenuButtonData m_data;
    Ref<AreasMenuButtonTileAnimation> m_tileAnimation;
    Ref<TextLabel> m_unlocksAfterText;
    Ref<GameObject> m_unlocksAfter;
    Ref<GameObject> m_unlockStarsView;
    Ref<TextLabel> m_unlockStarsCount;
    Ref<GameObject> m_ZephrokFeather;
    Ref<GameObject> m_ZurirIdidiFeather;
    Ref<GameObject> m_SkarraFeather;
    float m_minUnlockFontSize = 8.0f;
    float m_maxUnlockFontSize = 32.0f;
};

} // namespace tarnwick
