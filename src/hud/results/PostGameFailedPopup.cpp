/*
 * Dresses the popup for a lost level to suit the world it belongs to. `Init` switches every
 * world's characters and background off; `Prepare`, which must follow it, switches one set on,
 * gives its tips to the tips view and picks the title. The tips view shows a random tip from its
 * list, or steps through them all. A separate component repeats a laugh for as long as it is
 * enabled.
 */
#include "hud/results/PostGameFailedPopup.h"

#include "audio/AudioMixerWrapper.h"
#include "audio/AudioWrapper.h"
#include "framework/components/LocalizedRichTextText.h"
#include "hud/HudTools.h"
#include "hud/score/ScoreFields.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/events/OutputEvents.h"
#include "platform/Engine.h"

namespace tarnwick {

/// Lets the villain laugh every few seconds while his picture is shown.
class LevelFailBrumwaldSnouvenAudio final : public Component {
    static constexpr std::string_view Laugh = "UI/Level/MirrorWorlds/Failed/BrumwaldSnouvenLaugh";

    void OnEnable() override { m_laughing = StartRoutine(KeepLaughing()); }

    void OnDisable() override
    {
        // The routine stops first, so that it cannot start another laugh after the current one has
        // been silenced.
        m_laughing.Stop();
        AudioWrapper::Instance()->StopEvent(Laugh);
    }

    static Routine KeepLaughing()
    {
        while (true) {
            AudioWrapper::Instance()->PostEvent(Laugh);
            // Drawn anew after each laugh, so the gaps vary, and counted in real seconds.
            co_await RealSeconds(Random::Cosmetic().Range(2, 5));
        }
    }

    RoutineHandle m_laughing;
};

REGISTER_COMPONENT(LevelFailBrumwaldSnouvenAudio);
REGISTER_COMPONENT(PostGameFailedTipsView);
REGISTER_COMPONENT(PostGameFailedPopup);

void PostGameFailedTipsView::Describe(Fields& fields)
{
    fields.Add("m_titleText", m_titleText);
    fields.Add("m_debugIdText", m_debugIdText);
}

void PostGameFailedTipsView::Initialize(std::vector<int> tipNumbers)
{
    m_tipList = std::move(tipNumbers);
    ShowRandomTip();
}

void PostGameFailedTipsView::ShowRandomTip()
{
    // With an empty list the title keeps its present text.
    if (!m_tipList.empty()) {
        SetTipText(static_cast<std::size_t>(Random::Cosmetic().Range(0, static_cast<int>(m_tipList.size()))));
    }
}

std::string PostGameFailedTipsView::SetTipText(std::size_t index)
{
    // Tip number 12 gives the key "END_TIPS_12". The index is a place in the list and not the
    // tip's number, and `at` throws when it is out of range.
    const std::string key = fmt::format("END_TIPS_{}", m_tipList.at(index));
    m_titleText->SetShortLocalizationKey(key);
    return key;
}

Routine PostGameFailedTipsView::Cycle()
{
    constexpr float ReadingSeconds = 3.5f;
    co_await NextFrame();
    SetShown(m_debugIdText, true);
    // The remainder wraps the counter around: with three tips, a counter of 4 shows the one at
    // index 1. The list is read again each round, so a new one from `Initialize` is picked up, and
    // an empty one ends the routine.
    for (std::size_t counter = 0; !m_tipList.empty(); ++counter) {
        m_debugIdText->SetText(SetTipText(counter % m_tipList.size()));
        co_await Seconds(ReadingSeconds);
    }
}

void PostGameFailedPopup::Description::Describe(Fields& fields)
{
    fields.Add("World", World);
    fields.Add("Characters", Characters);
    fields.Add("Background", Background);
    fields.Add("Tips", Tips);
}

void PostGameFailedPopup::Describe(Fields& fields)
{
    PostGamePopup::Describe(fields);
    fields.Add("m_menuButton", m_menuButton);
    fields.Add("m_Highlight", m_Highlight);
    fields.Add("m_tipsView", m_tipsView);
    fields.Add("m_titleText", m_titleText);
    fields.Add("m_descriptions", m_descriptions);
}

void PostGameFailedPopup::Init(Ref<PopupHost> host, std::any content)
{
    AudioMixerWrapper::Instance()->TransitionToSnapshot("Menu", MixerFadeTime());
    Popup::Init(host, std::move(content));
    // Hidden on a daily challenge, where `GetActiveButton` gives the focus to the menu button
    // instead.
    m_Highlight->SetActive(!GameController::IsDailyChallenge());
    for (const Description& description : m_descriptions) {
        description.Background->SetActive(false);
        description.Characters->SetActive(false);
    }
}

void PostGameFailedPopup::Prepare(const OutputGameFinished& output)
{
    const Description& description = GetDescription(output);
    description.Background->SetActive(true);
    description.Characters->SetActive(true);
    m_tipsView->Initialize(description.Tips);
    // A level that keeps targets is lost when the last of them goes, however many birds are left.
    m_titleText->SetShortLocalizationKey(
        output.model->HasLostEveryTarget() ? "LEVEL_TARGETS_LOST_TITLE" : "LEVEL_FAILED_TITLE");
}

const PostGameFailedPopup::Description& PostGameFailedPopup::GetDescription(const OutputGameFinished& output) const
{
    const GameOptions& options = *output.model->Options();
    EpisodeWorld world = output.levelWorld;
    // The order matters: a golden egg's level that is also a Rosk level keeps its own look even if
    // it would pass the eagle test. The level named below is exempt from the eagle look and stays
    // with the world of the output.
    if (options.IsGoldenEggsLevel() && options.IsRoskLevel) {
        world = EpisodeWorld::DadaruRavudeArea;
    } else if (ScoreFields::IsEagleLevel(*output.model) && options.LevelName != "level_FinalBossPart4") {
        world = EpisodeWorld::Eagle;
    }
    const auto match = std::ranges::find(m_descriptions, world, &Description::World);
    // At least one description must be set up, because `at(0)` throws on an empty list.
    return match != m_descriptions.end() ? *match : m_descriptions.at(0);
}

Ref<GameObject> PostGameFailedPopup::GetActiveButton() const
{
    return GameController::IsDailyChallenge() ? m_menuButton : m_Highlight;
}

} // namespace tarnwick
