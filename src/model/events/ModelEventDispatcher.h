#pragma once

#include "model/events/OutputEvent.h"

#include <memory>
#include <vector>

namespace tarnwick {

/// The queue from the model to the view. What is queued while a query's result is walked waits for the next query.
class ModelEventDispatcher {
public:
    using Events = std::vector<std::unique_ptr<OutputEvent>>;

    void DispatchEvent(std::unique_ptr<OutputEvent> event);
    const Events& QueryEvents();

private:
    Events m_outputEvents;
    Events m_queriedEvents;
};

} // namespace tarnwick
