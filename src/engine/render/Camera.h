#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace corvenly {

struct ViewRay {
    Vec3 origin{};
    Vec3 direction{};  ///< of unit length
};

/// Films along its object's +z while it is running; the object's scale plays no part.
///
/// Screen cameras draw in order of `depth`, and one that a later camera or an opaque backdrop covers is skipped. A
/// camera with a `targetTexture` draws only in frames that show that texture, and only if what it sees has changed.
class Camera : public Component {
public:
    enum class Clear {
        Sky,        ///< the `Atmosphere`'s gradient
        Color,      ///< `background`, which may be transparent in a texture
        DepthOnly,  ///< draws over the cameras before it
    };

    float fieldOfView = 60;  ///< vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  ///< half the height seen, world units
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;  ///< of equal depths, the one enabled last is on top
    LayerMask cullingMask = kAllLayers;
    Clear clear = Clear::Sky;
    Color background = kClear;
    /// A texture is a studio picture: lit from over the camera's shoulder, without fog or ground shadows.
    std::shared_ptr<RenderTexture> targetTexture;

    /// The running screen camera tagged "MainCamera", else the topmost running screen camera, else null.
    static Camera* Main();

    /// Gives the camera a new texture with a transparent background.
    const std::shared_ptr<RenderTexture>& FilmIntoTexture(int width, int height);

    /// Of the texture, or of the screen.
    Vec2 pixelSize() const;
    Mat4 view() const;
    Mat4 projection() const;

    // Viewport points run 0..1 and screen points 0..`pixelSize()`, from the bottom left. Their z is the distance in
    // front of the camera, negative behind it.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const { return screen / Vec3(pixelSize(), 1); }
    Vec3 ViewportToScreenPoint(Vec3 viewport) const { return viewport * Vec3(pixelSize(), 1); }
    Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    /// Starts on the near plane.
    ViewRay ScreenPointToRay(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 HalfExtentAt(float distance) const;
};

}  // namespace corvenly
