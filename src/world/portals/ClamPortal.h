#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

#include <vector>

namespace tarnwick {

class BlockObject;
class Portal;
class Sprite;
class SpriteRenderer;

enum class ClamPortalType { Purple = 0, Yellow = 1, Green = 2 };

class ClamPortalExit;

/// What the two kinds of clam share: the open and the shut look, the spinning swirl that shows while it is open, the
/// portal's trigger and the colliders of either state.
class ClamShell : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsActive() const;
    Ref<Portal> GetPortal() const { return m_portal; }
    Ref<SpriteRenderer> Swirl() const { return m_portalSprite; }

protected:
    explicit ClamShell(float swirlSpeed)
        : m_swirlSpeed(swirlSpeed)
    {
    }

    /// Finds the clam's portal and block; false without either.
    bool FindParts();
    void Update() override;
    /// Shows the open clam and its swirl, and opens the trigger and the open clam's colliders.
    void ShowOpen(bool skipAnimation);
    /// Shows the shut clam, takes its swirl away and shuts the trigger; the colliders are left as they are.
    void ShowShut(bool skipAnimation);
    /// Gives the clam the colliders of the open or of the shut state.
    void UseColliders(bool open);

    Ref<SpriteRenderer> m_portalSprite;
    Asset<Sprite> m_openSprite;
    Asset<Sprite> m_closeSprite;
    Ref<Collider2D> m_portalTrigger;
    std::vector<Ref<Collider2D>> m_openColliders;
    std::vector<Ref<Collider2D>> m_closeColliders;
    /// In degrees a second.
    float m_swirlSpeed = 0.0f;
    Ref<Portal> m_portal;
    Ref<BlockObject> m_blockObj;
};

/// A clam that birds enter. It takes on the colour and the pairing of an exit of its choice; when a bird has passed it
/// shuts, and a second later opens again in the colour of the next exit that no other entrance has taken.
class ClamPortalEntrance final : public ClamShell {
public:
    static constexpr float EntranceClosingTime = 1.0f;

    struct ColorPair {
        ClamPortalType Type = ClamPortalType::Purple;
        tarnwick::Color Color;

        void Describe(Fields& fields);
    };

    ClamPortalEntrance()
        : ClamShell(0.0f)
    {
    }

    void Describe(Fields& fields) override;

    Ref<ClamPortalExit> GetPairedExit() const { return m_pairedExit; }
    ClamPortalType GetAssignedType() const { return m_portalType; }

    void OnBirdEntered();
    void SetType(ClamPortalType type, Ref<ClamPortalExit> exit);
    void AssignPortalColor(ClamPortalType type);
    void SetPairForEntrance(Ref<ClamPortalExit> exit);
    void OpenEntrance(bool skipAnimation);
    void CloseEntrance(bool skipAnimation);

private:
    void Start() override;
    void OnDestroy() override;
    Routine ClosingSequence();

    std::vector<ColorPair> m_colors;
    Ref<ClamPortalExit> m_pairedExit;
    ClamPortalType m_portalType = ClamPortalType::Purple;
    RoutineHandle m_closingRoutine;
};

/// A clam that birds leave by. Its colour is fixed; it is open, and solid, only while some entrance leads to it.
class ClamPortalExit final : public ClamShell {
public:
    ClamPortalExit()
        : ClamShell(1.0f)
    {
    }

    void Describe(Fields& fields) override;

    ClamPortalType GetAssignedType() const { return m_type; }

    void SetClamPortalActive(bool skipAnimation);
    void SetClamPortalInactive(bool skipAnimation);
    void PairExitToEntrance(Ref<Portal> entrance);
    void OpenExit(bool skipAnimation);
    void CloseExit(bool skipAnimation);

private:
    void Start() override;
    void OnDestroy() override;

    ClamPortalType m_type = ClamPortalType::Purple;
    float m_closeDelay = 0.1f;
};

/// The level's clam entrances and exits, and the choice of which exit each entrance leads to.
namespace ClamPortalMechanic {

void RegisterEntrance(Ref<ClamPortalEntrance> entrance);
void UnregisterEntrance(Ref<ClamPortalEntrance> entrance);
void RegisterExit(Ref<ClamPortalExit> exit);
void UnregisterExit(Ref<ClamPortalExit> exit);
/// Moves the entrance on to the next type that an exit offers and no other entrance holds.
void UpdateEntranceType(Ref<ClamPortalEntrance> entrance);
void Clear();
const std::vector<Ref<ClamPortalEntrance>>& Entrances();
const std::vector<Ref<ClamPortalExit>>& Exits();

} // namespace ClamPortalMechanic

} // namespace tarnwick
