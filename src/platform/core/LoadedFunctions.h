#pragma once

// A table of a shared library's functions, loaded when first asked for. A header lists the functions as an X-macro,
// `LIST(X)` giving `X(name)` for each, declares the table with `TARNWICK_DECLARE_LOADED(LIST)` in its namespace and
// sends each call to it (`#define name(...) ::ns::Loaded().name(__VA_ARGS__)`); its source file defines `Loaded` with
// `TARNWICK_DEFINE_LOADED(LIST, "libname.so.1")`.

/// A member of a table of functions: a pointer of the function's own type, under its name.
#define TARNWICK_FUNCTION_POINTER(name) decltype(&::name) name;

/// Declares `Functions`, the table of LIST's functions by their names, and `Loaded()`, which loads the library the
/// first time it is called, from any thread, and throws `std::runtime_error` when the library or one of the functions
/// cannot be found.
#define TARNWICK_DECLARE_LOADED(LIST)                                                                                  \
    struct Functions {                                                                                                 \
        LIST(TARNWICK_FUNCTION_POINTER)                                                                                \
    };                                                                                                                 \
    const Functions& Loaded();

/// Fills a table's member from the library, as `TARNWICK_DEFINE_LOADED` does for each name of its list.
#define TARNWICK_FIND_FUNCTION(name) functions.name = reinterpret_cast<decltype(functions.name)>(library.Find(#name));

/// Defines the `Loaded()` that `TARNWICK_DECLARE_LOADED` declares. Needs "platform/core/SharedLibrary.h".
#define TARNWICK_DEFINE_LOADED(LIST, FILE_NAME)                                                                        \
    const Functions& Loaded()                                                                                          \
    {                                                                                                                  \
        static const Functions loaded = [] {                                                                           \
            const ::tarnwick::SharedLibrary library(FILE_NAME);                                                        \
            Functions functions{};                                                                                     \
            LIST(TARNWICK_FIND_FUNCTION)                                                                               \
            return functions;                                                                                          \
        }();                                                                                                           \
        return loaded;                                                                                                 \
    }
