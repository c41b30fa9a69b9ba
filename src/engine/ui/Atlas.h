#pragma once

#include <functional>
#include <list>
#include <optional>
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
/// has gone longest undrawn, and never from anything drawn in the present frame or the one before.
class Atlas {
public:
    /// Texts come and go with every change of a counter, pictures rasterised turned with every rest of a piece that
    /// rolls, and the steps of a picture whose size changes, as a panel pops up, with every frame of it: so each gets
    /// shelves of its own that are reused first, and a step's shelves are free as soon as a frame has not drawn them.
    enum class Kind { Sprite, Text, Turned, Step };
    static constexpr int kLargestSide = 4094;
    /// The side of a shared page. A screen's pictures fill little more than one page of this size, so a larger one
    /// would mostly hold empty texels. A page is streamed: its texels live in the renderer's copy alone.
    static constexpr int kPageSide = 1024;
    /// Beyond this many texels, pages that are not in use are dropped; the renderer keeps four bytes of each. A
    /// 1080x1920 screen of the merge cannon draws from about 3.9 million a frame, its backdrop among them, but while
    /// this was twice as large it held 9 million, the pictures of pieces long merged and of the screens before it.
    static constexpr int64_t kBudget = int64_t(4) * kPageSide * kPageSide;

    /// Counts the frame and drops what has been out of use since before the last one, when over the budget, and
    /// within it what no frame has drawn for five seconds. Then the shared page with the fewest rows in use gives its
    /// shelves in use to fuller pages and goes, when they have the rows: the renderer copies them. Within the budget
    /// only a page mostly undrawn for five seconds does so. Failing that, a shared page whose pictures in use cover a
    /// quarter of it at most is emptied now and then, and those rasterised anew as they are asked for. When the
    /// screen's texels to a canvas unit are not those of the frame before, nothing drawn before is asked for again, so
    /// until the next frame every page not yet drawn in this one goes before another is opened, whatever the budget;
    /// and so over the budget, once the frame rasterises a quarter of the screen's worth, as a screen opens over the
    /// one it replaces.
    void BeginFrame(float density = 1);
    /// Notes that `key` is asked for in this frame, and says whether it was in the frame before.
    bool AskedInTheFrameBefore(const std::string& key) {
        askedNow_.insert(key);
        return askedBefore_.contains(key);
    }
    /// The picture of that key; when it is not there, `draw` paints it on a clear surface of `size` texels, y down.
    Region Get(const std::string& key, Kind kind, glm::ivec2 size, const std::function<void(cairo_t*)>& draw);
    /// As `Get`, for pictures that are drawn otherwise when refused: none when the picture is not there and making it
    /// would pass the room or the rate that turned pictures are given.
    std::optional<Region> GetTurned(const std::string& key, glm::ivec2 size, const std::function<void(cairo_t*)>& draw);
    bool Holds(const std::string& key) const { return entries_.contains(key); }
    /// Texels held in all.
    int64_t capacity() const;
    /// Texels of the shelves of a kind.
    int64_t ShelvedTexels(Kind kind) const;
    /// Pictures rasterised since the atlas was made.
    int64_t rasterised() const { return rasterised_; }

    /// Pieces that tremble at rest in a pile are rasterised turned anew every few frames: these bound what they hold,
    /// two pages' worth, and how many are made in a frame.
    static constexpr int64_t kMostTurnedTexels = int64_t(2) * kPageSide * kPageSide;
    static constexpr int kMostTurnedAFrame = 8;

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
        bool own = false;  ///< made for one large picture
        int usedHeight = 0;
        int64_t lastDrawn = 0;
        std::list<Shelf> shelves;
    };
    struct Entry {
        Region region;
        Shelf* shelf;
        /// Where it lies on its page, gutter and all, and the last frame that asked for it.
        PixelRect place;
        int64_t lastAsked = 0;
    };

    /// A turned picture takes the place of one out of use that it fits, and not much smaller, when there is one.
    std::optional<Entry> TakeTurnedPlace(const std::string& key, glm::ivec2 size,
                                         const std::function<void(cairo_t*)>& draw);
    Entry Place(const std::string& key, Shelf& shelf, PixelRect place, glm::ivec2 size,
                const std::function<void(cairo_t*)>& draw);
    /// None when a new shelf would be wanted and it may not grow.
    std::optional<Entry> Insert(const std::string& key, Kind kind, glm::ivec2 size,
                                const std::function<void(cairo_t*)>& draw, bool mayGrow);
    Shelf* ShelfFor(Kind kind, glm::ivec2 size, bool mayGrow);
    Shelf& OpenShelf(Page& page, Kind kind, int height);
    /// Neighbouring shelves of a shared page undrawn for a while, joined into one of `height` and what is left over,
    /// so that a picture of a height that none of them has still needs no new page. None when there are none such.
    Shelf* JoinUndrawnShelves(Kind kind, int height);
    /// For `picture`, of that many texels.
    Page& OpenPage(glm::ivec2 size, bool own, glm::ivec2 picture);
    /// `coming`: texels about to be rasterised in this frame.
    void DropUnused(int64_t coming = 0);
    /// Whether a shelf is in use: drawn in the frame before, or, for sprites, within their rest.
    bool InUse(const Shelf& shelf) const;
    /// Whether a page went.
    bool GatherShelves();
    /// Moves a shelf in use to `page` at row `y`, over shelves out of use there.
    void MoveShelf(Shelf& shelf, Page& page, int y);
    void EmptySparestPage();
    /// Texels of the pictures on a page asked for in the frame before, or, for sprites, within their rest.
    int64_t TexelsInUse(const Page& page) const;
    /// Has the renderer take what every page has had written and not yet taken.
    void HandOverWritten();
    void Empty(Shelf& shelf);

    std::list<Page> pages_;
    std::unordered_map<std::string, Entry> entries_;
    int64_t frame_ = 0;
    float density_ = 0;
    bool rescaled_ = false;  ///< the density changed at this frame
    std::unordered_set<std::string> askedNow_, askedBefore_;
    int turnedThisFrame_ = 0;
    int64_t lastMove_ = 0;  ///< the last frame that emptied a page of its few pictures in use
    int64_t rasterised_ = 0;
    int64_t waitingTexels_ = 0;    ///< written since the pages were last handed over, at most a band of each picture
    int64_t texelsThisFrame_ = 0;  ///< rasterised in this frame
};

}  // namespace corvenly
