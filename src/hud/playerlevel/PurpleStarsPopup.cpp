/*
 * Shows the player's level as a star, a number and a bar, and celebrates a level that the profile
 * has not recorded yet. The popup compares the game's level with the profile's, opens the leveling
 * up popup when the profile is behind, and pays the bonus once that closes. The view flies stars
 * to its icon; each arrival adds to its own running total and queues a fill, and one routine plays
 * the queue in order. On the win screen the popup lends the view its bar and a callback, so a
 * level gained there ends in the popup's animation.
 */
#include "hud/playerlevel/PurpleStarsPopup.h"

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/random/PostGameCompleteRandomLevelPopup.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "hud/playerlevel/LevelingUpPopup.h"
#include "hud/playerlevel/PlayerLevelConfigSO.h"
#include "model/GameController.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "server/NetworkProvider.h"
#include "ui/effects/FlyingReceivableTrail.h"
#include "ui/effects/PopupImpactAnimation.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScoreView.h"

namespace tarnwick {
namespace {

constexpr float StarLegSeconds = 0.25f;
constexpr float FillSeconds = 0.3f;

// Set by a view in Awake, so a later view takes the place of an earlier one. Callers check it for
// null.
EngineLocal<Ref<PurpleStarsView>> liveView;

// Null without a game or a config. The pointer is borrowed from the config, so callers ask again
// for each use instead of storing it.
const PlayerLevelConfigSO* Levels()
{
    const Ref<GameController> game = GameController::Find();
    return game && game->PlayerLevelConfig() ? game->PlayerLevelConfig().get() : nullptr;
}

float ProgressOf(int xp)
{
    return Levels() != nullptr ? Levels()->GetProgressToNextLevel(xp) : 0.0f;
}

PlayerProfilePtr Profile()
{
    const Ref<VuzController> cloud = VuzController::Find();
    return cloud ? cloud->SelectedProfile() : nullptr;
}

} // namespace

REGISTER_COMPONENT(PurpleStarsPopup);
REGISTER_COMPONENT(PurpleStarsButton);
REGISTER_COMPONENT(PurpleStarsView);

void PurpleStarsPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("progressBar", m_progressBar);
    fields.Add("levelText", m_levelText);
    fields.Add("panel", m_panel);
    fields.Add("randomLevelWinScreenPosition", m_randomLevelWinScreenPosition);
    fields.Add("starIcon", m_starIcon);
    fields.Add("impactAnim", m_impactAnim);
}

void PurpleStarsPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    const Ref<GameController> game = GameController::Instance();
    SetProgressPercentage(ProgressOf(game->CurrentPlayerXp()));
    m_playerLevel = game->CurrentPlayerLevel();
    const PlayerProfilePtr profile = Profile();
    // The profile's level lags until the celebration is done. With the profile at 4 and the game
    // at 5, the popup first shows 4 with a full bar, and the text turns to 5 when the leveling up
    // popup opens.
    if (profile && profile->CurrentPlayerLevel < m_playerLevel) {
        UpdateLevelText(profile->CurrentPlayerLevel);
        // Replaces the progress set above, and stays until OnLevelingUpPopupClosed shows the
        // progress within the new level.
        SetProgressPercentage(1.0f);
        PlayStarIconIntroAnim([this] { ShowLevelingUpPopup(); });
        return;
    }
    UpdateLevelText(m_playerLevel);
}

void PurpleStarsPopup::UpdateLevelText(int level)
{
    if (m_levelText) {
        m_levelText->SetTextWithoutLocalizing(ScoreView::FormatScore(std::max(level, 1)));
    }
}

void PurpleStarsPopup::SetProgressPercentage(float percentage)
{
    if (m_progressBar) {
        m_progressBar->SetFillImmediate(percentage);
    }
}

// Runs onComplete in either case: at once without a star icon, else when the scale tween ends. The
// celebration hangs on it.
void PurpleStarsPopup::PlayStarIconIntroAnim(std::function<void()> onComplete)
{
    if (!m_starIcon) {
        onComplete();
        return;
    }
    const Ref<Transform> star = m_starIcon->GetTransform();
    const Vec3 rotation = star->LocalEulerAngles();
    const Vec3 scale = star->LocalScale();
    // Starts one swing to the side of the rest angle, so that the ping-pong is centred on it: a
    // rest angle of 0 and a swing of 10 run between -10 and 10.
    star->SetLocalEulerAngles({rotation.x, rotation.y, rotation.z - StarIconRotateAngle});
    Tweens::RotateLocal(m_starIcon, rotation.z + StarIconRotateAngle, StarLegSeconds)
        .SetEase(Ease::InOutSine)
        .SetPingPong(StarIconRotationPingPongLoops);
    Tweens::Scale(m_starIcon, scale * StarIconScaleAmount, StarLegSeconds)
        .SetEase(Ease::InOutSine)
        .SetPingPong(StarIconPingPongLoops)
        .OnComplete(Guarded(this, [this, rotation, scale, onComplete] {
            // Puts back the pose saved before the tweens, wherever the last ping-pong leg left the
            // star.
            m_starIcon->GetTransform()->SetLocalEulerAngles(rotation);
            m_starIcon->GetTransform()->SetLocalScale(scale);
            onComplete();
        }));
}

void PurpleStarsPopup::ShowLevelingUpPopup()
{
    // The level counts as celebrated only once its bonus is granted, so that a bonus that was lost is offered again.
    LevelingUpPopup::LevelingUpContent content{.Level = m_playerLevel};
    const Ref<GameController> game = GameController::Instance();
    for (const auto& [name, slot] : game->SpawnConfigs()) {
        for (const LevelSpawnSlot::Spawnable& choice : slot.Choices) {
            // The first choice unlocked at exactly this level wins. A name without a preview type
            // leaves the item empty, so the search goes on.
            if (!content.PreviewItem && choice.RequiredPlayerLevel == m_playerLevel) {
                content.PreviewItem = LevelingUpPopup::TryGetPreviewItemType(choice.Name);
            }
        }
    }
    m_pendingBonus.reset();
    if (game->LevelingUpBonusConfig()) {
        if (const LevelingUpBonusEntry* bonus = game->LevelingUpBonusConfig()->TryGetBonus(m_playerLevel)) {
            content.RewardType = bonus->Type;
            content.RewardAmount = bonus->Amount;
            // A copy, kept until the popup closes and GrantPendingLevelingUpBonus takes it.
            m_pendingBonus = *bonus;
        }
    }
    // With no bonus to lose, the level can be recorded straight away. Otherwise it is recorded
    // after the claim.
    if (!m_pendingBonus) {
        CelebrateLevel(m_playerLevel);
    }
    if (m_starIcon) {
        m_starIcon->SetActive(false);
    }
    UpdateLevelText(m_playerLevel);
    const Ref<LevelingUpPopup> popup = PopupHost::Show<LevelingUpPopup>(content);
    AudioWrapper::Instance()->PostEvent("UI/VeduRir/StarAppear");
    if (popup) {
        popup->onClose.emplace_back(Guarded(this, [this] { OnLevelingUpPopupClosed(); }));
    }
}

void PurpleStarsPopup::CelebrateLevel(int level)
{
    VuzController::Instance()->UpdateCurrentPlayerLevel(level);
}

void PurpleStarsPopup::OnLevelingUpPopupClosed()
{
    if (m_starIcon) {
        m_starIcon->SetActive(true);
    }
    GrantPendingLevelingUpBonus(m_playerLevel);
    SetProgressPercentage(ProgressOf(GameController::Instance()->CurrentPlayerXp()));
}

void PurpleStarsPopup::GrantPendingLevelingUpBonus(int level)
{
    if (!m_pendingBonus) {
        return;
    }
    // Empties the pending bonus before any request goes out, so a second call returns early and
    // cannot pay twice.
    const LevelingUpBonusEntry bonus = *std::exchange(m_pendingBonus, std::nullopt);
    IConnectionMethods& server = NetworkProvider::ConnectionMethods();
    // Captures only the level, not the popup, so a reply can still be handled after the popup is
    // gone.
    const auto celebrate = [level] {
        if (VuzController::Find()) {
            VuzController::Instance()->UpdateCurrentPlayerLevel(level);
        }
    };
    // The payment and its record are saved in one step; the profile's level follows. A bonus whose record was saved
    // while the level was not is refused as paid, and only the level is saved.
    const auto refused = [celebrate](const ManagedError::ErrorData& error) {
        if (error.errorCode == ManagedError::CodeBadRequest) {
            celebrate();
            return;
        }
        // The profile's level stays behind here, which makes the next Init celebrate the level and
        // offer the bonus again.
        Log::Error("Failed to grant leveling up bonus: {}", error.errorMessage);
    };
    server.InOneStep([&] {
        if (bonus.Type == LevelingUpBonusType::Coins) {
            server.AddBatchItems({{Constants::Inventory::VirtualCurrency, bonus.Amount, true}}, {}, {});
        } else {
            server.AddCurrencyBoxTickets(bonus.Amount,
                [amount = bonus.Amount](const ServerResponse::FortuneWheelLog&) {
                    if (const Ref<FortuneWheelController> wheel = FortuneWheelController::Find()) {
                        wheel->PrependRewardEntry({Constants::Inventory::CarnivalCurrency, amount, "0"});
                    }
                },
                {});
        }
        server.ClaimLevelingUpBonus(level, celebrate, refused);
    });
}

// Moves the panel to its win screen place and takes that as the rest pose. The move has to come
// first: the pulses and the level-up animation return to the captured pose and would otherwise
// pull the panel back to the old place. The impact animation captures its own rest state for the
// same reason.
void PurpleStarsPopup::SetRandomLevelPosition()
{
    if (!m_panel) {
        return;
    }
    m_panel->SetAnchoredPosition(m_randomLevelWinScreenPosition);
    m_panelRestPos = m_panel->GetTransform()->LocalPosition();
    m_panelRestRotZ = m_panel->GetTransform()->LocalEulerAngles().z;
    m_panelRestScale = m_panel->GetTransform()->LocalScale();
    if (m_impactAnim) {
        m_impactAnim->CaptureRestState();
    }
}

void PurpleStarsPopup::SetWinScreenProgress()
{
    // ShakeLoop leaves this flag set when it ends on an inactive panel. Without the reset,
    // StartLevelUpShake would do nothing on a later showing.
    m_levelUpShakeRunning = false;
    if (!m_progressBar) {
        return;
    }
    if (const Ref<PurpleStarsView> view = PurpleStarsView::Instance()) {
        view->SetActiveFillImage(m_progressBar->FillImage());
        // Must follow SetActiveFillImage, which clears the callback.
        view->OnWinScreenLevelUp = Guarded(this, [this](int level) { PlayWinScreenLevelUpAnim(level); });
    }
    const PlayerProfilePtr profile = Profile();
    const Ref<GameController> game = GameController::Instance();
    // A level still waiting for its celebration keeps the bar full and shaking. AdvanceFill then
    // ignores arriving stars, because the lent bar has no room left.
    if (profile && profile->CurrentPlayerLevel < game->CurrentPlayerLevel()) {
        SetProgressPercentage(1.0f);
        StartLevelUpShake();
        return;
    }
    SetProgressPercentage(ProgressOf(game->CurrentPlayerXp()));
}

void PurpleStarsPopup::StartLevelUpShake()
{
    if (!m_levelUpShakeRunning) {
        m_levelUpShakeRunning = true;
        StartRoutine(ShakeLoop());
    }
}

// Pulses at random intervals until it wakes to find the panel gone or inactive. That check comes
// after the wait, since the panel may be hidden in the meantime.
Routine PurpleStarsPopup::ShakeLoop()
{
    while (true) {
        co_await Seconds(Random::Cosmetic().Range(MinLevelUpShakeInterval, MaxLevelUpShakeInterval));
        if (!m_panel || !m_panel->GetGameObject()->ActiveInHierarchy()) {
            co_return;
        }
        DoLevelUpPulse();
    }
}

void PurpleStarsPopup::DoLevelUpPulse()
{
    // Cancelling can stop a tween halfway, so position, rotation and scale are all put back before
    // the new pulse. Otherwise offsets would remain from one pulse to the next.
    Tweens::Cancel(m_panel);
    const Ref<Transform> panel = m_panel->GetTransform();
    panel->SetLocalPosition(m_panelRestPos);
    panel->SetLocalEulerAngles({0.0f, 0.0f, m_panelRestRotZ});
    panel->SetLocalScale(m_panelRestScale);
    Tweens::MoveLocalY(m_panel, m_panelRestPos.y + PulseHeight, PulseLegDuration)
        .SetEase(Ease::InOutSine)
        .SetPingPong(PulseLoops)
        .OnComplete(Guarded(this, [this] { m_panel->GetTransform()->SetLocalPosition(m_panelRestPos); }));
}

// Pops and wobbles the panel, then the star and the level text. The level passed in is not used,
// and the text keeps its number. While the flag is set, bar bounces, impact animations and star
// gain particles are held back.
void PurpleStarsPopup::PlayWinScreenLevelUpAnim(int)
{
    IsLevelUpAnimPlaying = true;
    if (m_panel) {
        Tweens::Cancel(m_panel);
        const Ref<Transform> panel = m_panel->GetTransform();
        panel->SetLocalPosition(m_panelRestPos);
        panel->SetLocalEulerAngles({0.0f, 0.0f, m_panelRestRotZ});
        // Scales are relative to the rest scale: at a rest scale of 1 the panel jumps to 0.85,
        // overshoots to 1.3 in 0.18 s and settles at 1 over another 0.45 s.
        panel->SetLocalScale(m_panelRestScale * 0.85f);
        Tweens::Scale(m_panel, m_panelRestScale * 1.3f, 0.18f).SetEase(Ease::OutBack).OnComplete(Guarded(this, [this] {
            Tweens::Scale(m_panel, m_panelRestScale, 0.45f).SetEase(Ease::OutElastic);
        }));
        Tweens::RotateLocal(m_panel, m_panelRestRotZ + 10.0f, 0.1f)
            .SetEase(Ease::OutQuad)
            .OnComplete(Guarded(this, [this] {
                Tweens::RotateLocal(m_panel, m_panelRestRotZ - 6.0f, 0.13f)
                    .SetEase(Ease::InOutSine)
                    .OnComplete(Guarded(this,
                        [this] { Tweens::RotateLocal(m_panel, m_panelRestRotZ, 0.3f).SetEase(Ease::OutElastic); }));
            }));
    }
    // Unlike the panel, these two settle at an absolute scale of 1. A missing star or text is
    // skipped.
    for (const auto& [target, delay, peak] : {std::tuple(m_starIcon, 0.08f, 1.5f),
             std::tuple(m_levelText ? m_levelText->GetGameObject() : nullptr, 0.1f, 1.4f)}) {
        if (!target) {
            continue;
        }
        Tweens::Cancel(target);
        Tweens::Scale(target, peak, 0.15f).SetDelay(delay).SetEase(Ease::OutBack).OnComplete(Guarded(this, [target] {
            Tweens::Scale(target, 1.0f, 0.35f).SetEase(Ease::OutElastic);
        }));
    }
    // The flag drops after 0.5 s, while the last of the settling still runs: the panel's scale
    // takes 0.18 + 0.45 = 0.63 s.
    RoutineRunner::DoAfterRealtimeDelay(this, 0.5f, [this] {
        IsLevelUpAnimPlaying = false;
        StartLevelUpShake();
    });
}

void PurpleStarsPopup::PlayWinScreenBarGainAnim()
{
    if (!m_progressBar || !m_progressBar->GetGameObject()->ActiveInHierarchy() || IsLevelUpAnimPlaying) {
        return;
    }
    const Ref<GameObject> bar = m_progressBar->GetGameObject();
    // Stars can land faster than the 0.38 s bounce lasts, so the running one is replaced.
    Tweens::Cancel(bar);
    Tweens::Scale(bar, 1.14f, 0.1f).SetEase(Ease::OutQuad).OnComplete(Guarded(this, [bar] {
        Tweens::Scale(bar, 1.0f, 0.28f).SetEase(Ease::OutElastic);
    }));
}

void PurpleStarsPopup::PlayImpactAnim()
{
    if (m_impactAnim && !IsLevelUpAnimPlaying) {
        m_impactAnim->Play();
    }
}

void PurpleStarsButton::OnClick()
{
    ButtonBase::OnClick();
    Log::Info("OnClick PurpleStarsButton ");
}

Ref<PurpleStarsView> PurpleStarsView::Instance()
{
    return *liveView;
}

Ref<Transform> PurpleStarsView::StarIconTargetTransform()
{
    const Ref<PurpleStarsView> view = Instance();
    return view && view->m_starIcon ? view->m_starIcon->GetTransform() : nullptr;
}

// Passes the number to the popup if there is one; the view has no level text of its own.
void PurpleStarsView::SetLevelText(int level)
{
    if (const Ref<PurpleStarsPopup> popup = PopupHost::Get<PurpleStarsPopup>()) {
        popup->SetPlayerLevel(level);
    }
}

void PurpleStarsView::Describe(Fields& fields)
{
    fields.Add("m_fillImage", m_fillImage);
    fields.Add("m_starIcon", m_starIcon);
    fields.Add("m_receivableTrailTemplate", m_receivableTrailTemplate);
    fields.Add("m_starGainParticle", m_starGainParticle);
    fields.Add("m_levelGainParticle", m_levelGainParticle);
}

void PurpleStarsView::Awake()
{
    *liveView = this;
}

void PurpleStarsView::OnEnable()
{
    RefreshFill();
}

void PurpleStarsView::SetParticlesActive(bool active)
{
    for (const Ref<ParticleSystem>& particles : {m_starGainParticle, m_levelGainParticle}) {
        if (particles) {
            particles->GetGameObject()->SetActive(active);
        }
    }
}

// Brings the view back to its own bar and to the game's actual total, dropping a bar lent by the
// win screen. Without a game nothing changes, and AdvanceFill reads the starting total later.
void PurpleStarsView::RefreshFill()
{
    const Ref<GameController> game = GameController::Find();
    if (!game) {
        return;
    }
    m_activeFillImage = {};
    SetParticlesActive(false);
    m_knownXp = game->CurrentPlayerXp();
    m_xpInitialized = true;
    m_knownLevel = Levels() != nullptr ? Levels()->GetLevelFromXp(m_knownXp) : 0;
    if (m_fillImage) {
        m_fillImage->SetFillAmount(ProgressOf(m_knownXp));
    }
    SetLevelText(m_knownLevel);
}

// Directs the fills to a bar lent by another owner and wakes the particles that RefreshFill
// switched off. The old callback goes too, as it belongs to the previous bar, so a new one is set
// after this call.
void PurpleStarsView::SetActiveFillImage(Ref<Image> image)
{
    m_activeFillImage = image;
    OnWinScreenLevelUp = nullptr;
    SetParticlesActive(true);
}

void PurpleStarsView::SpawnSingleTrail(Vec3 fromPosition, Ref<Transform> sourceCanvasTransform)
{
    Ref<Transform> parent = GetTransform()->Parent();
    if (sourceCanvasTransform) {
        if (const Ref<Canvas> canvas = sourceCanvasTransform->GetComponentInParent<Canvas>()) {
            parent = canvas->RootCanvas()->GetTransform();
        }
    }
    // Counts stars in flight; the arrival callback takes one off again.
    ++m_animationControllersActive;
    const Ref<GameObject> iconObject = GameObject::Create<RectTransform>("PurpleStarTrailIcon", GetTransform());
    iconObject->SetLayer(Layers::NameToLayer("UI"));
    const Ref<Image> icon = iconObject->AddComponent<Image>();
    if (m_starIcon) {
        icon->SetSprite(m_starIcon->GetSprite());
        icon->SetColor(m_starIcon->GetColor());
        RectTransform::Of(iconObject)->SetSizeDelta(RectTransform::Of(m_starIcon)->Size() * StarSize);
    }
    const Ref<Canvas> canvas = iconObject->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer("UIAnimation");
    canvas->SetSortingOrder(0);
    // The view can be destroyed while a star is flying, so the callback holds a reference and
    // tests it before use.
    const auto arrive = [view = Ref<PurpleStarsView>(this)](int) {
        if (!view) {
            return;
        }
        view->AdvanceFill();
        const Ref<PurpleStarsPopup> popup = PopupHost::Get<PurpleStarsPopup>();
        if ((!popup || !popup->IsLevelUpAnimPlaying) && view->m_starGainParticle) {
            view->m_starGainParticle->Play();
        }
        if (popup) {
            popup->PlayWinScreenBarGainAnim();
        }
        if (popup && PopupHost::IsOpen<PostGameCompleteRandomLevelPopup>()) {
            popup->PlayImpactAnim();
        }
        --view->m_animationControllersActive;
    };
    FlyingReceivableTrail::Create(
        m_receivableTrailTemplate, parent, StarIconTargetTransform(), icon, arrive, fromPosition);
    // The icon is only needed for the Create call above.
    Destroy(iconObject);
}

// Adds one star to the displayed total and queues the fill and level that result. With gaps of 10
// and 20, a total that reaches 12 queues a fill of 0.1 at level 2.
void PurpleStarsView::AdvanceFill()
{
    // A full lent bar waits for its celebration, so further stars do not count. The view's own bar
    // wraps round instead and takes them all.
    if (m_activeFillImage && ActiveFill()->FillAmount() >= 0.999f) {
        return;
    }
    const Ref<GameController> game = GameController::Find();
    if (!m_xpInitialized && game) {
        m_knownXp = game->CurrentPlayerXp();
        m_knownLevel = Levels() != nullptr ? Levels()->GetLevelFromXp(m_knownXp) : 0;
        m_xpInitialized = true;
    }
    if (!game || Levels() == nullptr) {
        return;
    }
    m_knownXp += XpPerStar;
    m_pendingFills.emplace_back(ProgressOf(m_knownXp), Levels()->GetLevelFromXp(m_knownXp));
    // A single routine drains the queue. If it is already running, it picks up the new entry by
    // itself.
    if (!m_fillAnimating) {
        m_fillAnimating = true;
        StartRoutine(ProcessFillQueue());
    }
}

Routine PurpleStarsView::ProcessFillQueue()
{
    while (!m_pendingFills.empty()) {
        // Copied out before the pop, which destroys the entry.
        const auto [fill, level] = m_pendingFills.front();
        m_pendingFills.pop_front();
        if (m_knownLevel < level) {
            Routine levelUp = AnimateFillWithLevelUp(fill, level);
            co_await levelUp;
            // A level-up on a lent bar clears the flag and the queue, which ends the routine here
            // and leaves the bar full.
            if (!m_fillAnimating) {
                co_return;
            }
        } else {
            PlayStarIconCompressAnim();
            Routine step = AnimateFillTo(ActiveFill()->FillAmount(), fill, FillSeconds);
            co_await step;
        }
        m_knownLevel = level;
    }
    m_fillAnimating = false;
}

// The image is fixed at the start, so lending another bar midway does not redirect this tween. The
// callback tests it because the image may go away before the tween ends.
Routine PurpleStarsView::AnimateFillTo(float from, float to, float duration)
{
    const Ref<Image> fill = ActiveFill();
    Tweens::Cancel(fill);
    AudioWrapper::Instance()->PostEvent("UI/VeduRir/StarGain");
    const Tween tween = Tweens::Value(fill, from, to, duration, [fill](float value) {
        if (fill) {
            fill->SetFillAmount(value);
        }
    }).SetEase(Ease::OutCubic);
    co_await tween;
}

// Fills the bar to the end first. A lent bar stops there and hands over to the callback; the
// view's own bar restarts from empty and runs on to the target, as in 0.9 to 1, then 0 to 0.1.
Routine PurpleStarsView::AnimateFillWithLevelUp(float targetFill, int newLevel)
{
    const float from = ActiveFill()->FillAmount();
    // The time shrinks with the distance left: 0.3 s from empty, 0.15 s from 0.6 and 0.05 s from
    // full.
    Routine toFull = AnimateFillTo(from, 1.0f, 0.05f + 0.25f * std::clamp(1.0f - from, 0.0f, 1.0f));
    co_await toFull;
    if (m_activeFillImage) {
        m_pendingFills.clear();
        m_fillAnimating = false;
        if (m_levelGainParticle) {
            m_levelGainParticle->Play();
        }
        if (OnWinScreenLevelUp) {
            OnWinScreenLevelUp(newLevel);
        }
        co_return;
    }
    ActiveFill()->SetFillAmount(0.0f);
    SetLevelText(newLevel);
    if (m_starIcon) {
        Tweens::Cancel(m_starIcon);
        Tweens::Scale(m_starIcon, 1.25f, 0.15f).SetEase(Ease::OutBack).OnComplete(Guarded(this, [this] {
            Tweens::Scale(m_starIcon, 1.0f, 0.2f).SetEase(Ease::InOutQuad);
        }));
    }
    Routine onward = AnimateFillTo(0.0f, targetFill, FillSeconds);
    co_await onward;
}

// Dips and recovers in 0.07 + 0.1 = 0.17 s, within the 0.3 s of the fill it accompanies, so the
// star is back to full size before the next queued fill.
void PurpleStarsView::PlayStarIconCompressAnim()
{
    if (m_starIcon) {
        Tweens::Scale(m_starIcon, 0.95f, 0.07f).SetEase(Ease::InQuad).OnComplete(Guarded(this, [this] {
            Tweens::Scale(m_starIcon, 1.0f, 0.1f).SetEase(Ease::OutQuad);
        }));
    }
}

} // namespace tarnwick
