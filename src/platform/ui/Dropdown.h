#pragma once

#include "platform/scene/BoundEvent.h"
#include "platform/ui/Selectable.h"

namespace tarnwick {

class TextLabel;
class Toggle;

/// Chooses one of a list of texts. Its list is an inactive child, with one toggle as the model of a row.
class Dropdown : public Selectable {
public:
    BoundEvent<int> onValueChanged;

    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return m_options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return m_value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    bool IsExpanded() const { return static_cast<bool>(m_openList); }
    void Show();
    void Hide();
    /// For the back button. False when no list is open.
    static bool HideOpenList();

    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override { Show(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void AddRows(Ref<Toggle> model);
    void AddBlocker();
    void Choose(int value);

    Ref<TextLabel> m_caption;
    Ref<GameObject> m_list;
    std::vector<std::string> m_options;
    int m_value = 0;
    Ref<GameObject> m_openList;
};

} // namespace tarnwick
