/*
 * Checks how a pig's face and body follow its block's health, speed, freezing and flight. The
 * fixture builds one pig in its constructor, and the tests change the block or the animator, let
 * frames run, and read the sprites of the parts under Rig. The last test skips the block and
 * applies states directly to the parts.
 */
#include "model/characters/PigAnimator.h"

#include "model/characters/CharacterAnimatable.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BlockWorldTest.h"

namespace tarnwick {

class PigAnimatorTest : public BlockWorldTest {
protected:
    PigAnimatorTest()
    {
        // A strength of 100 makes strength and health percentage the same number, which the bruise
        // stages below rely on.
        Place("pig", "MediumPiglette", {0, 1}).overrides.emplace().strength = 100.0f;
        Build();
        m_pig = Block("pig")->GetComponentInChildren<PigAnimator>();
    }

    std::string Shown(const std::string& part) const
    {
        return m_pig->GetTransform()->Find("Rig/" + part)->GetComponent<SpriteRenderer>()->GetSprite()->Name();
    }

    bool BlinksWithin(int frames)
    {
        // The sprite is looked at before each frame and once more after the last, so a blink in
        // the final frame counts too.
        for (int i = 0; i < frames && Shown("Eyes") != "eyes_blink"; ++i) {
            Frames();
        }
        return Shown("Eyes") == "eyes_blink";
    }

    Ref<PigAnimator> m_pig;
};

TEST_F(PigAnimatorTest, BruisesShowAsHealthFalls)
{
    // The first bruises begin between 91.5 and 90.5 percent, and 50.5 already belongs to the
    // second stage.
    const std::pair<float, std::string> stages[] = {{91.5f, "none"}, {90.5f, "bruises1"}, {50.5f, "bruises2"}};
    for (const auto& [strength, sprite] : stages) {
        Block("pig")->SetStrength(strength);
        EXPECT_EQ(Shown("Bruises"), sprite);
    }
}

TEST_F(PigAnimatorTest, BlinksUnlessFrozen)
{
    // This run also shows that 300 frames are enough for a blink, without which the frozen run
    // would prove nothing.
    EXPECT_TRUE(BlinksWithin(300));
    m_pig->SetFreezeState(true);
    EXPECT_FALSE(BlinksWithin(300));
    EXPECT_EQ(Shown("Coat"), "coat_ice");
}

TEST_F(PigAnimatorTest, TakesFrightWhileItMovesAndFleesForGood)
{
    Block("pig")->Body()->SetLinearVelocity({12, 0});
    Frames();
    EXPECT_EQ(m_pig->Current().Emote, PigEmote::Scared3);
    EXPECT_GT(m_pig->GetTransform()->Find("Rig/LeftEye/Pupil")->LocalPosition().x, 0.0f);

    Block("pig")->Body()->SetLinearVelocity({});
    Frames();
    EXPECT_EQ(m_pig->Current().Emote, PigEmote::Idle);

    m_pig->SetFleeState();
    // The smile is requested after the flight has begun and must not replace it.
    m_pig->SetSmileState(true);
    RunFor(6.0);
    EXPECT_EQ(m_pig->Current().Emote, PigEmote::Defeated);
    EXPECT_FLOAT_EQ(m_pig->GetTransform()->LocalScale().x, 2.0f);
}

TEST_F(PigAnimatorTest, EveryStateHasExactlyOneBestSpriteInEveryPart)
{
    // The capture has to exist before the first Apply, since a part reports a missing or tied best
    // sprite as a warning.
    const Log::Capture log;
    for (const Ref<CharacterAnimatable>& part : m_pig->GetComponentsInChildren<CharacterAnimatable>()) {
        for (const PigState state : EnumValues<PigState>()) {
            for (const PigEmote emote : EnumValues<PigEmote>()) {
                if (state != PigState::Any && emote != PigEmote::Any) {
                    // Two contrasting sets of health, eyes and mouth are tried for each pairing of
                    // state and emote, rather than every combination.
                    part->Apply({{state, PigHealth::Undamaged, emote, EyeState::Open, MouthState::Closed}});
                    part->Apply({{state, PigHealth::Damage2, emote, EyeState::Blink, MouthState::Open}});
                }
            }
        }
    }
    EXPECT_EQ(log.Messages(Log::Level::Warning), std::vector<std::string>());
}

} // namespace tarnwick
