#include "engine/ui/Atlas.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <ranges>

#include "engine/render/Stage.h"
#include "engine/scene/Service.h"

namespace corvenly {
namespace {

constexpr int kPageSide = Atlas::kPageSide;
/// A taller picture gets a texture of its own.
constexpr int kTallestShelf = 512;
/// Two seconds: a picture that blinks or comes back with a panel is not rasterised anew each time.
constexpr int64_t kSpriteShelfRest = 120;
/// Over the budget, a page that a few pictures in use hold for shelves of pictures long undrawn is emptied, and those
/// few rasterised anew elsewhere: at most one page in this many frames, so that a screen never rasterises much at once.
constexpr int64_t kFramesBetweenMoves = 30;
/// Five seconds: what no frame has drawn for so long belongs to a screen left behind, such as the menu under a battle,
/// and goes whatever the budget; coming back to that screen rasterises it anew.
constexpr int64_t kLongOutOfUse = 300;

/// How long a shelf or a picture of a kind stays in use once undrawn, in frames.
int64_t Rest(Atlas::Kind kind) {
    return kind == Atlas::Kind::Sprite ? kSpriteShelfRest : 1;
}

/// Shelves come in four heights to each doubling, so that they can be reused.
int ShelfHeight(int height) {
    const int step = std::max(8, int(std::bit_floor(unsigned(height))) / 4);
    return (height + step - 1) / step * step;
}

}  // namespace

namespace {

/// Draws the rows from `top` of what `draw` paints, `size` plus a gutter of one texel all round, into `rows` rows of
/// four-byte texels. A band that holds the first or the last row holds the one next to it too.
void DrawGuttered(unsigned char* texels, glm::ivec2 size, int top, int rows,
                  const std::function<void(cairo_t*)>& draw) {
    const size_t stride = (size_t(size.x) + 2) * 4;
    // The band's rows are the picture's from `top - 1`; the gutter's rows are copies, and nothing is drawn on them.
    const int first = std::max(top, 1), last = std::min(top + rows, size.y + 1);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        texels + size_t(first - top) * stride + 4, CAIRO_FORMAT_ARGB32, size.x, last - first, int(stride));
    cairo_t* cairo = cairo_create(surface);
    cairo_translate(cairo, 0, 1 - first);
    draw(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    for (int row = 0; row < rows; ++row) {
        unsigned char* start = texels + size_t(row) * stride;
        std::memcpy(start, start + 4, 4);
        std::memcpy(start + stride - 4, start + stride - 8, 4);
    }
    if (top == 0) std::memcpy(texels, texels + stride, stride);
    if (top + rows == size.y + 2)
        std::memcpy(texels + size_t(rows - 1) * stride, texels + size_t(rows - 2) * stride, stride);
}

void DrawGuttered(unsigned char* texels, glm::ivec2 size, const std::function<void(cairo_t*)>& draw) {
    DrawGuttered(texels, size, 0, size.y + 2, draw);
}

/// Cairo's premultiplied 0xAARRGGBB words as texels, in place.
void ToTexels(std::span<Pixel> texels) {
    for (Pixel& texel : texels) {
        uint32_t word;
        std::memcpy(&word, &texel, sizeof word);
        texel = {uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(word >> 24)};
    }
}

/// A picture of more texels than this is drawn a band of rows at a time, each band going up to the renderer before
/// the next is drawn, so that a picture as large as the window is never held whole outside the driver's copy.
constexpr size_t kMostTexelsAtOnce = 256 * 1024;

}  // namespace

std::vector<uint32_t> Rasterise(glm::ivec2 size, const std::function<void(cairo_t*)>& draw) {
    std::vector<uint32_t> texels((size_t(size.x) + 2) * (size_t(size.y) + 2));
    DrawGuttered(reinterpret_cast<unsigned char*>(texels.data()), size, draw);
    return texels;
}

Region Atlas::Get(const std::string& key, Kind kind, glm::ivec2 size, const std::function<void(cairo_t*)>& draw) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        Insert(key, kind, size, draw, true);
        found = entries_.find(key);
    }
    Entry& entry = found->second;
    entry.shelf->lastDrawn = entry.shelf->page->lastDrawn = entry.lastAsked = frame_;
    return entry.region;
}

std::optional<Region> Atlas::GetTurned(const std::string& key, glm::ivec2 size,
                                       const std::function<void(cairo_t*)>& draw) {
    const auto found = entries_.find(key);
    std::optional<Entry> entry;
    if (found != entries_.end()) {
        entry = found->second;
    } else if (turnedThisFrame_ < kMostTurnedAFrame) {
        // Past its room, a turned picture takes only the place of others out of use.
        entry = TakeTurnedPlace(key, size, draw);
        const int64_t shelf = int64_t(kPageSide) * ShelfHeight(size.y + 2);
        if (!entry)
            entry = Insert(key, Kind::Turned, size, draw, ShelvedTexels(Kind::Turned) + shelf <= kMostTurnedTexels);
        turnedThisFrame_ += entry.has_value();
    }
    if (!entry) return std::nullopt;
    entry->shelf->lastDrawn = entry->shelf->page->lastDrawn = entries_.at(key).lastAsked = frame_;
    return entry->region;
}

std::optional<Atlas::Entry> Atlas::TakeTurnedPlace(const std::string& key, glm::ivec2 size,
                                                   const std::function<void(cairo_t*)>& draw) {
    const glm::ivec2 padded = size + 2;
    std::string* stalest = nullptr;
    Entry* best = nullptr;
    for (Shelf& shelf : pages_ | std::views::transform(&Page::shelves) | std::views::join) {
        if (shelf.kind != Kind::Turned) continue;
        for (std::string& held : shelf.keys) {
            Entry& entry = entries_.at(held);
            const PixelRect& place = entry.place;
            if (entry.lastAsked >= frame_ - 1 || place.width < padded.x || place.height < padded.y ||
                place.width * place.height > 2 * padded.x * padded.y)
                continue;
            if (!best || place.width * place.height < best->place.width * best->place.height) {
                best = &entry;
                stalest = &held;
            }
        }
    }
    if (!best) return std::nullopt;
    const Entry old = *best;
    entries_.erase(*stalest);
    *stalest = key;
    return Place(key, *old.shelf, old.place, size, draw);
}

int64_t Atlas::ShelvedTexels(Kind kind) const {
    int64_t texels = 0;
    for (const Page& page : pages_)
        for (const Shelf& shelf : page.shelves)
            if (shelf.kind == kind) texels += int64_t(page.texture->width()) * shelf.height;
    return texels;
}

std::optional<Atlas::Entry> Atlas::Insert(const std::string& key, Kind kind, glm::ivec2 size,
                                          const std::function<void(cairo_t*)>& draw, bool mayGrow) {
    const glm::ivec2 padded = size + 2;
    Shelf* found = ShelfFor(kind, padded, mayGrow);
    if (!found) return std::nullopt;
    Shelf& shelf = *found;
    const PixelRect place{shelf.usedWidth, shelf.y, padded.x, padded.y};
    shelf.usedWidth += padded.x;
    shelf.keys.push_back(key);
    return Place(key, shelf, place, size, draw);
}

Atlas::Entry Atlas::Place(const std::string& key, Shelf& shelf, PixelRect place, glm::ivec2 size,
                          const std::function<void(cairo_t*)>& draw) {
    Texture& texture = *shelf.page->texture;
    ++rasterised_;
    const int width = size.x + 2, height = size.y + 2;
    // Each band has at least two rows, so that the gutter's rows are copies of rows in the same band.
    const int bandRows = std::max(2, int(kMostTexelsAtOnce / size_t(width)));
    for (int top = 0, rows = 0; top < height; top += rows) {
        rows = std::min(bandRows, height - top);
        if (height - top - rows == 1) ++rows;
        std::vector<Pixel> band(size_t(width) * size_t(rows));
        DrawGuttered(reinterpret_cast<unsigned char*>(band.data()), size, top, rows, draw);
        ToTexels(band);
        texture.WriteOwned({place.x, place.y + top, width, rows}, std::move(band));
        if (rows == height) break;
        if (const Stage* stage = FindService<Stage>(); stage && stage->takeWritten) stage->takeWritten(texture);
    }
    // What waits to go up is bounded too, across the pages: a screen that opens can rasterise millions of texels of
    // small pictures in one frame, and they would otherwise all be held until the screen is drawn.
    waitingTexels_ += int64_t(width) * std::min(height, bandRows);
    texelsThisFrame_ += int64_t(width) * height;
    if (waitingTexels_ >= int64_t(kMostTexelsAtOnce)) HandOverWritten();
    const Vec2 topLeft(place.x + 1, place.y + 1);
    const Vec2 extent(texture.width(), texture.height());
    const Rect uv{(topLeft + Vec2(0, size.y)) / extent, (topLeft + Vec2(size.x, 0)) / extent};
    return entries_[key] = Entry{{&texture, uv}, &shelf, place, frame_};
}

void Atlas::HandOverWritten() {
    const Stage* stage = FindService<Stage>();
    if (!stage || !stage->takeWritten) return;
    waitingTexels_ = 0;
    for (const Page& page : pages_) stage->takeWritten(*page.texture);
}

Atlas::Shelf* Atlas::ShelfFor(Kind kind, glm::ivec2 size, bool mayGrow) {
    if (size.y > kTallestShelf || size.x > kPageSide)
        return mayGrow ? &OpenShelf(OpenPage(size, true, size), kind, size.y) : nullptr;

    const int height = ShelfHeight(size.y);
    // A full shelf out of use for that many frames is emptied for the picture rather than a new one opened: a page
    // with a shelf in use stays, and with it the pictures of screens long left on its other shelves. Of those, the one
    // on the page with the most rows in use, so that the pictures in use gather on few pages and the others empty.
    const int64_t rest = Rest(kind);
    // The lowest shelf with room that is at most twice the height: a few rows wasted over a picture cost less than
    // a shelf of its own across the page.
    Shelf *lowest = nullptr, *stalest = nullptr;
    int stalestPageInUse = 0;
    for (Page& page : pages_) {
        int inUse = 0;
        for (const Shelf& shelf : page.shelves) inUse += shelf.lastDrawn >= frame_ - 1 ? shelf.height : 0;
        for (Shelf& shelf : page.shelves) {
            if (shelf.kind != kind || shelf.height < height || shelf.height > 2 * height ||
                page.texture->width() != kPageSide)
                continue;
            if (shelf.usedWidth + size.x <= kPageSide) {
                if (!lowest || shelf.height < lowest->height) lowest = &shelf;
            } else if (shelf.height == height && shelf.lastDrawn < frame_ - rest &&
                       (!stalest || inUse > stalestPageInUse ||
                        (inUse == stalestPageInUse && shelf.lastDrawn < stalest->lastDrawn))) {
                stalest = &shelf;
                stalestPageInUse = inUse;
            }
        }
    }
    if (lowest) return lowest;
    if (stalest) {
        Empty(*stalest);
        return stalest;
    }
    if (!mayGrow) return nullptr;
    for (Page& page : pages_)
        if (page.usedHeight + height <= page.texture->height()) return &OpenShelf(page, kind, height);
    if (Shelf* joined = JoinUndrawnShelves(kind, height)) return joined;
    // Rather than a page for one picture, the lowest shelf out of use of another kind or up to twice the height.
    Shelf* spare = nullptr;
    for (Page& page : pages_)
        for (Shelf& shelf : page.shelves)
            if (page.texture->width() == kPageSide && shelf.height >= height && shelf.height <= 2 * height &&
                !InUse(shelf) && (!spare || shelf.height < spare->height))
                spare = &shelf;
    if (spare) {
        Empty(*spare);
        spare->kind = kind;
        return spare;
    }
    // Most screens spill only a little past the first page, so the pages after it are half as tall, and so is one
    // opened once the first has gone as the sparest, for the few pictures in use that it held.
    const bool first = std::ranges::none_of(pages_, [](const Page& page) { return !page.own; });
    return &OpenShelf(OpenPage(glm::ivec2(kPageSide, first ? kPageSide : kPageSide / 2), false, size), kind, height);
}

Atlas::Shelf* Atlas::JoinUndrawnShelves(Kind kind, int height) {
    for (Page& page : pages_) {
        if (page.texture->width() != kPageSide) continue;
        for (auto first = page.shelves.begin(); first != page.shelves.end(); ++first) {
            int rows = 0;
            auto end = first;
            // A step's shelf as soon as a frame has passed it by, any other once undrawn for a sprite's rest.
            const auto undrawn = [&](const Shelf& shelf) {
                return shelf.lastDrawn < frame_ - (shelf.kind == Kind::Step ? 1 : kSpriteShelfRest);
            };
            for (; end != page.shelves.end() && rows < height && undrawn(*end); ++end) rows += end->height;
            if (rows < height) continue;
            const int y = first->y;
            for (auto shelf = first; shelf != end; ++shelf) Empty(*shelf);
            auto after = page.shelves.erase(first, end);
            // What is left over is a shelf of its own, as yet empty.
            if (rows > height) after = page.shelves.insert(after, Shelf{&page, kind, y + height, rows - height});
            return &*page.shelves.insert(after, Shelf{&page, kind, y, height});
        }
    }
    return nullptr;
}

Atlas::Shelf& Atlas::OpenShelf(Page& page, Kind kind, int height) {
    page.usedHeight += height;
    return page.shelves.emplace_back(Shelf{&page, kind, page.usedHeight - height, height});
}

void Atlas::BeginFrame(float density) {
    ++frame_;
    rescaled_ = frame_ > 1 && density != density_;
    density_ = density;
    askedBefore_ = std::exchange(askedNow_, {});
    turnedThisFrame_ = 0;
    // The frame before's list took all there was.
    waitingTexels_ = texelsThisFrame_ = 0;
    DropUnused();
    if (!GatherShelves()) EmptySparestPage();
}

void Atlas::DropUnused(int64_t coming) {
    // Mid-frame, a page drawn in the frame before may be about to be drawn again, unless the screen's size changed,
    // and then none is ever drawn again. Nor, over the budget, once this frame rasterises a quarter of the screen's
    // worth, with what is coming: a screen opens, and what it replaces is not drawn, as what lies under it was drawn
    // before it; what is drawn over it and goes is rasterised anew.
    const double density = density_ > 0 ? density_ : 1;  // before the first frame
    const double screen = kScreenWidth * kScreenHeight * density * density;
    while (!pages_.empty()) {
        const auto stalest = std::ranges::min_element(pages_, {}, &Page::lastDrawn);
        const bool over = rescaled_ || capacity() > kBudget;
        const bool replaced = rescaled_ || (over && double(texelsThisFrame_ + coming) >= screen / 4);
        if (stalest->lastDrawn >= (replaced ? frame_ : over ? frame_ - 1 : frame_ - kLongOutOfUse)) break;
        for (Shelf& shelf : stalest->shelves) Empty(shelf);
        pages_.erase(stalest);
    }
}

bool Atlas::InUse(const Shelf& shelf) const {
    return shelf.lastDrawn >= frame_ - Rest(shelf.kind);
}

bool Atlas::GatherShelves() {
    if (rescaled_ || !Texture::copiedInDriver()) return false;
    // Within the budget, only a page mostly long out of use gives up the rest.
    const bool over = capacity() > kBudget;
    const auto mostlyLongOutOfUse = [&](const Page& page) {
        int rows = 0;
        for (const Shelf& shelf : page.shelves) rows += shelf.lastDrawn < frame_ - kLongOutOfUse ? shelf.height : 0;
        return 2 * rows >= page.texture->height();
    };
    // Only pages that the renderer holds can be copied from and to.
    const auto shared = [](const Page& page) {
        return !page.own && page.texture->width() == kPageSide && page.texture->handedOut();
    };
    const auto rowsInUse = [&](const Page& page) {
        int rows = 0;
        for (const Shelf& shelf : page.shelves) rows += InUse(shelf) ? shelf.height : 0;
        return rows;
    };
    Page* source = nullptr;
    int sourceRows = 0;
    for (Page& page : pages_)
        if (shared(page) && (over || mostlyLongOutOfUse(page)) && (!source || rowsInUse(page) < sourceRows)) {
            source = &page;
            sourceRows = rowsInUse(page);
        }
    if (!source) return false;

    // The rows that the pages at least as full can give: runs of shelves out of use, and the rows below the last.
    struct Run {
        Page* page;
        int y, rows;
    };
    std::vector<Run> runs;
    for (Page& page : pages_) {
        if (&page == source || !shared(page) || rowsInUse(page) < sourceRows) continue;
        int start = -1;
        for (const Shelf& shelf : page.shelves) {
            if (!InUse(shelf)) {
                if (start < 0) start = shelf.y;
            } else if (start >= 0) {
                runs.push_back({&page, start, shelf.y - start});
                start = -1;
            }
        }
        if (start < 0) start = page.usedHeight;
        if (start < page.texture->height()) runs.push_back({&page, start, page.texture->height() - start});
    }
    // Tallest first, each into the shortest run that holds it; all of them, or the page stays as it is.
    std::vector<Shelf*> moving;
    for (Shelf& shelf : source->shelves)
        if (InUse(shelf)) moving.push_back(&shelf);
    std::ranges::sort(moving, std::greater{}, &Shelf::height);
    std::vector<std::pair<Shelf*, Run>> plan;
    for (Shelf* shelf : moving) {
        Run* best = nullptr;
        for (Run& run : runs)
            if (run.rows >= shelf->height && (!best || run.rows < best->rows)) best = &run;
        if (!best) return false;
        plan.emplace_back(shelf, Run{best->page, best->y, shelf->height});
        best->y += shelf->height;
        best->rows -= shelf->height;
    }
    for (const auto& [shelf, run] : plan) MoveShelf(*shelf, *run.page, run.y);
    for (Shelf& shelf : source->shelves) Empty(shelf);
    pages_.remove_if([&](const Page& page) { return &page == source; });
    return true;
}

void Atlas::MoveShelf(Shelf& shelf, Page& page, int y) {
    const int end = y + shelf.height;
    auto at = page.shelves.begin();
    while (at != page.shelves.end() && at->y + at->height <= y) ++at;
    // The shelves out of use that it covers go; what is left below it of the last of them stays, empty.
    while (at != page.shelves.end() && at->y < end) {
        Empty(*at);
        const int bottom = at->y + at->height;
        if (bottom > end) {
            at->height = bottom - end;
            at->y = end;
            break;
        }
        at = page.shelves.erase(at);
    }
    Shelf& moved = *page.shelves.insert(
        at, Shelf{&page, shelf.kind, y, shelf.height, shelf.usedWidth, shelf.lastDrawn, std::move(shelf.keys)});
    shelf.keys.clear();
    shelf.usedWidth = 0;
    page.usedHeight = std::max(page.usedHeight, end);
    page.lastDrawn = std::max(page.lastDrawn, moved.lastDrawn);
    Texture& from = *shelf.page->texture;
    if (moved.usedWidth > 0) page.texture->CopyFrom(from, {0, shelf.y, moved.usedWidth, shelf.height}, {0, y});
    // Pages are as wide as each other; what moves is how far down it lies, in rows and in the page's height.
    const int shift = y - shelf.y;
    const float before = float(from.height()), after = float(page.texture->height());
    for (const std::string& key : moved.keys) {
        Entry& entry = entries_.at(key);
        entry.shelf = &moved;
        entry.place.y += shift;
        entry.region.texture = page.texture.get();
        for (float* v : {&entry.region.uv.min.y, &entry.region.uv.max.y}) *v = (*v * before + float(shift)) / after;
    }
}

int64_t Atlas::TexelsInUse(const Page& page) const {
    int64_t texels = 0;
    for (const Shelf& shelf : page.shelves) {
        const int64_t rest = Rest(shelf.kind);
        for (const std::string& key : shelf.keys) {
            const Entry& entry = entries_.at(key);
            if (entry.lastAsked >= frame_ - rest) texels += int64_t(entry.place.width) * entry.place.height;
        }
    }
    return texels;
}

void Atlas::EmptySparestPage() {
    if (rescaled_ || capacity() <= kBudget || frame_ < lastMove_ + kFramesBetweenMoves) return;
    // Of the shared pages whose pictures in use cover a quarter of its texels at most, the one with the fewest. A
    // shelf with one picture in use is in use, and a page whose every shelf holds one such among pictures of screens
    // left behind would otherwise stay. The page with the most rows yet to be shelved stays: what is rasterised anew
    // goes there. Nothing is drawn yet in this frame, so nothing drawn refers to it.
    const Page* roomiest = nullptr;
    for (const Page& page : pages_)
        if (!page.own && page.texture->height() > page.usedHeight &&
            (!roomiest ||
             page.texture->height() - page.usedHeight > roomiest->texture->height() - roomiest->usedHeight))
            roomiest = &page;
    Page* sparest = nullptr;
    int64_t sparestInUse = 0;
    for (Page& page : pages_) {
        if (page.own || &page == roomiest) continue;
        const int64_t inUse = TexelsInUse(page);
        if (inUse * 4 > int64_t(page.texture->width()) * page.texture->height() || (sparest && inUse >= sparestInUse))
            continue;
        sparest = &page;
        sparestInUse = inUse;
    }
    if (!sparest) return;
    lastMove_ = frame_;
    for (Shelf& shelf : sparest->shelves) Empty(shelf);
    pages_.remove_if([&](const Page& page) { return &page == sparest; });
}

Atlas::Page& Atlas::OpenPage(glm::ivec2 size, bool own, glm::ivec2 picture) {
    DropUnused(int64_t(picture.x) * picture.y);
    // A large picture is mostly a screen's backdrop or a burst that grows: those of their own pages that this frame
    // has not drawn belong to a screen now hidden or gone, or to a size passed, and go before another such is made.
    if (own)
        std::erase_if(pages_, [&](Page& page) {
            if (!page.own || page.lastDrawn >= frame_) return false;
            for (Shelf& shelf : page.shelves) Empty(shelf);
            return true;
        });
    return pages_.emplace_back(Page{std::make_shared<Texture>(size.x, size.y, Texture::Streamed{}), own});
}

void Atlas::Empty(Shelf& shelf) {
    for (const std::string& key : shelf.keys) entries_.erase(key);
    shelf.keys.clear();
    shelf.usedWidth = 0;
}

int64_t Atlas::capacity() const {
    int64_t texels = 0;
    for (const Page& page : pages_) texels += int64_t(page.texture->width()) * page.texture->height();
    return texels;
}

}  // namespace corvenly
