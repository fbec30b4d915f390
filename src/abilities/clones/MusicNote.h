#pragma once

#include "abilities/SpecialtyBase.h"

namespace tarnwick {

/// A trigger that changes the bird that flies through it: red speeds it up, green throws it along the note, blue
/// copies it, yellow makes it larger and the silent one lets it pass through everything for a moment.
class MusicNote final : public SpecialtyBase {
public:
    enum class MusicNotes { None, Red, Green, Blue, Yellow, Silent };

    /// A fresh copy of a bird, on that layer.
    static Ref<Bird> CloneBird(Ref<Bird> parent, std::string_view layer = "FlockBird");
    /// Lets two colliders meet again once the boxes round them have parted.
    static Routine ReEnableCollisionWhenSeparated(Ref<Collider2D> a, Ref<Collider2D> b);

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick&, const InputActivateBirdPower*) override {}
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }
    /// Its step only readies it.
    bool RestsWithBlock() const override { return m_initialized; }
    void OnTriggerEnter2D(Ref<Collider2D> other) override;

private:
    Vec2 RestScale() const;
    bool Ignores(const Bird& bird) const;
    bool ShouldConsumeNote(const Bird& bird) const;
    void ConsumeNote();
    void ApplyRedNoteEffect(Bird& bird) const;
    void ApplyGreenNoteEffect(Bird& bird);
    void ApplyBlueNoteEffect(Bird& bird) const;
    void ApplyYellowNoteEffect(Bird& bird) const;
    void ApplySilentNoteEffect(Bird& bird) const;

    MusicNotes m_musicNote = MusicNotes::None;
    /// The speed that a green note gives.
    float m_greenNoteBoostForce = 50.0f;
    /// A red note adds this many times the bird's velocity.
    float m_redNoteAccelerate = 1.0f;
    float m_silentNoteDuration = 1.5f;
    float m_yellowMassMultiplier = 1.33f;
    float m_yellowDensityMultiplier = 3.0f;
    float m_yellowSizeMultiplier = 1.25f;
    int m_maximumYellowNotes = 3;
    std::vector<std::string> m_blueNoteFilter{"ZephrokSardine", "ZephrokBigSardine"};

    bool m_noteActive = true;
};

} // namespace tarnwick
