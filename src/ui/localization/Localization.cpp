/*
 * Builds one language's texts into a tree of groups and looks them up by slash-joined paths.
 * FromTopics gathers a column from the topics and files it under the same group and member names
 * that KeyOf writes, so the two must change together. GetString and FindGroup share one walk and
 * differ in the kind of node they accept.
 */
#include "ui/localization/Localization.h"

#include "platform/Engine.h"
#include "platform/content/BakedDocuments.h"
#include "platform/core/JsonColumn.h"

namespace tarnwick {

namespace {

constexpr std::string_view TextGroup = "ALL_STRINGS";
constexpr std::string_view TextMember = "value";

const Json* Walk(const Json& root, std::string_view path)
{
    const Json* node = &root;
    for (const std::string& name : Strings::Split(path, '/')) {
        // Once a name is missing the node stays null, so the remaining names change nothing and
        // the walk ends in null.
        node = node != nullptr ? node->Find(name) : nullptr;
    }
    return node;
}

} // namespace

Localization Localization::FromTopics(std::string_view column)
{
    Json texts = Json::Object();
    for (const std::string& topic : Resources::List(TopicFolder)) {
        // Only the column's texts are kept of each topic, which holds every language's; the build bakes each column
        // apart, so that the others need not be read.
        std::optional<Json> baked = BakedDocuments::FindColumn(topic, column);
        Json kept = baked ? std::move(*baked) : Json::Object();
        try {
            if (!baked) {
                // A topic without text counts as an empty document and adds nothing.
                kept = ParseColumn(Resources::LoadText(topic).value_or("{}"), column);
            }
        } catch (const JsonError& error) {
            throw ContentError(fmt::format("{}: {}", topic, error.what()));
        }
        for (const auto& [identifier, translations] : kept.Members()) {
            // Entries are appended with no look for duplicates; the text check reports an
            // identifier that two topics define.
            texts.Members().emplace_back(
                identifier, Json::Object({{std::string(TextMember), translations.Get(column)}}));
        }
    }
    Localization localization;
    localization.strings[TextGroup] = std::move(texts);
    return localization;
}

std::string Localization::KeyOf(std::string_view identifier)
{
    return fmt::format("{}/{}/{}", TextGroup, identifier, TextMember);
}

std::optional<std::string> Localization::GetString(std::string_view id) const
{
    const Json* text = Walk(strings, id);
    // A path that stops at a group, such as ALL_STRINGS/ERROR_GENERIC, gives nothing as well.
    return text != nullptr && text->IsString() ? std::optional(text->AsString()) : std::nullopt;
}

const Json* Localization::FindGroup(std::string_view id) const
{
    const Json* group = Strings::IsBlank(id) ? &strings : Walk(strings, id);
    return group != nullptr && group->IsObject() ? group : nullptr;
}

} // namespace tarnwick
