#pragma once

#include "platform/content/Fields.h"

namespace tarnwick {

class GameObject;

/// A call that content binds by name: "Target.Method", or {"call": "Target.Method", "argument": ...}.
/// The target is a reference to a scene object; "SetActive" is understood besides the described methods.
struct MethodBinding {
    Ref<GameObject> target;
    std::string method;
    std::optional<Json> argument;

    /// The bound argument wins over the given one.
    void Call(const Json& givenArgument = {}) const;
};

template <>
struct FieldTraits<MethodBinding> {
    static void Read(MethodBinding& binding, const Json& json, ReadContext& context);
    static Json Write(const MethodBinding&) { return {}; }
    static void Copy(MethodBinding& to, const MethodBinding& from, const CopyContext& context);
};

/// An event that can be a described field: content gives one binding or a list, called before the listeners.
template <class... Args>
class BoundEvent : public Event<Args...> {
public:
    void Raise(const Args&... arguments) const
    {
        const std::vector<MethodBinding> calls = bindings;
        for (const MethodBinding& call : calls) {
            call.Call(ToJson(arguments)...);
        }
        Event<Args...>::Raise(arguments...);
    }

    std::vector<MethodBinding> bindings;
};

template <class... Args>
struct FieldTraits<BoundEvent<Args...>> {
    using List = FieldTraits<std::vector<MethodBinding>>;

    static void Read(BoundEvent<Args...>& event, const Json& json, ReadContext& context)
    {
        const bool isNone = json.IsNull() || json == Json("");
        List::Read(event.bindings, isNone ? Json() : json.IsArray() ? json : Json::Array({json}), context);
    }
    static Json Write(const BoundEvent<Args...>&) { return {}; }
    static void Copy(BoundEvent<Args...>& to, const BoundEvent<Args...>& from, const CopyContext& context)
    {
        List::Copy(to.bindings, from.bindings, context);
    }
};

} // namespace tarnwick
