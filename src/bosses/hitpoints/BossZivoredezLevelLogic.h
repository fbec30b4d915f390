#pragma once

#include "bosses/BossLevel.h"
#include "bosses/hitpoints/NoteWaves.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace tarnwick {

class BlockObject;
class LevelManager;
class SpriteRenderer;
struct Collision2D;

/// Two pigs play a music machine that throws waves of notes at 36 points and hangs them in the birds' way. Only hard
/// hits hurt it, at most one each half second; whatever touches it is destroyed. Each hit drops the notes that hang
/// once their wave is out and starts the next wave.
class BossZivoredezLevelLogic final : public Component, public IBossLevel {
public:
    static constexpr float DamageThreshold = 23.0f;
    static constexpr float DamageCooldown = 0.5f;
    static constexpr float NoteDestroyPosition = -20.0f;
    static constexpr float NoteCollisionDelay = 0.5f;
    /// Below this share of health the pigs look hurt.
    static constexpr float DamagedPigsBelow = 0.5f;
    static constexpr std::string_view BossMachineName = "BOSS_ZIVOREDEZ_MACHINE_1";
    static constexpr std::string_view DummyBlockPrefix = "BOSS_DUMMY_ZIVOREDEZ";
    static constexpr std::string_view Pig1Name = "TORVENSKI";
    static constexpr std::string_view Pig2Name = "VELDOR-MASKIN";
    static constexpr std::string_view BossMusic = "Music/Core/QuavrixBossFight";
    static constexpr std::string_view BossDefeatMusic = "Music/Stingers/LevelEndBoss";
    static constexpr std::string_view BossHitSound = "SFX/Characters/QuavrixBoss/Hit";
    static constexpr std::string_view NoteShootSound = "SFX/Characters/QuavrixBoss/Shoot";
    static constexpr std::string_view BossDefeatSound = "SFX/Characters/QuavrixBoss/Defeat";
    static constexpr std::array<std::string_view, 7> OtherPigs = {"MediumPiglette_1", "MediumPiglette_6",
        "MediumPiglette_7", "SmallPiglette_1", "SmallPiglette_2", "SmallPiglette_3", "SmallPiglette_4"};
    static constexpr int DummyCount = 36;

    static const std::vector<WaveDefinition>& PredefinedWaves();

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;
    std::vector<RequiredChild> RequiredChildren() const override;
    std::vector<std::string> SpawnedBlockKinds() const override;

    bool OnBossHit(const Collision2D& collision);
    void InflictDamage();
    void RemoveObject(const Ref<GameObject>& hitObject);
    void BossDefeat();
    void ZephrokAttacked();
    void UpdatePigSprites(float healthPercentage);
    float GetBossDistanceFromPoint(Vec2 point) const;

    int CurrentHP() const { return m_CurrentHP; }
    int MaxHitpoints() const { return m_MaxHitpoints; }
    const NoteWaves& Notes() const { return m_notes; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine DelayInit();
    void SetUp();
    void SpawnDamageParticles(const Ref<BlockObject>& block);
    void FindPigRenderers();
    bool CanShoot() const;

    int m_MaxHitpoints = 6;
    Asset<Sprite> m_Pig1HealthySprite;
    Asset<Sprite> m_Pig1DamagedSprite;
    Asset<Sprite> m_Pig2HealthySprite;
    Asset<Sprite> m_Pig2DamagedSprite;
    NoteWaveSettings m_waveSettings;

    Ref<BlockObject> m_BossMachine;
    std::vector<Ref<BlockObject>> m_OtherPigs;
    Ref<SpriteRenderer> m_Pig1Renderer;
    Ref<SpriteRenderer> m_Pig2Renderer;
    int m_CurrentHP = 6;
    float m_LastHit = 0.0f;
    NoteWaves m_notes{PredefinedWaves()};
    Ref<GameObject> m_hitParticles;
};

} // namespace tarnwick
