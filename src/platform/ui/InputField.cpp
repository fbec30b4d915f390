/*
 * Lets the player edit a line of text shown by a label. One shared reference names the focused
 * field, so at most one reads the keyboard. While focused, LateUpdate turns keys into calls of
 * Insert and Replace, which update the text, caret and label before raising onValueChanged.
 * Editing normally ends through DeactivateInputField, which raises onEndEdit, and Submit follows
 * that with onSubmit.
 */
#include "platform/ui/InputField.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "platform/text/Unicode.h"
#include "platform/ui/TextLabel.h"

namespace tarnwick {

REGISTER_COMPONENT(InputField);

namespace {

constexpr float CaretBlinkSeconds = 1.0f;
/// A limit even for a field that sets none, against a stuck key.
constexpr int MostCharacters = 4096;

EngineLocal<Ref<InputField>> focusedField;

} // namespace

void InputField::Describe(Fields& fields)
{
    Selectable::Describe(fields);
    fields.Add("label", m_label);
    fields.Add("placeholder", m_placeholder);
    fields.Add("caret", m_caret);
    fields.Add("text", m_text);
    fields.Add("characterLimit", m_characterLimit);
    fields.Add("contentType", m_contentType);
    fields.Add("onValueChanged", onValueChanged);
    fields.Add("onEndEdit", onEndEdit);
    fields.Add("onSubmit", onSubmit);
}

bool InputField::IsAnyFocused()
{
    return static_cast<bool>(*focusedField);
}

void InputField::SetText(std::string_view text)
{
    // Compared after the text is repaired and cut, so setting "abcd" over "abc" with a limit of 3
    // raises nothing.
    const std::string previous = m_text;
    SetTextWithoutNotify(text);
    if (m_text != previous) {
        onValueChanged.Raise(std::string(m_text));
    }
}

void InputField::SetTextWithoutNotify(std::string_view text)
{
    const std::string valid = Unicode::MakeValid(text);
    m_text = Unicode::Prefix(valid, Limit());
    // The old index might fall inside a character of the new text or past its end.
    m_caretIndex = m_text.size();
    Refresh();
}

bool InputField::IsFocused() const
{
    return focusedField->Get() == this;
}

void InputField::ActivateInputField()
{
    if (IsFocused() || !IsInteractable()) {
        return;
    }
    if (const Ref<InputField> other = *focusedField) {
        // Must come before this field takes over, because it clears the focus and the keyboard
        // capture that are set next.
        other->DeactivateInputField();
    }
    *focusedField = this;
    InputActions::SetKeyboardCaptured(true);
    m_caretIndex = m_text.size();
    m_focusFrame = Time::FrameCount();
    m_lastEditTime = Time::UnscaledTime();
    Select();
}

void InputField::DeactivateInputField()
{
    if (IsFocused()) {
        // Focus goes first, so listeners find the field already left, and a nested call does not
        // raise onEndEdit again.
        ReleaseKeyboard();
        onEndEdit.Raise(std::string(m_text));
    }
}

void InputField::OnPointerClick(const PointerEventData& event)
{
    if (Accepts(event)) {
        ActivateInputField();
        const Ref<RectTransform> rect = m_label->GetRectTransform();
        // Set after activation, which puts the caret at the end. The label expects a point
        // measured from its rectangle's minimum corner.
        m_caretIndex = m_label->Shaped().CaretAt(rect->ScreenToLocal(event.position) - rect->GetRect().Min());
    }
}

void InputField::OnSubmit()
{
    if (IsFocused()) {
        Submit();
    } else {
        ActivateInputField();
    }
}

void InputField::OnSelect()
{
    Selected.Raise();
}

void InputField::OnDeselect()
{
    // Ends editing first, so onEndEdit comes before Deselected.
    DeactivateInputField();
    Deselected.Raise();
}

void InputField::Awake()
{
    Selectable::Awake();
    Refresh();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    // A disabled field no longer reads keys, so it must not keep them from the rest of the
    // program.
    if (IsFocused()) {
        ReleaseKeyboard();
    }
}

void InputField::LateUpdate()
{
    Selectable::LateUpdate();
    // The key that began the editing is not part of it.
    if (IsFocused() && Time::FrameCount() > m_focusFrame) {
        // Editing keys come first, so that text typed in the same frame as Enter is part of what
        // is submitted.
        ReadEditingKeys();
        ReadLeavingKeys();
    }
    // Runs without focus too, which is what hides the caret after editing.
    ShowCaret();
}

int InputField::Limit() const
{
    return m_characterLimit > 0 ? m_characterLimit : MostCharacters;
}

void InputField::ReadEditingKeys()
{
    const std::size_t previousIndex = m_caretIndex;
    Insert(Unicode::MakeValid(Input::TypedText()));
    if (Input::IsTyped(Key::Backspace)) {
        Replace(Unicode::PreviousBoundary(m_text, m_caretIndex), m_caretIndex, {});
    } else if (Input::IsTyped(Key::Delete)) {
        Replace(m_caretIndex, Unicode::NextBoundary(m_text, m_caretIndex), {});
    } else if (Input::IsTyped(Key::Left)) {
        m_caretIndex = Unicode::PreviousBoundary(m_text, m_caretIndex);
    } else if (Input::IsTyped(Key::Right)) {
        m_caretIndex = Unicode::NextBoundary(m_text, m_caretIndex);
    } else if (Input::IsTyped(Key::Home)) {
        m_caretIndex = 0;
    } else if (Input::IsTyped(Key::End)) {
        m_caretIndex = m_text.size();
    }
    // Restarts the blink, so the caret stays visible while it moves.
    if (m_caretIndex != previousIndex) {
        m_lastEditTime = Time::UnscaledTime();
    }
}

void InputField::ReadLeavingKeys()
{
    if (Input::Get(Key::Enter).pressed) {
        Submit();
    } else if (std::ranges::any_of(std::array{Key::Escape, Key::Tab, Key::Up, Key::Down},
                   [](Key key) { return Input::Get(key).pressed; })) {
        // The text stays as edited; Escape does not restore the earlier one.
        DeactivateInputField();
    }
}

void InputField::Insert(std::string_view typed)
{
    // Counted in characters, not bytes. With "abc" in an Integer field limited to 5, typing "1x23"
    // adds "12": the refused x takes no room, and the 3 finds none left.
    int room = Limit() - Unicode::CharacterCount(m_text);
    std::string accepted;
    for (std::size_t start = 0, end = 0; start < typed.size() && room > 0; start = end) {
        end = Unicode::NextBoundary(typed, start);
        if (const std::string_view character = typed.substr(start, end - start); Allows(character)) {
            accepted += character;
            --room;
        }
    }
    Replace(m_caretIndex, m_caretIndex, accepted);
}

// Both indices must lie between characters, with from no greater than to. Backspace in "abcd" with
// the caret at 2 replaces bytes 1 to 2 with nothing, leaving "acd" and the caret at 1.
void InputField::Replace(std::size_t from, std::size_t to, std::string_view piece)
{
    // Frames without typed text end up here and must not raise an event.
    if (from == to && piece.empty()) {
        return;
    }
    m_text.replace(from, to - from, piece);
    m_caretIndex = from + piece.size();
    Refresh();
    // Passes a copy, so a listener that sets the text does not alter the argument under it.
    onValueChanged.Raise(std::string(m_text));
}

// Expects one whole, non-empty character, as Insert cuts them.
bool InputField::Allows(std::string_view character) const
{
    if (m_contentType == ContentType::Standard) {
        // The cast is needed because iscntrl is undefined for negative char values.
        return std::iscntrl(static_cast<unsigned char>(character.front())) == 0;
    }
    return Strings::Contains(
        m_contentType == ContentType::Integer ? "-0123456789" : "-.0123456789", character.substr(0, 1));
}

void InputField::Submit()
{
    DeactivateInputField();
    // Reads the text after onEndEdit, so a correction made by its listeners is what gets
    // submitted.
    onSubmit.Raise(std::string(m_text));
}

void InputField::ReleaseKeyboard()
{
    *focusedField = nullptr;
    InputActions::SetKeyboardCaptured(false);
}

void InputField::Refresh()
{
    m_label->SetRichText(false);
    // The label is required, while the placeholder and the caret may be absent.
    m_label->SetText(m_text);
    if (m_placeholder) {
        m_placeholder->SetActive(m_text.empty());
    }
}

void InputField::ShowCaret()
{
    if (!m_caret) {
        return;
    }
    // Visible for the first half of each period: 1.25 seconds after an edit the phase is 0.25 and
    // the caret shows, at 1.75 it is hidden. Unscaled time keeps it blinking when the game's time
    // is stopped.
    const float phase = Repeat(Time::UnscaledTime() - m_lastEditTime, CaretBlinkSeconds) / CaretBlinkSeconds;
    m_caret->GetGameObject()->SetActive(IsFocused() && phase < 0.5f);
    if (IsFocused()) {
        const float x = m_label->Shaped().CaretRect(m_caretIndex).x;
        m_caret->SetAnchoredPosition({x, m_caret->AnchoredPosition().y});
    }
}

} // namespace tarnwick
