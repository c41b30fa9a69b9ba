#pragma once

#include <memory>
#include <string>

namespace corvenly {

class Engine;
enum class DrawingPath;

/// The real window. Open it before the engine, so that a machine without a display fails before any save is touched:
///
///     Window window("Corvenly");
///     Engine engine(settings);
///     window.Run(engine);
class Window {
public:
    /// Throws `std::runtime_error` with one line for the player when there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title);
    ~Window();

    /// Takes the name of a square sprite.
    void SetIcon(const std::string& sprite);
    /// Off, frames follow one another as fast as they can be drawn: no wait for the display, no sleep. For measuring.
    void SetPaced(bool paced);
    /// From the next frame on, in place of the one that the driver and CORVENLY_DRAWING chose.
    void SetDrawingPath(DrawingPath path);

    /// Feeds input and runs drawn frames at the target rate until the window is closed or SIGINT or SIGTERM arrives;
    /// then gives the quit notice. No frames run and nothing sounds while the window is minimised.
    void Run(Engine& engine);

private:
    class Native;
    std::unique_ptr<Native> native_;
};

}  // namespace corvenly
