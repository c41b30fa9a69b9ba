#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Math.h"

namespace corvenly {

class Atmosphere;
class Camera;
class DrawList2D;
class MeshRenderer;
class Surround;
class Texture;

/// An unordered set of components, each of which remembers its place in `rosterIndex_`.
template <class T>
class Roster {
public:
    void Add(T& member) {
        member.rosterIndex_ = int(members_.size());
        members_.push_back(&member);
    }
    void Remove(T& member) {
        T* last = members_.back();
        last->rosterIndex_ = member.rosterIndex_;
        members_[size_t(member.rosterIndex_)] = last;
        members_.pop_back();
    }
    const std::vector<T*>& members() const { return members_; }

private:
    std::vector<T*> members_;
};

/// The service that lists what there is to draw. It needs no graphics context.
struct Stage {
    struct Line {
        Vec3 from, to;
        Color color;
    };

    Roster<MeshRenderer> meshes;
    std::vector<Camera*> cameras;          ///< in the order they were enabled
    std::vector<Atmosphere*> atmospheres;  ///< likewise
    std::vector<Surround*> surrounds;      ///< likewise
    std::vector<std::function<void(DrawList2D&)>> painters;
    /// Set by the renderer while the painters run: takes what has been written to a streamed texture into its copy at
    /// once, and frees it, so that a large picture written a band at a time is never held whole.
    std::function<void(const Texture&)> takeWritten;
    float density = 0.5f;
    bool debugLinesShown = false;

    /// The cameras without a texture, bottom first.
    std::vector<Camera*> ScreenCameras() const;
    /// The lines of the current frame.
    std::vector<Line>& lines();

private:
    std::vector<Line> lines_;
    int64_t linesFrame_ = 0;
};

}  // namespace corvenly
