#pragma once

#include "Engine/Widgets/Painting/Bitmap.h"

#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>
#include <variant>

namespace Engine {

/// Keeps sprites and glyphs, rasterised at the sizes in use, in few textures, so that a screen of widgets takes few
/// draw calls. A large picture, which would waste most of a shared page, gets a page of just its size. A shared page
/// holds the rows down to its lowest bitmap, and the rest are blank.
class Atlas {
public:
    static constexpr int PAGE_SIDE = 1024;
    static constexpr int TALLEST_SHARED = 384;
    /// Bitmaps up to this height, such as those of a battle's bars and amounts, are drawn by the hundred. They keep
    /// pages to themselves: strewn among the larger ones they would break the batch at every other quad.
    static constexpr int TALLEST_SMALL = 72;
    /// With its edge, the largest texture that every driver takes.
    static constexpr int LARGEST_SIDE = 2048 - 2;
    static constexpr std::size_t MOST_PIXELS = 12 << 20;
    /// The most pixels of pictures that one frame rasterises. What a screen asks for beyond them waits for a later
    /// frame, so that no screen, however many pictures it shows, makes the atlas take more memory than this again.
    static constexpr std::size_t MOST_PICTURE_PIXELS_A_FRAME = MOST_PIXELS;
    /// Pictures are rasterised side by side on this many threads at most, however many a frame lacks.
    static constexpr int RASTERISING_THREADS = 4;

    /// Names one rasterisation.
    struct Key {
        enum class Kind { White, Sprite, Glyph };

        Kind kind;
        int source = 0;
        int glyph = 0;
        int size = 0;
        int outline = 0;

        bool operator==(const Key&) const = default;
    };

    /// A bitmap's place, which holds until `EndFrame`.
    struct Entry {
        int page = 0;
        /// The coordinates of the bottom left corner are in `min`, so `min.y` is the larger.
        Rect uv;
        IntVec2 size{0};
        IntVec2 offset{0};
    };

    /// Calls `rasterise` for the bitmap only if the atlas does not hold it.
    template <class Rasterise>
    const Entry& Get(const Key& key, Rasterise&& rasterise) {
        const auto found = _entries.find(key);
        if (found != _entries.end()) {
            return found->second;
        }
        return _isGathering ? Gather(key, [&]() -> Pending { return rasterise(); }) : Add(key, rasterise());
    }

    /// The same, for a picture's rasterisation of about `pixels` pixels, which may run on another thread. While
    /// gathering, it does; `rasterise` must then keep what it reads until `AddGathered` returns. Once the frame has
    /// rasterised as many pixels of pictures as it may, the entry stays empty until a later frame.
    const Entry& GetOnAnyThread(const Key& key, std::size_t pixels, std::function<Bitmap()> rasterise);

    /// Until `AddGathered`, what is missing is noted and not added, and its entry is empty. Pictures, which take
    /// longest, are then rasterised side by side.
    void BeginGathering();
    /// Adds what was noted, in the order asked for, as `Get` would have. Returns whether there was anything. A
    /// rasterisation that throws is logged and left out.
    bool AddGathered();

    /// One white pixel, for plain rectangles.
    const Entry& White();

    /// None for the empty entry of a page that does not exist yet.
    std::shared_ptr<Texture> Page(int index) const {
        return index < std::ssize(_pages) ? _pages[index].texture : nullptr;
    }

    /// Publishes what the frame added. An atlas that has grown too large starts afresh, and fills again with
    /// what is still in use.
    void EndFrame();

private:
    static constexpr IntVec2 NO_ROWS{std::numeric_limits<int>::max(), 0};

    struct Shelf {
        int top, height, used;
    };
    struct PageData {
        std::shared_ptr<Texture> texture;
        std::vector<Shelf> shelves;
        IntVec2 changedRows = NO_ROWS;
        bool holdsSmall = false;

        Shelf* FindShelf(IntVec2 size);
        void Write(const Bitmap& bitmap, IntVec2 corner);
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    using Pending = std::variant<Bitmap, std::function<Bitmap()>, std::exception_ptr>;

    const Entry& Add(const Key& key, const Bitmap& bitmap);
    /// Notes a missing bitmap and gives the empty entry. A key asked for again is made only once.
    template <class Make>
    const Entry& Gather(const Key& key, Make&& make) {
        if (!IsGathered(key)) {
            _gathered.emplace_back(key, make());
        }
        return NOT_YET;
    }
    bool IsGathered(const Key& key) const;
    /// Runs the gathered rasterisations on a few threads, and keeps what each gives or throws.
    void RasteriseGathered();
    std::pair<int, IntVec2> Allocate(IntVec2 size);
    int AddPage(IntVec2 size);

    std::vector<PageData> _pages;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    bool _isGathering = false;
    std::vector<std::pair<Key, Pending>> _gathered;
    std::size_t _picturePixels = 0;
    bool _isOverrunTold = false;
    static const Entry NOT_YET;
};

} // namespace Engine
