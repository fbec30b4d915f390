/*
 * Puts the channel's name in brackets before a text and passes it to the engine's log at one of
 * three levels; only the information level consults the list of disabled channels.
 */
#include "framework/helpers/Logs.h"

#include "platform/core/Enum.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace tarnwick::Logs {

std::string PrefixChannel(std::string_view text, Channel channel)
{
    // The text "ready" on Model becomes "[Model] ready".
    return fmt::format("[{}] {}", EnumName(channel), text);
}

void Log(std::string_view text, Channel channel)
{
    if (std::ranges::count(DisabledChannels, channel) == 0) {
        tarnwick::Log::Info(PrefixChannel(text, channel));
    }
}

void LogWarning(std::string_view text, Channel channel)
{
    tarnwick::Log::Warning(PrefixChannel(text, channel));
}

void LogError(std::string_view text, Channel channel)
{
    tarnwick::Log::Error(PrefixChannel(text, channel));
}

} // namespace tarnwick::Logs
