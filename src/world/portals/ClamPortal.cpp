/*
 * Links clam entrances to clam exits by colour and shows each clam open or shut. Both kinds enter
 * a shared registry, from which an entrance is given a type that some exit offers, and the two
 * portals are then paired in both directions. After each such choice RefreshExits opens the exits
 * that an entrance leads to and shuts the rest. A bird's entry shuts the entrance and its exit; a
 * second later the entrance opens again and moves on to the next free type. Exits must be
 * registered before entrances choose, which is why entrances wait a frame.
 */
#include "world/portals/ClamPortal.h"

#include "abilities/portals/Portal.h"
#include "audio/AudioWrapper.h"
#include "framework/runtime/RoutineRunner.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/core/EngineLocal.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <array>

namespace tarnwick {

REGISTER_COMPONENT(ClamPortalEntrance);
REGISTER_COMPONENT(ClamPortalExit);

namespace {

// The order in which types are preferred. It must match the enum's numbers, because
// UpdateEntranceType uses a type's number as an index into it.
constexpr std::array TypeOrder{ClamPortalType::Purple, ClamPortalType::Yellow, ClamPortalType::Green};
constexpr float SwirlTweenTime = 0.3f;

struct Registry {
    std::vector<Ref<ClamPortalEntrance>> entrances;
    std::vector<Ref<ClamPortalExit>> exits;
};

EngineLocal<Registry> registry;

void EnableAll(const std::vector<Ref<Collider2D>>& colliders, bool enabled)
{
    for (const Ref<Collider2D>& collider : colliders) {
        if (collider) {
            collider->SetEnabled(enabled);
        }
    }
}

void SetBlockSprite(const Ref<BlockObject>& block, const Asset<Sprite>& sprite)
{
    if (const Ref<SpriteRenderer> renderer = block ? block->GetSpriteRenderer() : nullptr; renderer && sprite) {
        renderer->SetSprite(sprite);
    }
}

// The exit that registered earliest wins, so of several exits with one type the later ones are not
// chosen while the first remains.
Ref<ClamPortalExit> FirstExitOf(ClamPortalType type)
{
    for (const Ref<ClamPortalExit>& exit : registry->exits) {
        if (exit && exit->GetAssignedType() == type) {
            return exit;
        }
    }
    return {};
}

bool AnExitOffers(ClamPortalType type)
{
    return static_cast<bool>(FirstExitOf(type));
}

// Compares against the entrance's paired exit and not its type, so a second exit of the same
// colour does not count as led to.
bool IsLedTo(const Ref<ClamPortalExit>& exit)
{
    return std::ranges::any_of(registry->entrances,
        [&exit](const Ref<ClamPortalEntrance>& entrance) { return entrance && entrance->GetPairedExit() == exit; });
}

void RefreshExits(bool skipAnimation)
{
    // Loops over a copy, so a clam that registers or leaves during one of these calls cannot
    // invalidate the iteration.
    for (const Ref<ClamPortalExit>& exit : std::vector(registry->exits)) {
        if (!exit) {
            continue;
        }
        if (IsLedTo(exit)) {
            exit->SetClamPortalActive(skipAnimation);
        } else {
            exit->SetClamPortalInactive(skipAnimation);
        }
    }
}

void ShowSwirl(const Ref<SpriteRenderer>& swirl, bool skipAnimation, Owner owner)
{
    if (!swirl) {
        return;
    }
    // Earlier tweens go first, since a hide still running would shrink the swirl again and
    // deactivate it at its end.
    Tweens::Cancel(swirl);
    swirl->GetGameObject()->SetActive(true);
    if (skipAnimation) {
        swirl->GetTransform()->SetLocalScale(1.0f);
    } else {
        Tweens::Scale(swirl->GetTransform(), 1.0f, SwirlTweenTime).SetEase(Ease::OutCubic).OwnedBy(owner);
    }
}

void HideSwirl(const Ref<SpriteRenderer>& swirl, bool skipAnimation, Owner owner)
{
    if (!swirl) {
        return;
    }
    Tweens::Cancel(swirl);
    if (skipAnimation) {
        swirl->GetTransform()->SetLocalScale(0.0f);
        swirl->GetGameObject()->SetActive(false);
    } else {
        const Ref<GameObject> object = swirl->GetGameObject();
        Tweens::Scale(swirl->GetTransform(), 0.0f, SwirlTweenTime)
            .SetEase(Ease::InCubic)
            .OwnedBy(owner)
            .OnComplete(object, [object] { object->SetActive(false); });
    }
}

} // namespace

// Either clam

void ClamShell::Describe(Fields& fields)
{
    fields.Add("m_portalSprite", m_portalSprite);
    fields.Add("m_openSprite", m_openSprite);
    fields.Add("m_closeSprite", m_closeSprite);
    fields.Add("m_portalTrigger", m_portalTrigger);
    fields.Add("m_openColliders", m_openColliders);
    fields.Add("m_closeColliders", m_closeColliders);
    fields.Add("m_swirlSpeed", m_swirlSpeed);
}

// The trigger alone decides this, so a clam without one counts as inactive even while it shows its
// open sprite.
bool ClamShell::IsActive() const
{
    return m_portalTrigger && m_portalTrigger->Enabled();
}

bool ClamShell::FindParts()
{
    m_portal = GetComponent<Portal>();
    m_blockObj = GetComponent<BlockObject>();
    return m_portal && m_blockObj;
}

void ClamShell::Update()
{
    if (m_portalSprite) {
        m_portalSprite->GetTransform()->Rotate(m_swirlSpeed * Time::DeltaTime());
    }
}

void ClamShell::ShowOpen(bool skipAnimation)
{
    SetBlockSprite(m_blockObj, m_openSprite);
    ShowSwirl(m_portalSprite, skipAnimation, this);
    if (m_portalTrigger) {
        m_portalTrigger->SetEnabled(true);
    }
    UseColliders(true);
}

// The colliders are left to the caller because the two kinds differ: CloseEntrance swaps them at
// once, CloseExit after a delay.
void ClamShell::ShowShut(bool skipAnimation)
{
    SetBlockSprite(m_blockObj, m_closeSprite);
    HideSwirl(m_portalSprite, skipAnimation, this);
    if (m_portalTrigger) {
        m_portalTrigger->SetEnabled(false);
    }
}

void ClamShell::UseColliders(bool open)
{
    EnableAll(m_openColliders, open);
    EnableAll(m_closeColliders, !open);
}

// The entrance

void ClamPortalEntrance::ColorPair::Describe(Fields& fields)
{
    fields.Add("Type", Type);
    fields.Add("Color", Color);
}

void ClamPortalEntrance::Describe(Fields& fields)
{
    ClamShell::Describe(fields);
    fields.Add("m_colors", m_colors);
}

void ClamPortalEntrance::Start()
{
    if (!FindParts()) {
        return;
    }
    OpenEntrance(true);
    // Exits register directly in their Start, so waiting a frame lets those that start in the same
    // frame be listed before this entrance picks its type. Until then it is open but unpaired.
    RoutineRunner::DoNextFrame(this, [this] { ClamPortalMechanic::RegisterEntrance(this); });
}

void ClamPortalEntrance::OnDestroy()
{
    Tweens::Cancel(this);
    if (m_portalSprite) {
        Tweens::Cancel(m_portalSprite);
    }
    ClamPortalMechanic::UnregisterEntrance(this);
}

void ClamPortalEntrance::OnBirdEntered()
{
    CloseEntrance(false);
    m_closingRoutine = StartRoutine(ClosingSequence());
}

// The entrance keeps its type and pairing through the wait, so other entrances still see that type
// as taken. The type changes only after reopening, and that last call also refreshes the exits,
// which reopens the one shut here if an entrance still leads to it.
Routine ClamPortalEntrance::ClosingSequence()
{
    if (m_pairedExit) {
        m_pairedExit->SetClamPortalInactive(false);
    }
    co_await Seconds(EntranceClosingTime);
    OpenEntrance(false);
    ClamPortalMechanic::UpdateEntranceType(this);
}

// The exit may be null when no exit offers a type; the entrance then takes the colour but its
// portal is not paired.
void ClamPortalEntrance::SetType(ClamPortalType type, Ref<ClamPortalExit> exit)
{
    m_portalType = type;
    m_pairedExit = exit;
    AssignPortalColor(type);
    SetPairForEntrance(exit);
}

void ClamPortalEntrance::AssignPortalColor(ClamPortalType type)
{
    const auto found = std::ranges::find(m_colors, type, &ColorPair::Type);
    if (m_portalSprite) {
        // A type missing from m_colors makes the swirl fully transparent.
        m_portalSprite->SetColor(found == m_colors.end() ? Color(0.0f, 0.0f, 0.0f, 0.0f) : found->Color);
    }
}

// Sets the pair on both portals. When entrances share an exit, the exit's portal points back to
// the one paired last.
void ClamPortalEntrance::SetPairForEntrance(Ref<ClamPortalExit> exit)
{
    if (!m_portal || !exit) {
        return;
    }
    m_portal->SetPair(exit->GetPortal());
    exit->PairExitToEntrance(m_portal);
}

void ClamPortalEntrance::OpenEntrance(bool skipAnimation)
{
    if (!m_blockObj) {
        return;
    }
    ShowOpen(skipAnimation);
    // The instant opening in Start is silent; only an animated one plays the sound.
    if (!skipAnimation) {
        AudioWrapper::Instance()->PostEvent("SFX/Gameplay/PortalClam/Open", GetGameObject());
    }
}

void ClamPortalEntrance::CloseEntrance(bool skipAnimation)
{
    if (!m_blockObj) {
        return;
    }
    ShowShut(skipAnimation);
    UseColliders(false);
}

// The exit

void ClamPortalExit::Describe(Fields& fields)
{
    fields.Add("m_type", m_type);
    ClamShell::Describe(fields);
    fields.Add("m_closeDelay", m_closeDelay);
}

void ClamPortalExit::Start()
{
    if (!FindParts()) {
        return;
    }
    // The exit stays open from here until a refresh finds that no entrance leads to it.
    OpenExit(true);
    ClamPortalMechanic::RegisterExit(this);
}

void ClamPortalExit::OnDestroy()
{
    ClamPortalMechanic::UnregisterExit(this);
}

void ClamPortalExit::SetClamPortalActive(bool skipAnimation)
{
    if (!m_blockObj) {
        return;
    }
    OpenExit(skipAnimation);
    if (const Ref<Collider2D> main = m_blockObj->BlockCollider()) {
        main->SetEnabled(true);
    }
}

void ClamPortalExit::SetClamPortalInactive(bool skipAnimation)
{
    if (!m_blockObj) {
        return;
    }
    CloseExit(skipAnimation);
    // Besides the open and shut sets, the block's own collider goes off as well, so
    // SetClamPortalActive has to turn it back on.
    if (const Ref<Collider2D> main = m_blockObj->BlockCollider()) {
        main->SetEnabled(false);
    }
}

void ClamPortalExit::PairExitToEntrance(Ref<Portal> entrance)
{
    // Looks the portal up here in case an entrance pairs with this exit before its Start has run
    // FindParts.
    if (!m_portal) {
        m_portal = GetComponent<Portal>();
    }
    if (m_portal && entrance) {
        m_portal->SetPair(entrance);
    }
}

void ClamPortalExit::OpenExit(bool skipAnimation)
{
    // Also drops a swap to the shut colliders that a close left pending.
    Tweens::Cancel(GetGameObject());
    ShowOpen(skipAnimation);
}

void ClamPortalExit::CloseExit(bool skipAnimation)
{
    // Drops a swap still pending from an earlier close, so a second close restarts the delay
    // instead of queueing another swap.
    Tweens::Cancel(GetGameObject());
    ShowShut(skipAnimation);
    Tweens::DelayedCall(GetGameObject(), m_closeDelay, [this] { UseColliders(false); });
}

// The mechanism

namespace ClamPortalMechanic {

// Adds an entrance once; null or an entrance already listed is ignored. It takes the first type in
// TypeOrder that an exit offers and no entrance holds, then the first one offered at all, and
// Purple without an exit if there is none. With a yellow and a green exit, three entrances get
// Yellow, Green and Yellow.
void RegisterEntrance(Ref<ClamPortalEntrance> entrance)
{
    Registry& clams = *registry;
    if (!entrance || std::ranges::find(clams.entrances, entrance) != clams.entrances.end()) {
        return;
    }
    const auto used = [&](ClamPortalType type) {
        return std::ranges::any_of(clams.entrances,
            [type](const Ref<ClamPortalEntrance>& other) { return other && other->GetAssignedType() == type; });
    };
    ClamPortalType type = ClamPortalType::Purple;
    const auto freeType
        = std::ranges::find_if(TypeOrder, [&](ClamPortalType t) { return AnExitOffers(t) && !used(t); });
    if (freeType != TypeOrder.end()) {
        type = *freeType;
    } else if (const auto offered = std::ranges::find_if(TypeOrder, AnExitOffers); offered != TypeOrder.end()) {
        type = *offered;
    }
    // Listed only after the choice, since its default type of Purple would otherwise count as
    // used.
    clams.entrances.push_back(entrance);
    entrance->SetType(type, FirstExitOf(type));
    RefreshExits(true);
}

void UnregisterEntrance(Ref<ClamPortalEntrance> entrance)
{
    if (entrance) {
        std::erase(registry->entrances, entrance);
    }
}

void RegisterExit(Ref<ClamPortalExit> exit)
{
    if (exit && std::ranges::find(registry->exits, exit) == registry->exits.end()) {
        registry->exits.push_back(exit);
    }
}

void UnregisterExit(Ref<ClamPortalExit> exit)
{
    if (exit) {
        std::erase(registry->exits, exit);
    }
}

void UpdateEntranceType(Ref<ClamPortalEntrance> entrance)
{
    if (!entrance) {
        return;
    }
    const int current = static_cast<int>(entrance->GetAssignedType());
    const int count = static_cast<int>(TypeOrder.size());
    // Starts at the type after the current one and wraps round to it last. From Yellow (1) the
    // order is Green, Purple, Yellow, so an entrance that finds nothing else free can keep its own
    // type.
    for (int i = 1; i <= count; ++i) {
        const ClamPortalType candidate = TypeOrder[static_cast<std::size_t>((current + i) % count)];
        const bool taken = std::ranges::any_of(registry->entrances, [&](const Ref<ClamPortalEntrance>& other) {
            return other && other != entrance && other->GetAssignedType() == candidate;
        });
        if (taken || !AnExitOffers(candidate)) {
            continue;
        }
        entrance->SetType(candidate, FirstExitOf(candidate));
        break;
    }
    // Runs even if the type stayed the same, because ClosingSequence has shut the paired exit and
    // this is what opens it again.
    RefreshExits(false);
}

void Clear()
{
    registry->entrances.clear();
    registry->exits.clear();
}

const std::vector<Ref<ClamPortalEntrance>>& Entrances()
{
    return registry->entrances;
}

const std::vector<Ref<ClamPortalExit>>& Exits()
{
    return registry->exits;
}

} // namespace ClamPortalMechanic

} // namespace tarnwick
