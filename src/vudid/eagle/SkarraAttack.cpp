/*
 * Lets the player aim a line by touch or controller, then plays the attack along it as a chain of
 * routines. Init starts the input, whose events set the line's start and move its end through
 * AimAt. Fire freezes the highlighted blocks into m_blocks, sorted along the line, and starts
 * Attack. Paint walks that list from the front without emptying it, because Steal takes the same
 * blocks off its back.
 */
#include "vudid/eagle/SkarraAttack.h"

#include "abilities/AbilityTools.h"
#include "abilities/explosives/Blast.h"
#include "audio/AudioWrapper.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "hud/AimingHintPopups.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/popups/PopupHost.h"
#include "view/camera/CameraManager.h"
#include "view/input/SlingshotInputManager.h"
#include "vudid/eagle/EagleTools.h"

namespace tarnwick {
namespace {

constexpr float LineHalfWidth = 0.3f;
constexpr float ShortestLine = 0.01f;
/// From the brush to its splash.
const Vec2 SplashShift(0.0f, -3.5f);

// In seconds.
constexpr float PaintTravelDuration = 1.0f;
constexpr float PaintDryDuration = 0.5f;
constexpr float StealDelay = 0.7f;
constexpr float FlyDuration = 2.5f;
constexpr float SplashSpawnInterval = 0.05f;
constexpr float SplashShrinkDuration = 1.0f;

constexpr Blast StolenBlockBlast{.radius = 10.0f, .force = 5000.0f, .damageRadius = 15.0f, .damage = 1.0f};

void Show(const SpriteRenderer& renderer, bool shown)
{
    renderer.GetGameObject()->SetActive(shown);
}

bool CanBePainted(const Collider2D& collider)
{
    // The collider may sit on a child of the block, so the block is looked up among its parents.
    const Ref<BlockObject> block = collider.GetComponentInParent<BlockObject>();
    return !collider.IsTrigger() && block && block->Body() && !block->Body()->IsStatic() && block->TakeDamage();
}

void SpawnExplosion(Vec2 origin)
{
    if (const Ref<GameModelTarnwick> model = GameController::Instance()->GameModel()) {
        AbilityTools::ForEachBlock(*model, [origin](BlockObject& block) {
            // A goal gets the eagle's hit when it was painted itself, through DamageBlock, and not
            // from the blast of a stolen neighbour.
            if (!block.IsLevelGoal()) {
                StolenBlockBlast.Apply(origin, block);
            }
        });
    }
}

} // namespace

REGISTER_COMPONENT(SkarraAttack);

void SkarraAttack::Describe(Fields& fields)
{
    fields.Add("brushRenderer", m_brushRenderer);
    fields.Add("paintSplashRenderer", m_paintSplashRenderer);
    fields.Add("paintLineRenderer", m_paintLineRenderer);
    fields.Add("skarraPowerSlideRenderer", m_skarraPowerSlideRenderer);
    fields.Add("maxLineLength", m_maxLineLength);
    fields.Add("highlightTemplate", m_highlightTemplate);
    fields.Add("goldMaterial", m_goldMaterial);
}

void SkarraAttack::Init()
{
    for (const auto& renderer :
        {m_brushRenderer, m_paintSplashRenderer, m_paintLineRenderer, m_skarraPowerSlideRenderer}) {
        Show(*renderer, false);
    }
    m_highlights.SetTemplate(m_highlightTemplate);
    m_isAiming = true;
    m_input = GetGameObject()->AddComponent<AimInput>();
    m_input->Touched.Add(this, &SkarraAttack::OnTouched);
    m_input->FirePressed.Add(this, &SkarraAttack::OnControllerFire);
    m_input->ModeChanged.Add(this, &SkarraAttack::OnInputModeChanged);
    m_input->Begin();
    // Called by hand, so that the mode in which the input starts is handled like a later change.
    OnInputModeChanged();
}

void SkarraAttack::OnInputModeChanged()
{
    if (m_input->IsController() && !m_isStartSet) {
        m_controllerBrushPos = AimInput::ViewCenter();
        DrawBrush(m_controllerBrushPos);
    }
    if (const Ref<SkarraPopup> hint = PopupHost::Get<SkarraPopup>()) {
        hint->SetControllerMode(m_input->IsController());
    }
}

void SkarraAttack::OnTouched(AimInput::Stroke stroke, Vec2 point)
{
    if (stroke == AimInput::Stroke::Began) {
        DrawBrush(point);
        StartLine(point);
        return;
    }
    // The release point is aimed at before firing, so it still moves the line's end.
    AimAt(point);
    if (stroke == AimInput::Stroke::Ended) {
        Fire();
    }
}

void SkarraAttack::OnControllerFire()
{
    // The first press fixes the start of the line, and the next one fires.
    if (!m_isStartSet) {
        StartLine(m_controllerBrushPos);
        return;
    }
    // A frame later, so that the slingshot does not get the same press.
    m_input->End();
    RoutineRunner::DoNextFrame(this, [this] { Fire(); });
}

void SkarraAttack::Update()
{
    if (!m_isAiming || !m_input->IsController()) {
        return;
    }
    if (m_isStartSet) {
        // The step is added to the clamped end, so pushing the stick against the maximum length
        // stores up nothing that must be undone on the way back.
        AimAt(m_currentAimPos + m_input->StickStep());
    } else {
        m_controllerBrushPos = AimInput::KeepInView(m_controllerBrushPos + m_input->StickStep());
        // DrawBrush takes the shift off again for the brush, which so lands on
        // m_controllerBrushPos, with the splash below it.
        DrawBrush(m_controllerBrushPos + SplashShift);
    }
}

void SkarraAttack::DrawBrush(Vec2 point)
{
    m_brushRenderer->GetTransform()->SetPosition(point - SplashShift);
    m_paintSplashRenderer->GetTransform()->SetPosition(point);
    Show(*m_brushRenderer, true);
    Show(*m_paintSplashRenderer, true);
}

void SkarraAttack::StartLine(Vec2 point)
{
    m_isStartSet = true;
    m_lineStartPos = point;
    m_currentAimPos = point;
}

void SkarraAttack::AimAt(Vec2 point)
{
    // Keeps the direction and cuts the length: with a maximum of 30, a point 40 away gives an end
    // 30 away on the same ray.
    m_currentAimPos = m_lineStartPos + ClampLength(point - m_lineStartPos, m_maxLineLength);
    DrawLine();
    UpdateHighlights();
}

bool SkarraAttack::HasLine() const
{
    // A shorter line has no usable direction, and later steps divide by its length.
    return Distance(m_lineStartPos, m_currentAimPos) >= ShortestLine;
}

void SkarraAttack::DrawLine()
{
    Show(*m_paintLineRenderer, HasLine());
    const Vec2 line = m_currentAimPos - m_lineStartPos;
    const Asset<Sprite>& sprite = m_paintLineRenderer->GetSprite();
    const Ref<Transform> transform = m_paintLineRenderer->GetTransform();
    // The sprite is centred on the line, and the extra half turn makes its x axis run from the
    // line's end back to its start.
    transform->SetPositionAndAngle(m_lineStartPos + line / 2.0f, AngleOf(line) + 180.0f);
    transform->SetLocalScale(Vec2(Length(line) / (sprite ? sprite->Size().x : 1.0f), transform->LocalScale().y));
}

void SkarraAttack::UpdateHighlights()
{
    if (!HasLine()) {
        m_highlights.Stop();
        return;
    }
    const Vec2 line = m_currentAimPos - m_lineStartPos;
    // The box lies along the line and reaches LineHalfWidth to either side, 0.6 across in all.
    std::vector<Ref<Collider2D>> under
        = Physics2D::OverlapBoxAll(m_lineStartPos + line / 2.0f, {Length(line), 2.0f * LineHalfWidth}, AngleOf(line));
    std::erase_if(under, [](const Ref<Collider2D>& collider) { return !CanBePainted(*collider); });
    m_highlights.Show(under);
}

void SkarraAttack::Fire()
{
    m_isAiming = false;
    // After a controller's shot this is the second call, since OnControllerFire has already ended
    // the input a frame earlier.
    m_input->End();
    // The list is read from m_highlights, so it has to be taken before they are stopped.
    m_blocks = GetBlocksToPaint();
    m_highlights.Stop();
    SlingshotInputManager::Instance()->SetInputEnabled(true);
    GameEvents::Zephrok::SkarraAimingEnded.Raise();
    CameraManager::Instance()->SwitchState(CameraAnimator::State::ShowSlingshot);
    AudioWrapper::Instance()->PostEvent("SFX/Powerups/SkarraPaint", GetGameObject());
    Show(*m_paintLineRenderer, false);
    Show(*m_paintSplashRenderer, false);
    StartRoutine(Attack());
}

std::vector<SkarraAttack::PaintedBlock> SkarraAttack::GetBlocksToPaint() const
{
    const Vec2 line = m_currentAimPos - m_lineStartPos;
    std::vector<PaintedBlock> painted;
    for (const Ref<BlockObject>& block : m_highlights.Blocks()) {
        // The share is the block's centre projected onto the line: for a line from (0, 0) to (10,
        // 0), a block at (4, 1) gets 0.4. A centre past either end is clamped to 0 or 1, so that
        // the brush still reaches it.
        painted.push_back({block, Clamp01(Dot(block->Position() - m_lineStartPos, line) / SqrLength(line))});
    }
    // Paint and Steal stop at the first block whose turn has not come, so both rely on this order.
    std::ranges::stable_sort(painted, {}, &PaintedBlock::share);
    return painted;
}

Routine SkarraAttack::Attack()
{
    co_await Paint();
    co_await DryBrush();
    co_await Seconds(StealDelay);
    // Steal needs the line's direction and divides by its squared length, so it must not run on a
    // mere point.
    if (HasLine()) {
        co_await Steal();
    }
}

Routine SkarraAttack::Paint()
{
    std::size_t gilded = 0;
    float splashTimer = 0.0f;
    for (float progress = 0.0f; progress < 1.0f;) {
        // The clamp makes the last pass land on 1 exactly, so blocks with a share of 1 are gilded
        // too. The journey takes one second for a line of any length.
        progress = Clamp01(progress + Time::DeltaTime() / PaintTravelDuration);
        const Vec2 position = Lerp(m_lineStartPos, m_currentAimPos, progress);
        m_brushRenderer->GetTransform()->SetPosition(position);
        splashTimer += Time::DeltaTime();
        // The timer starts again from 0 and a frame leaves at most one splash: at 30 frames a
        // second, one in every second frame.
        if (splashTimer >= SplashSpawnInterval) {
            splashTimer = 0.0f;
            LeaveSplash(position);
        }
        // A slow frame may pass several blocks, hence a loop. The index moves on even when a block
        // has gone in the meantime.
        for (; gilded < m_blocks.size() && m_blocks[gilded].share <= progress; ++gilded) {
            if (const Ref<BlockObject> block = m_blocks[gilded].block) {
                ApplyGoldShader(*block);
            }
        }
        co_await NextFrame();
    }
}

void SkarraAttack::LeaveSplash(Vec2 position) const
{
    const Ref<GameObject> splash = Instantiate(
        m_paintSplashRenderer->GetGameObject(), Pose(position), m_paintSplashRenderer->GetTransform()->Parent());
    // The copied object was hidden by Fire, so the copy has to be switched on.
    splash->SetActive(true);
    Tweens::Scale(splash, 0.0f, SplashShrinkDuration).OnComplete([splash] { Destroy(splash); });
}

Routine SkarraAttack::DryBrush()
{
    const Vec3 fullScale = m_brushRenderer->GetTransform()->LocalScale();
    const Tween shrink = Tweens::Scale(m_brushRenderer, 0.0f, PaintDryDuration).SetEase(Ease::InCubic);
    co_await shrink;
    // The brush is hidden before its scale is restored, or it would flash up at full size.
    Show(*m_brushRenderer, false);
    m_brushRenderer->GetTransform()->SetLocalScale(fullScale);
}

Routine SkarraAttack::Steal()
{
    // It comes from beyond the view and leaves beyond it, never upside down.
    const Vec2 line = m_currentAimPos - m_lineStartPos;
    // The run-up is as long as the diagonal of the widest view, and is added before the line's
    // start and after its end.
    const Vec2 runUp = Normalized(line) * Length(CameraManager::Instance()->MaxZoomBounds().Size());
    const Ref<Transform> eagle = m_skarraPowerSlideRenderer->GetTransform();
    // A line to the left, at 180 degrees, becomes 360, and the negative x scale below turns the
    // sprite to face left. The absolute value there keeps an earlier flip from being undone by the
    // next.
    eagle->SetAngle(AngleOf(line) + (line.x < 0.0f ? 180.0f : 0.0f));
    eagle->SetLocalScale(Vec2(std::abs(eagle->LocalScale().x) * Sign(line.x), eagle->LocalScale().y));
    Show(*m_skarraPowerSlideRenderer, true);
    AudioWrapper::Instance()->PostEvent("SFX/Powerups/SkarraLaunch", GetGameObject());

    for (float progress = 0.0f; progress < 1.0f;) {
        progress = Clamp01(progress + Time::DeltaTime() / FlyDuration);
        const Vec2 position = Lerp(m_lineStartPos - runUp, m_currentAimPos + runUp, progress);
        eagle->SetPosition(position);
        // The blocks go from the line's far end backwards, to meet the eagle.
        const float covered = Dot(position - m_lineStartPos, line) / SqrLength(line);
        // With shares of 0.2 and 0.8, the block at 0.8 goes when the eagle has covered 0.2 of the
        // line, and the one at 0.2 when it has covered 0.8. The flight ends beyond the line, so
        // the list is empty by then.
        for (; !m_blocks.empty() && 1.0f - covered <= m_blocks.back().share; m_blocks.pop_back()) {
            DamageBlock(m_blocks.back().block);
        }
        co_await NextFrame();
    }
    Show(*m_skarraPowerSlideRenderer, false);
    OnSkarraAttackCompleted.Raise();
}

void SkarraAttack::ApplyGoldShader(const BlockObject& block)
{
    if (!m_goldMaterial) {
        return;
    }
    for (const Ref<SpriteRenderer>& renderer : block.GetComponentsInChildren<SpriteRenderer>()) {
        // Recording a renderer that is already gold would store gold as its earlier material, and
        // RestoreMaterials would then put gold back.
        if (renderer->SharedMaterial() == m_goldMaterial) {
            Log::Warning("Unexpected SpriteRenderer duplicate {}", renderer->ObjectName());
            continue;
        }
        m_materials.emplace_back(renderer, renderer->SharedMaterial());
        renderer->SetSharedMaterial(m_goldMaterial);
    }
}

void SkarraAttack::RestoreMaterials(const BlockObject& block) const
{
    for (const auto& [renderer, material] : m_materials) {
        // m_materials holds the renderers of all gilded blocks, so this one's are picked out by
        // their place in the hierarchy. A renderer may have gone since it was gilded.
        if (renderer && renderer->GetTransform()->IsChildOf(block.GetTransform())) {
            renderer->SetSharedMaterial(material);
        }
    }
}

void SkarraAttack::DamageBlock(Ref<BlockObject> block) const
{
    if (!block || !block->IsAlive()) {
        return;
    }
    // Below the threshold the block is hit with the whole strength it has left, read after the
    // blast. From 3000 upwards it gets a hit of 0 and its old look back, because it stays in the
    // level.
    if (block->Defence() < EagleTools::DefenceThreshold) {
        SpawnExplosion(block->Position());
        block->OnEagleHit(block->Strength());
    } else {
        block->OnEagleHit(0.0f);
        RestoreMaterials(*block);
    }
}

} // namespace tarnwick
