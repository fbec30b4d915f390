/*
 * Spawns a rect with a sequence player built from JSON and checks position, scale and running
 * state at chosen moments of simulated time. A test has to call Prepare first, because that fills
 * the two references the checks read.
 */
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/animation/UIAnimSequencePlayer.h"

namespace tarnwick {

namespace {

class UIAnimSequenceTest : public EngineTest {
protected:
    void Prepare(std::string_view steps)
    {
        // Doubled braces are literal ones for fmt; the single pair after Elements receives the
        // steps.
        const Ref<GameObject> object
            = Spawn(fmt::format(R"({{"extends": "UI/Rect", "components": {{"UIAnimSequencePlayer":
            {{"PlayOnAwake": false, "m_defaultAnimSequence": {{"Name": "Test", "Elements": {}}}}}}}}})",
                steps));
        m_player = object->GetComponent<UIAnimSequencePlayer>();
        m_rect = RectTransform::Of(object);
    }

    Ref<UIAnimSequencePlayer> m_player;
    Ref<RectTransform> m_rect;
};

TEST_F(UIAnimSequenceTest, APreparedSequenceWaitsPlaysItsStepsInTurnAndPlaysAgain)
{
    Prepare(R"([{"TargetPath": ".", "Duration": 0.3, "Actions": [{"Type": "Fly", "Float": 100}]},
                {"TargetPath": ".", "Duration": 0.2, "Actions": [{"Type": "Scale", "Direction": "To", "Vector": 2}]}])");
    RunFor(1.0);
    for (int run = 0; run < 2; ++run) {
        m_player->Play("Test", true);
        // The first step's start value is in place before any frame has run.
        EXPECT_EQ(m_rect->AnchoredPosition().x, -100.0f);
        RunFor(0.4);
        // 0.4 s is past the 0.3 s Fly and 0.1 s into the 0.2 s Scale, so the scale is halfway
        // between 1 and 2.
        EXPECT_EQ(m_rect->AnchoredPosition().x, 0.0f);
        EXPECT_NEAR(m_rect->LocalScale().x, 1.5f, 0.1f);
        EXPECT_TRUE(m_player->Animating());
        RunFor(0.2);
        EXPECT_FALSE(m_player->Animating());
        EXPECT_EQ(m_rect->LocalScale().x, 1.0f);
    }
}

TEST_F(UIAnimSequenceTest, ASequenceWithoutActionsCompletesAtOnce)
{
    Prepare("[]");
    bool completed = false;
    m_player->onAnimationCompleted = [&] { completed = true; };
    m_player->Play();
    // No frame runs after Play, so the callback has to fire inside that call.
    EXPECT_TRUE(completed);
    EXPECT_FALSE(m_player->Animating());
}

} // namespace

} // namespace tarnwick
