#pragma once

#include "model/characters/AnimationState.h"
#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Sprite;
class SpriteRenderer;

/// One sprite of a pig's face. It shows the entry of its table that best matches the pig's state.
class CharacterAnimatable final : public Component {
public:
    struct Entry : AnimationState {
        std::vector<Asset<Sprite>> sprites;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    void Apply(const AnimationFrame& frame);
    bool HasState(PigState state) const;
    Ref<SpriteRenderer> MainSpriteRenderer();

    static std::string Describe(const AnimationState& state);
    /// The state counts most, then health, then the emote, then eyes and mouth. Not positive when it does not fit.
    static int MatchScore(const AnimationState& entry, const AnimationState& frame);

private:
    void OnEnable() override;
    const Entry* FindBestEntry(const AnimationFrame& frame) const;

    std::vector<Entry> m_Entries;
    Ref<SpriteRenderer> m_Renderer;
};

} // namespace tarnwick
