/*
 * Puts a layer of macros between the program's OpenGL calls and the library. One list of names
 * produces both the members of `Functions` and the lookups that fill them, while the redefinitions
 * at the end send each plain `gl` name through the table. A directive cannot come out of a macro,
 * so those are written one by one, and a function newly used needs an entry in the list as well as
 * its own pair of lines. The library's header has to come first, as it defines the same names as
 * macros, which are undefined here before being given their new meaning.
 */
#pragma once

// OpenGL through a library loaded when first called: a process that draws nothing, as the driver's does when it
// takes no picture, never loads it, nor resolves its thousands of entry points at its start. The types and constants
// are the library's header's; each function used here is sent through `Gl::Loaded()`, which holds the address of the
// library's own pointer to it, so that a call goes where the library has resolved it for the current context.

#include <epoxy/gl.h>

// `X` is the name of a macro that is applied to each function in turn. It must use its argument
// only next to `##` or `#`: the names are themselves macros, and one passed on to a further macro
// would be expanded first, giving the library's name or the table lookup in place of `glClear`.
#define TARNWICK_GL_FUNCTIONS(X)                                                                                       \
    X(glActiveTexture)                                                                                                 \
    X(glAttachShader)                                                                                                  \
    X(glBeginQuery)                                                                                                    \
    X(glBindBuffer)                                                                                                    \
    X(glBindFramebuffer)                                                                                               \
    X(glBindRenderbuffer)                                                                                              \
    X(glBindSampler)                                                                                                   \
    X(glBindTexture)                                                                                                   \
    X(glBindVertexArray)                                                                                               \
    X(glBlendFunc)                                                                                                     \
    X(glBlendFuncSeparate)                                                                                             \
    X(glBufferData)                                                                                                    \
    X(glBufferSubData)                                                                                                 \
    X(glClear)                                                                                                         \
    X(glClearColor)                                                                                                    \
    X(glClientWaitSync)                                                                                                \
    X(glColorMask)                                                                                                     \
    X(glCompileShader)                                                                                                 \
    X(glCopyTexSubImage2D)                                                                                             \
    X(glCreateProgram)                                                                                                 \
    X(glCreateShader)                                                                                                  \
    X(glDeleteBuffers)                                                                                                 \
    X(glDeleteFramebuffers)                                                                                            \
    X(glDeleteProgram)                                                                                                 \
    X(glDeleteQueries)                                                                                                 \
    X(glDeleteRenderbuffers)                                                                                           \
    X(glDeleteSamplers)                                                                                                \
    X(glDeleteShader)                                                                                                  \
    X(glDeleteSync)                                                                                                    \
    X(glDeleteTextures)                                                                                                \
    X(glDeleteVertexArrays)                                                                                            \
    X(glDisable)                                                                                                       \
    X(glDrawElements)                                                                                                  \
    X(glEnable)                                                                                                        \
    X(glEnableVertexAttribArray)                                                                                       \
    X(glEndQuery)                                                                                                      \
    X(glFenceSync)                                                                                                     \
    X(glFinish)                                                                                                        \
    X(glFlush)                                                                                                         \
    X(glFramebufferRenderbuffer)                                                                                       \
    X(glFramebufferTexture2D)                                                                                          \
    X(glGenBuffers)                                                                                                    \
    X(glGenFramebuffers)                                                                                               \
    X(glGenQueries)                                                                                                    \
    X(glGenRenderbuffers)                                                                                              \
    X(glGenSamplers)                                                                                                   \
    X(glGenTextures)                                                                                                   \
    X(glGenVertexArrays)                                                                                               \
    X(glGetActiveUniform)                                                                                              \
    X(glGetProgramInfoLog)                                                                                             \
    X(glGetProgramiv)                                                                                                  \
    X(glGetQueryObjectui64v)                                                                                           \
    X(glGetShaderInfoLog)                                                                                              \
    X(glGetShaderiv)                                                                                                   \
    X(glGetString)                                                                                                     \
    X(glGetTexImage)                                                                                                   \
    X(glGetUniformLocation)                                                                                            \
    X(glLinkProgram)                                                                                                   \
    X(glReadPixels)                                                                                                    \
    X(glRenderbufferStorage)                                                                                           \
    X(glSamplerParameteri)                                                                                             \
    X(glScissor)                                                                                                       \
    X(glShaderSource)                                                                                                  \
    X(glStencilFunc)                                                                                                   \
    X(glStencilOp)                                                                                                     \
    X(glTexImage2D)                                                                                                    \
    X(glTexParameterf)                                                                                                 \
    X(glTexParameteri)                                                                                                 \
    X(glTexSubImage2D)                                                                                                 \
    X(glUniform1f)                                                                                                     \
    X(glUniform1i)                                                                                                     \
    X(glUniform2fv)                                                                                                    \
    X(glUniform3fv)                                                                                                    \
    X(glUniform4f)                                                                                                     \
    X(glUniform4fv)                                                                                                    \
    X(glUniformMatrix4fv)                                                                                              \
    X(glUseProgram)                                                                                                    \
    X(glVertexAttribPointer)                                                                                           \
    X(glViewport)                                                                                                      \
    X(glWaitSync)

namespace tarnwick::Gl {

/// The address of the library's pointer to each function, under the function's name and an underscore.
#define TARNWICK_GL_POINTER(name) decltype(&::epoxy_##name) name##_;
// For `glClear` the list yields `decltype(&::epoxy_glClear) glClear_;`, a pointer to the library's
// function pointer. The operand of `decltype` is never evaluated, so the program needs no link to
// the library's symbols. The trailing underscore keeps the member's name from being taken for the
// macro.
struct Functions {
    TARNWICK_GL_FUNCTIONS(TARNWICK_GL_POINTER)
};
#undef TARNWICK_GL_POINTER

/// Loads the library the first time it is called, from any thread. Throws `std::runtime_error` when the library or
/// one of the functions cannot be found.
const Functions& Loaded();

} // namespace tarnwick::Gl

#undef glActiveTexture
// A call `glActiveTexture(unit)` becomes `(*Loaded().glActiveTexture_)(unit)`: the library's
// pointer is read anew at each call, so a change that the library makes to it is seen. Copying the
// pointer's value once would miss that. The macros take no parameters, so a name can also stand
// without a call, as a function to be chosen or passed on. The first use of any of them loads the
// library.
#define glActiveTexture (*::tarnwick::Gl::Loaded().glActiveTexture_)
#undef glAttachShader
#define glAttachShader (*::tarnwick::Gl::Loaded().glAttachShader_)
#undef glBeginQuery
// Only one query of a target can be open at a time, so the device closes each before the next draw
// call.
#define glBeginQuery (*::tarnwick::Gl::Loaded().glBeginQuery_)
#undef glBindBuffer
// The index buffer's binding belongs to the current vertex array; the vertex buffer's is the
// context's own.
#define glBindBuffer (*::tarnwick::Gl::Loaded().glBindBuffer_)
#undef glBindFramebuffer
// Bound as `GL_FRAMEBUFFER`, a target serves for drawing and reading alike, so the device's copies
// and reads come from the target last set.
#define glBindFramebuffer (*::tarnwick::Gl::Loaded().glBindFramebuffer_)
#undef glBindRenderbuffer
#define glBindRenderbuffer (*::tarnwick::Gl::Loaded().glBindRenderbuffer_)
#undef glBindSampler
// The first argument is the number of the texture unit itself, not `GL_TEXTURE0` plus that number.
#define glBindSampler (*::tarnwick::Gl::Loaded().glBindSampler_)
#undef glBindTexture
#define glBindTexture (*::tarnwick::Gl::Loaded().glBindTexture_)
#undef glBindVertexArray
// The device binds its vertex array once, at construction, so code that binds another has to put
// it back before the next list.
#define glBindVertexArray (*::tarnwick::Gl::Loaded().glBindVertexArray_)
#undef glBlendFunc
// Sets the factors of colour and alpha together, undoing what `glBlendFuncSeparate` set.
#define glBlendFunc (*::tarnwick::Gl::Loaded().glBlendFunc_)
#undef glBlendFuncSeparate
#define glBlendFuncSeparate (*::tarnwick::Gl::Loaded().glBlendFuncSeparate_)
#undef glBufferData
// Given a null pointer it makes a store with undefined contents, which `Upload` fills straight
// afterwards.
#define glBufferData (*::tarnwick::Gl::Loaded().glBufferData_)
#undef glBufferSubData
// It cannot enlarge a store: writing past the end is an error, hence the byte counts that the
// device keeps.
#define glBufferSubData (*::tarnwick::Gl::Loaded().glBufferSubData_)
#undef glClear
// Heeds the scissor and the colour mask but not the viewport, so the device sets both before
// clearing colour.
#define glClear (*::tarnwick::Gl::Loaded().glClear_)
#undef glClearColor
#define glClearColor (*::tarnwick::Gl::Loaded().glClearColor_)
#undef glClientWaitSync
// The wait is given in nanoseconds, so a quarter of a second is 250,000,000.
#define glClientWaitSync (*::tarnwick::Gl::Loaded().glClientWaitSync_)
#undef glColorMask
// Stays in force for later clears too, not just for draws.
#define glColorMask (*::tarnwick::Gl::Loaded().glColorMask_)
#undef glCompileShader
// Returns nothing: whether it worked has to be asked for through `glGetShaderiv`.
#define glCompileShader (*::tarnwick::Gl::Loaded().glCompileShader_)
#undef glCopyTexSubImage2D
// Writes into the bound texture's existing store, so the texture must already be large enough.
#define glCopyTexSubImage2D (*::tarnwick::Gl::Loaded().glCopyTexSubImage2D_)
#undef glCreateProgram
#define glCreateProgram (*::tarnwick::Gl::Loaded().glCreateProgram_)
#undef glCreateShader
#define glCreateShader (*::tarnwick::Gl::Loaded().glCreateShader_)
#undef glDeleteBuffers
#define glDeleteBuffers (*::tarnwick::Gl::Loaded().glDeleteBuffers_)
#undef glDeleteFramebuffers
#define glDeleteFramebuffers (*::tarnwick::Gl::Loaded().glDeleteFramebuffers_)
#undef glDeleteProgram
#define glDeleteProgram (*::tarnwick::Gl::Loaded().glDeleteProgram_)
#undef glDeleteQueries
#define glDeleteQueries (*::tarnwick::Gl::Loaded().glDeleteQueries_)
#undef glDeleteRenderbuffers
#define glDeleteRenderbuffers (*::tarnwick::Gl::Loaded().glDeleteRenderbuffers_)
#undef glDeleteSamplers
#define glDeleteSamplers (*::tarnwick::Gl::Loaded().glDeleteSamplers_)
#undef glDeleteShader
// A shader still attached to a program is only marked, and goes once it is detached.
#define glDeleteShader (*::tarnwick::Gl::Loaded().glDeleteShader_)
#undef glDeleteSync
// A fence has no number to reuse but a handle, so the device sets its own to null after deleting a
// finished one.
#define glDeleteSync (*::tarnwick::Gl::Loaded().glDeleteSync_)
#undef glDeleteTextures
// A deleted texture's number may be handed out again, so nothing may go on being remembered under
// it.
#define glDeleteTextures (*::tarnwick::Gl::Loaded().glDeleteTextures_)
#undef glDeleteVertexArrays
#define glDeleteVertexArrays (*::tarnwick::Gl::Loaded().glDeleteVertexArrays_)
#undef glDisable
// `SetEnabled` chooses between this and `glEnable` by name, which needs both to have the same
// type.
#define glDisable (*::tarnwick::Gl::Loaded().glDisable_)
#undef glDrawElements
// With an index buffer bound, the last argument is an offset in bytes, not in indices.
#define glDrawElements (*::tarnwick::Gl::Loaded().glDrawElements_)
#undef glEnable
#define glEnable (*::tarnwick::Gl::Loaded().glEnable_)
#undef glEnableVertexAttribArray
// An attribute left disabled gives every vertex the same constant value.
#define glEnableVertexAttribArray (*::tarnwick::Gl::Loaded().glEnableVertexAttribArray_)
#undef glEndQuery
// The count can be asked for only after the query has ended.
#define glEndQuery (*::tarnwick::Gl::Loaded().glEndQuery_)
#undef glFenceSync
// The fence is itself a command in the queue, so a wait may never end unless something flushes it.
#define glFenceSync (*::tarnwick::Gl::Loaded().glFenceSync_)
#undef glFinish
// Blocks until all commands are done, whereas `glFlush` only sends them on their way.
#define glFinish (*::tarnwick::Gl::Loaded().glFinish_)
#undef glFlush
#define glFlush (*::tarnwick::Gl::Loaded().glFlush_)
#undef glFramebufferRenderbuffer
#define glFramebufferRenderbuffer (*::tarnwick::Gl::Loaded().glFramebufferRenderbuffer_)
#undef glFramebufferTexture2D
#define glFramebufferTexture2D (*::tarnwick::Gl::Loaded().glFramebufferTexture2D_)
#undef glGenBuffers
#define glGenBuffers (*::tarnwick::Gl::Loaded().glGenBuffers_)
#undef glGenFramebuffers
#define glGenFramebuffers (*::tarnwick::Gl::Loaded().glGenFramebuffers_)
#undef glGenQueries
#define glGenQueries (*::tarnwick::Gl::Loaded().glGenQueries_)
#undef glGenRenderbuffers
#define glGenRenderbuffers (*::tarnwick::Gl::Loaded().glGenRenderbuffers_)
#undef glGenSamplers
// A new sampler starts with a filter that uses mipmaps, so the device sets its own at once.
#define glGenSamplers (*::tarnwick::Gl::Loaded().glGenSamplers_)
#undef glGenTextures
#define glGenTextures (*::tarnwick::Gl::Loaded().glGenTextures_)
#undef glGenVertexArrays
#define glGenVertexArrays (*::tarnwick::Gl::Loaded().glGenVertexArrays_)
#undef glGetActiveUniform
#define glGetActiveUniform (*::tarnwick::Gl::Loaded().glGetActiveUniform_)
#undef glGetProgramInfoLog
#define glGetProgramInfoLog (*::tarnwick::Gl::Loaded().glGetProgramInfoLog_)
#undef glGetProgramiv
#define glGetProgramiv (*::tarnwick::Gl::Loaded().glGetProgramiv_)
#undef glGetQueryObjectui64v
// Asking for `GL_QUERY_RESULT` stalls the caller until the count is known.
#define glGetQueryObjectui64v (*::tarnwick::Gl::Loaded().glGetQueryObjectui64v_)
#undef glGetShaderInfoLog
#define glGetShaderInfoLog (*::tarnwick::Gl::Loaded().glGetShaderInfoLog_)
#undef glGetShaderiv
#define glGetShaderiv (*::tarnwick::Gl::Loaded().glGetShaderiv_)
#undef glGetString
// The string belongs to OpenGL and must not be freed.
#define glGetString (*::tarnwick::Gl::Loaded().glGetString_)
#undef glGetTexImage
#define glGetTexImage (*::tarnwick::Gl::Loaded().glGetTexImage_)
#undef glGetUniformLocation
// Yields -1 for a uniform that the linked program does not use, and setting location -1 is
// silently ignored.
#define glGetUniformLocation (*::tarnwick::Gl::Loaded().glGetUniformLocation_)
#undef glLinkProgram
// Linking again sets uniforms back to their initial values, and their locations may change.
#define glLinkProgram (*::tarnwick::Gl::Loaded().glLinkProgram_)
#undef glReadPixels
// Rows are padded to four bytes by default; the device reads four bytes a pixel, so its rows have
// no gaps.
#define glReadPixels (*::tarnwick::Gl::Loaded().glReadPixels_)
#undef glRenderbufferStorage
#define glRenderbufferStorage (*::tarnwick::Gl::Loaded().glRenderbufferStorage_)
#undef glSamplerParameteri
#define glSamplerParameteri (*::tarnwick::Gl::Loaded().glSamplerParameteri_)
#undef glScissor
// Counted from the target's lower left corner, not the viewport's, so the device adds the
// viewport's origin.
#define glScissor (*::tarnwick::Gl::Loaded().glScissor_)
#undef glShaderSource
// The source is copied, so the caller's strings may go as soon as this returns.
#define glShaderSource (*::tarnwick::Gl::Loaded().glShaderSource_)
#undef glStencilFunc
// The device's mask of `~0u` compares every bit of the stencil.
#define glStencilFunc (*::tarnwick::Gl::Loaded().glStencilFunc_)
#undef glStencilOp
// `GL_INCR` and `GL_DECR` stop at the ends of the range rather than wrapping round.
#define glStencilOp (*::tarnwick::Gl::Loaded().glStencilOp_)
#undef glTexImage2D
#define glTexImage2D (*::tarnwick::Gl::Loaded().glTexImage2D_)
#undef glTexParameterf
#define glTexParameterf (*::tarnwick::Gl::Loaded().glTexParameterf_)
#undef glTexParameteri
#define glTexParameteri (*::tarnwick::Gl::Loaded().glTexParameteri_)
#undef glTexSubImage2D
// Changes part of a store made earlier and leaves the rest of the picture alone.
#define glTexSubImage2D (*::tarnwick::Gl::Loaded().glTexSubImage2D_)
#undef glUniform1f
// Like the other `glUniform` functions, it sets a value in the program in use and takes no program
// itself.
#define glUniform1f (*::tarnwick::Gl::Loaded().glUniform1f_)
#undef glUniform1i
// A sampler uniform is set with this one, its value being the number of a texture unit.
#define glUniform1i (*::tarnwick::Gl::Loaded().glUniform1i_)
#undef glUniform2fv
#define glUniform2fv (*::tarnwick::Gl::Loaded().glUniform2fv_)
#undef glUniform3fv
#define glUniform3fv (*::tarnwick::Gl::Loaded().glUniform3fv_)
#undef glUniform4f
#define glUniform4f (*::tarnwick::Gl::Loaded().glUniform4f_)
#undef glUniform4fv
#define glUniform4fv (*::tarnwick::Gl::Loaded().glUniform4fv_)
#undef glUniformMatrix4fv
// Expects columns one after another unless told to transpose, which is how glm lays out its
// matrices.
#define glUniformMatrix4fv (*::tarnwick::Gl::Loaded().glUniformMatrix4fv_)
#undef glUseProgram
// The device skips this when it believes the program is already current, so a switch made
// elsewhere would go unnoticed.
#define glUseProgram (*::tarnwick::Gl::Loaded().glUseProgram_)
#undef glVertexAttribPointer
// Takes the buffer from the `GL_ARRAY_BUFFER` binding of that moment; binding another later does
// not change the attribute.
#define glVertexAttribPointer (*::tarnwick::Gl::Loaded().glVertexAttribPointer_)
#undef glViewport
// Scales what is drawn but does not cut off clears, which need the scissor.
#define glViewport (*::tarnwick::Gl::Loaded().glViewport_)
#undef glWaitSync
// Makes OpenGL's own queue wait, not the calling thread, unlike `glClientWaitSync`.
#define glWaitSync (*::tarnwick::Gl::Loaded().glWaitSync_)
