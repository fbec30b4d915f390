#pragma once

#include <string>

namespace tarnwick {

/// A library that only some sittings use, loaded when it is first asked for, so that the others do not pay at their
/// start for loading it and every library that it needs in turn. It stays loaded until the game ends.
class SharedLibrary {
public:
    /// Loads the library of that file name, such as "libz.so.1". Throws `std::runtime_error` when it cannot.
    explicit SharedLibrary(std::string fileName);

    /// The address of the function of that name, to be cast to its type. Throws `std::runtime_error` when the library
    /// lacks it.
    void* Find(const char* name) const;

private:
    std::string m_fileName;
    void* m_handle;
};

} // namespace tarnwick
