/*
 * Shows the chosen option in a caption, and opens a list of options as a copy of a model object.
 * Show builds the list with its own canvas, a blocker that closes it on a click elsewhere, and one
 * toggle for each option. A changed toggle goes through Choose, which closes the list and then
 * sets the value. The open list's handle tells whether there is one to close.
 */
#include "platform/ui/Dropdown.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"

namespace tarnwick {

REGISTER_COMPONENT(Dropdown);

namespace {

/// Above everything else in the list's sorting layer.
constexpr int ListSortingOrder = 30000;
/// Larger than any screen.
constexpr float BlockerSize = 20000.0f;

} // namespace

void Dropdown::Describe(Fields& fields)
{
    Selectable::Describe(fields);
    fields.Add("caption", m_caption);
    fields.Add("list", m_list);
    fields.Add("options", m_options);
    fields.Add("value", m_value);
    fields.Add("onValueChanged", onValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    m_options = std::move(options);
    // Brings the value back into range without an event: value 4 with three new options becomes 2.
    SetValueWithoutNotify(m_value);
}

void Dropdown::SetValue(int value)
{
    const int previous = m_value;
    SetValueWithoutNotify(value);
    // Compared after limiting the value: with three options and 2 chosen, asking for 7 raises
    // nothing.
    if (m_value != previous) {
        onValueChanged.Raise(m_value);
    }
}

void Dropdown::SetValueWithoutNotify(int value)
{
    // The lower limit is applied last, so that an empty list, whose upper limit is -1, gives 0.
    // The cast comes before the subtraction, since an unsigned size of 0 would wrap round.
    m_value = std::max(std::min(value, static_cast<int>(m_options.size()) - 1), 0);
    if (m_caption) {
        m_caption->SetText(m_options.empty() ? "" : m_options[static_cast<std::size_t>(m_value)]);
    }
}

void Dropdown::Show()
{
    if (m_openList || !IsInteractable()) {
        return;
    }
    m_openList = Instantiate(m_list, m_list->GetTransform()->Parent());
    const Ref<Canvas> canvas = m_openList->GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(ListSortingOrder);
    for (const Ref<Canvas>& above : GetComponentsInParent<Canvas>()) {
        if (above->SortsItself()) {
            // The sorting order ranks canvases only within a layer, so the list must share the
            // layer of the canvas around it.
            canvas->SetSortingLayer(above->GetSortingLayer());
            break;
        }
    }
    m_openList->SetActive(true);
    AddBlocker();
    AddRows(m_openList->GetComponentInChildren<Toggle>(Inactive::Include));
}

void Dropdown::Hide()
{
    // The handle is cleared first, so hiding again does nothing.
    if (const Ref<GameObject> list = std::exchange(m_openList, nullptr)) {
        list->SetActive(false);
        Destroy(list);
        Select();
    }
}

bool Dropdown::HideOpenList()
{
    for (const Ref<Selectable>& control : All()) {
        if (const Ref<Dropdown> dropdown = control.As<Dropdown>(); dropdown && dropdown->IsExpanded()) {
            dropdown->Hide();
            return true;
        }
    }
    return false;
}

void Dropdown::OnPointerClick(const PointerEventData& event)
{
    if (Accepts(event)) {
        Show();
    }
}

void Dropdown::Awake()
{
    Selectable::Awake();
    SetValueWithoutNotify(m_value);
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    // Unlike Hide, this does not select the control, which is being disabled.
    Destroy(std::exchange(m_openList, nullptr));
}

void Dropdown::AddRows(Ref<Toggle> model)
{
    for (int value = 0; const std::string& option : m_options) {
        const Ref<Toggle> row = Instantiate(model, model->GetTransform()->Parent());
        row->GetGameObject()->SetName(fmt::format("Option{}", value));
        row->GetComponentInChildren<TextLabel>()->SetText(option);
        // Set silently and before the handler is added, so that marking the current row does not
        // choose it.
        row->SetIsOnWithoutNotify(value == m_value);
        row->onValueChanged.Add(this, [this, value] { Choose(value); });
        if (value++ == m_value) {
            row->Select();
        }
    }
    model->GetGameObject()->SetActive(false);
}

void Dropdown::AddBlocker()
{
    const Ref<GameObject> blocker = GameObject::Create<RectTransform>("Blocker", m_openList->GetTransform());
    // Siblings are drawn in order, so the blocker comes before the rest of the list.
    blocker->GetTransform()->SetAsFirstSibling();
    RectTransform::Of(blocker)->SetSizeDelta(Vec2(BlockerSize));
    blocker->AddComponent<HitArea>();
    const Ref<Button> button = blocker->AddComponent<Button>();
    button->SetNavigation({NavigationMode::None, {}, {}, {}, {}});
    button->onClick.Add(this, &Dropdown::Hide);
}

void Dropdown::Choose(int value)
{
    // Closed first, so that handlers of the value's change find no open list.
    Hide();
    SetValue(value);
}

} // namespace tarnwick
