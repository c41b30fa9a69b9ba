/*
 * Draws frames of the current engine without a window and writes pictures as PNG. The three
 * capturing functions share one `Offscreen` service and so one renderer, whose state carries over
 * from call to call. Each draws inside the callback given to `Engine::Frame`, and treats pixels
 * still empty afterwards as a failed frame. `WritePng` checks the target, encodes in memory and
 * leaves the writing to `ReplaceFile`.
 */
#include "engine/platform/Screenshot.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/OwnFiles.h"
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
        // When `eglInitialize` fails, `context_` is still EGL_NO_CONTEXT, so this one test covers
        // all three steps. The context is made current with no surface, so it has no default
        // framebuffer to draw into.
        if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
            throw std::runtime_error(fmt::format("cannot open OpenGL ES 3 offscreen (EGL error {:#x})", eglGetError()));
    }
    ~OffscreenContext() {
        // EGL puts off destroying a context that is still current, so it is released first.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }

private:
    static EGLDisplay OpenDisplay() { return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr); }

    EGLDisplay display_;
    EGLContext context_ = EGL_NO_CONTEXT;
};

// The member order matters: the context is made before the renderer and destroyed after it, so
// that the renderer's GL calls have a current context.
struct Offscreen {
    OffscreenContext context;
    Renderer renderer;
};

}  // namespace

Pixel Screenshot::At(Vec2 screen) const {
    // Scales to the picture and flips the rows, which are stored from the top. At 540x960, the
    // point (540, 960) gives x 270, y 480, row 479 and index 479 * 540 + 270 = 258930. The clamp
    // brings a point on the right edge, 1080, from column 540 back to 539.
    const int x = std::clamp(int(screen.x * float(size.x) / kScreenWidth), 0, size.x - 1);
    const int y = std::clamp(int(screen.y * float(size.y) / kScreenHeight), 0, size.y - 1);
    return pixels.at(size_t((size.y - 1 - y) * size.x + x));
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    WritePng(file, pixels, size.x);
}

void WritePng(const std::filesystem::path& file, const std::vector<Pixel>& pixels, int width) {
    namespace fs = std::filesystem;
    // As with the game's own files: no folder is made and no link is written through.
    std::error_code error;
    // A bare file name has an empty parent path, which stands for the working folder.
    const fs::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (!fs::is_directory(folder, error))
        throw std::runtime_error(
            fmt::format("cannot write {}: the folder {} is not there", file.string(), folder.string()));
    // Looks at the name itself without following a link; a missing file passes both tests below.
    const fs::file_status status = fs::symlink_status(file, error);
    if (fs::is_symlink(status))
        throw std::runtime_error(
            fmt::format("cannot write {}: it is a link, which is not written through", file.string()));
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw std::runtime_error(fmt::format("cannot write {}: it is not a plain file", file.string()));

    // The height follows from the pixel count, so `width` must not be zero and the rows must be
    // complete.
    const int height = int(pixels.size()) / width;
    std::vector<uint32_t> words;
    words.reserve(pixels.size());
    // Cairo's RGB24 is a 32-bit word with red in bits 16 to 23, so red 1, green 2, blue 3 becomes
    // 0x010203; alpha is dropped. The surface borrows `words`, which must outlive it.
    for (Pixel pixel : pixels) words.push_back(uint32_t(pixel.r << 16 | pixel.g << 8 | pixel.b));
    cairo_surface_t* image = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()),
                                                                 CAIRO_FORMAT_RGB24, width, height, width * 4);
    std::string png;
    const auto append = [](void* into, const unsigned char* bytes, unsigned int length) {
        static_cast<std::string*>(into)->append(reinterpret_cast<const char*>(bytes), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // A surface that could not be created returns its error here too, so creation needs no test of
    // its own.
    const cairo_status_t encoded = cairo_surface_write_to_png_stream(image, append, &png);
    cairo_surface_destroy(image);
    if (encoded != CAIRO_STATUS_SUCCESS) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    try {
        // Reached only with the whole PNG encoded, so a failure in encoding leaves an existing
        // file untouched.
        ReplaceFile(file, png);
    } catch (const std::system_error& failure) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), failure.code().message()));
    }
}

Screenshot TakeScreenshot(const std::filesystem::path& png, glm::ivec2 size) {
    Renderer& renderer = Service<Offscreen>().renderer;
    Screenshot shot;
    // Braced initialisers run from left to right, so `Draw` is finished before `ReadPixels`; its
    // result fills the `FrameCounts` base.
    Engine::Current().Frame(1.0f / 60, [&] { shot = {renderer.Draw(size), renderer.ReadPixels(), size}; });
    if (shot.pixels.empty()) throw std::runtime_error("the frame could not be drawn");
    if (!png.empty()) shot.SavePng(png);
    return shot;
}

FilmScreenshots TakeScreenshotFilmedBothWays(glm::ivec2 size) {
    Renderer& renderer = Service<Offscreen>().renderer;
    FilmScreenshots shots;
    // Both pictures are drawn within one `Frame`, so the game does not advance between them. The
    // partial filming must come first, since `FilmWholeScene` is asked for only ahead of the
    // second drawing.
    Engine::Current().Frame(1.0f / 60, [&] {
        shots.changed = {renderer.Draw(size), renderer.ReadPixels(), size};
        renderer.FilmWholeScene();
        shots.whole = {renderer.Draw(size), renderer.ReadPixels(), size};
    });
    if (shots.changed.pixels.empty() || shots.whole.pixels.empty())
        throw std::runtime_error("the frame could not be drawn");
    return shots;
}

PathScreenshots TakeScreenshotOnBothPaths() {
    Renderer& renderer = Service<Offscreen>().renderer;
    // Remembered because the shared renderer would otherwise stay on the software path, the last
    // one tried, for later screenshots.
    const DrawingPath own = renderer.path();
    PathScreenshots shots;
    Engine::Current().Frame(1.0f / 60, [&] {
        for (const auto& [path, shot] :
             {std::pair(DrawingPath::card, &shots.card), std::pair(DrawingPath::software, &shots.software)}) {
            // Set before each drawing. The shot's `size` is left to its default, which is the very
            // size drawn here.
            renderer.SetPath(path);
            *shot = {renderer.Draw({Screenshot::kWidth, Screenshot::kHeight}), renderer.ReadPixels()};
        }
    });
    renderer.SetPath(own);
    if (shots.card.pixels.empty() || shots.software.pixels.empty())
        throw std::runtime_error("the frame could not be drawn");
    return shots;
}

}  // namespace corvenly
