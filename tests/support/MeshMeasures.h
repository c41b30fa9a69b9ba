#pragma once

#include "engine/render/Polygon.h"

namespace corvenly {

/// Positive for a closed surface that faces outwards. Only for a closed surface is it the same from every `apex`.
inline float VolumeOf(const std::vector<Polygon>& faces, Vec3 apex = {}) {
    float volume = 0;
    for (const Polygon& face : faces)
        for (size_t i = 2; i < face.size(); ++i)
            volume += glm::dot(face[0].position - apex, AreaNormal({face[0], face[i - 1], face[i]})) / 6;
    return volume;
}

inline std::vector<Polygon> FacesOf(const MeshPtr& mesh) {
    std::vector<Polygon> faces;
    AppendPolygons(*mesh, faces);
    return faces;
}

}  // namespace corvenly
