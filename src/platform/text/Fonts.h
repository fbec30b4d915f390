#pragma once

using PangoFontMap = struct _PangoFontMap;
using FcConfig = struct _FcConfig;

namespace tarnwick::Fonts {

/// Has the system's font configuration and fonts read on a thread of its own, which the first text laid out would
/// otherwise wait for. Call it as early as can be, on the thread that lays out text.
void BeginLoading();

/// The font map of the thread that lays out text: the one that `BeginLoading` made, once it is ready, else Pango's
/// default for the thread.
PangoFontMap* Map();

/// The system's font configuration and its fonts, read as fontconfig's own start reads them, less the samples of rules
/// that it also reads only to describe them to a program that lists them (some 10 million instructions, 40 % of the
/// reading): the rules in force, and so every font chosen, are the same. None where anything is amiss; fontconfig then
/// reads it all its own way when Pango starts it.
FcConfig* ReadSystemConfiguration();

} // namespace tarnwick::Fonts
