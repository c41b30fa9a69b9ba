/*
 * Finds out once, in the constructor, whether the window's GLX context can copy part of its back
 * buffer, and does those copies. Each early return leaves `copy_` null, which `offered` reports,
 * and `Show` calls through that pointer untested.
 */
#include "engine/platform/PartialPresent.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

namespace corvenly {
namespace {

constexpr std::string_view kExtension = "GLX_MESA_copy_sub_buffer";

/// Whether the space-separated list of names holds `name`.
bool Lists(std::string_view names, std::string_view name) {
    // A hit counts only between spaces or the ends of the list: looking for "AB" in "AB_x AB"
    // passes over the hit at 0, which an underscore follows, and accepts the one at 5.
    for (size_t at = names.find(name); at != std::string_view::npos; at = names.find(name, at + 1)) {
        const bool starts = at == 0 || names[at - 1] == ' ';
        const size_t end = at + name.size();
        if (starts && (end == names.size() || names[end] == ' ')) return true;
    }
    return false;
}

}  // namespace

PartialPresent::PartialPresent(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout, so it is set before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // The context is the window system's own only where SDL made it so, and not through EGL.
    using Query = const char* (*)(void* display, int screen);
    const auto query = reinterpret_cast<Query>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto current = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    if (!query || !current || !current()) return;
    auto* display = static_cast<void*>(info.info.x11.display);
    const char* names = query(display, DefaultScreen(info.info.x11.display));
    if (!names || !Lists(names, kExtension)) return;
    copy_ = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    display_ = display;
    drawable_ = info.info.x11.window;
#else
    (void)window;
#endif
}

void PartialPresent::Show(std::span<const PixelRect> parts) const {
    // A part clamped to the window's edge can come out with no width or height, and is skipped.
    for (const PixelRect& part : parts)
        if (part.width > 0 && part.height > 0) copy_(display_, drawable_, part.x, part.y, part.width, part.height);
}

}  // namespace corvenly
