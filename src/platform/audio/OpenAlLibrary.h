/*
 * Redirects the OpenAL calls written in any file that includes it to a table of loaded functions.
 * The library's own headers come first, so that their prototypes are declared before the macros
 * take over the same names; AL_ALEXT_PROTOTYPES has to precede them, as alext.h declares the SOFT
 * functions as prototypes only under it. The list of names feeds the table, and one macro for each
 * name then turns a plain call into a call through Loaded(). A new function needs both an entry in
 * the list and a macro.
 */
#pragma once

// OpenAL, loaded with the sound servers' libraries that it needs in turn the first time the engine calls it, so that
// a process that plays and records no sound, such as the driver's, does not pay for loading them at its start.
// Include this instead of <AL/al.h> and <AL/alc.h>.

#define AL_ALEXT_PROTOTYPES
#include "platform/core/LoadedFunctions.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

/// The functions that the engine calls.
#define TARNWICK_OPENAL_FUNCTIONS(X)                                                                                   \
    X(alBufferData)                                                                                                    \
    X(alDeleteBuffers)                                                                                                 \
    X(alDeleteSources)                                                                                                 \
    X(alDistanceModel)                                                                                                 \
    X(alGenBuffers)                                                                                                    \
    X(alGenSources)                                                                                                    \
    X(alGetSourcei)                                                                                                    \
    X(alSource3f)                                                                                                      \
    X(alSourcePause)                                                                                                   \
    X(alSourcePlay)                                                                                                    \
    X(alSourceQueueBuffers)                                                                                            \
    X(alSourceUnqueueBuffers)                                                                                          \
    X(alSourcef)                                                                                                       \
    X(alSourcei)                                                                                                       \
    X(alcCloseDevice)                                                                                                  \
    X(alcCreateContext)                                                                                                \
    X(alcDestroyContext)                                                                                               \
    X(alcGetIntegerv)                                                                                                  \
    X(alcLoopbackOpenDeviceSOFT)                                                                                       \
    X(alcMakeContextCurrent)                                                                                           \
    X(alcOpenDevice)                                                                                                   \
    X(alcRenderSamplesSOFT)

namespace tarnwick::OpenAl {

// Provides the Loaded() that the macros below call; the names come from the list, so a macro for a
// name that is not listed finds no member to call.
TARNWICK_DECLARE_LOADED(TARNWICK_OPENAL_FUNCTIONS)

} // namespace tarnwick::OpenAl

// Each call of the engine's goes to the loaded library.
#define alBufferData(...) ::tarnwick::OpenAl::Loaded().alBufferData(__VA_ARGS__)
// A macro is not replaced again inside its own expansion, so the name after the dot stays the
// member's. OpenAL refuses to delete a buffer that is still attached to a source.
#define alDeleteBuffers(...) ::tarnwick::OpenAl::Loaded().alDeleteBuffers(__VA_ARGS__)
#define alDeleteSources(...) ::tarnwick::OpenAl::Loaded().alDeleteSources(__VA_ARGS__)
#define alDistanceModel(...) ::tarnwick::OpenAl::Loaded().alDistanceModel(__VA_ARGS__)
// Only a name followed by a parenthesis is replaced: taking a function's address without calling
// it still refers to the library's own symbol.
#define alGenBuffers(...) ::tarnwick::OpenAl::Loaded().alGenBuffers(__VA_ARGS__)
#define alGenSources(...) ::tarnwick::OpenAl::Loaded().alGenSources(__VA_ARGS__)
#define alGetSourcei(...) ::tarnwick::OpenAl::Loaded().alGetSourcei(__VA_ARGS__)
// The leading :: finds the table from within any namespace, even one that has a tarnwick of its
// own.
#define alSource3f(...) ::tarnwick::OpenAl::Loaded().alSource3f(__VA_ARGS__)
#define alSourcePause(...) ::tarnwick::OpenAl::Loaded().alSourcePause(__VA_ARGS__)
#define alSourcePlay(...) ::tarnwick::OpenAl::Loaded().alSourcePlay(__VA_ARGS__)
#define alSourceQueueBuffers(...) ::tarnwick::OpenAl::Loaded().alSourceQueueBuffers(__VA_ARGS__)
// Only buffers that the source has finished with can be unqueued, so the processed count has to be
// asked for first.
#define alSourceUnqueueBuffers(...) ::tarnwick::OpenAl::Loaded().alSourceUnqueueBuffers(__VA_ARGS__)
#define alSourcef(...) ::tarnwick::OpenAl::Loaded().alSourcef(__VA_ARGS__)
#define alSourcei(...) ::tarnwick::OpenAl::Loaded().alSourcei(__VA_ARGS__)
// A device closes only after its contexts and buffers are gone.
#define alcCloseDevice(...) ::tarnwick::OpenAl::Loaded().alcCloseDevice(__VA_ARGS__)
#define alcCreateContext(...) ::tarnwick::OpenAl::Loaded().alcCreateContext(__VA_ARGS__)
// A context must not be current when it is destroyed.
#define alcDestroyContext(...) ::tarnwick::OpenAl::Loaded().alcDestroyContext(__VA_ARGS__)
#define alcGetIntegerv(...) ::tarnwick::OpenAl::Loaded().alcGetIntegerv(__VA_ARGS__)
#define alcLoopbackOpenDeviceSOFT(...) ::tarnwick::OpenAl::Loaded().alcLoopbackOpenDeviceSOFT(__VA_ARGS__)
// The al functions act on the context made current here, so this precedes them.
#define alcMakeContextCurrent(...) ::tarnwick::OpenAl::Loaded().alcMakeContextCurrent(__VA_ARGS__)
#define alcOpenDevice(...) ::tarnwick::OpenAl::Loaded().alcOpenDevice(__VA_ARGS__)
// Counts sample frames, not single values: 480 frames of stereo fill 960 values.
#define alcRenderSamplesSOFT(...) ::tarnwick::OpenAl::Loaded().alcRenderSamplesSOFT(__VA_ARGS__)
