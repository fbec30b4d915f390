/*
 * Compares JSON with a sample of the expected shape and wraps single texts into lists.
 * `HasShapeOf` and `HasFieldLike` call each other down the tree, and the first mismatch ends the
 * walk.
 */
#include "model/events/JsonUtil.h"

#include "platform/Engine.h"

namespace tarnwick::JsonUtil {
namespace {

bool HasFieldLike(const Json& json, const Json::Member& field, bool strict)
{
    const Json* found = json.Find(field.first);
    if (found == nullptr) {
        if (strict) {
            Log::Info("Response did not contain field: {}, parsing failed.", field.first);
        }
        // Reached only for a missing key: strict parsing rejects it, lenient parsing lets the
        // field keep its default.
        return !strict;
    }
    if (field.second.IsArray() && !found->IsArray()) {
        Log::Info("Response contains field {}, but it's not an array! Parsing failed.", field.first);
        return false;
    }
    return HasShapeOf(*found, field.second, strict);
}

} // namespace

bool HasShapeOf(const Json& json, const Json& written, bool strict)
{
    if (written.IsObject()) {
        return std::ranges::all_of(
            written.Members(), [&](const Json::Member& field) { return HasFieldLike(json, field, strict); });
    }
    if (written.IsArray()) {
        // Only the common length is compared, so lists may differ in size: with three written
        // elements and one in `json`, index 0 alone is checked.
        for (std::size_t i = 0; i < std::min(written.Size(), json.Size()); ++i) {
            if (!HasShapeOf(json.At(i), written.At(i), strict)) {
                return false;
            }
        }
    }
    return true;
}

void ReportFailure(const std::exception& error)
{
    Log::Info("JSONUtil: {}. Parsing failed.", error.what());
}

Json& ConvertStringToList(Json& source, std::string_view elementName)
{
    if (Json* element = source.Find(elementName); element != nullptr && element->IsString()) {
        *element = ConvertStringToList(element->AsString());
    }
    return source;
}

Json ConvertStringToList(std::string_view source)
{
    return Json::Array({Json(source)});
}

} // namespace tarnwick::JsonUtil
