#include "engine/platform/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/platform/AppPresence.h"
#include "engine/platform/Browser.h"
#include "engine/platform/IdleCode.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/PartialPresent.h"
#include "engine/platform/WindowInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Service.h"
#include "engine/scene/Time.h"
#include "engine/ui/SvgPicture.h"

namespace corvenly {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLargestStartHeight = 1280;
constexpr int kSmallestHeight = 320;
constexpr auto kMinimisedPoll = std::chrono::milliseconds(50);

volatile std::sig_atomic_t quitSignalled = 0;

/// While it lives, SIGINT, SIGTERM and SIGHUP set `quitSignalled`, so that the game saves and ends as if its window
/// were closed; a hang-up comes when the terminal it was started from goes. SDL's own handlers skip a signal inherited
/// as ignored.
class QuitSignals {
public:
    QuitSignals() { quitSignalled = 0; }
    ~QuitSignals() {
        std::signal(SIGINT, oldInterrupt_);
        std::signal(SIGTERM, oldTerminate_);
        std::signal(SIGHUP, oldHangUp_);
    }

private:
    using Handler = void (*)(int);
    static void Note(int) { quitSignalled = 1; }
    Handler oldInterrupt_ = std::signal(SIGINT, Note);
    Handler oldTerminate_ = std::signal(SIGTERM, Note);
    Handler oldHangUp_ = std::signal(SIGHUP, Note);
};

class Video {
public:
    Video() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_IME_INTERNAL_EDITING, "1");  // the input method shows what is being composed
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (const std::optional<std::string> fault = Start()) throw std::runtime_error(*fault);
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

private:
    /// Names the drivers to try, since SDL would otherwise fall back to one that shows nothing, and probing for a
    /// Wayland session that is not there prints a line of its own. Gives why no window can be shown, or nothing.
    static std::optional<std::string> Start() {
        const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        const std::string error = started ? "" : SDL_GetError();
        const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
        if (started && driver != "offscreen" && driver != "dummy" && driver != "evdev") return std::nullopt;
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The variable overrides the drivers named above, and is what failed when there is a display to show on.
        const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
        const char* x11 = SDL_getenv("DISPLAY");
        if (chosen && *chosen && (wayland || (x11 && *x11)))
            return fmt::format("SDL_VIDEODRIVER is {:?}, a video driver that {}: unset it, and the game chooses",
                               chosen, started ? "shows no window" : fmt::format("cannot start ({})", error));
        return "no display found: start the game from a desktop session";
    }
};

template <class T>
T* Checked(T* made, std::string_view what) {
    if (!made) throw std::runtime_error(fmt::format("cannot open {}: {}", what, SDL_GetError()));
    return made;
}

int WidthFor(int height) {
    return height * kScreenWidth / kScreenHeight;
}

/// Blocks from this size up are mapped each on its own and go back to the system when freed. Left to itself, the
/// allocator raises this bound each time a large block is freed, and the holes that the display driver's passing
/// buffers leave keep the heap high for good; the driver's blocks for a frame's work, a little smaller, stay in the
/// heap, where they are reused.
constexpr int kOwnMappingFrom = 80 * 1024;

/// Freeing leaves holes in the heap below its top, which the allocator keeps: a screen's loading and a battle's
/// passing blocks left the gallery's heap with 9 MB of them at 1080x1920. Every so many frames their pages go back to
/// the system, which takes 0.3 to 0.6 ms in a battle at that size: every two seconds, the gallery's heap grew by
/// 2.5 MB between one and the next. The display driver's idle code goes back at the same times.
constexpr int kFramesBetweenTrims = 30;

/// Swaps at a window's size before its parts are shown without one.
constexpr int kSwapsBeforeParts = 2;

/// The software rasteriser's threads for a window of up to that many pixels. Each thread it keeps costs processor
/// time of its own, so it is given as few as hold the target rate: in a 720x1280 window, one thread held a battle at
/// 60 frames a second on 0.8 of a core, and the rasteriser's own choice, one for each core, on 1.3. Up to 1080x1920 it
/// is given none, and draws each frame in the game's own thread as the frame is handed over. Every mode holds 60
/// frames a second there as on one thread of its own, on as little processor time or less, and the memory of a
/// picture that goes is freed by the time the next is made: a thread of its own kept it while a frame handed to it
/// still held the picture, for seconds at times.
struct RasteriserThreads {
    int mostPixels;
    const char* threads;
};
constexpr RasteriserThreads kRasteriserThreads[] = {{1080 * 1920, "0"}};
constexpr const char* kMostRasteriserThreads = "4";

/// The software rasteriser reads its number of threads when the window's context is made, so it is chosen before, for
/// the largest window the desktop holds, which a player who enlarges it reaches; one that the player has set stands.
void ChooseRasteriserThreads(glm::ivec2 size) {
    constexpr const char* kVariable = "LP_NUM_THREADS";
    if (std::getenv(kVariable)) return;
    const auto fits = std::ranges::find_if(
        kRasteriserThreads, [&](const RasteriserThreads& choice) { return size.x * size.y <= choice.mostPixels; });
    setenv(kVariable, fits == std::end(kRasteriserThreads) ? kMostRasteriserThreads : fits->threads, 0);
}

SDL_Window* OpenWindow(const std::string& title) {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::clamp(desktop.h * 9 / 10 / 16 * 16, kSmallestHeight, kLargestStartHeight);
    ChooseRasteriserThreads({std::min(WidthFor(desktop.h), desktop.w), desktop.h});
    SDL_Window* window =
        Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height),
                                 height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                "a window");
    SDL_SetWindowMinimumSize(window, WidthFor(kSmallestHeight), kSmallestHeight);
    return window;
}

void ShowIcon(SDL_Window* window, const SvgPicture& picture) {
    constexpr int kSide = 128;
    std::vector<uint32_t> texels = picture.Texels(kSide);
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

/// Holds frames to the target rate by the clock, whatever the display's own rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due, if `paced`, and gives the seconds since the last one.
    float Wait(bool paced) {
        const auto period = std::chrono::nanoseconds(1'000'000'000 / std::max(1, Time::targetFrameRate()));
        // A late frame is made up for, but a stall is not.
        due_ = std::max(due_ + period, Clock::now() - period / 2);
        if (paced) std::this_thread::sleep_until(due_);
        const Clock::time_point previous = std::exchange(last_, Clock::now());
        return std::chrono::duration<float>(last_ - previous).count();
    }

private:
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

void LaunchBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Report(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace

class Window::Native {
public:
    explicit Native(const std::string& title)
        : window_(OpenWindow(title), SDL_DestroyWindow),
          context_(Checked(SDL_GL_CreateContext(window_.get()), "OpenGL ES 3"), SDL_GL_DeleteContext) {
        // What the code generator ran as it was loaded, before it compiles anything.
        idleCode_.Release();
    }

    void SetIcon(const std::string& sprite) { ShowIcon(window_.get(), SvgPicture::Need(sprite)); }
    void SetPaced(bool paced) { paced_ = paced; }
    void SetDrawingPath(DrawingPath path) { renderer_.SetPath(path); }

    void Run(Engine& engine) {
        Service<Browser>().launch = LaunchBrowser;
        ChooseSwapInterval();
        FramePacer pacer;
        while (!closed_ && !quitSignalled) {
            const float seconds = pacer.Wait(paced_);
            FollowTyping();
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            if (presence_.paused()) {
                std::this_thread::sleep_for(kMinimisedPoll);
                pacer = {};
            } else {
                engine.Frame(seconds, [this] { Draw(); });
                if (++framesSinceTrim_ == kFramesBetweenTrims) {
                    framesSinceTrim_ = 0;
                    malloc_trim(0);
                    idleCode_.Release();
                }
            }
        }
        engine.NotifyQuit();
    }

private:
    Letterbox letterbox() const {
        glm::ivec2 pixels;
        SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
        return Letterbox(pixels);
    }

    /// The window's size in the units of mouse events.
    Vec2 windowPoints() const {
        glm::ivec2 points;
        SDL_GetWindowSize(window_.get(), &points.x, &points.y);
        return glm::max(points, 1);
    }

    /// Waits for the display's refresh unless that would hold the game below its rate.
    void ChooseSwapInterval() {
        if (!paced_) {
            SDL_GL_SetSwapInterval(0);
            return;
        }
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
        SDL_GL_SetSwapInterval(mode.refresh_rate >= Time::targetFrameRate() - 1 ? 1 : 0);
    }

    /// Input methods and on-screen keyboards are awake only while a field takes the typing, and open below it.
    void FollowTyping() {
        const std::optional<Vec2> place = Input::typingPlace();
        if (place.has_value() == bool(SDL_IsTextInputActive())) return;
        if (!place) return SDL_StopTextInput();
        const glm::ivec2 corner = letterbox().ToWindowFraction(*place) * windowPoints();
        const SDL_Rect area{corner.x, corner.y, 1, 1};
        SDL_StartTextInput();
        SDL_SetTextInputRect(&area);
    }

    void Draw() {
        const Letterbox box = letterbox();
        renderer_.DrawOnWindow(box.origin, box.size, [this](const std::vector<PixelRect>* parts) {
            // Parts are shown only once the window has been swapped at its size: the driver's picture of the window
            // is made anew by a swap, and copying parts into one of another size fails.
            glm::ivec2 pixels;
            SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
            if (std::exchange(presentedSize_, pixels) != pixels) swapsAtSize_ = 0;
            const bool inParts = parts && partial_.offered() && swapsAtSize_ >= kSwapsBeforeParts;
            if (inParts) {
                std::vector<PixelRect> shown{{0, 0, pixels.x, pixels.y}};
                if (!std::exchange(exposed_, false)) shown = *parts;
                for (PixelRect& part : shown) {
                    const glm::ivec2 low = glm::clamp(glm::ivec2(part.x, part.y), glm::ivec2(0), pixels);
                    const glm::ivec2 high =
                        glm::clamp(glm::ivec2(part.x + part.width, part.y + part.height), low, pixels);
                    part = {low.x, low.y, high.x - low.x, high.y - low.y};
                }
                partial_.Show(shown);
            } else {
                SDL_GL_SwapWindow(window_.get());
                ++swapsAtSize_;
            }
            // The benchmark times the launch by this line.
            if (!std::exchange(shown_, true)) Log::Info("The first frame is on the screen");
            return inParts;
        });
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            closed_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            Handle(event.window);
        } else {
            input_.Handle(event, letterbox(), windowPoints());
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                input_.CancelPointer();
                presence_.SetMinimised(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                presence_.SetMinimised(false);
                exposed_ = true;
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                // What the window system lost of the window comes back with the next picture shown whole.
                exposed_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                presence_.SetFocused(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                input_.CancelPointer();
                presence_.SetFocused(false);
                break;
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                ChooseSwapInterval();
                break;
        }
    }

    QuitSignals signals_;
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context_;
    Renderer renderer_;
    WindowInput input_;
    AppPresence presence_;
    bool closed_ = false;
    int framesSinceTrim_ = 0;
    IdleCode idleCode_;
    PartialPresent partial_{window_.get()};
    glm::ivec2 presentedSize_{};
    int swapsAtSize_ = 0;
    bool exposed_ = false;  ///< since the last picture shown whole
    bool shown_ = false;
    bool paced_ = true;
};

Window::Window(const std::string& title) : native_(std::make_unique<Native>(title)) {}

Window::~Window() = default;

void Window::SetIcon(const std::string& sprite) {
    native_->SetIcon(sprite);
}

void Window::SetDrawingPath(DrawingPath path) {
    native_->SetDrawingPath(path);
}

void Window::SetPaced(bool paced) {
    native_->SetPaced(paced);
}

void Window::Run(Engine& engine) {
    native_->Run(engine);
}

}  // namespace corvenly
