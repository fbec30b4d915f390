#pragma once

#include <array>

namespace tarnwick {

/// Every locale that the language selection offers, by the name of its button, which the driver's `language` command
/// takes too. The screens that check that their texts fit walk this table.
inline constexpr std::array<const char*, 14> GameLanguages = {"en-EN", "de-DE", "ja-JP", "ar-EG", "ko-KR", "tr-TR",
    "pt-BR", "fr-FR", "it-IT", "es-ES", "ru-RU", "nl-NL", "zh-TW", "zh-CN"};

} // namespace tarnwick
