/*
 * Turns a binding's text into a target and a method name, refusing it with a `ContentError` if the
 * target does not offer that method, and later makes the call by sending the target a message.
 */
#include "platform/scene/BoundEvent.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace tarnwick {
namespace {

constexpr std::string_view SetActive = "SetActive";

bool Offers(const GameObject& object, std::string_view method)
{
    return method == SetActive || std::ranges::any_of(object.Components(), [method](const auto& component) {
        return FieldsOf(*component).FindMethod(method) != nullptr;
    });
}

} // namespace

void MethodBinding::Call(const Json& givenArgument) const
{
    const Json& value = argument ? *argument : givenArgument;
    // The message goes first, so a component's own "SetActive" method takes precedence over the
    // built-in one. Without a target nothing happens.
    if (target && !target->SendMessage(method, value) && method == SetActive) {
        target->SetActive(value.AsBool());
    }
}

void FieldTraits<MethodBinding>::Read(MethodBinding& binding, const Json& json, ReadContext& context)
{
    const std::string& call = (json.IsObject() ? json.At("call") : json).AsString();
    const std::size_t dot = call.rfind('.');
    if (dot == std::string::npos) {
        throw ContentError(fmt::format("\"{}\" is not of the form Target.Method", call));
    }
    // Split at the last dot, so the target may contain dots itself: "A.B.Open" gives "A.B" and
    // "Open". A leading dot alone, as in ".Open", gives the target ".".
    FieldTraits<Ref<GameObject>>::Read(binding.target, dot == 0 ? "." : call.substr(0, dot), context);
    binding.method = call.substr(dot + 1);
    if (const Json* argument = json.Find("argument")) {
        binding.argument = *argument;
    }
    // Looks at the components that the target has now, so they must be there before the binding is
    // read.
    if (!Offers(*binding.target, binding.method)) {
        throw ContentError(fmt::format("\"{}\" has no method \"{}\"", binding.target->Name(), binding.method));
    }
}

void FieldTraits<MethodBinding>::Copy(MethodBinding& to, const MethodBinding& from, const CopyContext& context)
{
    to = from;
    FieldTraits<Ref<GameObject>>::Copy(to.target, from.target, context);
}

} // namespace tarnwick
