/*
 * Plays a character's skeleton clips one after another without end: a random clip is chosen, a
 * routine plays it once, waits until it is complete and asks for the next. Both controllers draw
 * from one random source and follow the same cycle. The Wembo one first sets its bubble's text and
 * waits for its start delay, and its other methods let an owner replace the text or hide the
 * bubble.
 */
#include "menus/common/CharacterAnimations.h"

#include "framework/components/LocalizedRichTextText.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdieAnimationController);
REGISTER_COMPONENT(WemboAnimationController);

namespace {

struct Choice {
    /// The animation's place in the list, which is also the track that it plays on.
    int index;
    std::string name;
};

/// The characters only decorate the menus, so their choices leave the engine's numbers, on which play depends, alone.
RandomSource& CharacterRandom()
{
    // The seed is fixed and both characters draw from this one source, so each draw by one shifts
    // what the other gets next.
    static RandomSource source{0xc4a2u};
    return source;
}

std::optional<Choice> ChooseAnimation(Ref<Skeleton> skeleton)
{
    const std::vector<std::string> names = skeleton ? skeleton->ClipNames() : std::vector<std::string>();
    // A null skeleton ends here too, as its list is empty. Without this exit the upper bound below
    // would be -1.
    if (names.empty()) {
        return std::nullopt;
    }
    const int index = CharacterRandom().Range(0, static_cast<int>(names.size()) - 1);
    return Choice{index, names[static_cast<std::size_t>(index)]};
}

} // namespace

void BirdieAnimationController::Describe(Fields& fields)
{
    fields.Add("m_birdieAnimator", m_birdieAnimator);
}

void BirdieAnimationController::PlayRandomAnimation()
{
    // With nothing to play no routine starts, and the cycle rests until this is called again.
    if (const std::optional<Choice> choice = ChooseAnimation(m_birdieAnimator)) {
        StartRoutine(StartAnimation(choice->index, choice->name));
    }
}

// The name is taken by value because the routine outlives the caller's choice, which is gone after
// the first wait.
Routine BirdieAnimationController::StartAnimation(int trackIndex, std::string name)
{
    // Successive clips usually have different tracks, so the previous one has to be taken off
    // before the next is set.
    m_birdieAnimator->ClearTracks();
    const Skeleton::Entry entry = m_birdieAnimator->SetAnimation(trackIndex, name, false);
    // The raw pointer stays valid because the entry itself lives in this routine until the wait is
    // over.
    co_await Until([playing = entry.get()] { return playing->IsComplete(); });
    PlayRandomAnimation();
}

void WemboAnimationController::Describe(Fields& fields)
{
    fields.Add("m_bubbleContainer", m_bubbleContainer);
    fields.Add("m_bubbleText", m_bubbleText);
    fields.Add("m_wemboAnimator", m_wemboAnimator);
    fields.Add("m_wemboSpeechBubbleIds", m_wemboSpeechBubbleIds);
    fields.Add("m_startDelay", m_startDelay);
    fields.Add("m_areaMenuSpace", m_areaMenuSpace);
    fields.Add("m_spaceAnimationSkipTime", m_spaceAnimationSkipTime);
    fields.Add("m_customText", m_customText);
}

void WemboAnimationController::Start()
{
    StartRoutine(Begin());
}

Routine WemboAnimationController::Begin()
{
    // The greeting is set before the delay, so the bubble does not show its old text meanwhile.
    if (!m_customText) {
        SetRandomSpeechBubbleText();
    }
    co_await Seconds(m_startDelay);
    PlayRandomAnimation();
}

void WemboAnimationController::PlayRandomAnimation()
{
    if (const std::optional<Choice> choice = ChooseAnimation(m_wemboAnimator)) {
        StartRoutine(StartAnimation(choice->index, choice->name));
    }
}

Routine WemboAnimationController::StartAnimation(int trackIndex, std::string name)
{
    const Skeleton::Entry entry = m_wemboAnimator->SetAnimation(trackIndex, name, false);
    // The flag is false until the first play, despite its name. On the space map the first call
    // finds false, stores true and skips ahead, by 2.5 seconds unless set otherwise; later calls
    // find true and start at the beginning.
    if (m_areaMenuSpace && !std::exchange(m_firstPlay, true)) {
        entry->time = m_spaceAnimationSkipTime;
    }
    co_await Until([playing = entry.get()] { return playing->IsComplete(); });
    PlayRandomAnimation();
}

void WemboAnimationController::SetRandomSpeechBubbleText()
{
    // An empty list leaves the text as it is.
    if (!m_wemboSpeechBubbleIds.empty()) {
        const int count = static_cast<int>(m_wemboSpeechBubbleIds.size());
        m_bubbleText->SetShortLocalizationKey(
            m_wemboSpeechBubbleIds[static_cast<std::size_t>(CharacterRandom().Range(0, count))]);
    }
}

void WemboAnimationController::SetSpeechBubbleText(std::string_view key, bool bubbleActive)
{
    SetBubbleActive(bubbleActive);
    m_bubbleText->SetShortLocalizationKey(key);
}

void WemboAnimationController::SetSpeechBubbleLocalizedText(std::string_view text, bool bubbleActive)
{
    SetBubbleActive(bubbleActive);
    m_bubbleText->SetTextWithoutLocalizing(text);
}

void WemboAnimationController::SetBubbleActive(bool active)
{
    m_bubbleContainer->SetActive(active);
}

} // namespace tarnwick
