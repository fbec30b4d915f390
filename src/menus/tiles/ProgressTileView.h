#pragma once

#include "menus/episodes/StarFeatherUnlockData.h"
#include "platform/core/OrderedMap.h"
#include "platform/render/Material.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class LocalizedRichTextText;
class TextLabel;

struct CustomFontSize {
    float m_tablet = 0.0f;
    float m_normal = 0.0f;

    /// [tablet, normal]
    static CustomFontSize FromJson(const Json& json);
};

/// By locale. A label fits itself to its box in a locale that is not listed.
using FontSizeLookUp = OrderedMap<std::string, CustomFontSize>;

/// What the tiles of areas and episodes have in common: a title, a picture, two counts and a lock.
class ProgressTileView : public ButtonBase {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

    void ShowTile(const std::string& titleKey, const Asset<Sprite>& picture, const StarFeatherUnlockData& progress,
        bool isLocked);
    virtual void ApplyFontSettings() {}
    /// Whether milestones of what the tile opens wait to be claimed.
    virtual bool HasUnclaimedRewards() const { return false; }
    /// The table is one of Config/TileFontSizes.
    static void SizeText(TextLabel& label, std::string_view table, float minSize, float maxSize);
    /// Ignores an object that the template left out.
    static void ShowIf(Ref<SceneObject> object, bool visible);

    Ref<Image> m_EpisodeImage;
    Ref<GameObject> m_lockSprite;
    Ref<LocalizedRichTextText> m_EpisodeName;
    Ref<GameObject> m_FeatherView;
    float m_minFontSize = 18.0f;
    float m_maxFontSize = 55.0f;

private:
    Ref<GameObject> m_lockedTile;
    Ref<GameObject> m_StarView;
    Ref<TextLabel> m_Stars;
    Ref<TextLabel> m_Feathers;
    MaterialRef m_TintMaterial;
    std::optional<MaterialRef> m_OriginalMaterial;
    Ref<GameObject> m_unclaimedRewardsBadge;
};

class EpisodeTileAnimation;
struct EpisodeUIData;

/// The tile of one episode, which opens its level grid.
class EpisodeTileView : public ProgressTileView {
public:
    void Describe(Fields& fields) override;

    virtual void SetEpisodeButtonInfo(EpisodeItemDataPtr info);
    /// Draws nothing without a record.
    virtual void UpdateView();

    const EpisodeItemDataPtr& Data() const { return m_EpisodeData; }
    int EpisodeId() const { return m_EpisodeData->EpisodeId; }
    EpisodeWorld World() const { return m_EpisodeData->World; }
    bool Locked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }
    /// Null for an episode without a look of its own.
    const EpisodeUIData* DataUI() const;
    bool Enhanced() const;
    Ref<EpisodeTileAnimation> TileAnimation() const { return m_tileAnimation; }

protected:
    /// Does nothing while the tile is locked or only announces its episode.
    void OpenEpisode();
    bool HasUnclaimedRewards() const override;

    bool m_comingSoonTile = false;
    Ref<Image> m_enhanceIcon;

private:
    EpisodeItemDataPtr m_EpisodeData;
    Ref<EpisodeTileAnimation> m_tileAnimation;
    bool m_locked = false;
};

} // namespace tarnwick
