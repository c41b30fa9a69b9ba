#include "engine/platform/Screenshot.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Service.h"

namespace corvenly {
namespace {

/// A current GL ES 3 context that needs no display. The driver itself stays loaded for the next run.
class OffscreenContext {
public:
    OffscreenContext() : display_(OpenDisplay()) {
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display_, nullptr, nullptr))
            context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
            throw std::runtime_error(fmt::format("cannot open OpenGL ES 3 offscreen (EGL error {:#x})", eglGetError()));
    }
    ~OffscreenContext() {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }

private:
    static EGLDisplay OpenDisplay() { return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr); }

    EGLDisplay display_;
    EGLContext context_ = EGL_NO_CONTEXT;
};

struct Offscreen {
    OffscreenContext context;
    Renderer renderer;
};

}  // namespace

Pixel Screenshot::At(Vec2 screen) const {
    const int x = std::clamp(int(screen.x * float(size.x) / kScreenWidth), 0, size.x - 1);
    const int y = std::clamp(int(screen.y * float(size.y) / kScreenHeight), 0, size.y - 1);
    return pixels.at(size_t((size.y - 1 - y) * size.x + x));
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    WritePng(file, pixels, size.x);
}

void WritePng(const std::filesystem::path& file, const std::vector<Pixel>& pixels, int width) {
    const int height = int(pixels.size()) / width;
    std::vector<uint32_t> words;
    words.reserve(pixels.size());
    for (Pixel pixel : pixels) words.push_back(uint32_t(pixel.r << 16 | pixel.g << 8 | pixel.b));

    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
    cairo_surface_t* image = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()),
                                                                 CAIRO_FORMAT_RGB24, width, height, width * 4);
    const cairo_status_t status = cairo_surface_write_to_png(image, file.c_str());
    cairo_surface_destroy(image);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

Screenshot TakeScreenshot(const std::filesystem::path& png, glm::ivec2 size) {
    Renderer& renderer = Service<Offscreen>().renderer;
    Screenshot shot;
    Engine::Current().Frame(1.0f / 60, [&] { shot = {renderer.Draw(size), renderer.ReadPixels(), size}; });
    if (shot.pixels.empty()) throw std::runtime_error("the frame could not be drawn");
    if (!png.empty()) shot.SavePng(png);
    return shot;
}

}  // namespace corvenly
