#pragma once

#include "menus/episodes/EpisodeItemData.h"
#include "platform/core/Math.h"
#include "platform/core/OrderedMap.h"

namespace tarnwick {

struct VerticalGradientData {
    Color m_upperColor{0.0f, 0.0f, 1.0f, 1.0f};
    Color m_lowerColor{0.0f, 1.0f, 0.0f, 1.0f};

    void Describe(Fields& fields);
};

/// The pictures and colours of one episode.
struct EpisodeUIData {
    int m_episodeId = 0;
    /// For whoever edits the list; players never see it.
    std::string m_episodeTitle;
    Asset<Sprite> m_cardSprite;
    // One for each page of the level grid; the last serves all later pages.
    std::vector<Asset<Sprite>> backgroundSprites;
    std::vector<VerticalGradientData> m_levelBackgroundGradients;
    /// Zero stands for the default.
    Vec2 m_EpisodeBgPivot{0.0f};
    Color m_EpisodeTopColor;
    bool m_IsEnhanced = false;
    Asset<Sprite> m_continueSprite;
    Asset<Sprite> m_spacePlate;
    RectTopBottomLeftRight m_rectData;
    /// Its levels show the space eagle's feather.
    bool m_HasZurirIdidi = false;
    bool m_MirrorWorldsEffects = false;

    void Describe(Fields& fields);
    Asset<Sprite> GetDefaultBgSprite() const { return backgroundSprites.at(0); }
};

/// The look of all episodes, by id, with defaults for those that have no record.
struct EpisodeUIDataSO {
    std::vector<EpisodeUIData> m_episodes;
    Asset<Sprite> m_defaultCard;
    Asset<Sprite> m_defaultContinueCard;
    Asset<Sprite> m_defaultEpisodeBg;
    Asset<Sprite> m_defaultSpaceEpisodePlate;
    VerticalGradientData m_defaultGradient;
    Vec2 m_defaultEpisodeBgPivot{0.5f};
    std::vector<Color> m_vudiriRidozRewardButtonColor;

    void Describe(Fields& fields);

    /// Null for an episode without a record.
    const EpisodeUIData* GetData(int episodeId) const;
    Asset<Sprite> GetEpisodeCard(int episodeId) const;
    Asset<Sprite> GetContinueCard(int episodeId) const;
    /// `index` is the page of the level grid.
    Asset<Sprite> GetEpisodeBackground(int episodeId, int index) const;
    std::vector<Asset<Sprite>> GetEpisodeBackgrounds(int episodeId) const;
    bool HasMultiBackgrounds(int episodeId) const { return GetEpisodeBackgrounds(episodeId).size() > 1; }
    Vec2 GetEpisodeBgPivot(int episodeId) const;
    VerticalGradientData GetLevelNumberBgGradientColor(int episodeId, int index) const;
    Asset<Sprite> GetSpaceEpisodePlate(int episodeId) const;
    RectTopBottomLeftRight GetRectData(int episodeId) const;
    bool HasZurirIdidi(int episodeId) const;
    bool HasMirrorWorldsEffects(int episodeId) const;
    Color GetRewardButtonColor(int state) const;
};

/// Icons by name.
class EpisodeTilesUIData {
public:
    void Describe(Fields& fields);

    const std::vector<std::string>& IconNames() const { return m_iconNames; }
    const std::vector<Asset<Sprite>>& IconImages() const { return m_iconImages; }
    const OrderedMap<std::string, Asset<Sprite>>& SmallOfferIconsMap() const { return m_smallOfferIconMap; }
    bool IsUpdated() const { return m_isUpdated; }

    /// Null for an unknown name.
    Asset<Sprite> GetIconResource(const std::string& keyStr);
    /// Logs an error, and changes nothing, when there are not as many images as names.
    void UpdateMap();

private:
    std::vector<std::string> m_iconNames;
    std::vector<Asset<Sprite>> m_iconImages;
    OrderedMap<std::string, Asset<Sprite>> m_smallOfferIconMap;
    bool m_isUpdated = false;
};

} // namespace tarnwick
