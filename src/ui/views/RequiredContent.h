#pragma once

#include "ui/views/UIView.h"

#include <stdexcept>

namespace tarnwick {

/// The record of a view that cannot do without one. Throws when its opener gave none, or one of another type.
template <class T>
T& RequiredContent(UIView& view)
{
    T* content = view.GetContent<T>();
    if (content == nullptr) {
        throw std::invalid_argument(view.ObjectName() + " needs a " + TypeName<T>());
    }
    return *content;
}

} // namespace tarnwick
