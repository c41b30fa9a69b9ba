#pragma once

#include <deque>

#include "engine/render/Atmosphere.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"

namespace corvenly::scenery {

/// The ground under the player.
inline const Vec3 kLookout{0.84f, 0, 18};
/// The ground under the first line of targets, and how far round it is kept clear.
inline const Vec3 kFirstLine{kLookout.x, 0, 7};
inline constexpr float kRingRadius = 4.5f;
/// Degrees to either side that can be seen with the gun turned right round.
inline constexpr float kFieldOfRegard = 52;

/// The point `distance` from the player at `bearing` degrees to the right of straight ahead. A still view spans 15
/// degrees each way, and the range ends 32 ahead.
Vec3 Spot(float bearing, float distance, float height = 0);

/// One mesh in the landscape, and how it moves.
struct Prop {
    MeshPtr mesh;
    Vec3 position{};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    Material material{.shine = 0};
    std::vector<std::vector<Vec3>> solids;  ///< in its own space, for its mesh renderer

    float period = 0;  ///< seconds for one round of the motions below; 0 stands still
    float phase = 0;   ///< in rounds
    Vec3 spinAxis{};   ///< its own
    Vec3 reachA{};     ///< it goes round the ellipse with these two half axes
    Vec3 reachB{};

    Prop& Yaw(float degrees);
    Prop& Spin(Vec3 axis, float seconds);
    /// With one half axis it goes to and fro.
    Prop& Orbit(float seconds, Vec3 a, Vec3 b = {}, float startPhase = 0);
    /// Keeps its own colours, whatever the light and the haze.
    Prop& Luminous();
};

/// The plan of a landscape: made once, and raised as scene objects at every load.
class Scenery {
public:
    AtmosphereLook look;
    RandomStream random{7};

    /// Turned so that its front, +z, faces the player.
    Prop& Place(const MeshPtr& mesh, Vec3 position, float scale = 1);
    /// `count` copies spread over the bearings at uneven steps, taking the meshes in turn.
    void Scatter(const std::vector<MeshPtr>& meshes, int count, Between bearing, Between distance, Between scale);
    /// `count` copies end to end between two points, each with its x along the line.
    void Row(const MeshPtr& mesh, Vec3 from, Vec3 to, int count);
    /// Lines the back and the sides of the range with a mesh that is 4 long, leaving a gap for the animals.
    void Enclose(const MeshPtr& mesh);
    void Clouds(Color top, Color underside, int count);
    /// A plain out to the horizon, with what `paint` lays on it.
    void Ground(Color color, const std::function<void(MeshBuilder&)>& paint);
    /// Small flat things on the ground, thickest at the player's feet; none round the first line or within
    /// `laneHalfWidth` of straight ahead.
    void Litter(const std::vector<MeshPtr>& meshes, int count, float laneHalfWidth = 0);
    void Emit(const ParticleStyle& style, Vec3 position);
    /// Flakes or leaves that fall all over the range.
    void Drift(ParticleLook look, const std::vector<Color>& colors, float size, float perSecond);

    void Raise(GameObject& root) const;

private:
    float Draw(Between range) { return random.Range(range.min, range.max); }

    std::deque<Prop> props_;
    std::vector<std::pair<ParticleStyle, Vec3>> emitters_;
};

/// Paints a shape on the ground; its y runs away from the player. Higher layers lie on lower ones; above 5 they get no
/// shadows.
MeshPart Decal(MeshBuilder& b, const Outline& shape, Color color, int layer = 1);
/// A painted rectangle from one (x, z) corner to the other.
MeshPart Strip(MeshBuilder& b, Vec2 from, Vec2 to, Color color, int layer = 1);
/// Round blots of a colour all over the field.
void Blots(MeshBuilder& b, Color color, int count, Between radius, int seed);

void Meadow(Scenery& s);
void Beach(Scenery& s);
void Desert(Scenery& s);
void Snow(Scenery& s);
void Farm(Scenery& s);
void Dusk(Scenery& s);

}  // namespace corvenly::scenery
