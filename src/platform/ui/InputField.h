#pragma once

#include "platform/scene/BoundEvent.h"
#include "platform/ui/Selectable.h"

namespace tarnwick {

class TextLabel;

/// One line of text that the player types. What is typed is never read as markup.
class InputField : public Selectable {
public:
    enum class ContentType { Standard, Integer, Decimal };

    BoundEvent<std::string> onValueChanged;
    /// Editing ended, in whichever way.
    BoundEvent<std::string> onEndEdit;
    /// Editing ended with the enter key.
    BoundEvent<std::string> onSubmit;
    Event<> Selected;
    Event<> Deselected;

    void Describe(Fields& fields) override;

    /// Whether any field is being typed into, so that keys should not count as commands.
    static bool IsAnyFocused();

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    /// In characters; 0 is no limit.
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit) { m_characterLimit = limit; }
    Ref<TextLabel> TextComponent() const { return m_label; }

    bool IsFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    int Limit() const;
    void ReadEditingKeys();
    void ReadLeavingKeys();
    void Insert(std::string_view typed);
    void Replace(std::size_t from, std::size_t to, std::string_view piece);
    void Submit();
    void ReleaseKeyboard();
    bool Allows(std::string_view character) const;
    void Refresh();
    void ShowCaret();

    Ref<TextLabel> m_label;
    Ref<GameObject> m_placeholder;
    /// A child of the label, anchored to its left edge.
    Ref<RectTransform> m_caret;
    std::string m_text;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    /// In bytes, always between two characters.
    std::size_t m_caretIndex = 0;
    float m_lastEditTime = 0.0f;
    int m_focusFrame = 0;
};

} // namespace tarnwick
