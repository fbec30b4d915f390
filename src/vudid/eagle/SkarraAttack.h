#pragma once

#include "platform/render/Material.h"
#include "vudid/aiming/AimInput.h"
#include "vudid/aiming/BlockHighlights.h"

namespace tarnwick {

class Sprite;
class SpriteRenderer;

/// The painting eagle: the player draws a line, a brush gilds the blocks under it, and the eagle flies by and steals
/// them. It runs on frames, and reaches the level through the blocks' eagle damage.
class SkarraAttack final : public Component {
public:
    /// Raised when the eagle has flown by.
    static inline Event<> OnSkarraAttackCompleted;

    void Describe(Fields& fields) override;
    /// Starts the aiming.
    void Init();

private:
    struct PaintedBlock {
        Ref<BlockObject> block;
        /// Its place along the line, 0..1.
        float share = 0.0f;
    };

    void Update() override;

    void OnInputModeChanged();
    void OnTouched(AimInput::Stroke stroke, Vec2 point);
    void OnControllerFire();
    /// The splash lies on the point, with the brush above it.
    void DrawBrush(Vec2 point);
    void StartLine(Vec2 point);
    void AimAt(Vec2 point);
    void DrawLine();
    void UpdateHighlights();
    bool HasLine() const;

    void Fire();
    std::vector<PaintedBlock> GetBlocksToPaint() const;
    Routine Attack();
    Routine Paint();
    void LeaveSplash(Vec2 position) const;
    Routine DryBrush();
    Routine Steal();
    void ApplyGoldShader(const BlockObject& block);
    void RestoreMaterials(const BlockObject& block) const;
    void DamageBlock(Ref<BlockObject> block) const;

    Ref<SpriteRenderer> m_brushRenderer;
    Ref<SpriteRenderer> m_paintSplashRenderer;
    Ref<SpriteRenderer> m_paintLineRenderer;
    Ref<SpriteRenderer> m_skarraPowerSlideRenderer;
    float m_maxLineLength = 30.0f;
    Ref<GameObject> m_highlightTemplate;
    MaterialRef m_goldMaterial;

    Ref<AimInput> m_input;
    BlockHighlights m_highlights;
    bool m_isAiming = false;
    bool m_isStartSet = false;
    Vec2 m_controllerBrushPos;
    Vec2 m_lineStartPos;
    Vec2 m_currentAimPos;
    /// From the line's start to its end.
    std::vector<PaintedBlock> m_blocks;
    /// What the gilded renderers were drawn with before.
    std::vector<std::pair<Ref<SpriteRenderer>, MaterialRef>> m_materials;
};

} // namespace tarnwick
