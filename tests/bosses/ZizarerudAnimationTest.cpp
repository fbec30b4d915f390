/*
 * Spawns a boss planet with a sprite renderer of its own and one on a child for the overlay, then
 * checks which sprites both show as time runs. A test requests a state and a damage state, runs
 * the engine and reads the renderers back. The frame shown follows from the time since the last
 * request, so each time in a test counts from the request before it.
 */
#include "bosses/classic/ZizarerudBossAnimation.h"
#include "platform/content/Fields.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

using State = ZizarerudBossAnimState;

/// Three idle frames of 0.1 s, and two eating frames of which only the first has a crumb overlay.
class ZizarerudAnimationTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The child starts at (2, 2), which is neither the crumb's offset (0, -4.6) nor the
        // centre, so an overlay that was left where it stood would fail the position checks.
        m_planet = Spawn(R"({"components": {"SpriteRenderer": {}, "ZizarerudBossAnimation": {
            "m_spriteRenderer": ".",
            "m_animationStates": [
                {"m_state": "Idle", "m_timePerFrame": 0.1, "m_animationSet": [{"m_sprites": [
                    "bosseatingplanet/idle_0_0", "bosseatingplanet/idle_0_1", "bosseatingplanet/idle_1_0"]}]},
                {"m_state": "Eating", "m_timePerFrame": 0.1, "m_animationSet": [{"m_sprites": [
                    "bosseatingplanet/eating_0_0", "bosseatingplanet/eating_0_1"]}]}],
            "m_overlays": [{"m_renderer": "Overlay", "m_states": [{"m_state": "Eating", "m_animationSet": [
                {"m_sprites": [{"position": [0, -4.6], "sprite": "bosseatingplanet/crumbs_0"}]}]}]}]}},
            "children": {"Overlay": {"position": [2, 2], "components": {"SpriteRenderer": {}}}}})");
        m_animation = m_planet->GetComponent<ZizarerudBossAnimation>();
        m_main = m_planet->GetComponent<SpriteRenderer>();
        m_overlay = m_planet->GetTransform()->Find("Overlay")->GetGameObject()->GetComponent<SpriteRenderer>();
    }

    static Asset<Sprite> Frame(std::string_view name)
    {
        // The prefix is a temporary string that the name is appended to, as a std::string and a
        // string_view have no common + before C++26.
        return LoadAsset<Sprite>(std::string("bosseatingplanet/") += name);
    }

    Ref<GameObject> m_planet;
    Ref<ZizarerudBossAnimation> m_animation;
    Ref<SpriteRenderer> m_main;
    Ref<SpriteRenderer> m_overlay;
};

TEST_F(ZizarerudAnimationTest, FramesLoopAndAStateChangeStartsAgainFromTheFirst)
{
    m_animation->SetAnimationState(State::Idle, 0);
    Frames();
    EXPECT_EQ(m_main->GetSprite(), Frame("idle_0_0"));
    // 0.15 s is the middle of the second frame, which runs from 0.1 to 0.2 s, so the engine's step
    // length cannot tip the result.
    RunFor(0.15);
    EXPECT_EQ(m_main->GetSprite(), Frame("idle_0_1"));

    // The same state again starts over.
    m_animation->SetAnimationState(State::Idle, 0);
    Frames();
    EXPECT_EQ(m_main->GetSprite(), Frame("idle_0_0"));
    RunFor(0.27);
    EXPECT_EQ(m_main->GetSprite(), Frame("idle_1_0"));
    // Three frames of 0.1 s: the first is back at 0.3 s.
    RunFor(0.1);
    // 0.27 + 0.1 = 0.37 s since the restart, less one round of 0.3 s, is 0.07 s into the first
    // frame.
    EXPECT_EQ(m_main->GetSprite(), Frame("idle_0_0"));
}

TEST_F(ZizarerudAnimationTest, AnOverlayWithoutAnEntryIsBlankAndCentred)
{
    m_animation->SetAnimationState(State::Eating, 0);
    Frames();
    EXPECT_EQ(m_overlay->GetSprite(), Frame("crumbs_0"));
    EXPECT_EQ(Vec2(m_overlay->GetTransform()->LocalPosition()), Vec2(0.0f, -4.6f));

    RunFor(0.15); // the second frame has no crumb
    EXPECT_EQ(m_main->GetSprite(), Frame("eating_0_1"));
    EXPECT_EQ(m_overlay->GetSprite(), nullptr);
    // A blank overlay also goes back to the centre; it does not keep the last crumb's offset.
    EXPECT_EQ(Vec2(m_overlay->GetTransform()->LocalPosition()), Vec2(0.0f));

    // A restart shows the overlay's first frame again, and a state without overlays blanks it.
    m_animation->SetAnimationState(State::Eating, 0);
    Frames();
    EXPECT_EQ(m_overlay->GetSprite(), Frame("crumbs_0"));
    m_animation->SetAnimationState(State::Idle, 0);
    Frames();
    EXPECT_EQ(m_overlay->GetSprite(), nullptr);
    EXPECT_EQ(Vec2(m_overlay->GetTransform()->LocalPosition()), Vec2(0.0f));
}

TEST_F(ZizarerudAnimationTest, RequestsWhileInactiveAreDropped)
{
    m_animation->SetAnimationState(State::Idle, 0);
    Frames();
    m_planet->SetActive(false);
    m_animation->SetAnimationState(State::Eating, 1);
    // Read back before the planet wakes, so the request must have been dropped at once and not put
    // off.
    EXPECT_EQ(m_animation->CurrentState(), State::Idle);
    EXPECT_EQ(m_animation->CurrentDamageState(), 0);
    m_planet->SetActive(true);
    Frames();
    EXPECT_NE(m_main->GetSprite(), Frame("eating_1_0"));
}

} // namespace
} // namespace tarnwick
