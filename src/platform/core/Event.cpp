/*
 * Keeps an event's listeners in a list that raises under way share. Adding builds a new list of
 * the live listeners, while removing only clears the owner in the listener itself, which older
 * lists also hold, so a raise that walks one notices. Dead listeners stay in place until the next
 * add.
 */
#include "platform/core/Event.h"

namespace tarnwick {

struct EventBase::Listener {
    ListenerId id;
    ObjectId owner;
    MethodKey method;
    Callback callback;

    /// A removed listener loses its owner, which a raise under way notices.
    bool IsLive() const { return owner.IsAlive(); }
};

ListenerId EventBase::AddListener(Owner owner, MethodKey method, Callback callback)
{
    static std::uint64_t lastId = 0;
    const auto id = static_cast<ListenerId>(++lastId);

    auto listeners = std::make_shared<Listeners>();
    if (m_listeners) {
        std::ranges::copy_if(*m_listeners, std::back_inserter(*listeners), &Listener::IsLive);
    }
    listeners->push_back(std::make_shared<Listener>(Listener{id, owner.id, method, std::move(callback)}));
    m_listeners = std::move(listeners);
    return id;
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& matches)
{
    if (!m_listeners) {
        return;
    }
    for (const auto& listener : *m_listeners) {
        if (matches(*listener)) {
            // The callback itself stays, so a listener can remove itself while it runs.
            listener->owner = {};
        }
    }
}

void EventBase::Remove(ListenerId id)
{
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveMethod(Owner owner, MethodKey method)
{
    RemoveIf([&](const Listener& listener) { return listener.owner == owner.id && listener.method == method; });
}

void EventBase::RemoveAll(Owner owner)
{
    RemoveIf([&](const Listener& listener) { return listener.owner == owner.id; });
}

void EventBase::RemoveAllListeners()
{
    // Marked before the list is let go, since a raise under way holds its own reference and would
    // go on calling.
    RemoveIf([](const Listener&) { return true; });
    m_listeners.reset();
}

bool EventBase::HasListeners() const
{
    return m_listeners && std::ranges::any_of(*m_listeners, &Listener::IsLive);
}

void EventBase::RaiseWith(const void* arguments) const
{
    // Holds the list while callbacks change the event: if A adds C and removes B, this raise calls
    // neither B nor C.
    const std::shared_ptr<const Listeners> listeners = m_listeners;
    if (!listeners) {
        return;
    }
    for (const auto& listener : *listeners) {
        if (listener->IsLive()) {
            listener->callback(arguments);
        }
    }
}

} // namespace tarnwick
