#include "Engine/Widgets/Painting/Atlas.h"

#include "Engine/Core/Log.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

namespace Engine {
namespace {

/// For a thread of its own. SDL keeps a message for each thread on which one of its calls failed, as a decoder's
/// does, and frees it by itself only on the threads that it made.
void WorkOnThread(const std::function<void()>& work) {
    struct ThreadEnd {
        ThreadEnd() = default;
        ThreadEnd(const ThreadEnd&) = delete;
        ThreadEnd& operator=(const ThreadEnd&) = delete;
        ~ThreadEnd() { SDL_TLSCleanup(); }
    } const end;
    work();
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

const Atlas::Entry& Atlas::GetOnAnyThread(const Key& key, std::size_t pixels, std::function<Bitmap()> rasterise) {
    if (const auto found = _entries.find(key); found != _entries.end()) {
        return found->second;
    }
    if (_isGathering && IsGathered(key)) {
        return NOT_YET;
    }
    if (_picturePixels > 0 && _picturePixels + pixels > MOST_PICTURE_PIXELS_A_FRAME) {
        if (!std::exchange(_isOverrunTold, true)) {
            Log::Warning("The screen shows more pictures than a frame can rasterise, {} pixels of them; the rest "
                         "wait for a later frame",
                         MOST_PICTURE_PIXELS_A_FRAME);
        }
        return NOT_YET;
    }
    _picturePixels += pixels;
    return _isGathering ? Gather(key, [&]() -> Pending { return std::move(rasterise); }) : Add(key, rasterise());
}

void Atlas::BeginGathering() {
    // The decoders set themselves up once, here, and not on the threads at once.
    static const bool DECODERS_READY = IMG_Init(IMG_INIT_PNG) != 0;
    (void)DECODERS_READY;
    _isGathering = true;
}

bool Atlas::AddGathered() {
    _isGathering = false;
    RasteriseGathered();
    for (auto& [key, bitmap] : _gathered) {
        Log::Guarded([&] {
            // The analyzer loses a structured binding that a lambda captures, and takes it to be uninitialised.
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
            if (const auto* failure = std::get_if<std::exception_ptr>(&bitmap)) {
                std::rethrow_exception(*failure);
            }
            Add(key, std::get<Bitmap>(bitmap));
        });
    }
    return !std::exchange(_gathered, {}).empty();
}

void Atlas::RasteriseGathered() {
    std::vector<Pending*> jobs;
    for (auto& [key, pending] : _gathered) {
        if (std::holds_alternative<std::function<Bitmap()>>(pending)) {
            jobs.push_back(&pending);
        }
    }
    std::atomic<std::size_t> next = 0;
    const std::function<void()> work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            Pending& pending = *jobs[job];
            try {
                pending = std::get<std::function<Bitmap()>>(pending)();
            } catch (...) {
                pending = std::current_exception();
            }
        }
    };
    std::vector<std::thread> threads;
    try {
        while (std::ssize(threads) < std::min<std::ptrdiff_t>(RASTERISING_THREADS, std::ssize(jobs))) {
            threads.emplace_back(WorkOnThread, std::cref(work));
        }
    } catch (const std::system_error& failure) {
        // Where the system has no thread to spare, the threads that started, or this one, do all of it.
        Log::Warning("Pictures are rasterised on fewer threads: {}", failure.what());
    }
    if (threads.empty()) {
        work();
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

const Atlas::Entry Atlas::NOT_YET;

bool Atlas::IsGathered(const Key& key) const {
    return std::ranges::find(_gathered, key, &decltype(_gathered)::value_type::first) != _gathered.end();
}

void Atlas::EndFrame() {
    _picturePixels = 0;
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
