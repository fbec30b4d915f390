#pragma once

#include "audio/AudioEventArgs.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

namespace tarnwick {

/// Creates the handlers of the typed audio events, and keeps their actions by event name.
class AudioScriptHandler final : public Component {
public:
    using Action = std::function<void(AudioEventArgs&)>;

    void Init();
    const OrderedMap<std::string, Action>& MappedActions() const { return m_mappedActions; }
    /// Throws for a name that is taken.
    void Map(const std::string& name, Action action);

private:
    OrderedMap<std::string, Action> m_mappedActions;
};

/// A handler that turns typed audio events into sounds.
class AudioScript : public Component {
public:
    void Init(Ref<AudioScriptHandler> audioScriptHandler);

protected:
    virtual void MapActions() = 0;

    /// `action` takes a `T&`; a record of another type under that name throws.
    template <class T, class Action>
    void MapAction(Action action, const std::string& name = TypeName<T>())
    {
        m_audioScriptHandler->Map(name, [action](AudioEventArgs& args) { action(dynamic_cast<T&>(args)); });
    }

private:
    Ref<AudioScriptHandler> m_audioScriptHandler;
};

} // namespace tarnwick
