#pragma once

#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

typedef struct _cairo cairo_t;

namespace corvenly {

/// A part of a texture; `uv.min` belongs at the bottom left of what it is drawn on.
struct Region {
    const Texture* texture = nullptr;
    Rect uv{{0, 1}, {1, 0}};
};

/// What `draw` paints, as Cairo's words, with a gutter of one texel that repeats the edge so that filtering never reads
/// a neighbour.
std::vector<uint32_t> Rasterise(glm::ivec2 size, const std::function<void(cairo_t*)>& draw);

/// Keeps rasterised sprites and texts in a few shared textures, on shelves of like height. Room is taken back from what
/// has gone longest undrawn, and never from anything drawn in the present frame.
class Atlas {
public:
    /// Texts come and go with every change of a counter, so they get shelves of their own that are reused first.
    enum class Kind { Sprite, Text };
    static constexpr int kLargestSide = 4094;
    /// The side of a shared page. A screen's pictures fill little more than one page of this size, so a larger one
    /// would mostly hold empty texels. A page is streamed: its texels live in the renderer's copy alone.
    static constexpr int kPageSide = 1024;

    void BeginFrame() {
        ++frame_;
        askedBefore_ = std::exchange(askedNow_, {});
    }
    /// Notes that `key` is asked for in this frame, and says whether it was in the frame before.
    bool AskedInTheFrameBefore(const std::string& key) {
        askedNow_.insert(key);
        return askedBefore_.contains(key);
    }
    /// The picture of that key; when it is not there, `draw` paints it on a clear surface of `size` texels, y down.
    Region Get(const std::string& key, Kind kind, glm::ivec2 size, const std::function<void(cairo_t*)>& draw);
    /// Texels held in all.
    int64_t capacity() const;

private:
    struct Page;
    struct Shelf {
        Page* page;
        Kind kind;
        int y, height;
        int usedWidth = 0;
        int64_t lastDrawn = 0;
        std::vector<std::string> keys;
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        int usedHeight = 0;
        int64_t lastDrawn = 0;
        std::list<Shelf> shelves;
    };
    struct Entry {
        Region region;
        Shelf* shelf;
    };

    Entry Insert(const std::string& key, Kind kind, glm::ivec2 size, const std::function<void(cairo_t*)>& draw);
    Shelf& ShelfFor(Kind kind, glm::ivec2 size);
    Shelf& OpenShelf(Page& page, Kind kind, int height);
    Page& OpenPage(glm::ivec2 size);
    void Empty(Shelf& shelf);

    std::list<Page> pages_;
    std::unordered_map<std::string, Entry> entries_;
    int64_t frame_ = 0;
    std::unordered_set<std::string> askedNow_, askedBefore_;
};

}  // namespace corvenly
