#include "Engine/Widgets/Painting/Atlas.h"

#include "Engine/Core/Log.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// For a thread of its own. SDL keeps a message for each thread on which one of its calls failed, as a decoder's
/// does, and frees it by itself only on the threads that it made.
Bitmap RasteriseOnThread(const std::function<Bitmap()>& rasterise) {
    struct ThreadEnd {
        ThreadEnd() = default;
        ThreadEnd(const ThreadEnd&) = delete;
        ThreadEnd& operator=(const ThreadEnd&) = delete;
        ~ThreadEnd() { SDL_TLSCleanup(); }
    } const end;
    return rasterise();
}

} // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    auto hash = static_cast<std::size_t>(key.kind);
    for (const int part : {key.source, key.glyph, key.size, key.outline}) {
        hash = hash * 1'000'003 + static_cast<std::size_t>(part);
    }
    return hash;
}

const Atlas::Entry& Atlas::White() {
    return Get({Key::Kind::White}, [] { return Bitmap{{1, 1}, {{255, 255, 255, 255}}}; });
}

const Atlas::Entry& Atlas::GetOnAnyThread(const Key& key, std::function<Bitmap()> rasterise) {
    if (!_isGathering || _entries.contains(key)) {
        return Get(key, rasterise);
    }
    return Gather(key,
                  [&]() -> Pending { return std::async(std::launch::async, RasteriseOnThread, std::move(rasterise)); });
}

void Atlas::BeginGathering() {
    // The decoders set themselves up once, here, and not on the threads at once.
    static const bool DECODERS_READY = IMG_Init(IMG_INIT_PNG) != 0;
    (void)DECODERS_READY;
    _isGathering = true;
}

bool Atlas::AddGathered() {
    _isGathering = false;
    for (auto& [key, bitmap] : _gathered) {
        Log::Guarded([&] {
            // The analyzer loses a structured binding that a lambda captures, and takes it to be uninitialised.
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
            if (auto* pending = std::get_if<std::future<Bitmap>>(&bitmap)) {
                bitmap = pending->get();
            }
            Add(key, std::get<Bitmap>(bitmap));
        });
    }
    return !std::exchange(_gathered, {}).empty();
}

const Atlas::Entry Atlas::NOT_YET;

bool Atlas::IsGathered(const Key& key) const {
    return std::ranges::find(_gathered, key, &decltype(_gathered)::value_type::first) != _gathered.end();
}

void Atlas::EndFrame() {
    std::size_t pixels = 0;
    for (PageData& page : _pages) {
        pixels += page.texture->pixels.size();
        if (page.changedRows.x < page.changedRows.y) {
            page.texture->changedRows = std::exchange(page.changedRows, NO_ROWS);
            ++page.texture->revision;
        }
    }
    if (pixels > MOST_PIXELS) {
        _pages.clear();
        _entries.clear();
    }
}

const Atlas::Entry& Atlas::Add(const Key& key, const Bitmap& bitmap) {
    Entry& entry = _entries[key];
    if (bitmap.pixels.empty() || std::max(bitmap.size.x, bitmap.size.y) > LARGEST_SIDE) {
        return entry;
    }
    const auto [page, corner] = Allocate(bitmap.size + 2);
    _pages[page].Write(bitmap, corner);

    const Vec2 pageSize(Page(page)->size);
    const Vec2 topLeft = Vec2(corner + 1) / pageSize;
    const Vec2 bottomRight = Vec2(corner + 1 + bitmap.size) / pageSize;
    entry = {page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, bitmap.size, bitmap.offset};
    return entry;
}

std::pair<int, IntVec2> Atlas::Allocate(IntVec2 size) {
    if (size.x > PAGE_SIDE || size.y > TALLEST_SHARED) {
        const int page = AddPage(size);
        // One full shelf, so that nothing else looks for room here.
        _pages[page].shelves = {{.top = 0, .height = PAGE_SIDE, .used = PAGE_SIDE}};
        return {page, {0, 0}};
    }
    const bool isSmall = size.y <= TALLEST_SMALL;
    for (int page = 0;; ++page) {
        if (page == std::ssize(_pages)) {
            AddPage(IntVec2(PAGE_SIDE));
            _pages[page].holdsSmall = isSmall;
        }
        if (Shelf* shelf = _pages[page].holdsSmall == isSmall ? _pages[page].FindShelf(size) : nullptr) {
            return {page, {std::exchange(shelf->used, shelf->used + size.x), shelf->top}};
        }
    }
}

int Atlas::AddPage(IntVec2 size) {
    // Room for every row at once, so that the rows grow without moving; the rows never written stay untouched.
    auto texture = std::make_shared<Texture>(Texture{size});
    texture->pixels.reserve(std::size_t(size.x) * size.y);
    _pages.push_back({std::move(texture)});
    return static_cast<int>(_pages.size()) - 1;
}

Atlas::Shelf* Atlas::PageData::FindShelf(IntVec2 size) {
    // Heights come in steps, so that glyphs of nearly one height share a shelf.
    const int height = (size.y + 7) / 8 * 8;
    for (Shelf& shelf : shelves) {
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + size.x <= PAGE_SIDE) {
            return &shelf;
        }
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    return top + height <= PAGE_SIDE ? &shelves.emplace_back(Shelf{top, height, 0}) : nullptr;
}

void Atlas::PageData::Write(const Bitmap& bitmap, IntVec2 corner) {
    const std::size_t reached = std::size_t(corner.y + bitmap.size.y + 2) * texture->size.x;
    texture->pixels.resize(std::max(texture->pixels.size(), reached));
    // The edge is repeated all around, so that filtering never blends in a neighbour.
    for (int y = -1; y <= bitmap.size.y; ++y) {
        const auto from = bitmap.pixels.begin() + std::ptrdiff_t{std::clamp(y, 0, bitmap.size.y - 1)} * bitmap.size.x;
        const auto to = texture->pixels.begin() + std::ptrdiff_t{corner.y + 1 + y} * texture->size.x + corner.x;
        to[0] = from[0];
        std::copy_n(from, bitmap.size.x, to + 1);
        to[bitmap.size.x + 1] = from[bitmap.size.x - 1];
    }
    changedRows = {std::min(changedRows.x, corner.y), std::max(changedRows.y, corner.y + bitmap.size.y + 2)};
}

} // namespace Engine
