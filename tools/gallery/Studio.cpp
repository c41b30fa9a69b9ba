/*
 * Photographs exhibits one at a time and averages each screenshot down to a cell of one growing
 * sheet. The constructor builds the camera, atmosphere and label, which stay for all exhibits.
 * Photograph instantiates an exhibit, aims the camera, runs the clock to each moment and clears
 * the scene again. Cells fill row by row, so SaveSheet belongs after the last Photograph.
 */
#include "Studio.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/state/GameManager.h"
#include "engine/fracture/Fracturer.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"

namespace corvenly {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kFieldOfView = 30;
/// For an exhibit without meshes.
const Bounds kEffectBounds{Vec3(-1.4f), Vec3(1.4f)};

}  // namespace

Studio::Studio(StudioSettings settings) : settings_(std::move(settings)) {
    // Photograph's clock only runs forward, so a time out of order would be drawn late.
    std::ranges::sort(settings_.times);
    GameObject& studio = GameObject::Create("Studio");
    atmosphere_ = studio.Add<Atmosphere>();
    atmosphere_->fogColor = kClear;
    camera_ = studio.AddChild("Camera").Add<Camera>();
    camera_->fieldOfView = kFieldOfView;
    camera_->clear = Camera::Clear::Color;
    camera_->background = Rgb(0x8FBFDD);

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.Add<Canvas>();
    // Set 60 units above the lower edge of the middle square, since AddCell crops away what lies
    // beyond it.
    GameObject& label = canvas.AddChild("Label", {0, 60 - kScreenWidth / 2, 0});
    label_ = label.Add<Text>("", TextStyle{.size = 64, .outline = 6});
    label_->rectTransform().SetSize({kScreenWidth - 40, 90});
}

void Studio::AimAt(const Bounds& bounds) {
    const Vec3 size = bounds.size();
    // Half the width seen. 0.68 of the largest side leaves a margin: the effect bounds, 2.8 wide,
    // give about 1.9.
    const float reach = settings_.reach > 0 ? settings_.reach : 0.68f * std::max({size.x, size.y, size.z});
    // A cell is the square in the middle of the screen.
    const float distance = reach * kScreenHeight / kScreenWidth / std::tan(kFieldOfView / 2 * kDegToRad);
    const Vec3 focus = bounds.center() - kUp * reach * 0.06f;
    camera_->object().SetPosition(focus + Euler(-settings_.pitch, settings_.yaw, 0) * kForward * distance);
    camera_->object().LookAt(focus);
    camera_->nearClip = distance / 4;
    camera_->farClip = distance * 4;
    atmosphere_->groundHeight = bounds.min.y;
}

void Studio::Photograph(const Template& exhibit) {
    // Easter eggs read the game state, whose start would reach for the services.
    GameManager::Instance().SetEnabled(false);
    GameObject& stand = GameObject::Create("Stand");
    Instantiate(exhibit, &stand).SetActive(true);
    // A weapon rig brings the camera that films it in the player's hands; the sheet has a camera of its own.
    for (Camera* own : stand.GetAllInChildren<Camera>()) own->SetEnabled(false);
    std::optional<Bounds> bounds;
    int triangles = 0;
    for (const MeshRenderer* renderer : stand.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        // The first mesh seeds the bounds. Without one they stay unset, which selects
        // kEffectBounds and a label without a count.
        bounds = bounds.value_or(renderer->worldBounds()).Including(renderer->worldBounds());
        triangles += renderer->mesh->triangleCount();
    }
    AimAt(bounds.value_or(kEffectBounds));
    // Bounds and triangles are taken before this, so they describe the whole exhibit and not its
    // fragments.
    if (settings_.shatter) {
        Fracturer::Shared().object().SetPosition(MeshCentroid(stand));
        Fracturer::Shared().Break(stand);
    }

    float clock = 0;
    for (float time : settings_.times) {
        // Each picture counts as one step for which no frame runs here: a first time of 0 runs
        // none, 0.06 runs three.
        for (clock += kFrame; clock < time; clock += kFrame) Engine::Current().Frame(kFrame);
        label_->SetText(bounds ? fmt::format("{}  ({})", exhibit.name(), triangles) : exhibit.name());
        AddCell(TakeScreenshot());
    }
    // Clears every other root and not just the stand, so that nothing left outside it shows in the
    // next picture.
    for (GameObject* root : SceneRoots())
        if (!camera_->object().IsUnder(*root) && !label_->object().IsUnder(*root)) Destroy(*root);
    Engine::Current().Frame(kFrame);
}

int Studio::cellSize() const {
    return Screenshot::kWidth / settings_.shrink;
}

void Studio::AddCell(const Screenshot& shot) {
    const int cell = cellSize(), shrink = settings_.shrink, width = cell * settings_.columns;
    const int left = cells_ % settings_.columns * cell, top = cells_ / settings_.columns * cell;
    ++cells_;
    // Grows only when a row begins; the width never changes, so earlier pixels keep their places.
    sheet_.resize(size_t((top + cell) * width), {255, 255, 255, 255});
    constexpr int kFirstRow = (Screenshot::kHeight - Screenshot::kWidth) / 2;
    // The first row and column stay white, as a border.
    for (int y = 1; y < cell; ++y)
        for (int x = 1; x < cell; ++x) {
            // Summed in ints, since four bytes of 255 make 1020. With a shrink of 2, i = 3 reads
            // row 1, column 1 of the block.
            glm::ivec3 sum(0);
            for (int i = 0; i < shrink * shrink; ++i) {
                const Pixel p =
                    shot.pixels[(kFirstRow + y * shrink + i / shrink) * Screenshot::kWidth + x * shrink + i % shrink];
                sum += glm::ivec3(p.r, p.g, p.b);
            }
            sum /= shrink * shrink;
            sheet_[(top + y) * width + left + x] = {uint8_t(sum.r), uint8_t(sum.g), uint8_t(sum.b), 255};
        }
}

void Studio::SaveSheet(const std::filesystem::path& png) const {
    WritePng(png, sheet_, cellSize() * settings_.columns);
}

}  // namespace corvenly
