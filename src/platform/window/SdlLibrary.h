/*
 * Lets the engine write plain SDL calls that reach a library loaded at run time. One list names
 * the functions and feeds both the declaration here and the definition in SdlLibrary.cpp; the
 * macros at the end then turn each call into one on the table that Loaded() returns. A new
 * function needs an entry in the list and a macro of its own. Without the macro, a call would
 * refer to SDL's own symbol and bypass the table; without the entry, the macro would name a member
 * that does not exist.
 */
#pragma once

// SDL, loaded with the many libraries that it needs in turn (X11, Wayland, PulseAudio, ALSA and more) the first time
// the engine calls it, so that a process that opens no window, such as the driver's when it takes no picture, does not
// pay for loading them at its start. Include this instead of <SDL.h>.

#include "platform/core/LoadedFunctions.h"

#include <SDL.h>

/// The functions of SDL that the engine calls.
#define TARNWICK_SDL_FUNCTIONS(X)                                                                                      \
    X(SDL_CreateWindow)                                                                                                \
    X(SDL_DestroyWindow)                                                                                               \
    X(SDL_GL_CreateContext)                                                                                            \
    X(SDL_GL_DeleteContext)                                                                                            \
    X(SDL_GL_GetCurrentContext)                                                                                        \
    X(SDL_GL_GetCurrentWindow)                                                                                         \
    X(SDL_GL_GetDrawableSize)                                                                                          \
    X(SDL_GL_MakeCurrent)                                                                                              \
    X(SDL_GL_SetAttribute)                                                                                             \
    X(SDL_GL_SetSwapInterval)                                                                                          \
    X(SDL_GL_SwapWindow)                                                                                               \
    X(SDL_GameControllerClose)                                                                                         \
    X(SDL_GameControllerFromInstanceID)                                                                                \
    X(SDL_GameControllerGetType)                                                                                       \
    X(SDL_GameControllerName)                                                                                          \
    X(SDL_GameControllerOpen)                                                                                          \
    X(SDL_GetCurrentDisplayMode)                                                                                       \
    X(SDL_GetCurrentVideoDriver)                                                                                       \
    X(SDL_GetDesktopDisplayMode)                                                                                       \
    X(SDL_GetDisplayBounds)                                                                                            \
    X(SDL_GetDisplayDPI)                                                                                               \
    X(SDL_GetDisplayUsableBounds)                                                                                      \
    X(SDL_GetError)                                                                                                    \
    X(SDL_GetTouchDeviceType)                                                                                          \
    X(SDL_GetWindowBordersSize)                                                                                        \
    X(SDL_GetWindowDisplayIndex)                                                                                       \
    X(SDL_GetWindowFlags)                                                                                              \
    X(SDL_GetWindowID)                                                                                                 \
    X(SDL_GetWindowSize)                                                                                               \
    X(SDL_Init)                                                                                                        \
    X(SDL_InitSubSystem)                                                                                               \
    X(SDL_OpenURL)                                                                                                     \
    X(SDL_PollEvent)                                                                                                   \
    X(SDL_Quit)                                                                                                        \
    X(SDL_SetClipboardText)                                                                                            \
    X(SDL_SetHint)                                                                                                     \
    X(SDL_SetHintWithPriority)                                                                                         \
    X(SDL_SetWindowFullscreen)                                                                                         \
    X(SDL_SetWindowMinimumSize)                                                                                        \
    X(SDL_SetWindowPosition)                                                                                           \
    X(SDL_SetWindowSize)                                                                                               \
    X(SDL_ShowWindow)                                                                                                  \
    X(SDL_TLSCleanup)                                                                                                  \
    X(SDL_WasInit)                                                                                                     \
    X(SDL_getenv)                                                                                                      \
    X(SDL_setenv)

namespace tarnwick::Sdl {

// Expands the same list as the definition in SdlLibrary.cpp, so the two cannot name different
// functions. The macros below depend on the Loaded() of this namespace.
TARNWICK_DECLARE_LOADED(TARNWICK_SDL_FUNCTIONS)

} // namespace tarnwick::Sdl

// Each call of the engine's goes to the loaded library.
#define SDL_CreateWindow(...) ::tarnwick::Sdl::Loaded().SDL_CreateWindow(__VA_ARGS__)
// A macro's name is not expanded again within its own expansion, so the name after the dot stays
// the member's and does not recurse.
#define SDL_DestroyWindow(...) ::tarnwick::Sdl::Loaded().SDL_DestroyWindow(__VA_ARGS__)
#define SDL_GL_CreateContext(...) ::tarnwick::Sdl::Loaded().SDL_GL_CreateContext(__VA_ARGS__)
// The context must go before the window it was made for.
#define SDL_GL_DeleteContext(...) ::tarnwick::Sdl::Loaded().SDL_GL_DeleteContext(__VA_ARGS__)
// A call with no arguments leaves __VA_ARGS__ empty, so the same form serves functions that take
// none.
#define SDL_GL_GetCurrentContext(...) ::tarnwick::Sdl::Loaded().SDL_GL_GetCurrentContext(__VA_ARGS__)
#define SDL_GL_GetCurrentWindow(...) ::tarnwick::Sdl::Loaded().SDL_GL_GetCurrentWindow(__VA_ARGS__)
// Measures in pixels, where SDL_GetWindowSize measures in points. The two differ on a scaled
// display.
#define SDL_GL_GetDrawableSize(...) ::tarnwick::Sdl::Loaded().SDL_GL_GetDrawableSize(__VA_ARGS__)
// A context can be current on one thread at a time, so a thread must release it before another
// takes it.
#define SDL_GL_MakeCurrent(...) ::tarnwick::Sdl::Loaded().SDL_GL_MakeCurrent(__VA_ARGS__)
// Affects what is created afterwards, so the attributes have to be set before the window and its
// context are made.
#define SDL_GL_SetAttribute(...) ::tarnwick::Sdl::Loaded().SDL_GL_SetAttribute(__VA_ARGS__)
// Acts on the current context, so one has to be made current first. A driver may refuse the
// interval, which shows in the result.
#define SDL_GL_SetSwapInterval(...) ::tarnwick::Sdl::Loaded().SDL_GL_SetSwapInterval(__VA_ARGS__)
#define SDL_GL_SwapWindow(...) ::tarnwick::Sdl::Loaded().SDL_GL_SwapWindow(__VA_ARGS__)
// Balances one SDL_GameControllerOpen. DeviceEvents calls it when a pad is removed, after the last
// use of the pad's name.
#define SDL_GameControllerClose(...) ::tarnwick::Sdl::Loaded().SDL_GameControllerClose(__VA_ARGS__)
// Finds just the pads that are already open and gives null for others, which is why DeviceEvents
// tests the result.
#define SDL_GameControllerFromInstanceID(...) ::tarnwick::Sdl::Loaded().SDL_GameControllerFromInstanceID(__VA_ARGS__)
#define SDL_GameControllerGetType(...) ::tarnwick::Sdl::Loaded().SDL_GameControllerGetType(__VA_ARGS__)
// May return null, for which DeviceEvents puts in a name of its own.
#define SDL_GameControllerName(...) ::tarnwick::Sdl::Loaded().SDL_GameControllerName(__VA_ARGS__)
// Takes a device index, not the instance id that later events carry. It returns null when the pad
// cannot be opened.
#define SDL_GameControllerOpen(...) ::tarnwick::Sdl::Loaded().SDL_GameControllerOpen(__VA_ARGS__)
// Differs from the desktop's mode while a fullscreen window has switched the display to another
// resolution.
#define SDL_GetCurrentDisplayMode(...) ::tarnwick::Sdl::Loaded().SDL_GetCurrentDisplayMode(__VA_ARGS__)
// Null until the video subsystem has been started.
#define SDL_GetCurrentVideoDriver(...) ::tarnwick::Sdl::Loaded().SDL_GetCurrentVideoDriver(__VA_ARGS__)
#define SDL_GetDesktopDisplayMode(...) ::tarnwick::Sdl::Loaded().SDL_GetDesktopDisplayMode(__VA_ARGS__)
#define SDL_GetDisplayBounds(...) ::tarnwick::Sdl::Loaded().SDL_GetDisplayBounds(__VA_ARGS__)
// Can fail where the display does not tell its physical size, so the outputs count only after a
// result of 0.
#define SDL_GetDisplayDPI(...) ::tarnwick::Sdl::Loaded().SDL_GetDisplayDPI(__VA_ARGS__)
// Leaves out the space that panels and docks take, unlike SDL_GetDisplayBounds.
#define SDL_GetDisplayUsableBounds(...) ::tarnwick::Sdl::Loaded().SDL_GetDisplayUsableBounds(__VA_ARGS__)
// Gives the calling thread's latest message. It has to be read right after the failure, since a
// later SDL call may replace it, and success does not clear it.
#define SDL_GetError(...) ::tarnwick::Sdl::Loaded().SDL_GetError(__VA_ARGS__)
#define SDL_GetTouchDeviceType(...) ::tarnwick::Sdl::Loaded().SDL_GetTouchDeviceType(__VA_ARGS__)
// Not every window system can answer this, so the result has to be checked before the sizes are
// used.
#define SDL_GetWindowBordersSize(...) ::tarnwick::Sdl::Loaded().SDL_GetWindowBordersSize(__VA_ARGS__)
#define SDL_GetWindowDisplayIndex(...) ::tarnwick::Sdl::Loaded().SDL_GetWindowDisplayIndex(__VA_ARGS__)
#define SDL_GetWindowFlags(...) ::tarnwick::Sdl::Loaded().SDL_GetWindowFlags(__VA_ARGS__)
#define SDL_GetWindowID(...) ::tarnwick::Sdl::Loaded().SDL_GetWindowID(__VA_ARGS__)
// Arguments pass through unchanged: in DeviceEvents, SDL_GetWindowSize(m_window, &points.x,
// &points.y) becomes the same call on the table, and the two outputs land in points.
#define SDL_GetWindowSize(...) ::tarnwick::Sdl::Loaded().SDL_GetWindowSize(__VA_ARGS__)
#define SDL_Init(...) ::tarnwick::Sdl::Loaded().SDL_Init(__VA_ARGS__)
// SDL counts the starts of a subsystem, so each one needs its own matching stop unless SDL_Quit
// ends them all.
#define SDL_InitSubSystem(...) ::tarnwick::Sdl::Loaded().SDL_InitSubSystem(__VA_ARGS__)
#define SDL_OpenURL(...) ::tarnwick::Sdl::Loaded().SDL_OpenURL(__VA_ARGS__)
// Belongs on the thread that started the video subsystem. The macro works only where parentheses
// follow the name; taking the function's address with &SDL_PollEvent would refer to SDL's own
// symbol.
#define SDL_PollEvent(...) ::tarnwick::Sdl::Loaded().SDL_PollEvent(__VA_ARGS__)
// Shuts down every subsystem whatever its count, so windows and pads must not be used afterwards.
#define SDL_Quit(...) ::tarnwick::Sdl::Loaded().SDL_Quit(__VA_ARGS__)
// Needs the video subsystem, which Desktop::SetClipboardText checks for first.
#define SDL_SetClipboardText(...) ::tarnwick::Sdl::Loaded().SDL_SetClipboardText(__VA_ARGS__)
// Sets the hint at normal priority, so an environment variable of the same name wins.
// SDL_SetHintWithPriority can override that.
#define SDL_SetHint(...) ::tarnwick::Sdl::Loaded().SDL_SetHint(__VA_ARGS__)
#define SDL_SetHintWithPriority(...) ::tarnwick::Sdl::Loaded().SDL_SetHintWithPriority(__VA_ARGS__)
// Returns an error code and may leave the window as it was, so the new state should not be
// assumed.
#define SDL_SetWindowFullscreen(...) ::tarnwick::Sdl::Loaded().SDL_SetWindowFullscreen(__VA_ARGS__)
#define SDL_SetWindowMinimumSize(...) ::tarnwick::Sdl::Loaded().SDL_SetWindowMinimumSize(__VA_ARGS__)
#define SDL_SetWindowPosition(...) ::tarnwick::Sdl::Loaded().SDL_SetWindowPosition(__VA_ARGS__)
#define SDL_SetWindowSize(...) ::tarnwick::Sdl::Loaded().SDL_SetWindowSize(__VA_ARGS__)
#define SDL_ShowWindow(...) ::tarnwick::Sdl::Loaded().SDL_ShowWindow(__VA_ARGS__)
// Meant for threads that SDL did not create; it frees what SDL keeps for the calling thread, such
// as its error message.
#define SDL_TLSCleanup(...) ::tarnwick::Sdl::Loaded().SDL_TLSCleanup(__VA_ARGS__)
// Returns those of the asked subsystems that are running, or all running ones for a mask of 0.
// Desktop compares the result with 0 to learn whether there is video.
#define SDL_WasInit(...) ::tarnwick::Sdl::Loaded().SDL_WasInit(__VA_ARGS__)
// The string belongs to the environment; it must not be freed, and a later SDL_setenv may
// invalidate it.
#define SDL_getenv(...) ::tarnwick::Sdl::Loaded().SDL_getenv(__VA_ARGS__)
// The third argument decides whether an existing value is replaced; with 0 it is kept.
#define SDL_setenv(...) ::tarnwick::Sdl::Loaded().SDL_setenv(__VA_ARGS__)
