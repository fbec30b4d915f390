/*
 * Loads a shared library at run time and looks up its functions, turning the loader's failures
 * into exceptions.
 */
#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace tarnwick {

namespace {

std::string LastError()
{
    const char* error = dlerror();
    return error != nullptr ? error : "unknown error";
}

} // namespace

SharedLibrary::SharedLibrary(std::string fileName)
    : m_fileName(std::move(fileName))
    , m_handle(dlopen(m_fileName.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (m_handle == nullptr) {
        throw std::runtime_error("Cannot load " + m_fileName + ": " + LastError());
    }
}

void* SharedLibrary::Find(const char* name) const
{
    // Clears any older error, so that the message below belongs to this lookup.
    dlerror();
    void* address = dlsym(m_handle, name);
    if (address == nullptr) {
        throw std::runtime_error("Cannot find " + std::string(name) + " in " + m_fileName + ": " + LastError());
    }
    return address;
}

} // namespace tarnwick
