/*
 * Shows the legal texts in a scroller that moves by itself until the reader takes over. SetTosText
 * fills it in one of two ways: Arabic gets one label for each paragraph, placed by hand, while
 * other languages use fixed labels arranged by the layout. Pointer and controller scrolling share
 * m_pauseLeft with the ScrollAutomatically routine, which holds still until that time has run out.
 */
#include "ui/legal/ToS_Popup.h"

#include "framework/helpers/StringExt.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "ui/localization/Localizer.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(ToS_Popup);

namespace {

constexpr float MaxScrollingSpeed = 5000.0f;
constexpr float AutoScrollingStartDelay = 0.5f;
constexpr float ParagraphGap = 50.0f;
/// The least turn of the wheel that counts, in notches squared.
constexpr float WheelThreshold = 0.4f;

std::vector<std::string> ParagraphsOf(std::string_view text)
{
    constexpr std::string_view Separator = "\n\n";
    std::vector<std::string> paragraphs;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator, find gives npos and the minimum turns it into the end of
        // the text, so the last paragraph is kept.
        const std::size_t end = std::min(text.find(Separator, start), text.size());
        // Two separators in a row leave an empty stretch, which gets no label.
        if (end > start) {
            paragraphs.push_back(Strings::Replace(text.substr(start, end - start), "\t", "    "));
        }
        start = end + Separator.size();
    }
    return paragraphs;
}

// True for a left button or a touch anywhere on the screen, not just over the text.
bool IsPointerScrolling()
{
    return Input::Get(MouseButton::Left).held || SqrLength(Input::MouseScroll()) > WheelThreshold
        || !Input::Touches().empty();
}

} // namespace

void ToS_Popup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("scroller", m_scroller);
    fields.Add("scrollView", m_scrollView);
    fields.Add("m_tos1", m_tos1);
    fields.Add("m_tos2", m_tos2);
    fields.Add("m_tos1_ar", m_tos1_ar);
    fields.Add("m_privacy", m_privacy);
    fields.Add("m_layout", m_layout);
    fields.Add("scrollSpeed", m_scrollSpeed);
    fields.Add("controllerScrollSpeed", m_controllerScrollSpeed);
    fields.Add("autoScrollingPauseTime", m_autoScrollingPauseTime);
    fields.Method("ManuallyScrolling", this, &ToS_Popup::ManuallyScrolling);
    fields.Method("UpdateLocaleText", this, &ToS_Popup::UpdateLocaleText);
}

void ToS_Popup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    // The reader gets the top, its first heading whole, for as long as a scroll of their own would hold it.
    m_pauseLeft = m_autoScrollingPauseTime;
    // The routine waits for its start delay before it begins to count the pause down, so the text
    // rests for both times together.
    StartRoutine(ScrollAutomatically());
}

void ToS_Popup::Close()
{
    // A repeated call while the popup is disappearing must not release the input focus a second
    // time.
    if (IsDisappearing()) {
        return;
    }
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->UnRegisterUIVerticalEventHandler(this, &ToS_Popup::SlingShotMovement);
    }
    FocusInputs(false);
    Popup::Close();
}

void ToS_Popup::SetTosText()
{
    // The labels of the previous language go first; otherwise they would remain under the new
    // text. The list is emptied in the same step, so numbering starts at 0 again.
    for (const Ref<TextLabel>& paragraph : std::exchange(m_paragraphs, {})) {
        Destroy(paragraph->GetGameObject());
    }
    const bool byParagraph = Localizer::IsArabic();
    for (const Ref<TextLabel>& label : {m_tos1, m_tos2, m_privacy}) {
        label->GetGameObject()->SetActive(!byParagraph);
    }
    // The layout and the fitter would fight the positions and the height that ShowInParagraphs
    // sets, so they work only for the fixed labels.
    m_layout->SetEnabled(!byParagraph);
    m_scroller->GetComponent<ContentSizeFitter>()->SetEnabled(!byParagraph);

    const std::string terms = Localizer::GetLocalizationByIdentifier("LEGAL_TOS_TEXT").translation;
    if (byParagraph) {
        // The fixed privacy label is hidden in this case, so its text is joined to the terms as
        // further paragraphs.
        ShowInParagraphs(
            terms + "\n\n" + Localizer::GetLocalizationByIdentifier("LEGAL_PRIVACYPOLICY_TEXT").translation);
    } else {
        ShowInHalves(terms);
    }
}

void ToS_Popup::ManuallyScrolling(Vec2)
{
    // The pause restarts only for a pointer, so a call that comes from automatic movement does not
    // hold that movement up.
    if (IsPointerScrolling()) {
        m_pauseLeft = m_autoScrollingPauseTime;
    }
    // Sideways speed is dropped and a hard fling is limited in both directions: 8000 becomes 5000,
    // and -8000 becomes -5000.
    m_scrollView->SetVelocity({0.0f, Clamp(m_scrollView->Velocity().y, -MaxScrollingSpeed, MaxScrollingSpeed)});
}

void ToS_Popup::SlingShotMovement(float value)
{
    m_pauseLeft = m_autoScrollingPauseTime;
    // The scroller's y grows towards the end of the text, so the minus sign makes a positive value
    // lead back to the top.
    m_scrollView->SetVelocity({0.0f, -m_controllerScrollSpeed * value});
}

void ToS_Popup::OnStart()
{
    FocusInputs(true);
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->RegisterUIVerticalEventHandler(this, &ToS_Popup::SlingShotMovement);
    }
    Localizer::Instance()->OnLocalizationChanged.Add(this, &ToS_Popup::UpdateLocaleText);
    SetTosText();
}

// Moves the split to the end of a line, so that no line is torn between the two labels. If
// SplitInTwo gives "One tw" and "o\n\nThree", the cut is at 1 and the result is "One two" and
// "Three".
std::array<std::string, 2> ToS_Popup::HalvesOf(std::string_view terms)
{
    const auto [first, second] = StringExt::SplitInTwo(terms);
    const std::size_t cut = std::min(second.find('\n'), second.size());
    // The line breaks at the cut are dropped. If the second part has no line break, all of it
    // joins the first and the second result is empty.
    return {first + second.substr(0, cut), second.substr(std::min(second.find_first_not_of('\n', cut), second.size()))};
}

void ToS_Popup::ShowInHalves(const std::string& terms)
{
    const auto [first, second] = HalvesOf(terms);
    m_tos1->SetText(first);
    m_tos2->SetText(second);
}

void ToS_Popup::ShowInParagraphs(const std::string& text)
{
    // The template label's own position sets the top margin; y then falls as the labels go down.
    float y = m_tos1_ar->GetRectTransform()->AnchoredPosition().y;
    for (const std::string& paragraph : ParagraphsOf(text)) {
        const Ref<TextLabel> label = Instantiate(m_tos1_ar, m_scroller);
        label->GetGameObject()->SetActive(true);
        label->GetGameObject()->SetName(fmt::format("TOS-{0}-ar", m_paragraphs.size()));
        label->SetText(paragraph);
        label->GetRectTransform()->SetAnchoredPosition({0.0f, y});
        // The preferred height depends on the text, so the text must be set before this.
        label->GetRectTransform()->SetSize(Axis::Vertical, label->PreferredHeight());
        y -= label->PreferredHeight() + ParagraphGap;
        m_paragraphs.push_back(label);
    }
    // Starting at -50, one paragraph 100 high leaves y at -50 - 100 - 50 = -200, so the scroller
    // becomes 200 high, with one gap left below the last paragraph.
    m_scroller->SetSize(Axis::Vertical, -y);
}

Routine ToS_Popup::ScrollAutomatically()
{
    co_await Seconds(AutoScrollingStartDelay);
    while (true) {
        const Vec2 position = m_scroller->AnchoredPosition();
        // Worked out anew each frame, since a change of language alters the height. A scroller
        // 3000 high in a viewport of 800 stops at 2200; a text shorter than the viewport gives a
        // negative end and never moves.
        const float end = m_scroller->Size().y - m_scrollView->Viewport()->Size().y;
        if (m_pauseLeft > 0.0f) {
            m_pauseLeft -= Time::DeltaTime();
        } else if (IsPointerScrolling()) {
            // A pointer still held when the pause runs out starts it again in full.
            m_pauseLeft = m_autoScrollingPauseTime;
        } else if (position.y < end) {
            m_scroller->SetAnchoredPosition(
                {position.x, std::min(position.y + m_scrollSpeed * Time::DeltaTime(), end)});
        }
        // The loop goes on at the end of the text, so scrolling resumes if the reader moves back
        // up and then pauses.
        co_await NextFrame();
    }
}

} // namespace tarnwick
