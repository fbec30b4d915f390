#pragma once

#include "platform/content/Fields.h"

namespace tarnwick {

/// The same tree without its null members.
Json WithoutNulls(Json json);

/// Writes the members of `source` over those of `target`, descending into objects that both have.
/// Members that only `target` has stay, and keep their places.
void Overwrite(Json& target, const Json& source);

/// The member of a stored document, to be changed; throws `JsonError` when it is missing.
Json& MemberOf(Json& object, std::string_view key);

/// The first element of an array whose member `key` equals `value`, or null. Throws when an element lacks the key.
Json* FindElement(Json& array, std::string_view key, const Json& value);

/// Overwrites the element of an array that has the same `key` as `element`, or appends `element`.
void PutElement(Json& array, std::string_view key, const Json& element);

/// Reads a stored record: unknown keys are ignored, and missing or null ones keep their defaults.
template <class T>
T ReadRecord(const Json& json)
{
    return FromJson<T>(WithoutNulls(json), true);
}

template <class T>
T ParseRecord(std::string_view text)
{
    return ReadRecord<T>(Json::Parse(text));
}

template <class T>
std::string RecordText(const T& record)
{
    return ToJson(record).Dump();
}

} // namespace tarnwick
