#pragma once

#include "platform/scene/BoundEvent.h"
#include "platform/ui/Selectable.h"

namespace tarnwick {

class ToggleGroup;

/// A control that is on or off, and shows one object for each.
class Toggle : public Selectable {
public:
    BoundEvent<bool> onValueChanged;

    void Describe(Fields& fields) override;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
    Ref<ToggleGroup> Group() const { return m_group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override;

protected:
    void Awake() override;

private:
    void Set(bool isOn, bool notify);
    void ShowState();

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<GameObject> m_onLook;
    Ref<GameObject> m_offLook;
};

/// Lets at most one of its toggles be on.
class ToggleGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether the player may switch off the toggle that is on.
    bool AllowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }
    /// The toggle that is on, or empty.
    Ref<Toggle> ActiveToggle() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;

    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

} // namespace tarnwick
