#pragma once

#include "platform/render/Sprite.h"

namespace tarnwick {

/// A text with its tags read. TextLayout.h lists them.
struct RichText {
    struct Look {
        std::optional<Color> color;
        float scale = 1.0f; ///< Of the font size.
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikethrough = false;
        bool noBreak = false;
        Asset<Sprite> sprite; ///< The run is one placeholder for this picture.

        bool operator==(const Look&) const = default;
    };

    /// A stretch of `text` in one look. The runs cover it in order.
    struct Run {
        std::size_t start;
        std::size_t end;
        Look look;
    };

    /// `fontSize` is what absolute sizes in tags are measured against.
    static RichText Parse(std::string_view markup, float fontSize);
    static RichText Plain(std::string_view text);
    /// Markup that shows exactly this text, for putting a player's words into a text with tags.
    static std::string Escape(std::string_view text);

    void Append(std::string_view piece, const Look& look);
    const Look& LookAt(std::size_t offset) const;

    std::string text;
    std::vector<Run> runs;
};

} // namespace tarnwick
