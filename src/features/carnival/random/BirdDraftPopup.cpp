/*
 * Offers the next birds as a ring of buttons around the slingshot and passes the player's pick to
 * the game model. A seeded draw fills the buttons, and one number, m_lastState, describes the
 * ring: it runs from -1, closed, through 0, open, to 1, closed again, moved by the tweens of
 * SlideIn and SlideOut through UpdateAppear. m_choicePending holds from a draw until a pick or the
 * level's end, and picking and stick input depend on it. OnFadeIn starts the next round or reopens
 * a ring that was closed without a pick. Once the level has ended, the ring can open only to show
 * the counter, with its buttons faded out.
 */
#include "features/carnival/random/BirdDraftPopup.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/VectorUtil.h"
#include "framework/shell/GameEvents.h"
#include "hud/buttons/BirdDraftButton.h"
#include "hud/effects/PopupDimmer.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/level/LevelManager.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/popups/PopupHost.h"
#include "view/camera/CameraManager.h"
#include "view/input/InputManager.h"
#include "vudid/slingshot/SlingshotBase.h"

#include <cmath>
#include <numbers>

namespace tarnwick {

REGISTER_COMPONENT(BirdDraftPopup);

namespace {

// Angle 0 of the ring is its bottom; the button angles and the stick's angle are both measured
// from there.
constexpr Vec2 Down{0.0f, -1.0f};
constexpr float SelectedScale = 1.2f;
constexpr float FloatingShare = 0.75f;

Ref<GameModelTarnwick> Model()
{
    const Ref<GameController> game = GameController::Find();
    return game ? game->GameModel() : nullptr;
}

bool IsUsable(const Ref<BirdDraftButton>& button)
{
    return button && button->GetGameObject()->ActiveSelf() && button->Enabled();
}

} // namespace

void BirdDraftPopup::BirdIcon::Describe(Fields& fields)
{
    fields.Add("Name", Name);
    fields.Add("Icon", Icon);
    fields.Add("SizeOffset", SizeOffset);
    fields.Add("PositionOffset", PositionOffset);
}

void BirdDraftPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_birdIcons", m_birdIcons);
    fields.Add("m_fallbackIcon", m_fallbackIcon);
    fields.Add("m_container", m_container);
    fields.Add("m_birdButtons", m_birdButtons);
    fields.Add("m_birdCounter", m_birdCounter);
    fields.Add("m_counterText", m_counterText);
    fields.Add("m_floatingText", m_floatingText);
    fields.Add("m_tweenDelay", m_tweenDelay);
    fields.Add("m_tweenTime", m_tweenTime);
    fields.Add("m_fadeTime", m_fadeTime);
    fields.Add("m_radialSize", m_radialSize);
    fields.Add("m_extraTurns", m_extraTurns);
    fields.Add("m_pulseIdleDelay", m_pulseIdleDelay);
    fields.Add("m_pulseInterval", m_pulseInterval);
    fields.Add("m_pulseScale", m_pulseScale);
    fields.Add("m_pulseHalfDuration", m_pulseHalfDuration);
    fields.Add("m_minAlpha", m_minAlpha);
    fields.Add("m_joystickDeadZone", m_joystickDeadZone);
}

// Shuffles by giving each available bird a random key and keeping the lowest ones. With keys Bomb
// 50, Chuck 30 and Red 10 and two buttons, Red and Chuck are kept and returned as Chuck, Red.
std::vector<std::string> BirdDraftPopup::DraftOptions(
    SeededRandom& rng, const OrderedMap<std::string, int>& pool, std::size_t buttons)
{
    std::vector<std::pair<int, std::string>> keyed;
    for (const auto& [name, count] : pool) {
        // A bird with none left draws no number, so the generator's later values depend on which
        // birds are still in the pool.
        if (count > 0) {
            keyed.emplace_back(rng.Next(), name);
        }
    }
    // Stable, so that equal keys keep the pool's order and a seed leads to the same draft each
    // time.
    std::ranges::stable_sort(keyed, std::less(), &std::pair<int, std::string>::first);
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < keyed.size() && i < buttons; ++i) {
        kept.push_back(keyed[i].second);
    }
    std::ranges::sort(kept);
    return kept;
}

// Below 0 the buttons fan out from the bottom to their open places, above 0 they turn on until
// they meet there again. Three buttons and one extra turn start at -360, stand open at 90, 180 and
// 270, and all end at 720.
std::vector<float> BirdDraftPopup::ButtonAngles(float t, int count, int turns)
{
    const float extra = static_cast<float>(turns) * 360.0f;
    std::vector<float> angles;
    for (int i = 0; i < count; ++i) {
        // The open ring spreads the buttons clockwise from the bottom, which it leaves to the counter.
        const float open = 360.0f / static_cast<float>(count + 1) * static_cast<float>(i + 1);
        angles.push_back(t <= 0.0f ? -extra + Clamp01(t + 1.0f) * (open + extra)
                                   : open + Clamp01(t) * (static_cast<float>(turns + 1) * 360.0f - open));
    }
    return angles;
}

std::optional<int> BirdDraftPopup::StickIndex(float h, float v, int count, float deadZone)
{
    if (count < 1 || std::sqrt(h * h + v * v) <= deadZone) {
        return std::nullopt;
    }
    constexpr float FullTurn = 2.0f * std::numbers::pi_v<float>;
    // Both signs are flipped so that pulling the stick down gives 0 and the angle grows clockwise,
    // as the ring's does. With three buttons, left is 90 degrees and picks 0, up is 180 and picks
    // 1, right is 270 and picks 2.
    float theta = std::atan2(-h, -v);
    if (theta < 0.0f) {
        theta += FullTurn;
    }
    // A tiny negative angle can round to a full turn once FullTurn is added, which would give an
    // index one past the last button.
    return std::min(static_cast<int>(std::floor(theta * static_cast<float>(count) / FullTurn)), count - 1);
}

void BirdDraftPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    const Ref<GameModelTarnwick> model = Model();
    const std::shared_ptr<GameOptions> options = model ? model->Options() : nullptr;
    // The draws follow from the level's seed, so the same seed and pool offer the same birds
    // again.
    m_rng = SeededRandom(options ? options->LevelSeed : 0);
    SelectDraftOptions();
    // Comes after the draw, because the ring is spaced by its active buttons, and before SlideIn,
    // which starts from the m_lastState set here.
    UpdateAppear(-1.0f);
    // A restarted level opens the ring without the usual delay.
    SlideIn(options && options->LevelRestart ? 0.0f : m_tweenDelay);
    SetCounter(model ? model->LevelManager().RemainingBirdPicks() : 0);
    if (m_floatingText) {
        m_floatingText->GetGameObject()->SetActive(false);
    }
}

void BirdDraftPopup::OnStart()
{
    Popup::OnStart();
    if (const Ref<PopupDimmer> dimmer = GetComponentInChildren<PopupDimmer>()) {
        dimmer->OnFadeIn.Add(this, &BirdDraftPopup::OnFadeIn);
    }
    GameEvents::ScoreEvents::ScoreDisplayedForDraft.Add(this, &BirdDraftPopup::OnScoreAdded);
    GameEvents::GamePlay::LevelEndButtonShown.Add(this, &BirdDraftPopup::OnLevelEndFlow);
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->ActionMapChanged.Add(this, &BirdDraftPopup::SlingshotFocusChanged);
        input->RegisterJoyStickMovementHandler(this, &BirdDraftPopup::StickMovement);
        input->RegisterJoyStickFireEventHandler(this, &BirdDraftPopup::StickSelect);
    }
}

void BirdDraftPopup::OnEnable()
{
    Popup::OnEnable();
    // OnDisable stopped the pulse, so it resumes here if the ring stands open. A ring still
    // opening starts it when SlideIn completes.
    if (m_choicePending && m_lastState == 0.0f) {
        StartPulse();
    }
}

void BirdDraftPopup::OnDisable()
{
    StopPulse();
    Popup::OnDisable();
}

void BirdDraftPopup::OnDestroy()
{
    // The tweens call back into this popup, so they have to end before it goes.
    Tweens::Cancel(this);
    StopPulse();
    Popup::OnDestroy();
}

void BirdDraftPopup::SelectDraftOptions()
{
    const Ref<GameModelTarnwick> model = Model();
    // A named local, so that pool has something to refer to when there is no model.
    const OrderedMap<std::string, int> empty;
    const OrderedMap<std::string, int>& pool = model ? model->LevelManager().BirdPool() : empty;
    const std::vector<std::string> kept = DraftOptions(m_rng, pool, m_birdButtons.size());
    for (std::size_t i = 0; i < m_birdButtons.size(); ++i) {
        const Ref<BirdDraftButton>& button = m_birdButtons[i];
        // Surplus buttons are hidden at the end of the list, so the active ones are the first in
        // m_birdButtons. SlideIn relies on this when it highlights index 0.
        if (i >= kept.size()) {
            Log::Info("Disabling draft button #{}", i + 1);
            button->GetGameObject()->SetActive(false);
            continue;
        }
        const std::string& name = kept[i];
        const auto entry = std::ranges::find(m_birdIcons, name, &BirdIcon::Name);
        const bool known = entry != m_birdIcons.end();
        // The fallback also serves a bird that is listed without an icon; such a bird still uses
        // its own offsets.
        const Asset<Sprite> sprite = known && entry->Icon ? entry->Icon : m_fallbackIcon;
        Log::Info("Draft choice #{} is {}", i + 1, name);
        button->SetChoice(name, sprite, known ? entry->SizeOffset : Vec2(0.0f),
            known ? entry->PositionOffset : Vec2(0.0f), [this](const std::string& bird) { OnBirdDrafted(bird); });
        button->GetGameObject()->SetActive(true);
    }
    m_choicePending = true;
}

void BirdDraftPopup::OnBirdDrafted(const std::string& birdName)
{
    // Each draw allows one pick. A second click that arrives after the first is refused here,
    // before it can reach the model.
    if (!m_choicePending) {
        Log::Error("Attempting to draft a bird while no choice pending!");
        return;
    }
    Log::Info("Bird draft pick: {}", birdName);
    const Ref<GameModelTarnwick> model = Model();
    if (model) {
        model->DraftBird(birdName);
    }
    m_choicePending = false;
    SlideOut();
    // The model is asked again after DraftBird, so that the counter can reflect the pick just
    // made.
    SetCounter(model ? model->LevelManager().RemainingBirdPicks() : 0);
}

void BirdDraftPopup::SetCounter(int value)
{
    // Kept even without a text to show it, because LevelEnded and OnScoreAdded work from this
    // number.
    m_currentCounter = value;
    if (m_counterText) {
        m_counterText->SetTextWithoutLocalizing(std::to_string(value));
    }
}

void BirdDraftPopup::OnFadeIn()
{
    const Ref<GameModelTarnwick> model = Model();
    // While a bird is still queued there is nothing to choose yet.
    if (!model || m_levelEnded || model->QueuedBird()) {
        return;
    }
    // After a pick a new round is drawn, provided picks remain. If a choice is still open but the
    // ring is not, the same birds are offered again without a new draw.
    if (!m_choicePending) {
        if (model->LevelManager().RemainingBirdPicks() <= 0) {
            return;
        }
        Log::Info("Out of birds, new round of bird drafts");
        SelectDraftOptions();
        SlideIn(m_tweenDelay);
    } else if (m_lastState != 0.0f) {
        SlideIn(m_tweenDelay);
    }
}

void BirdDraftPopup::NewBirdSet()
{
    // The ring closes but the choice stays pending, so OnFadeIn can bring it back.
    if (m_choicePending && !m_levelEnded && IsActiveAndEnabled()) {
        SlideOut();
    }
}

void BirdDraftPopup::SlingshotFocusChanged(JoyStickMap map)
{
    Log::Info("BirdDraftPopup.SlingshotFocusChanged(map={})", EnumName(map));
    const Ref<GameModelTarnwick> model = Model();
    if (!m_choicePending || GameController::IsGamePaused() || !IsActiveAndEnabled() || (model && model->QueuedBird())) {
        return;
    }
    // The ring is open only while the stick controls the game itself; a change to any other map
    // folds it away and keeps the choice pending.
    map == JoyStickMap::Gameplay ? SlideIn(0.0f) : SlideOut();
}

void BirdDraftPopup::OnLevelEndFlow(Ref<GameObject>)
{
    const bool touch = InputManager::IsTouchMode();
    Log::Info("BirdDraftPopup.OnLevelEndFlow(mode={})", touch ? "Touch" : "Controller");
    if (touch) {
        SlideIn(0.0f);
    }
}

void BirdDraftPopup::LevelEnded()
{
    // Set first, because the completion of SlideIn reads it to fade the buttons instead of
    // enabling them.
    m_levelEnded = true;
    SetButtonsEnabled(false);
    ClearSelection();
    m_choicePending = false;
    // With picks left over, the ring opens or stays open as a frame for the counter, which
    // OnScoreAdded counts down. An opening already under way runs on and fades the buttons when it
    // completes.
    if (m_currentCounter > 0) {
        m_lastState != 0.0f ? SlideIn(0.0f) : FadeOutButtons();
    } else if (m_lastState != -1.0f && !m_slideOut.IsRunning()) {
        SlideOut();
    }
}

void BirdDraftPopup::OnScoreAdded()
{
    if (m_floatingText) {
        // The text is shared by successive scores. The previous tween has to stop, or it would go
        // on moving the text and hide it too early.
        m_floatingTween.Cancel();
        const Ref<GameObject> text = m_floatingText->GetGameObject();
        const Ref<RectTransform> rect = m_floatingText->GetRectTransform();
        const Ref<CanvasGroup> group = text->GetComponent<CanvasGroup>();
        // The number floats up before it is reduced: a counter of 3 sends up "3" and then shows 2.
        m_floatingText->SetTextWithoutLocalizing(std::to_string(m_currentCounter));
        text->SetActive(true);
        const float rise = m_radialSize;
        m_floatingTween
            = Tweens::Value(this, 0.0f, 1.0f, FloatingShare * Score::TimePerFinalScore, [rect, group, rise](float k) {
                  rect->SetAnchoredPosition(Vec2(0.0f, rise * k));
                  if (group) {
                      group->SetAlpha(1.0f - k);
                  }
              }).OnComplete(text, [text] { text->SetActive(false); });
    }
    SetCounter(std::max(m_currentCounter - 1, 0));
}

void BirdDraftPopup::SlideIn(float delay)
{
    SetButtonsEnabled(false);
    m_slideOut.Cancel();
    // An opening already running keeps its own delay and pace; the new delay is ignored.
    if (m_slideIn.IsRunning()) {
        return;
    }
    // The time shrinks with the distance: from -1 it takes the whole m_tweenTime, from a closing
    // stopped at 0.4 only 0.4 of it.
    m_slideIn = Tweens::Value(
        this, m_lastState, 0.0f, std::abs(m_lastState) * m_tweenTime, [this](float t) { UpdateAppear(t); })
                    .SetDelay(delay)
                    .SetEase(Ease::InCubic)
                    .OnComplete(this, [this] {
                        // Lands on exactly 0, which other methods compare against to tell whether
                        // the ring is open.
                        UpdateAppear(0.0f);
                        if (m_levelEnded) {
                            FadeOutButtons();
                            return;
                        }
                        SetButtonsEnabled(true);
                        StartPulse();
                        const std::vector<Ref<BirdDraftButton>> active = ActiveButtons();
                        if (InputManager::IsController() && !m_currentSelection && !active.empty()) {
                            Highlight(0);
                        }
                    });
}

void BirdDraftPopup::SlideOut()
{
    SetButtonsEnabled(false);
    float target = 1.0f;
    if (m_slideIn.IsRunning()) {
        m_slideIn.Cancel();
        // An opening that is interrupted goes back the way it came: at -0.4 it returns to -1 in
        // 0.6 of m_tweenTime. A ring that was open turns onwards to 1 instead.
        target = -1.0f;
    }
    if (!m_slideOut.IsRunning()) {
        // At 1 and at -1 the ring looks the same, shrunk to nothing with its buttons at the
        // bottom. The completion can therefore reset m_lastState to -1 unseen, and the next
        // SlideIn starts from the beginning.
        m_slideOut = Tweens::Value(this, m_lastState, target, m_tweenTime * std::abs(target - m_lastState),
            [this](float t) { UpdateAppear(t); })
                         .SetEase(Ease::OutCubic)
                         .OnComplete(this, [this] { m_lastState = -1.0f; });
    }
    // Comes after SetButtonsEnabled, whose StopPulse leaves the selected button enlarged; clearing
    // the selection returns it to normal size.
    ClearSelection();
}

void BirdDraftPopup::FadeOutButtons()
{
    for (const Ref<BirdDraftButton>& button : m_birdButtons) {
        const Ref<CanvasGroup> group = button->GetComponent<CanvasGroup>();
        if (!group) {
            continue;
        }
        // Buttons that are not highlighted can have their group switched off. It is switched on at
        // full alpha so that the fade starts from what was visible.
        if (!group->Enabled()) {
            group->SetEnabled(true);
            group->SetAlpha(1.0f);
        }
        Tweens::Alpha(group, 0.0f, m_fadeTime).SetEase(Ease::InCubic);
    }
}

void BirdDraftPopup::UpdateAppear(float t)
{
    // The ring grows out of the slingshot and shrinks back into it.
    if (m_container) {
        m_container->SetLocalScale(Vec3(1.0f - std::abs(t), 1.0f - std::abs(t), 1.0f));
    }
    RotateButtons(t);
    // Recorded on each step, so a tween stopped halfway can be continued or reversed from where
    // the ring stands.
    m_lastState = t;
}

// Positions in this list are places on the ring, not indexes into m_birdButtons; StickMovement
// converts between the two.
std::vector<Ref<BirdDraftButton>> BirdDraftPopup::ActiveButtons() const
{
    std::vector<Ref<BirdDraftButton>> active;
    for (const Ref<BirdDraftButton>& button : m_birdButtons) {
        if (button && button->GetGameObject()->ActiveSelf()) {
            active.push_back(button);
        }
    }
    return active;
}

void BirdDraftPopup::RotateButtons(float t)
{
    if (m_extraTurns != 0 && m_birdCounter) {
        // The counter makes whole turns only, so it rests at the bottom when the ring is open, in
        // the gap that ButtonAngles leaves. Without extra turns it is not moved at all.
        const Vec2 at = VectorUtil::Rotate(Down, -t * static_cast<float>(m_extraTurns) * 360.0f) * m_radialSize;
        RectTransform::Of(m_birdCounter)->SetAnchoredPosition(at);
    }
    const std::vector<Ref<BirdDraftButton>> active = ActiveButtons();
    const std::vector<float> angles = ButtonAngles(t, static_cast<int>(active.size()), m_extraTurns);
    for (std::size_t i = 0; i < active.size(); ++i) {
        RectTransform::Of(active[i]->GetGameObject())
            ->SetAnchoredPosition(VectorUtil::Rotate(Down, -angles[i]) * m_radialSize);
    }
}

void BirdDraftPopup::SetButtonsEnabled(bool enabled)
{
    for (const Ref<BirdDraftButton>& button : m_birdButtons) {
        button->SetButtonInteractable(enabled);
    }
    // Disabling ends the pulse as well, but enabling does not start it; SlideIn does that itself.
    if (!enabled) {
        StopPulse();
    }
}

void BirdDraftPopup::LateUpdate()
{
    // After the level's end the container keeps its last alpha and zooming no longer changes it.
    if (!m_levelEnded) {
        FadeWithZoom();
    }
    FollowSlingshot();
}

void BirdDraftPopup::FadeWithZoom()
{
    const Ref<CameraManager> cameras = CameraManager::Find();
    const float z = cameras ? Clamp01(cameras->GetZoomPercentage() / 100.0f) : 1.0f;
    if (const Ref<CanvasGroup> group = m_container ? m_container->GetComponent<CanvasGroup>() : nullptr) {
        // With m_minAlpha at 0.3 the ring has alpha 0.3 at zoom 0, 0.65 at 50 percent and 1 at
        // 100. Without a CameraManager it is fully opaque.
        group->SetAlpha(m_minAlpha + z * (1.0f - m_minAlpha));
    }
    if (m_currentSelection) {
        const Ref<CanvasGroup> selected
            = m_birdButtons[static_cast<std::size_t>(*m_currentSelection)]->GetComponent<CanvasGroup>();
        // The selected button starts from twice the minimum: 0.6 in the same example, and 0.8 at
        // half zoom.
        const float a = Clamp01(2.0f * m_minAlpha);
        if (selected) {
            selected->SetAlpha(a + z * (1.0f - a));
        }
    }
}

void BirdDraftPopup::FollowSlingshot()
{
    const Ref<GameModelTarnwick> model = Model();
    const Ref<Camera> main = Camera::Main();
    const Ref<Camera> ui = m_host ? m_host->GetCamera() : nullptr;
    if (!model || !model->Slingshot() || !main || !ui || !m_container) {
        return;
    }
    // The slingshot and the popup belong to different cameras, so its position goes through screen
    // coordinates to reach the popup's world. The container's own z is kept, which leaves its
    // depth unchanged.
    const Vec2 screen(main->WorldToScreenPoint(Vec3(model->Slingshot()->GetPosition(), 0.0f)));
    const Vec2 world = ui->ScreenToWorldPoint(screen);
    const Vec3 current = m_container->Position();
    m_container->SetPosition(Vec3(world, current.z));
}

void BirdDraftPopup::StartPulse()
{
    // One routine at a time, and none on a disabled popup; OnEnable starts it later if it is still
    // wanted.
    if (!m_pulse.IsRunning() && IsActiveAndEnabled()) {
        m_pulse = StartRoutine(Pulse());
    }
}

void BirdDraftPopup::StopPulse()
{
    m_pulse.Stop();
    CancelPulseTweens();
    for (std::size_t i = 0; i < m_birdButtons.size(); ++i) {
        const bool selected = m_currentSelection && static_cast<std::size_t>(*m_currentSelection) == i;
        // A cancelled tween leaves its button at whatever size it had reached, so each is put back
        // to 1, or to 1.2 for the selected one.
        m_birdButtons[i]->GetTransform()->SetLocalScale(Vec3(selected ? SelectedScale : 1.0f));
    }
}

Routine BirdDraftPopup::Pulse()
{
    co_await Seconds(m_pulseIdleDelay);
    // Has no end of its own and runs until StopPulse stops it.
    while (true) {
        PulseButtons();
        co_await Seconds(m_pulseInterval);
    }
}

void BirdDraftPopup::PulseButtons()
{
    CancelPulseTweens();
    for (std::size_t i = 0; i < m_birdButtons.size(); ++i) {
        const Ref<BirdDraftButton>& button = m_birdButtons[i];
        const bool selected = m_currentSelection && static_cast<std::size_t>(*m_currentSelection) == i;
        // The selected button is left out because a pulse would overwrite its larger scale.
        if (!IsUsable(button) || selected) {
            continue;
        }
        button->GetTransform()->SetLocalScale(Vec3(1.0f));
        m_pulseTweens.push_back(
            Tweens::Scale(button, m_pulseScale, m_pulseHalfDuration).SetEase(Ease::InOutSine).SetPingPong(1));
    }
}

void BirdDraftPopup::CancelPulseTweens()
{
    // The list is emptied as it is walked, so handles of finished pulses do not pile up from round
    // to round.
    for (const Tween& tween : std::exchange(m_pulseTweens, {})) {
        tween.Cancel();
    }
}

void BirdDraftPopup::StickMovement(const JoyStickMovementInput& input)
{
    if (!m_choicePending || m_lastState == -1.0f) {
        return;
    }
    const std::vector<Ref<BirdDraftButton>> active = ActiveButtons();
    const std::optional<int> index
        = StickIndex(input.Horizontal, input.Vertical, static_cast<int>(active.size()), m_joystickDeadZone);
    // StickIndex gives nothing when no button is active, so the list is not indexed while empty.
    // Buttons are also passed over while the ring is moving, since both slides disable them.
    if (!index || !active[static_cast<std::size_t>(*index)]->IsInteractable()) {
        return;
    }
    // m_currentSelection counts in m_birdButtons, hidden buttons included, so the ring place is
    // translated before it is compared or stored.
    const auto position = std::ranges::find(m_birdButtons, active[static_cast<std::size_t>(*index)]);
    const int button = static_cast<int>(position - m_birdButtons.begin());
    // Holding the stick in one direction changes nothing further, so the other buttons' pulses are
    // not cut off by each movement event.
    if (m_currentSelection == button) {
        return;
    }
    ClearSelection();
    Highlight(button);
}

void BirdDraftPopup::StickSelect()
{
    if (!m_choicePending || m_lastState == -1.0f || !m_currentSelection) {
        return;
    }
    const Ref<BirdDraftButton> button = m_birdButtons[static_cast<std::size_t>(*m_currentSelection)];
    if (button->IsInteractable()) {
        button->OnClick();
    }
}

void BirdDraftPopup::Highlight(int index)
{
    CancelPulseTweens();
    // The pulses were just cancelled and may have left buttons partly enlarged, so all sizes are
    // reset before one is raised.
    for (std::size_t i = 0; i < m_birdButtons.size(); ++i) {
        m_birdButtons[i]->GetTransform()->SetLocalScale(Vec3(1.0f));
    }
    const Ref<BirdDraftButton> button = m_birdButtons[static_cast<std::size_t>(index)];
    button->GetTransform()->SetLocalScale(Vec3(SelectedScale));
    if (const Ref<CanvasGroup> group = button->GetComponent<CanvasGroup>()) {
        // The group is switched on so that the alpha FadeWithZoom sets for the selected button
        // takes effect; Unhighlight switches it off again.
        group->SetEnabled(true);
    }
    m_currentSelection = index;
}

void BirdDraftPopup::Unhighlight(int index)
{
    const Ref<BirdDraftButton> button = m_birdButtons[static_cast<std::size_t>(index)];
    button->GetTransform()->SetLocalScale(Vec3(1.0f));
    if (const Ref<CanvasGroup> group = button->GetComponent<CanvasGroup>()) {
        group->SetEnabled(false);
    }
}

void BirdDraftPopup::ClearSelection()
{
    if (m_currentSelection) {
        // Needs the index, so the button is restored before the selection is reset.
        Unhighlight(*m_currentSelection);
    }
    m_currentSelection.reset();
}

} // namespace tarnwick
