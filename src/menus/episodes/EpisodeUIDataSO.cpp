/*
 * Looks up an episode's pictures, colours and flags by id and supplies defaults. The getters that
 * take an episode id search the records with GetData, and most pass the result to ValueOr, which
 * turns a missing record into the default; those that also take a page then choose with OfPage. A
 * default therefore stands in for a missing record, not for an unset field, except for a zero
 * pivot and an empty list of pages. EpisodeTilesUIData works apart from this: it pairs names with
 * images by position and finds icons through the resulting map.
 */
#include "menus/episodes/EpisodeUIDataSO.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

#include <algorithm>

namespace tarnwick {

namespace {

// Compared with a squared length, so a pivot shorter than 0.00001 counts as zero.
constexpr float ZeroPivotTolerance = 1e-10f;

// Returns a copy, because some callers pass a temporary as the fallback.
template <class T>
T ValueOr(const EpisodeUIData* data, T EpisodeUIData::*value, const T& fallback)
{
    return data != nullptr ? data->*value : fallback;
}

// Pages past the end share the last entry and negative ones take the first: with 3 pages, index 5
// gives entry 2. The empty list is dealt with first, since the upper bound of the clamp would be
// -1.
template <class T>
T OfPage(const std::vector<T>& pages, int index, const T& fallback)
{
    return pages.empty() ? fallback : pages[Clamp<std::ptrdiff_t>(index, 0, std::ssize(pages) - 1)];
}

} // namespace

void VerticalGradientData::Describe(Fields& fields)
{
    fields.Add("m_upperColor", m_upperColor);
    fields.Add("m_lowerColor", m_lowerColor);
}

void EpisodeUIData::Describe(Fields& fields)
{
    fields.Add("m_episodeId", m_episodeId);
    fields.Add("m_episodeTitle", m_episodeTitle);
    fields.Add("m_cardSprite", m_cardSprite);
    fields.Add("backgroundSprites", backgroundSprites);
    fields.Add("m_levelBackgroundGradients", m_levelBackgroundGradients);
    fields.Add("m_EpisodeBgPivot", m_EpisodeBgPivot);
    fields.Add("m_EpisodeTopColor", m_EpisodeTopColor);
    fields.Add("m_IsEnhanced", m_IsEnhanced);
    fields.Add("m_continueSprite", m_continueSprite);
    fields.Add("m_spacePlate", m_spacePlate);
    fields.Add("m_rectData", m_rectData);
    fields.Add("m_HasZurirIdidi", m_HasZurirIdidi);
    fields.Add("m_MirrorWorldsEffects", m_MirrorWorldsEffects);
}

void EpisodeUIDataSO::Describe(Fields& fields)
{
    fields.Add("m_episodes", m_episodes);
    fields.Add("m_defaultCard", m_defaultCard);
    fields.Add("m_defaultContinueCard", m_defaultContinueCard);
    fields.Add("m_defaultEpisodeBg", m_defaultEpisodeBg);
    fields.Add("m_defaultSpaceEpisodePlate", m_defaultSpaceEpisodePlate);
    fields.Add("m_defaultGradient", m_defaultGradient);
    fields.Add("m_defaultEpisodeBgPivot", m_defaultEpisodeBgPivot);
    fields.Add("m_vudiriRidozRewardButtonColor", m_vudiriRidozRewardButtonColor);
}

// The pointer leads into m_episodes, so it must not be kept across a change to that list. If an id
// occurs twice, the first record wins.
const EpisodeUIData* EpisodeUIDataSO::GetData(int episodeId) const
{
    const auto found = std::ranges::find(m_episodes, episodeId, &EpisodeUIData::m_episodeId);
    return found != m_episodes.end() ? &*found : nullptr;
}

Asset<Sprite> EpisodeUIDataSO::GetEpisodeCard(int episodeId) const
{
    return ValueOr(GetData(episodeId), &EpisodeUIData::m_cardSprite, m_defaultCard);
}

Asset<Sprite> EpisodeUIDataSO::GetContinueCard(int episodeId) const
{
    return ValueOr(GetData(episodeId), &EpisodeUIData::m_continueSprite, m_defaultContinueCard);
}

Asset<Sprite> EpisodeUIDataSO::GetEpisodeBackground(int episodeId, int index) const
{
    return OfPage(GetEpisodeBackgrounds(episodeId), index, m_defaultEpisodeBg);
}

// A record whose list is empty yields the empty list, not the default. GetEpisodeBackground still
// ends at the default then, through OfPage.
std::vector<Asset<Sprite>> EpisodeUIDataSO::GetEpisodeBackgrounds(int episodeId) const
{
    return ValueOr(GetData(episodeId), &EpisodeUIData::backgroundSprites, {m_defaultEpisodeBg});
}

// A missing record becomes a zero pivot first, so one test covers both it and a record that leaves
// the pivot at zero.
Vec2 EpisodeUIDataSO::GetEpisodeBgPivot(int episodeId) const
{
    const Vec2 pivot = ValueOr(GetData(episodeId), &EpisodeUIData::m_EpisodeBgPivot, Vec2(0.0f));
    return SqrLength(pivot) < ZeroPivotTolerance ? m_defaultEpisodeBgPivot : pivot;
}

VerticalGradientData EpisodeUIDataSO::GetLevelNumberBgGradientColor(int episodeId, int index) const
{
    return OfPage(
        ValueOr(GetData(episodeId), &EpisodeUIData::m_levelBackgroundGradients, {}), index, m_defaultGradient);
}

Asset<Sprite> EpisodeUIDataSO::GetSpaceEpisodePlate(int episodeId) const
{
    return ValueOr(GetData(episodeId), &EpisodeUIData::m_spacePlate, m_defaultSpaceEpisodePlate);
}

RectTopBottomLeftRight EpisodeUIDataSO::GetRectData(int episodeId) const
{
    return ValueOr(GetData(episodeId), &EpisodeUIData::m_rectData, {});
}

bool EpisodeUIDataSO::HasZurirIdidi(int episodeId) const
{
    return ValueOr(GetData(episodeId), &EpisodeUIData::m_HasZurirIdidi, false);
}

bool EpisodeUIDataSO::HasMirrorWorldsEffects(int episodeId) const
{
    return ValueOr(GetData(episodeId), &EpisodeUIData::m_MirrorWorldsEffects, false);
}

// Throws std::out_of_range for a state without a colour; a negative state becomes a huge index and
// throws too.
Color EpisodeUIDataSO::GetRewardButtonColor(int state) const
{
    return m_vudiriRidozRewardButtonColor.at(static_cast<std::size_t>(state));
}

void EpisodeTilesUIData::Describe(Fields& fields)
{
    fields.Add("m_iconNames", m_iconNames);
    fields.Add("m_iconImages", m_iconImages);
}

Asset<Sprite> EpisodeTilesUIData::GetIconResource(const std::string& keyStr)
{
    if (keyStr.empty()) {
        return nullptr;
    }
    // Rebuilt at each lookup, so the answer follows the current lists. If their sizes differ, the
    // map from the last successful build answers instead.
    UpdateMap();
    const Asset<Sprite>* icon = m_smallOfferIconMap.Find(keyStr);
    return icon != nullptr ? *icon : nullptr;
}

void EpisodeTilesUIData::UpdateMap()
{
    if (m_iconNames.size() != m_iconImages.size()) {
        Log::Error("Keys: {} are not equal to Values: {}", m_iconNames.size(), m_iconImages.size());
        return;
    }
    m_smallOfferIconMap.clear();
    // When a name is repeated, its last image replaces the earlier ones.
    for (std::size_t i = 0; i < m_iconNames.size(); ++i) {
        m_smallOfferIconMap[m_iconNames[i]] = m_iconImages[i];
    }
    m_isUpdated = true;
}

} // namespace tarnwick
