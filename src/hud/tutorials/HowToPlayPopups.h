#pragma once

#include "cloud/profiles/SeenRecord.h"
#include "hud/ITutorialPopup.h"
#include "menus/common/IntroductionPopups.h"

namespace tarnwick {

class Image;
class Sprite;

namespace Seen {
inline constexpr SeenRecord HowToPlay{
    "_htp_intro", &PlayerProfile::HowToPlayTutorialShown, &VuzController::UpdateHowToPlayTutorialShownState};
inline constexpr SeenRecord SpecialAbilities{"_specialabilities_intro", &PlayerProfile::SpecialAbilitiesTutorialShown,
    &VuzController::UpdateSpecialAbilitiesTutorialShownState};
inline constexpr SeenRecord DangerZoneBoss{"_dangerzone_boss_tutorial", &PlayerProfile::DangerZoneBossTutorialShown,
    &VuzController::UpdateDangerZoneBossTutorialShownState};
inline constexpr SeenRecord EggHunt{"_egghunt_htp_intro", &PlayerProfile::EggHuntHowToPlayTutorialShown,
    &VuzController::UpdateEggHuntHowToPlayTutorialShownState};
inline constexpr SeenRecord MirrorWorlds{
    "_mw_intro", &PlayerProfile::MirrorWorldsTutorialShown, &VuzController::UpdateMirrorWorldsTutorialShownState};
inline constexpr SeenRecord RandomLevel{
    .settingSuffix = "_random_level_htp_intro", .flag = "random_level_how_to_play_shown"};
inline constexpr SeenRecord RandomLevelMap{
    .settingSuffix = "_random_level_map_intro", .flag = "random_level_map_tutorial_shown"};
inline constexpr SeenRecord RandomLevelSpinWheel{
    .settingSuffix = "_random_level_spin_wheel_intro", .flag = "random_level_spin_wheel_shown"};
inline constexpr SeenRecord PortalClamityBoss{.flag = "portal_clamity_boss_tutorial_shown"};
} // namespace Seen

/// Pictures and texts that explain a mode, a boss or a feature, and tell the level when they come and go.
class HowToPanel : public RisingPanelPopup, public ITutorialPopup {
public:
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    Ref<GameObject> GetCheckButton() override;
    void ForceClose() override { Close(); }

protected:
    void OnStart() override;
    /// Runs once, however often `Close` is called.
    virtual void OnClosing() {}
};

/// Counts as seen as soon as it opens.
template <const SeenRecord& Record>
class OneTimePanel : public HowToPanel, public ShownOnce<Record> {
public:
    void Init(Ref<PopupHost> host, std::any content) override
    {
        Record.Write(true);
        HowToPanel::Init(host, std::move(content));
    }
};

class HowToPlayTutorialPopup final : public OneTimePanel<Seen::HowToPlay> {};
class DangerZoneBossTutorialPopup final : public OneTimePanel<Seen::DangerZoneBoss> {};
class EggHuntHowToPlayTutorialPopup final : public OneTimePanel<Seen::EggHunt> {};
class RandomLevelHowToPlayTutorialPopup final : public OneTimePanel<Seen::RandomLevel> {};

class RandomLevelMapTutorialPopup final : public OneTimePanel<Seen::RandomLevelMap> {
    void OnStart() override;
};

class RandomLevelSpinWheelTutorialPopup final : public OneTimePanel<Seen::RandomLevelSpinWheel> {
    void OnStart() override;
};

/// Says how to set a bird's ability off, on the device that is in use.
class SpecialAbilitiesTutorialPopup : public OneTimePanel<Seen::SpecialAbilities> {
public:
    /// Runs once, when the popup that is open closes.
    static void CallNextTutorial(std::function<void()> action);

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

private:
    void SetPowerActivationView();

    Ref<LocalizedRichTextText> m_activationText;
    Ref<Image> m_deviceImage;
    Asset<Sprite> m_touchSprite;
    Asset<Sprite> m_gamepadSprite;
};

class SpecialAbilitiesTutorialTheHeistPopup final : public SpecialAbilitiesTutorialPopup {};

/// Counts as seen only once it has been closed.
class PortalClamityBossTutorialPopup final : public HowToPanel, public ShownOnce<Seen::PortalClamityBoss> {
    void OnClosing() override { SetIntroductionShown(true); }
};

/// Belongs to a lobby, and so says nothing to a level.
class MirrorWorldsTutorialPopup final : public RisingPanelPopup, public ShownOnce<Seen::MirrorWorlds> {
public:
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override;

private:
    void OnStart() override;
};

/// Says why the eagle cannot be called in a level's later stages.
class MultiPhaseEaglePopup final : public RisingPanelPopup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    void InputModeChanged();

private:
    void OnStart() override;

    Ref<GameObject> m_zurirIdidiTitle;
    Ref<GameObject> m_zephrokTitle;
};

} // namespace tarnwick
