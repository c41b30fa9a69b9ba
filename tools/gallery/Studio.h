#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Text.h"

namespace corvenly {

struct Screenshot;

/// See the options in main.cpp.
struct StudioSettings {
    int columns = 6;
    int shrink = 2;
    float yaw = 15;
    float pitch = 12;
    float reach = 0;
    std::vector<float> times{0};
    bool shatter = false;
};

/// Photographs one exhibit after another in the game's daylight, and collects the pictures on a sheet.
class Studio {
public:
    explicit Studio(StudioSettings settings);

    void Photograph(const Template& exhibit);
    void SaveSheet(const std::filesystem::path& png) const;

private:
    void AimAt(const Bounds& bounds);
    void AddCell(const Screenshot& shot);
    int cellSize() const;

    StudioSettings settings_;
    Ref<Camera> camera_;
    Ref<Atmosphere> atmosphere_;
    Ref<Text> label_;
    std::vector<Pixel> sheet_;
    int cells_ = 0;
};

}  // namespace corvenly
