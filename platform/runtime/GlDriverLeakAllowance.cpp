/*
 * In address-sanitizer builds, tells the leak checker which GL driver libraries to pass over and
 * pins those already loaded; in other builds keepGlDriverLoaded is empty.
 */
#include "platform/runtime/GlDriverLeakAllowance.hpp"

#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>
#include <link.h>

#include <cstring>

// The sanitizer runtime finds this hook by its name, hence the C linkage.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL_mesa\n"
           "leak:libglapi\n";
}

namespace platform {

void keepGlDriverLoaded() {
    // RTLD_NOLOAD below touches only modules already in memory, and RTLD_NODELETE makes them stay.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) -> int {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "/dri/") || std::strstr(name, "libLLVM") ||
                         std::strstr(name, "libgallium") || std::strstr(name, "libEGL_mesa") ||
                         std::strstr(name, "libglapi"))) {
                // The handle is dropped on purpose: the module stays for the whole run.
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            // Zero continues the walk; another value would end it at this module.
            return 0;
        },
        nullptr);
}

} // namespace platform

#else

namespace platform {

void keepGlDriverLoaded() {}

} // namespace platform

#endif
