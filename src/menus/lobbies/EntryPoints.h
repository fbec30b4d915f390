#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class TextLabel;

/// The looking glass on the space area's ring, which leads to the mirror worlds.
class MirrorWorldsEntryPoint final : public ButtonBase {
public:
    static constexpr int SpaceStarsRequired = 200;

    static bool CutsceneShown();
    static void SetCutsceneShown(bool shown);

    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void Start() override;
    static void EnterMirrorWorlds();

    bool m_mirrorWorldsUnlocked = false;
    Ref<TextLabel> m_stars;
    Ref<TextLabel> m_feathers;
    Ref<GameObject> m_locked;
    Ref<GameObject> m_mirrorWorldsFeathers;
    /// Optional: says, beside the count, that it counts the stars still needed.
    Ref<GameObject> m_starsMissing;
    Ref<Transform> m_wormholeImage;
    /// Optional: shown while a mirror world's milestones wait to be claimed.
    Ref<GameObject> m_unclaimedRewardsBadge;
};

/// A way into the space area that shows its totals.
class SpaceEntryPoint final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void Start() override;

    Ref<Transform> m_wormholeImage;
    Ref<TextLabel> starsTxt;
    Ref<TextLabel> feathersTxt;
    Ref<GameObject> spaceAreaStat;
};

class DadaruRavudeTutorialButton final : public ButtonBase {
public:
    void OnClick() override;
};

class PlayBirdIslandButton final : public ButtonBase {};

} // namespace tarnwick
