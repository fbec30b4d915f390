#pragma once

#include <string>
#include <string_view>

/// The engine's log with the name of a channel in front.
namespace tarnwick::Logs {

enum class Channel { Default, Model, View, UI, Popup, OutputEvents, InputEvents, Localization, Network, Init, Audio };

/// Their information would flood the log; their warnings and errors are written all the same.
inline constexpr Channel DisabledChannels[] = {Channel::OutputEvents, Channel::InputEvents, Channel::Init};

std::string PrefixChannel(std::string_view text, Channel channel);
void Log(std::string_view text, Channel channel = Channel::Default);
void LogWarning(std::string_view text, Channel channel = Channel::Default);
void LogError(std::string_view text, Channel channel = Channel::Default);

} // namespace tarnwick::Logs
