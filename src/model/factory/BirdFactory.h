#pragma once

#include "framework/runtime/Singleton.h"

namespace tarnwick {

class Bird;
class BlockDefinition;
class ILevelManager;
class TrailParticles;
struct WorldBlock;

class IBirdFactory {
public:
    virtual ~IBirdFactory() = default;
    /// Empty when there is no such template. Without a level entry the caller places the bird.
    virtual Ref<Bird> GenerateBird(const std::string& name, const WorldBlock* entry = nullptr) = 0;
    virtual Ref<TrailParticles> GetTrailParticles(Ref<Transform> parent) = 0;
    virtual int GenerateBirdId() = 0;
};

/// Makes the birds of the running level from their templates. A new bird is kinematic until it is launched.
class BirdFactory final : public Singleton<BirdFactory>, public IBirdFactory {
public:
    void Initialize(Ref<ILevelManager> levelManager) { m_levelManager = levelManager; }

    Ref<Bird> GenerateBird(const WorldBlock& entry);
    Ref<Bird> GenerateBird(const std::string& name, const WorldBlock* entry = nullptr) override;
    Ref<TrailParticles> GetTrailParticles(Ref<Transform> parent) override;
    int GenerateBirdId() override { return m_nextId++; }

private:
    Ref<ILevelManager> m_levelManager;
    int m_nextId = 1;
};

} // namespace tarnwick
