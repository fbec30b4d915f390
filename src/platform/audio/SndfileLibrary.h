/*
 * Redirects libsndfile calls, both direct ones and those in its C++ wrapper, to a table of loaded
 * functions. The order of the includes matters: <sndfile.h> comes before the macros, so that its
 * prototypes are left as they are, and <sndfile.hh> comes after them, so that the calls in its
 * inline methods are rewritten. The wrapper's own include of <sndfile.h> then does nothing, as
 * that header guards itself. A function that the wrapper calls but that lacks a macro would be
 * called directly and would have to be linked.
 */
#pragma once

// libsndfile, loaded with its codecs' libraries the first time the engine reads or writes a sound file, so that a
// process that does neither, such as the driver's, does not pay for loading them at its start. Include this instead
// of <sndfile.h> or <sndfile.hh>: its C++ wrapper calls the loaded library too.

#include "platform/core/LoadedFunctions.h"

#include <sndfile.h>

/// The functions that the engine calls, and with them those that the C++ wrapper calls.
#define TARNWICK_SNDFILE_FUNCTIONS(X)                                                                                  \
    X(sf_close)                                                                                                        \
    X(sf_command)                                                                                                      \
    X(sf_error)                                                                                                        \
    X(sf_format_check)                                                                                                 \
    X(sf_get_string)                                                                                                   \
    X(sf_open)                                                                                                         \
    X(sf_open_fd)                                                                                                      \
    X(sf_open_virtual)                                                                                                 \
    X(sf_read_double)                                                                                                  \
    X(sf_read_float)                                                                                                   \
    X(sf_read_int)                                                                                                     \
    X(sf_read_raw)                                                                                                     \
    X(sf_read_short)                                                                                                   \
    X(sf_readf_double)                                                                                                 \
    X(sf_readf_float)                                                                                                  \
    X(sf_readf_int)                                                                                                    \
    X(sf_readf_short)                                                                                                  \
    X(sf_seek)                                                                                                         \
    X(sf_set_string)                                                                                                   \
    X(sf_strerror)                                                                                                     \
    X(sf_write_double)                                                                                                 \
    X(sf_write_float)                                                                                                  \
    X(sf_write_int)                                                                                                    \
    X(sf_write_raw)                                                                                                    \
    X(sf_write_short)                                                                                                  \
    X(sf_write_sync)                                                                                                   \
    X(sf_writef_double)                                                                                                \
    X(sf_writef_float)                                                                                                 \
    X(sf_writef_int)                                                                                                   \
    X(sf_writef_short)

namespace tarnwick::Sndfile {

// Provides the Loaded() that the macros below call. It stands before them, and each macro needs
// its name in the list, or the call finds no such member.
TARNWICK_DECLARE_LOADED(TARNWICK_SNDFILE_FUNCTIONS)

} // namespace tarnwick::Sndfile

// Each call of the engine's goes to the loaded library.
#define sf_close(...) ::tarnwick::Sndfile::Loaded().sf_close(__VA_ARGS__)
// The wrapper's command method ends up here, and through it the clipping switch that
// WriteSoundFile sets.
#define sf_command(...) ::tarnwick::Sndfile::Loaded().sf_command(__VA_ARGS__)
// Takes a null handle too, and then reports on the last failed open, which has no handle to ask.
#define sf_error(...) ::tarnwick::Sndfile::Loaded().sf_error(__VA_ARGS__)
#define sf_format_check(...) ::tarnwick::Sndfile::Loaded().sf_format_check(__VA_ARGS__)
// The text belongs to the open file, so it has to be copied if it is to outlast the handle.
#define sf_get_string(...) ::tarnwick::Sndfile::Loaded().sf_get_string(__VA_ARGS__)
// The SF_INFO passed in is filled when reading but must describe the format beforehand when
// writing.
#define sf_open(...) ::tarnwick::Sndfile::Loaded().sf_open(__VA_ARGS__)
// The last argument decides whether closing the handle also closes the descriptor.
#define sf_open_fd(...) ::tarnwick::Sndfile::Loaded().sf_open_fd(__VA_ARGS__)
// The callbacks and their user data are used until the handle is closed, so they must live as long
// as it does.
#define sf_open_virtual(...) ::tarnwick::Sndfile::Loaded().sf_open_virtual(__VA_ARGS__)
// Counts single values, which must be a multiple of the channels: 100 frames of stereo are 200
// values. The functions with "readf" or "writef" in their names count frames instead.
#define sf_read_double(...) ::tarnwick::Sndfile::Loaded().sf_read_double(__VA_ARGS__)
#define sf_read_float(...) ::tarnwick::Sndfile::Loaded().sf_read_float(__VA_ARGS__)
#define sf_read_int(...) ::tarnwick::Sndfile::Loaded().sf_read_int(__VA_ARGS__)
// Counts bytes, and hands them over as the file stores them, without conversion.
#define sf_read_raw(...) ::tarnwick::Sndfile::Loaded().sf_read_raw(__VA_ARGS__)
#define sf_read_short(...) ::tarnwick::Sndfile::Loaded().sf_read_short(__VA_ARGS__)
// Counts frames, so the buffer must hold the count times the channels.
#define sf_readf_double(...) ::tarnwick::Sndfile::Loaded().sf_readf_double(__VA_ARGS__)
#define sf_readf_float(...) ::tarnwick::Sndfile::Loaded().sf_readf_float(__VA_ARGS__)
#define sf_readf_int(...) ::tarnwick::Sndfile::Loaded().sf_readf_int(__VA_ARGS__)
#define sf_readf_short(...) ::tarnwick::Sndfile::Loaded().sf_readf_short(__VA_ARGS__)
// Offsets are in frames, whatever the number of channels; a failed seek gives -1.
#define sf_seek(...) ::tarnwick::Sndfile::Loaded().sf_seek(__VA_ARGS__)
#define sf_set_string(...) ::tarnwick::Sndfile::Loaded().sf_set_string(__VA_ARGS__)
// Like the error number, the text for a null handle is that of the last failed open.
#define sf_strerror(...) ::tarnwick::Sndfile::Loaded().sf_strerror(__VA_ARGS__)
// Counts values, as the matching read does; a result below the count asked for means that the
// write fell short.
#define sf_write_double(...) ::tarnwick::Sndfile::Loaded().sf_write_double(__VA_ARGS__)
#define sf_write_float(...) ::tarnwick::Sndfile::Loaded().sf_write_float(__VA_ARGS__)
#define sf_write_int(...) ::tarnwick::Sndfile::Loaded().sf_write_int(__VA_ARGS__)
// Counts bytes, which have to be in the file's own encoding already.
#define sf_write_raw(...) ::tarnwick::Sndfile::Loaded().sf_write_raw(__VA_ARGS__)
#define sf_write_short(...) ::tarnwick::Sndfile::Loaded().sf_write_short(__VA_ARGS__)
// Asks the system to put the written data on disk; closing is still needed to finish the file.
#define sf_write_sync(...) ::tarnwick::Sndfile::Loaded().sf_write_sync(__VA_ARGS__)
// Counts frames: for stereo, 100 frames take 200 values from the buffer.
#define sf_writef_double(...) ::tarnwick::Sndfile::Loaded().sf_writef_double(__VA_ARGS__)
#define sf_writef_float(...) ::tarnwick::Sndfile::Loaded().sf_writef_float(__VA_ARGS__)
#define sf_writef_int(...) ::tarnwick::Sndfile::Loaded().sf_writef_int(__VA_ARGS__)
// These macros have no scope, so a method of another class with one of these names would be
// rewritten too wherever this header is included.
#define sf_writef_short(...) ::tarnwick::Sndfile::Loaded().sf_writef_short(__VA_ARGS__)

#include <sndfile.hh>
