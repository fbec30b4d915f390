/*
 * Chooses the sprite of one face part by scoring its table entries against a requested frame.
 * Apply takes the entry that FindBestEntry rates highest, picks a sprite from it by frame number
 * and gives it to the renderer. The frame is not kept, so a caller passes the whole state each
 * time.
 */
#include "model/characters/CharacterAnimatable.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

REGISTER_COMPONENT(CharacterAnimatable);

namespace {

// Outweighs whatever the other aspects add, at most 5000 + 500 + 50 + 5 + 5 = 5560, so one
// mismatch keeps the sum negative.
constexpr int Mismatch = -100000;

/// A wildcard is worth a fifth of an exact match.
template <class Aspect>
int ScoreAspect(Aspect entry, Aspect frame, int exactScore)
{
    if (entry == frame) {
        return exactScore;
    }
    return entry == Aspect::Any ? exactScore / 5 : Mismatch;
}

/// A healthier entry stands in for one that is missing.
int ScoreHealth(PigHealth entry, PigHealth frame)
{
    if (entry == PigHealth::Any) {
        return 100;
    }
    const int stagesHealthier = static_cast<int>(frame) - static_cast<int>(entry);
    // For a pig at Damage2, an entry for Damage2 scores 500, Damage1 400 and Undamaged 300. An
    // entry more damaged than the pig is ruled out. This relies on the order of the enum.
    return stagesHealthier < 0 ? Mismatch : 500 - 100 * stagesHealthier;
}

} // namespace

void CharacterAnimatable::Entry::Describe(Fields& fields)
{
    fields.Add("State", State);
    fields.Add("Health", Health);
    fields.Add("Emote", Emote);
    fields.Add("Eyes", Eyes);
    fields.Add("Mouth", Mouth);
    fields.Add("sprites", sprites);
}

void CharacterAnimatable::Describe(Fields& fields)
{
    fields.Add("m_Entries", m_Entries);
}

void CharacterAnimatable::OnEnable()
{
    Apply(AnimationFrame::Default());
}

Ref<SpriteRenderer> CharacterAnimatable::MainSpriteRenderer()
{
    if (!m_Renderer) {
        m_Renderer = GetComponent<SpriteRenderer>();
    }
    return m_Renderer;
}

void CharacterAnimatable::Apply(const AnimationFrame& frame)
{
    const Entry* best = FindBestEntry(frame);
    if (best == nullptr) {
        Log::Warning("{} does not have a matching animation state for \"{}\"", ObjectName(), Describe(frame));
    } else if (best->sprites.empty()) {
        Log::Warning("{} has an empty animation state for \"{}\"", ObjectName(), Describe(frame));
    } else {
        // The remainder makes the sprites loop: with three of them, frame 5 shows the one at index
        // 2.
        MainSpriteRenderer()->SetSprite(best->sprites[static_cast<std::size_t>(frame.Frame) % best->sprites.size()]);
    }
}

const CharacterAnimatable::Entry* CharacterAnimatable::FindBestEntry(const AnimationFrame& frame) const
{
    const Entry* best = nullptr;
    // Starting at zero shuts out entries with a mismatch. On a tie the earlier entry stays.
    int bestScore = 0;
    for (const Entry& entry : m_Entries) {
        const int score = MatchScore(entry, frame);
        if (score > bestScore) {
            best = &entry;
            bestScore = score;
        } else if (score == bestScore && best != nullptr) {
            Log::Warning("{} has animation state matching tie for \"{}\" and \"{}\"", ObjectName(), Describe(*best),
                Describe(entry));
        }
    }
    return best;
}

bool CharacterAnimatable::HasState(PigState state) const
{
    return std::ranges::any_of(m_Entries, [state](const Entry& entry) { return entry.State == state; });
}

std::string CharacterAnimatable::Describe(const AnimationState& state)
{
    return fmt::format("{}_{}_{}_{}@{}%", EnumName(state.State), EnumName(state.Emote), EnumName(state.Eyes),
        EnumName(state.Mouth), EnumName(state.Health));
}

int CharacterAnimatable::MatchScore(const AnimationState& entry, const AnimationState& frame)
{
    // The gaps keep the order of importance: an exact state gains 4000 over a wildcard, more than
    // the 560 that the other aspects can add.
    return ScoreAspect(entry.State, frame.State, 5000) + ScoreHealth(entry.Health, frame.Health)
        + ScoreAspect(entry.Emote, frame.Emote, 50) + ScoreAspect(entry.Eyes, frame.Eyes, 5)
        + ScoreAspect(entry.Mouth, frame.Mouth, 5);
}

} // namespace tarnwick
