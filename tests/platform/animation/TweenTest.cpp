/*
 * Checks values that change over time: easings, curves, gradients and noise as plain functions,
 * and tweens as they move an object. The fixture advances the tweens by hand with equal scaled and
 * unscaled time, and counts completions in one shared callback. The test of the paused game runs
 * real frames instead, because there the two times must differ.
 */
#include "platform/animation/Tween.h"

#include "platform/animation/Gradient.h"
#include "platform/animation/Noise.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

class TweenTest : public EngineTest {
protected:
    static void Advance(float seconds) { Tweens::Advance(seconds, seconds); }
    float X() const { return m_object->GetTransform()->LocalPosition().x; }

    Ref<GameObject> m_object = GameObject::Create("Moved");
    int m_completions = 0;
    std::function<void()> m_count = [this] { ++m_completions; };
};

TEST(EasingTest, EveryEasingRunsFromStartToEndWithoutAJump)
{
    for (const Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_EQ(Eased(ease, 0.0f), 0.0f);
        // Punch and Shake swing out and come back, so they end where they began.
        EXPECT_EQ(Eased(ease, 1.0f), ease == Ease::Punch || ease == Ease::Shake ? 0.0f : 1.0f);
        float highest = 0.0f;
        // Neighbouring thousandths may differ by 0.05 at most. Step is left out because a jump is
        // its purpose.
        for (int step = 0; step < 1000 && ease != Ease::Step; ++step) {
            const float value = Eased(ease, static_cast<float>(step) / 1000.0f);
            ASSERT_NEAR(value, Eased(ease, static_cast<float>(step + 1) / 1000.0f), 0.05f);
            highest = std::max(highest, value);
        }
        if (ease == Ease::Punch || ease == Ease::OutBounce) {
            EXPECT_NEAR(highest, 1.0f, 0.01f);
        }
    }
}

TEST(CurveTest, ReadsItsFormsAndHoldsItsEnds)
{
    // The keys may come in any order. The easing belongs to the stretch that leads to its key: a
    // quarter of 10 at time 1, but a straight 5 on the way down at time 3.
    const auto curve = FromJson<AnimationCurve>(Json::Parse(R"([[2, 10, "InQuad"], [0, 0], [4, 0]])"));
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 5.0f);
    // The third and fourth numbers are slopes; with 2 everywhere the curve is the straight line of
    // twice the time.
    EXPECT_FLOAT_EQ(FromJson<AnimationCurve>(Json::Parse("[[0, 0, 2, 2], [2, 4, 2, 2]]")).Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(FromJson<Gradient>(Json::Parse(R"(["#000", "#f00", "#000"])")).Evaluate(0.25f).r, 0.5f);
    // The noise must not jump where its first coordinate turns negative.
    EXPECT_NEAR(PerlinNoise(-0.001f, 7.3f), PerlinNoise(0.001f, 7.3f), 0.01f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndPingPongsThereAndBack)
{
    const Tween tween = Tweens::MoveLocalX(m_object, 10.0f, 1.0f).SetDelay(1.0f).SetPingPong(2).OnComplete(m_count);
    Advance(0.5f);
    // Moved during the delay, so the tween has to start from 2 rather than from 0. It then swings
    // to 10 and back twice, and even one long step past its end leaves it at 2.
    m_object->GetTransform()->SetLocalPosition(Vec2(2.0f, 0.0f));
    for (const float expected : {2.0f, 6.0f, 10.0f, 6.0f, 2.0f, 6.0f}) {
        Advance(0.5f);
        EXPECT_FLOAT_EQ(X(), expected);
    }
    Advance(5.0f);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    EXPECT_EQ(m_completions, 1);
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, CancellingRunsTheCompletionOnlyWhenAskedAndOwnersEndItSilently)
{
    Tweens::Scale(m_object, 2.0f, 1.0f).OnComplete(m_count).Cancel();
    EXPECT_EQ(m_completions, 0);

    Tweens::Scale(m_object, 2.0f, 1.0f).OnComplete(m_count);
    // This one belongs to the transform, yet cancelling by the object completes it too.
    Tweens::DelayedCall(m_object->GetTransform(), 1.0f, m_count);
    Tweens::Cancel(m_object, Completion::Run);
    EXPECT_EQ(m_completions, 2);
    EXPECT_FALSE(Tweens::IsTweening(m_object));

    // The step reaches past the end of the tween, but its owner is destroyed during the update, so
    // the completion does not run.
    Tweens::Scale(m_object, 2.0f, 1.0f).OnUpdate([this](float) { DestroyImmediate(m_object); }).OnComplete(m_count);
    Advance(2.0f);
    EXPECT_EQ(m_completions, 2);
}

TEST_F(TweenTest, AnUnscaledSequenceRunsInOrderWhileTheGameIsPaused)
{
    Time::SetTimeScale(0.0f);
    const Tween scaled = Tweens::DelayedCall(m_object, 0.1f, {});
    TweenSequence(m_object, true)
        .Append(Tweens::MoveLocalX(m_object, 4.0f, 1.0f))
        .Wait(1.0f)
        .Append(Tweens::MoveLocalX(m_object, 0.0f, 1.0f))
        .Call(m_count);
    RunFor(2.5);
    EXPECT_NEAR(X(), 2.0f, 0.1f);
    EXPECT_EQ(m_completions, 0);
    RunFor(0.6);
    EXPECT_EQ(m_completions, 1);
    // The scaled call of 0.1 seconds is still waiting, as no scaled time has passed.
    EXPECT_TRUE(scaled.IsRunning());
}

} // namespace
} // namespace tarnwick
