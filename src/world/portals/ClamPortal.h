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

/// A clam that birds enter. It takes on the colour and the pairing of an exit of its choice; when a bird has passed it
/// shuts, and a second later opens again in the colour of the next exit that no other entrance has taken.
class ClamPortalEntrance final : public Component {
public:
    static constexpr float EntranceClosingTime = 1.0f;

    struct ColorPair {
        ClamPortalType Type = ClamPortalType::Purple;
        tarnwick::Color Color;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    bool IsActive() const;
    Ref<ClamPortalExit> GetPairedExit() const { return m_pairedExit; }
    ClamPortalType GetAssignedType() const { return m_portalType; }
    Ref<SpriteRenderer> Swirl() const { return m_portalSprite; }

    void OnBirdEntered();
    void SetType(ClamPortalType type, Ref<ClamPortalExit> exit);
    void AssignPortalColor(ClamPortalType type);
    void SetPairForEntrance(Ref<ClamPortalExit> exit);
    void OpenEntrance(bool skipAnimation);
    void CloseEntrance(bool skipAnimation);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Routine ClosingSequence();

    Ref<SpriteRenderer> m_portalSprite;
    Asset<Sprite> m_openSprite;
    Asset<Sprite> m_closeSprite;
    Ref<Collider2D> m_portalTrigger;
    std::vector<Ref<Collider2D>> m_openColliders;
    std::vector<Ref<Collider2D>> m_closeColliders;
    std::vector<ColorPair> m_colors;
    float m_swirlSpeed = 0.0f;
    Ref<Portal> m_portal;
    Ref<ClamPortalExit> m_pairedExit;
    Ref<BlockObject> m_blockObj;
    ClamPortalType m_portalType = ClamPortalType::Purple;
    RoutineHandle m_closingRoutine;
};

/// A clam that birds leave by. Its colour is fixed; it is open, and solid, only while some entrance leads to it.
class ClamPortalExit final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsActive() const;
    ClamPortalType GetAssignedType() const { return m_type; }
    Ref<Portal> GetPortal() const { return m_portal; }
    Ref<SpriteRenderer> Swirl() const { return m_portalSprite; }

    void SetClamPortalActive(bool skipAnimation);
    void SetClamPortalInactive(bool skipAnimation);
    void PairExitToEntrance(Ref<Portal> entrance);
    void OpenExit(bool skipAnimation);
    void CloseExit(bool skipAnimation);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    ClamPortalType m_type = ClamPortalType::Purple;
    Ref<SpriteRenderer> m_portalSprite;
    Asset<Sprite> m_openSprite;
    Asset<Sprite> m_closeSprite;
    Ref<Collider2D> m_portalTrigger;
    std::vector<Ref<Collider2D>> m_openColliders;
    std::vector<Ref<Collider2D>> m_closeColliders;
    float m_swirlSpeed = 1.0f;
    float m_closeDelay = 0.1f;
    Ref<Portal> m_portal;
    Ref<BlockObject> m_blockObj;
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
