/*
 * Edits JSON trees in place of typed records: strips nulls, merges objects and finds or replaces
 * array elements by a key member. PutElement builds on FindElement and Overwrite, and ReadRecord
 * relies on WithoutNulls to treat null like missing.
 */
#include "server/records/RecordJson.h"

namespace tarnwick {

Json WithoutNulls(Json json)
{
    if (json.IsObject()) {
        std::erase_if(json.Members(), [](const Json::Member& member) { return member.second.IsNull(); });
        for (Json::Member& member : json.Members()) {
            member.second = WithoutNulls(std::move(member.second));
        }
    } else if (json.IsArray()) {
        // Null elements of an array stay, so the positions of the others do not shift.
        for (Json& item : json.Items()) {
            item = WithoutNulls(std::move(item));
        }
    }
    return json;
}

void Overwrite(Json& target, const Json& source)
{
    for (const auto& [key, value] : source.Members()) {
        Json& member = target[key];
        // Merging {b: {d: 3}} into {b: {c: 2}} gives {b: {c: 2, d: 3}}. Anything else, arrays
        // included, is replaced whole, and a null in `source` overwrites too.
        if (member.IsObject() && value.IsObject()) {
            Overwrite(member, value);
        } else {
            member = value;
        }
    }
}

Json& MemberOf(Json& object, std::string_view key)
{
    return const_cast<Json&>(object.At(key));
}

Json* FindElement(Json& array, std::string_view key, const Json& value)
{
    for (Json& element : array.Items()) {
        // Elements after the first match are not looked at, so one without the key throws only if
        // it comes earlier.
        if (element.At(key) == value) {
            return &element;
        }
    }
    return nullptr;
}

void PutElement(Json& array, std::string_view key, const Json& element)
{
    if (Json* stored = FindElement(array, key, element.At(key))) {
        Overwrite(*stored, element);
    } else {
        array.Push(element);
    }
}

} // namespace tarnwick
