#pragma once

#include "menus/episodes/BirdIslandController.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class Sprite;

/// One pin of the golden-island map: it carries one of the day's levels and starts it.
class RandomLevelButtonView : public ButtonBase {
public:
    static constexpr float m_minPeakScale = 1.1f;
    static constexpr float m_maxPeakScale = 1.3f;
    static constexpr float m_minPeakTime = 0.2f;
    static constexpr float m_maxPeakTime = 0.3f;
    static constexpr float m_minPeakRotation = 10.0f;
    static constexpr float m_maxPeakRotation = 20.0f;
    static constexpr float m_startScale = 0.5f;

    struct Pose {
        float scale = 1.0f;
        float rotation = 0.0f;
    };
    /// The pin at `t` seconds of its pop: it grows past its peak while it swings, then settles.
    static Pose AnimationAt(float t, float peakTime, float endTime, float peakScale, float peakRotation);

    void Describe(Fields& fields) override;

    /// `levelName` is the day's seed text of the level.
    virtual void SetLevelButtonInfo(int number, const std::string& levelName, int levelSeed, EpisodeWorld levelWorld,
        const LevelResource& levelResource, bool played);
    void SetInteractable(bool interactable);
    void PlaySpawnAnimation();
    void PlayDespawnAnimation();
    float SpawnAnimLength() const { return m_endTime; }
    void OnClick() override;

    int LevelNumber() const { return m_levelNumber; }
    const std::string& LevelName() const { return m_levelName; }
    int LevelSeed() const { return m_levelSeed; }
    EpisodeWorld LevelWorld() const { return m_levelWorld; }
    bool ShowsPlayed() const { return m_played; }

protected:
    void Awake() override;
    void Start() override;

private:
    void ApplyAnimationAtTime(float t);
    void StartAnimationTween(bool reversed);

    Asset<Sprite> m_unplayedSprite;
    Asset<Sprite> m_playedSprite;
    Ref<GameObject> m_debugLabel;
    Ref<Image> m_image;

    float m_peakScale = 1.1f;
    float m_peakTime = 0.2f;
    float m_peakRotation = 10.0f;
    float m_endTime = 0.24f;
    Tween m_tween;

    int m_levelNumber = 0;
    std::string m_levelName;
    int m_levelSeed = 0;
    EpisodeWorld m_levelWorld = EpisodeWorld::DadaruRavudeArea;
    LevelResource m_levelResource;
    bool m_played = false;
};

} // namespace tarnwick
