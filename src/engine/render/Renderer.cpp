#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "engine/platform/Log.h"
#include "engine/render/PassTimes.h"
#include "engine/render/Stage.h"
#include "engine/render/Surround.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/SceneChanges.h"
#include "engine/render/gl/ShadowPass.h"
#include "engine/scene/Service.h"

namespace corvenly {

class Renderer::Passes {
public:
    Passes() {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DITHER);
        flat_.SetSoftware(software_);
    }

    FrameCounts DrawPicture(glm::ivec2 size) {
        // A card's samples resolve only into a target of their own format.
        const GLenum format = software_ ? gl::PictureFormat() : GLenum(GL_RGBA8);
        if (!picture_ || picture_->size() != size || std::exchange(pictureFormat_, format) != format)
            picture_.emplace(size, format);
        return Draw(*picture_, {});
    }

    FrameCounts DrawOnWindow(glm::ivec2 origin, glm::ivec2 size, const Renderer::Present& present) {
        windowFilled_ = origin == glm::ivec2(0);
        const auto beforeWindow = [&] {
            // Only software drawing leaves a picture to show, which it still shows after a change of path.
            windowKept_ = false;
            if (std::exchange(pendingPicture_, false)) windowKept_ = present(&pendingParts_) && windowFilled_;
            // Unless the frame says less, all of the window changed.
            pendingParts_ = {{0, 0, origin.x * 2 + size.x, origin.y * 2 + size.y}};
            if (origin == glm::ivec2(0)) return;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        };
        const FrameCounts counts = Draw(gl::WindowTarget(origin, size), beforeWindow);
        if (!software_) {
            present(nullptr);
        } else {
            // Set the rasteriser to work on it while the next frame is thought out.
            glFlush();
            pendingPicture_ = true;
        }
        return counts;
    }

    /// `beforeDestination` runs just before the first thing is drawn into the destination.
    FrameCounts Draw(const gl::Target& destination, const std::function<void()>& beforeDestination) {
        // At the first frame, when the run's log is open.
        if (!std::exchange(announced_, true)) {
            const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
            Log::Info("Frames are drawn {} by {}", software_ ? "in software" : "as on a graphics card",
                      driver ? driver : "an unnamed driver");
        }
        if (std::exchange(screenSize_, destination.size()) != destination.size()) {
            sceneTargets_.clear();
            changes_.Forget();
        }
        counts_ = {};
        Laps().Start();
        Paint(destination.size());
        // Pictures that painting dropped give up their copies before the list's new ones are made.
        flat_.DropDead();
        Laps().Lap("paint");
        FilmShownTextures();
        Laps().Lap("studio");
        composedNow_ = keptOnWindow_ = false;
        FilmScreen(destination, beforeDestination);
        if (!composedNow_) flat_.DrawList(list_, destination, software_);
        if (framesUncomposed_ >= 0) composedValid_ = false;
        // The picture kept for the screen goes once it has not been drawn for a while.
        if (composed_ && ++framesUncomposed_ > kFramesKeepingComposed) composed_.reset();
        if (destination.framebuffer() == 0) windowHoldsKept_ = keptOnWindow_;
        Laps().Lap("list");
        Laps().EndFrame(counts_);

        meshes_.DropDead();
        shadows_.DropDead();
        flat_.DropDead();
        return counts_;
    }

    const gl::Target& picture() const { return picture_.value(); }
    void FilmWholeScene() {
        changes_.Forget();
        composedValid_ = false;
        composeWhole_ = true;
    }
    DrawingPath path() const { return software_ ? DrawingPath::software : DrawingPath::card; }
    void SetPath(DrawingPath path) {
        if (std::exchange(software_, path == DrawingPath::software) == software_) return;
        announced_ = false;
        // Scenes are drawn into targets of the path's kind, and the pictures of other cameras filmed again.
        sceneTargets_.clear();
        changes_.Forget();
        composedValid_ = false;
        flat_.SetSoftware(software_);
        flat_.ForgetFilms();
    }

private:
    void Paint(glm::ivec2 size) {
        Stage& stage = Service<Stage>();
        stage.density = float(size.y) / kScreenHeight;
        list_.Clear();
        list_.SetDensity(stage.density);
        // The copies of pictures dropped in this frame go first, as a large picture may be taking their place.
        stage.takeWritten = [this](const Texture& texture) {
            flat_.DropDead();
            flat_.Keep(texture);
        };
        for (const auto& paint : std::vector(stage.painters)) {
            list_.SetClip({});
            Guarded("painting the screen", [&] { paint(list_); });
        }
        stage.takeWritten = nullptr;
    }

    void FilmShownTextures() {
        for (const Camera* camera : Service<Stage>().cameras) {
            const Texture* texture = camera->targetTexture.get();
            if (!texture || std::ranges::count(list_.batches(), texture, &DrawList2D::Batch::texture) == 0) continue;
            KeptTexture& kept = flat_.Keep(*texture);
            const View view(*camera);
            const size_t fingerprint = view.Fingerprint();
            if (std::exchange(kept.filmed, fingerprint) == fingerprint && view.particles.empty()) continue;
            const gl::SceneTarget& target = SceneTargetOf(kept.target.size(), true);
            Film(view, target, true);
            Resolve(target, kept.target, false);
            kept.MarkWritten();
        }
    }

    void FilmScreen(const gl::Target& destination, const std::function<void()>& beforeDestination) {
        const std::vector<Camera*> cameras = Service<Stage>().ScreenCameras();
        const auto reachDestination = [&] {
            if (beforeDestination) beforeDestination();
        };
        // The list's first quad hides all behind it.
        if (list_.coversScreen()) return reachDestination();
        if (cameras.empty()) {
            reachDestination();
            return destination.Clear(kBlack);
        }
        size_t bottom = cameras.size() - 1;
        while (bottom > 0 && cameras[bottom]->clear == Camera::Clear::DepthOnly) --bottom;

        const gl::SceneTarget& target = SceneTargetOf(SceneSize(destination.size()), false);
        // In software, a scene brought up to a larger destination is smoothed into a picture of its own, which
        // stays from frame to frame: when one camera films the screen, only where something changed is filmed anew.
        const bool kept = software_ && bottom + 1 == cameras.size() && Service<Stage>().surrounds.empty() &&
                          target.size() != destination.size() && smoothed_ && smoothed_->size() == target.size();
        if (kept) {
            const View view(*cameras[bottom]);
            shadows_.DrawMask(view);
            const std::optional<std::vector<PixelRect>> changed =
                changes_.Since(view, target.size(), kSmoothingReach, shadows_.cut(), kMostFilmedBoxes);
            // Each part on its own: the draws that reach it cost less than the pixels between the parts.
            const auto eachPart = [&](const auto& draw) {
                if (!changed) return draw(std::optional<PixelRect>());
                for (const PixelRect& part : *changed) draw(std::optional(part));
            };
            eachPart([&](const std::optional<PixelRect>& part) {
                if (!part || changed->size() == 1) return Film(view, target, true, {0, 1}, part, true);
                // Each part with only the meshes that reach it.
                View partView = view;
                SceneChanges::KeepTo(partView, *part, target.size());
                Film(partView, target, true, {0, 1}, part, true);
            });
            const auto resolve = [&] {
                eachPart([&](const std::optional<PixelRect>& part) { Resolve(target, *smoothed_, false, part); });
            };
            std::vector<PixelRect> changedBoxes = ChangedBoxes(destination.size(), changed, target.size());
            if (destination.framebuffer() == 0 && windowFilled_) {
                resolve();
                Laps().Lap("smooth");
                return ComposeOnWindow(destination, reachDestination, std::move(changedBoxes));
            }
            if (const std::optional<std::vector<PixelRect>> boxes =
                    ComposedBoxes(destination.size(), std::move(changedBoxes))) {
                resolve();
                Laps().Lap("smooth");
                return Compose(destination, reachDestination, *boxes);
            }
            reachDestination();
            Laps().Lap("present");
            resolve();
            Laps().Lap("smooth");
            return BringUp(destination);
        }
        changes_.Forget();
        for (size_t i = bottom; i < cameras.size(); ++i) {
            View view(*cameras[i]);
            if (const Surround* surround = DeepSurround()) {
                // Shadows that fall only under the dark are left out, as its edges are left unsmoothed.
                view.clearHigh = surround->from * Vec2(1, float(destination.size().x) / float(destination.size().y));
                view.clearLow = -view.clearHigh;
            }
            // Each camera over the bottom one keeps to a nearer share of the depth range, in place of clearing it.
            const float share = 1.0f / kDepthShares, over = float(cameras.size() - 1 - i);
            Film(view, target, i == bottom, {over * share, i == bottom ? 1 : (over + 1) * share});
        }
        reachDestination();
        Laps().Lap("present");
        const bool surrounded = !Service<Stage>().surrounds.empty();
        if (target.size() == destination.size()) {
            Resolve(target, destination, surrounded);
            Laps().Lap("smooth");
            return;
        }
        // Smoothed at its own size, then brought up to the destination's, blended between its pixels.
        if (!smoothed_ || smoothed_->size() != target.size()) smoothed_.emplace(target.size(), gl::PictureFormat());
        Resolve(target, *smoothed_, surrounded);
        Laps().Lap("smooth");
        BringUp(destination);
    }

    /// Where the screen over a kept scene may show other than it did in the last frame noted: where the list changed,
    /// and where the scene, of `sceneSize`, was filmed anew (`changed`; all of it when none is given). Notes the list.
    std::vector<PixelRect> ChangedBoxes(glm::ivec2 size, const std::optional<std::vector<PixelRect>>& changed,
                                        glm::ivec2 sceneSize) {
        std::vector<PixelRect> boxes = listChanges_.Since(flat_.SeenOf(list_, size, software_), size);
        if (!changed) boxes = {{0, 0, size.x, size.y}};
        // Each pixel brought up blends the four nearest of the scene's: a pixel of the scene beyond the change.
        const Vec2 scale = Vec2(size) / Vec2(sceneSize);
        for (const PixelRect& part : changed.value_or(std::vector<PixelRect>())) {
            const glm::ivec2 low(glm::floor(Vec2(part.x - 1, part.y - 1) * scale));
            const glm::ivec2 high(glm::ceil(Vec2(part.x + part.width + 1, part.y + part.height + 1) * scale));
            boxes.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
        }
        boxes = JoinedBoxes(std::move(boxes), kMostComposedBoxes);
        for (PixelRect& box : boxes) {
            const glm::ivec2 low = glm::clamp(glm::ivec2(box.x, box.y), glm::ivec2(0), size);
            const glm::ivec2 high = glm::clamp(glm::ivec2(box.x + box.width, box.y + box.height), low, size);
            box = {low.x, low.y, high.x - low.x, high.y - low.y};
        }
        std::erase_if(boxes, [](const PixelRect& box) { return box.width <= 0 || box.height <= 0; });
        return boxes;
    }

    /// In software, when the scene is kept from frame to frame and brought up, the screen may be kept too: the scene
    /// brought up and the list drawn over it go into a picture of the destination's size, which is then copied to the
    /// destination. Each frame redraws it only where the scene or the list changed. The boxes where it is drawn anew
    /// this frame, all of it when it holds nothing yet; no list when the screen is better drawn straight on the
    /// destination, as when most of it changes.
    std::optional<std::vector<PixelRect>> ComposedBoxes(glm::ivec2 size, std::vector<PixelRect> boxes) {
        long long area = 0;
        for (const PixelRect& box : boxes) area += AreaOf(box);
        const bool whole = std::exchange(composeWhole_, false);
        // The copy costs about a fifth of drawing the screen whole.
        if (double(area) > kMostComposedShare * size.x * size.y && !whole) return std::nullopt;
        if (!composed_ || composed_->size() != size) {
            composed_.emplace(size, gl::PictureFormat());
            composedValid_ = false;
        }
        if (!composedValid_) boxes = {{0, 0, size.x, size.y}};
        return boxes;
    }

    /// The scene brought up, and the list over it, within each of `boxes` of `target`.
    void Redraw(const gl::Target& target, const std::vector<PixelRect>& boxes) {
        for (const PixelRect& box : boxes) {
            const Scissored scissored(target, box);
            BringUp(target);
        }
        if (!boxes.empty()) flat_.DrawList(list_, target, software_, boxes);
        Laps().Lap("compose");
    }

    /// Where the window keeps its picture from one frame to the next, the kept screen is the window's own: it is drawn
    /// anew within `boxes`, and only those are shown, unless the window lost the last frame's picture.
    void ComposeOnWindow(const gl::Target& destination, const std::function<void()>& reachDestination,
                         std::vector<PixelRect> boxes) {
        // The last frame is shown first, which tells whether the window still holds it.
        reachDestination();
        Laps().Lap("present");
        if (!windowKept_ || !windowHoldsKept_) boxes = {{0, 0, destination.size().x, destination.size().y}};
        Redraw(destination, boxes);
        composedNow_ = keptOnWindow_ = true;
        pendingParts_ = std::move(boxes);
    }

    /// Draws the kept screen anew within `boxes` and copies it to the destination.
    void Compose(const gl::Target& destination, const std::function<void()>& reachDestination,
                 const std::vector<PixelRect>& boxes) {
        Redraw(*composed_, boxes);
        composedValid_ = composedNow_ = true;
        framesUncomposed_ = -1;
        reachDestination();
        Laps().Lap("present");
        destination.Bind();
        glBindTexture(GL_TEXTURE_2D, composed_->image());
        glBindVertexArray(0);
        // A texel to a pixel, which a software rasteriser copies row by row.
        upscale_.Use();
        glBindSampler(0, nearest_);
        glDrawArrays(GL_TRIANGLES, 0, kQuadCorners);
        glBindSampler(0, 0);
        Laps().Lap("copy");
    }

    /// The smoothed scene, brought up to the destination's size.
    void BringUp(const gl::Target& destination) {
        destination.Bind();
        glBindTexture(GL_TEXTURE_2D, smoothed_->image());
        glBindVertexArray(0);
        upscale_.Use();
        if (const Surround* surround = DeepSurround())
            BringUpInsideSurround(destination, *surround);
        else
            glDrawArrays(GL_TRIANGLES, 0, kQuadCorners);
        Laps().Lap("upscale");
    }

    /// Keeps drawing into `within`, a part of the target, while it lasts; with none, into all of it.
    class Scissored {
    public:
        Scissored(const gl::Target& target, const std::optional<PixelRect>& within) : on_(within.has_value()) {
            if (!on_) return;
            part_ = {target.origin().x + within->x, target.origin().y + within->y, within->width, within->height};
            Again();
        }
        ~Scissored() {
            if (on_) glDisable(GL_SCISSOR_TEST);
        }
        Scissored(const Scissored&) = delete;
        Scissored& operator=(const Scissored&) = delete;
        /// After a pass that kept to a part of its own.
        void Again() const {
            if (!on_) return;
            glEnable(GL_SCISSOR_TEST);
            glScissor(part_.x, part_.y, part_.width, part_.height);
        }

    private:
        bool on_;
        PixelRect part_;
    };

    /// Under a surround's dark the stairs of a picture brought up hardly show through, as those of its edges do, and
    /// there the nearest pixel is read, which a software sampler does in half the time of a blend of four: outside
    /// the square round the clear circle.
    void BringUpInsideSurround(const gl::Target& destination, const Surround& surround) {
        const glm::ivec2 size = destination.size();
        const Vec2 middle = Vec2(size) / 2.0f;
        // Two pixels beyond the circle, for the blend's reach.
        const float radius = surround.from * middle.x + 2;
        const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(middle - radius)), glm::ivec2(0), size);
        const glm::ivec2 high = glm::clamp(glm::ivec2(glm::ceil(middle + radius)), glm::ivec2(0), size);
        const gl::Enabled scissor(GL_SCISSOR_TEST);
        const auto piece = [&](glm::ivec2 from, glm::ivec2 to, bool nearest) {
            if (to.x <= from.x || to.y <= from.y) return;
            glScissor(destination.origin().x + from.x, destination.origin().y + from.y, to.x - from.x, to.y - from.y);
            glBindSampler(0, nearest ? GLuint(nearest_) : 0);
            glDrawArrays(GL_TRIANGLES, 0, kQuadCorners);
        };
        piece({0, 0}, {size.x, low.y}, true);
        piece({0, high.y}, size, true);
        piece({0, low.y}, {low.x, high.y}, true);
        piece({high.x, low.y}, {size.x, high.y}, true);
        piece(low, high, false);
        glBindSampler(0, 0);
    }

    /// The size that the screen's scene is drawn at for a destination of that size. A software rasteriser's time
    /// goes with the pixels it fills, so there the scene keeps to at most `kMostScenePixels`, and the screen's
    /// pictures and texts, drawn over it afterwards, stay at the destination's own.
    glm::ivec2 SceneSize(glm::ivec2 size) const {
        const double pixels = double(size.x) * size.y;
        if (!software_ || pixels <= kMostScenePixels) return size;
        const double scale = std::sqrt(kMostScenePixels / pixels);
        return glm::max(glm::ivec2(glm::round(Vec2(size) * float(scale))), 1);
    }

    /// Copies the scene into the destination of the same size: a multisampled one by resolving its samples, another
    /// through the edge smoothing that stands in for them.
    /// Within `within` only, when it is given.
    void Resolve(const gl::SceneTarget& scene, const gl::Target& destination, bool surrounded,
                 const std::optional<PixelRect>& within = std::nullopt) {
        if (scene.multisampled()) {
            // Samples resolve only into a target of the same format at the same place, which the window may not be.
            if (destination.framebuffer() != 0) {
                scene.CopyTo(destination.framebuffer());
            } else {
                if (!resolved_ || resolved_->size() != scene.size()) resolved_.emplace(scene.size());
                scene.CopyTo(resolved_->framebuffer());
                resolved_->CopyTo(0, destination.origin());
            }
            if (!surrounded) return;
            destination.Bind();
            SetSurround(surround_.Use(), destination);
            const gl::Enabled blend(GL_BLEND);
            glBindVertexArray(0);
            return glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        destination.Bind();
        glBindTexture(GL_TEXTURE_2D, scene.image());
        // Copies, as the resolving blit is, and so not counted among the frame's draws.
        glBindVertexArray(0);
        if (surrounded && !scene.seeThrough() && DeepSurround()) return SmoothInsideSurround(destination);
        gl::Program& smooth = (scene.seeThrough() ? smoothSeeThrough_ : surrounded ? smoothSurrounded_ : smooth_).Use();
        if (surrounded) SetSurround(smooth, destination);
        const Scissored scissored(destination, within);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    /// Where the surround's colour covers most of the picture, the stairs of its edges hardly show through, and the
    /// picture is copied there as it is: the edges are smoothed only in the bands of whole tiles that meet the
    /// surround's clear circle. The rasteriser fills a tile that a draw covers whole without testing its pixels. Under
    /// the dark, whose alpha rises smoothly, the copy takes it from the tiles' corners; in the tiles that no colour
    /// reaches, the smoothing leaves it out.
    void SmoothInsideSurround(const gl::Target& destination) {
        const Surround& surround = *Service<Stage>().surrounds.back();
        const glm::ivec2 size = destination.size();
        const Vec2 middle = Vec2(size) / 2.0f;
        // Tiles of the rasteriser's size, or of a few of them on a large screen, as many as one draw can hide.
        int tile = kTile;
        while (((size.x + tile - 1) / tile) * ((size.y + tile - 1) / tile) > kMostSurroundCells) tile += kTile;
        const glm::ivec2 cells = (size + tile - 1) / tile;
        // A pixel and a half beyond the circle, for the neighbours that smoothing reads.
        const float radius = surround.from * middle.x + 1.5f;
        // Within this radius the picture has no colour laid on.
        const float clear = (surround.rim > 0 ? std::min(surround.rimFrom, surround.from) : surround.from) * middle.x;
        std::array<GLuint, kMostSurroundCells / 32> underDark{};  // a bit for each cell that is not copied
        std::vector<glm::ivec4> plain, surrounded;  // left, bottom, right, top, in the destination's pixels
        const auto farthest = [&](int from, int to, float centre) {
            return std::max(std::abs(float(from) - centre), std::abs(float(to) - centre));
        };
        for (int row = 0; row < cells.y; ++row) {
            const int bottom = row * tile, top = std::min(bottom + tile, size.y);
            const float nearest = std::clamp(middle.y, float(bottom), float(top)) - middle.y;
            const float reach = radius * radius - nearest * nearest;
            if (reach <= 0) continue;
            const float half = std::sqrt(reach);
            const int first = std::max(int(std::floor((middle.x - half) / float(tile))), 0);
            const int last = std::min(int(std::ceil((middle.x + half) / float(tile))), cells.x);
            const float up = farthest(bottom, top, middle.y);
            for (int column = first; column < last; ++column) {
                const int cell = row * cells.x + column;
                underDark[size_t(cell / 32)] |= 1u << (cell % 32);
                const int left = column * tile, right = std::min(left + tile, size.x);
                const float across = farthest(left, right, middle.x);
                auto& pieces = across * across + up * up <= clear * clear ? plain : surrounded;
                // Neighbouring tiles of a kind are one piece.
                if (!pieces.empty() && pieces.back().y == bottom && pieces.back().z == left)
                    pieces.back().z = right;
                else
                    pieces.push_back({left, bottom, right, top});
            }
        }
        copyUnderDark_.Use();
        SetSurround(copyUnderDark_, destination);
        copyUnderDark_.Set("uSize", Vec2(size));
        copyUnderDark_.Set("uTile", float(tile));
        copyUnderDark_.Set("uHidden", underDark);
        glDrawArrays(GL_TRIANGLES, 0, 6 * cells.x * cells.y);

        const gl::Enabled scissor(GL_SCISSOR_TEST);
        for (auto [program, pieces] : {std::pair(&smooth_, &plain), std::pair(&smoothSurrounded_, &surrounded)}) {
            if (pieces->empty()) continue;
            program->Use();
            if (program == &smoothSurrounded_) SetSurround(*program, destination);
            for (const glm::ivec4& piece : *pieces) {
                glScissor(destination.origin().x + piece.x, destination.origin().y + piece.y, piece.z - piece.x,
                          piece.w - piece.y);
                glDrawArrays(GL_TRIANGLES, 0, 3);
            }
        }
    }

    /// In software, the surround on the screen when its dark hides most of the picture: what lies under it only is
    /// drawn plainly.
    const Surround* DeepSurround() const {
        const auto& surrounds = Service<Stage>().surrounds;
        return software_ && !surrounds.empty() && surrounds.back()->inner >= kHidesStairs ? surrounds.back() : nullptr;
    }

    /// The last surround enabled, on the destination.
    static void SetSurround(gl::Program& program, const gl::Target& destination) {
        const Surround& surround = *Service<Stage>().surrounds.back();
        const float halfWidth = float(destination.size().x) / 2;
        const float from = surround.from * halfWidth, to = std::max(surround.to * halfWidth, from + 1);
        program.Set("uSurroundMiddle", Vec2(destination.origin()) + Vec2(destination.size()) / 2.0f);
        program.Set("uSurroundRamp", Vec4(from * from, surround.inner,
                                          (surround.outer - surround.inner) / (to * to - from * from), surround.outer));
        program.Set("uSurroundColor", surround.color);
        const float rimFrom = surround.rimFrom * halfWidth, rimTo = std::max(surround.rimTo * halfWidth, rimFrom + 1);
        program.Set("uRimRamp", Vec4(rimFrom * rimFrom, surround.rim / (rimTo * rimTo - rimFrom * rimFrom),
                                     surround.rim, rimTo * rimTo));
    }

    /// The first film into a target clears it; a later one draws nearer than what is there, within `depths`.
    /// Within `within` only, when it is given, and with the shadows' mask drawn already when `masked`.
    void Film(const View& view, const gl::SceneTarget& target, bool first, Vec2 depths = {0, 1},
              const std::optional<PixelRect>& within = std::nullopt, bool masked = false) {
        Laps().Lap("view");
        if (!masked) shadows_.DrawMask(view);
        Laps().Lap("mask");
        const Scissored scissored(target, within);
        // The sky, drawn after the opaque things, covers every pixel that they leave.
        const bool skyCovers = view.camera.clear == Camera::Clear::Sky && !view.studio;
        if (first && !skyCovers) {
            target.Clear(view.studio ? view.camera.background : view.camera.background.WithAlpha(1));
        } else {
            target.Bind();
            glDepthMask(GL_TRUE);
            if (first) glClear(GL_DEPTH_BUFFER_BIT);
        }
        glDepthRangef(depths.x, depths.y);
        Laps().Lap("clear");
        const gl::Enabled depthTest(GL_DEPTH_TEST);
        meshes_.DrawOpaque(view);

        Laps().Lap("opaque");
        glDepthMask(GL_FALSE);
        shadows_.Darken(view, target.size(), within);
        scissored.Again();
        Laps().Lap("darken");
        // Drawn late, the sky costs only the pixels that show it, and wipes any shadow beyond the ground's edge.
        if (view.camera.clear == Camera::Clear::Sky) DrawSky(view);
        Laps().Lap("sky");
        meshes_.DrawBlended(view);
        Laps().Lap("blended");
        flat_.DrawParticles(view);
        if (!view.studio) flat_.DrawLines(view);
        glDepthRangef(0, 1);
        Laps().Lap("particles");
    }

    void DrawSky(const View& view) {
        const Vec2 pixels = view.camera.pixelSize();
        const float slope = std::tan(view.camera.fieldOfView * kDegToRad / 2);
        sky_.Use().Set("uAhead", view.forward);
        sky_.Set("uRight", view.right * (slope * pixels.x / pixels.y));
        sky_.Set("uUp", view.up * (view.studio ? -slope : slope));
        sky_.Set("uTop", view.look.skyTop);
        sky_.Set("uHorizon", view.look.skyHorizon);
        sky_.Set("uBottom", view.look.skyBottom);
        sky_.Set("uHeight", std::max(view.look.skyHeight, 0.01f));
        // Where solids stand, the rows are cut into cells, and those that solids hide are left out.
        const glm::ivec2 cells(view.covers() ? kSkyColumns : 1, kSkyRows);
        sky_.Set("uCells", Vec2(cells));
        // In one draw: the cells that solids hide collapse to nothing.
        std::array<GLuint, (kSkyColumns * kSkyRows + 31) / 32> hidden{};
        int shown = 0;
        for (int cell = 0; cell < cells.x * cells.y; ++cell) {
            const Vec2 low = Vec2(cell % cells.x, cell / cells.x) / Vec2(cells) * 2.0f - 1.0f;
            if (view.Covered(low, low + 2.0f / Vec2(cells)))
                hidden[size_t(cell / 32)] |= 1u << (cell % 32);
            else
                ++shown;
        }
        if (shown == 0) return;
        sky_.Set("uHidden", hidden);
        gl::DrawScreenGrid(counts_, cells.x * cells.y, shown);
    }

    /// A studio's picture is see-through where nothing stands, the screen's never.
    const gl::SceneTarget& SceneTargetOf(glm::ivec2 size, bool seeThrough) {
        return sceneTargets_.try_emplace({size.x, size.y, seeThrough}, size, !software_, seeThrough).first->second;
    }

    /// Multisampling costs a software rasteriser four times the pixels, so there the edges are smoothed afterwards.
    bool software_ = gl::DrawsInSoftware();
    FrameCounts counts_;
    DrawList2D list_;
    MeshPass meshes_{counts_};
    FlatPass flat_{counts_};
    ShadowPass shadows_{counts_, flat_.plainProgram()};
    SceneChanges changes_;
    /// Rows a sixteenth of the screen apart: the gradient bends gently enough to be drawn straight between them, and
    /// a finer grid costs more in triangles than it saves in pixels. Cells a ninth of the screen across.
    static constexpr int kSkyRows = 16, kSkyColumns = 9;
    gl::Program sky_{"sky.vert", "sky.frag"};
    gl::Program smooth_{"screen.vert", "smooth.frag", "OPAQUE"};
    gl::Program smoothSurrounded_{"screen.vert", "smooth.frag", "OPAQUE SURROUNDED"};
    gl::Program smoothSeeThrough_{"screen.vert", "smooth.frag"};
    /// The surround's alpha from which the edges under it are left unsmoothed, and the size of its bands.
    static constexpr float kHidesStairs = 0.7f;
    static constexpr int kTile = 64;  ///< pixels, the software rasteriser's
    /// Pixels: how far from a pixel the edge smoothing reads.
    static constexpr int kSmoothingReach = 2;
    /// Of the depth range, for the cameras over the bottom one: a few in front of a world that keeps nearly all of it.
    static constexpr int kDepthShares = 64;
    gl::Program copyUnderDark_{"surround.vert", "smooth.frag", "OPAQUE SURROUNDED PLAIN_COPY SURROUND_AT_CORNERS"};
    /// The cells of the copy under a surround's dark that one draw can leave out.
    static constexpr int kMostSurroundCells = 512;
    gl::Program surround_{"screen.vert", "smooth.frag", "SURROUND_ONLY"};
    /// Copies a picture through the sampler's blend of its four nearest pixels.
    gl::Program upscale_{"screen.vert", "upscale.frag", "QUAD"};
    static constexpr int kQuadCorners = 6;
    /// Those of a 540x960 picture, as the test driver's shots have. In a 1080x1920 window on one rasteriser thread, a
    /// battle's frame took 26 to 29 ms with its scene drawn whole and 17 to 22 ms with it drawn at this size, of
    /// which 9 to 10 ms is bringing it up; a scene of 400,000 pixels saved no more than the runs varied by.
    static constexpr double kMostScenePixels = 540.0 * 960;
    std::map<std::tuple<int, int, bool>, gl::SceneTarget> sceneTargets_;
    glm::ivec2 screenSize_{};
    std::optional<gl::ImageTarget> picture_;
    GLenum pictureFormat_ = GL_RGBA8;
    std::optional<gl::ImageTarget> resolved_;  ///< between the samples and the window
    std::optional<gl::ImageTarget> smoothed_;  ///< a scene drawn smaller than the destination, smoothed
    gl::NearestSampler nearest_;
    bool pendingPicture_ = false;  ///< drawn on the window and not yet shown
    /// The screen kept from frame to frame, and whether it holds the last frame drawn and this one.
    std::optional<gl::ImageTarget> composed_;
    bool composedValid_ = false, composedNow_ = false;
    /// The next kept screen is drawn whole, however much of it changed.
    bool composeWhole_ = false;
    int framesUncomposed_ = 0;  ///< since the kept screen's picture was last drawn, or -1 in that frame
    /// The window: whether the picture fills it, whether it still holds the last frame once that was shown, whether
    /// that frame was a kept screen drawn on it, and the parts of this frame's that changed (all when none).
    bool windowFilled_ = false, windowKept_ = false, windowHoldsKept_ = false, keptOnWindow_ = false;
    std::vector<PixelRect> pendingParts_;
    ListChanges listChanges_;
    /// Boxes drawn anew in a frame: each costs the list's draws that reach it.
    static constexpr size_t kMostComposedBoxes = 6;
    /// Parts of the scene filmed anew in a frame: each costs the draws of the meshes that reach it.
    static constexpr size_t kMostFilmedBoxes = 3;
    /// Of the screen's pixels, the most that a frame redraws in the kept screen; beyond, it is drawn whole.
    static constexpr double kMostComposedShare = 0.7;
    /// Frames drawn straight on the destination after which the kept screen's picture goes.
    static constexpr int kFramesKeepingComposed = 60;
    bool announced_ = false;  ///< the path named in the log
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

DrawingPath Renderer::path() const {
    return passes_->path();
}

void Renderer::SetPath(DrawingPath path) {
    passes_->SetPath(path);
}

Renderer::~Renderer() = default;

FrameCounts Renderer::Draw(glm::ivec2 size) {
    return passes_->DrawPicture(size);
}

void Renderer::FilmWholeScene() {
    passes_->FilmWholeScene();
}

FrameCounts Renderer::DrawOnWindow(glm::ivec2 origin, glm::ivec2 size, const Present& present) {
    return passes_->DrawOnWindow(origin, size, present);
}

std::vector<Pixel> Renderer::ReadPixels() const {
    const glm::ivec2 size = passes_->picture().size();
    std::vector<Pixel> pixels(size_t(size.x * size.y));
    passes_->picture().Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int y = 0; y < size.y / 2; ++y) {
        const auto row = pixels.begin() + y * size.x;
        std::swap_ranges(row, row + size.x, pixels.end() - (y + 1) * size.x);
    }
    return pixels;
}

}  // namespace corvenly
