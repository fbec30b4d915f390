/*
 * Switches toggles on and off and keeps a group to one that is on. Clicks go through OnSubmit to
 * Set, which first switches off the group's active toggle, then stores, shows and notifies. The
 * group finds its active toggle by searching its list, which SetGroup maintains.
 */
#include "platform/ui/Toggle.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& fields)
{
    Selectable::Describe(fields);
    fields.Add("isOn", m_isOn);
    fields.Add("group", m_group);
    fields.Add("onLook", m_onLook);
    fields.Add("offLook", m_offLook);
    fields.Add("onValueChanged", onValueChanged);
}

void Toggle::SetGroup(Ref<ToggleGroup> group)
{
    if (m_group) {
        // Awake passes the group that is already set, so leaving it first prevents a double entry
        // and keeps ActiveToggle below from finding this toggle itself.
        std::erase(m_group->m_toggles, Ref(this));
    }
    m_group = group;
    if (group) {
        // A toggle that joins while another is on goes off, without an event.
        m_isOn &= !group->ActiveToggle();
        group->m_toggles.push_back(this);
    }
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData& event)
{
    if (Accepts(event)) {
        OnSubmit();
    }
}

void Toggle::OnSubmit()
{
    // Binds the player only; SetIsOn can still switch off the last one.
    const bool mustStayOn = m_isOn && m_group && !m_group->AllowSwitchOff();
    if (IsInteractable() && !mustStayOn) {
        SetIsOn(!m_isOn);
    }
}

void Toggle::Awake()
{
    Selectable::Awake();
    SetGroup(m_group);
}

void Toggle::Set(bool isOn, bool notify)
{
    if (isOn == m_isOn) {
        return;
    }
    if (const Ref<Toggle> previous = isOn && m_group ? m_group->ActiveToggle() : nullptr) {
        // Done while this toggle is still off, so the group has no two on at once, and the old
        // one's listeners hear first.
        previous->Set(false, notify);
    }
    m_isOn = isOn;
    ShowState();
    if (notify) {
        onValueChanged.Raise(isOn);
    }
}

void Toggle::ShowState()
{
    if (m_onLook) {
        m_onLook->SetActive(m_isOn);
    }
    if (m_offLook) {
        m_offLook->SetActive(!m_isOn);
    }
}

void ToggleGroup::Describe(Fields& fields)
{
    fields.Add("allowSwitchOff", m_allowSwitchOff);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const
{
    const auto found = std::ranges::find_if(m_toggles, [](const Ref<Toggle>& each) { return each && each->IsOn(); });
    return found != m_toggles.end() ? *found : nullptr;
}

void ToggleGroup::SetAllTogglesOff()
{
    if (const Ref<Toggle> active = ActiveToggle()) {
        active->SetIsOn(false);
    }
}

} // namespace tarnwick
