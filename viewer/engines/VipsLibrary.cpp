// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/VipsLibrary.h"

#include <dlfcn.h>

namespace {

// The library of the interface our header describes, by its ABI version.
std::string LibraryName()
{
    return "libvips.so." + std::to_string(VIPS_LIBRARY_CURRENT - VIPS_LIBRARY_AGE);
}

VipsLibrary library;

} // namespace

const VipsLibrary* VipsLibrary::Load(std::string& error)
{
    static const std::string failure = []() -> std::string {
        // Never closed: libvips keeps threads and types for the process.
        void* handle = ::dlopen(LibraryName().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return "the imaging library libvips cannot be loaded (" + std::string(::dlerror()) + ")";
        bool complete = true;
#define SKINVIEW_VIPS_RESOLVE(name)                                                                                    \
    library.name = reinterpret_cast<decltype(library.name)>(::dlsym(handle, "vips_" #name));                           \
    complete = complete && library.name;
        SKINVIEW_VIPS_FUNCTIONS(SKINVIEW_VIPS_RESOLVE)
#undef SKINVIEW_VIPS_RESOLVE
        if (!complete)
            return "the imaging library libvips lacks functions the viewer calls";
        if (library.init("skinview") != 0)
            return "the imaging library libvips did not start: " + library.TakeError();
        // Its cache of operations would keep pages decoded beyond the one
        // page each source keeps itself.
        library.cache_set_max(0);
        // libvips warns on the terminal about what it passes over in a file
        // (an unknown colour box, say); the viewer shows what it can.
        g_log_set_handler(
            "VIPS", G_LOG_LEVEL_WARNING, [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        return {};
    }();
    error = failure;
    return failure.empty() ? &library : nullptr;
}

const VipsLibrary& VipsLibrary::Loaded()
{
    return library;
}

std::string VipsLibrary::TakeError() const
{
    const std::string message = error_buffer();
    error_clear();
    return message.substr(0, message.find('\n'));
}
