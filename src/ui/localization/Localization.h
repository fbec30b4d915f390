#pragma once

#include "platform/core/Json.h"

#include <optional>

namespace tarnwick {

/// The texts of one locale, as nested groups whose leaves are texts.
struct Localization {
    Json strings = Json::Object();

    /// The folder of the topics: documents that give each identifier its text in every language, side by side.
    static constexpr std::string_view TopicFolder = "Texts";

    /// Gathers one language from all topics.
    static Localization FromTopics(std::string_view column);
    /// The full key of a text identifier.
    static std::string KeyOf(std::string_view identifier);

    /// Nothing when the path of names, joined by "/", does not end at a text.
    std::optional<std::string> GetString(std::string_view id) const;
    /// All the strings for a blank path; null when it does not end at a group.
    const Json* FindGroup(std::string_view id) const;
};

/// Notes on the texts of one locale, under the same paths.
struct LocalizationMeta {
    struct Parameters {
        float characterSizeFactor = 1.0f;
        float lineSpacingFactor = 1.0f;

        static constexpr Parameters Default() { return {}; }
    };

    Json entries;
};

} // namespace tarnwick
