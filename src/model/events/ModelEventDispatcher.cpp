/*
 * Logs and queues the model's output events, then hands them over batch by batch.
 */
#include "model/events/ModelEventDispatcher.h"

#include "framework/helpers/Logs.h"
#include "platform/Engine.h"

namespace tarnwick {

void ModelEventDispatcher::DispatchEvent(std::unique_ptr<OutputEvent> event)
{
    Logs::Log(EnumName(event->Type()), Logs::Channel::OutputEvents);
    m_outputEvents.push_back(std::move(event));
}

const ModelEventDispatcher::Events& ModelEventDispatcher::QueryEvents()
{
    // Ends the previous batch; cleared before the swap, so old events cannot return to the queue.
    m_queriedEvents.clear();
    m_queriedEvents.swap(m_outputEvents);
    return m_queriedEvents;
}

} // namespace tarnwick
