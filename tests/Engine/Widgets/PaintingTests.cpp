/*
 * Checks the parts that painting is made of: the atlas that packs bitmaps into pages, the pictures
 * that are rasterised for it, and the quads that cut a picture up. The atlas tests mostly feed it
 * plain bitmaps of a known shade, so that a pixel read back tells whose it is. An atlas is used in
 * frames: bitmaps are asked for directly, or gathered between BeginGathering and AddGathered and
 * made on other threads, and EndFrame closes the frame. The picture tests state sizes in file
 * headers and expect either the very size that is drawn or a DataException.
 */
#include "Engine/Core/Exceptions.h"
#include "Engine/Widgets/Painting/Atlas.h"
#include "Engine/Widgets/Painting/Picture.h"
#include "Engine/Widgets/Painting/Quads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>

namespace Engine {
namespace {

// The shade goes into the red channel as one byte, so sources told apart by it have to stay below
// 256.
Bitmap Filled(IntVec2 size, int shade) {
    const auto value = static_cast<std::uint8_t>(shade);
    return {size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y, {value, 0, 0, 255})};
}

// Truncates to the pixel that contains the point; the rows lie one after another in the page.
Pixel At(const Texture& texture, Vec2 uv) {
    const IntVec2 pixel(uv * Vec2(texture.size));
    return texture.pixels[pixel.y * texture.size.x + pixel.x];
}

TEST(Atlas, KeepsEachBitmapApartFromItsNeighbours) {
    Atlas atlas;
    std::vector<Atlas::Entry> entries;
    for (int i = 0; i < 200; ++i) {
        // Every 25th bitmap is very wide or very tall, in turn, so that such bitmaps are mixed in
        // among the small ones.
        const IntVec2 tooLargeToShare = i % 2 ? IntVec2(1100, 9) : IntVec2(9, 400);
        const IntVec2 size = i % 25 ? IntVec2(1 + i * 37 % 190, 1 + i * 11 % 160) : tooLargeToShare;
        entries.push_back(atlas.Get({Atlas::Key::Kind::Sprite, i}, [&] { return Filled(size, i); }));
    }
    for (int i = 0; i < 200; ++i) {
        const Texture& page = *atlas.Page(entries[i].page);
        // Filtering reaches half a pixel beyond the corners.
        const Vec2 reach = Vec2(0.5f, -0.5f) / Vec2(page.size);
        // These points lie outside the bitmap itself, so they show its shade only if its edge
        // pixels are repeated around it.
        EXPECT_EQ(At(page, entries[i].uv.min - reach).r, i);
        EXPECT_EQ(At(page, entries[i].uv.max + reach).r, i);
    }
}

TEST(Atlas, ASharedPageHoldsTheRowsDownToItsLowestBitmapAndAnOwnPageAll) {
    Atlas atlas;
    const auto add = [&](int source, IntVec2 size) {
        return atlas.Get({Atlas::Key::Kind::Sprite, source}, [&] { return Filled(size, source); }).page;
    };
    const int shared = add(1, {10, 10});
    // Ten rows and a border row on either side make 12, and the rows below are not stored yet.
    EXPECT_EQ(atlas.Page(shared)->pixels.size(), 12 * Atlas::PAGE_SIDE);
    // On a shelf of its own under the first, whose height came in a step of eight.
    EXPECT_EQ(add(2, {10, 40}), shared);
    // The first shelf is 12 rows rounded up to 16, and the second adds 40 + 2.
    EXPECT_EQ(atlas.Page(shared)->pixels.size(), (16 + 42) * Atlas::PAGE_SIDE);
    // With its border this one needs 14 rows, which fit the 16 of the first shelf, so the page
    // does not grow.
    EXPECT_EQ(add(3, {10, 12}), shared);
    EXPECT_EQ(atlas.Page(shared)->pixels.size(), (16 + 42) * Atlas::PAGE_SIDE) << "beside the first";

    const Texture& own = *atlas.Page(add(4, {1100, 9}));
    EXPECT_EQ(own.pixels.size(), std::size_t(own.size.x) * own.size.y);
}

TEST(Atlas, RasterisesOnceAndStartsAfreshWhenOutgrown) {
    Atlas atlas;
    int rasterised = 0;
    // Each use is a frame of its own, and the bitmap is so large that a few of them outgrow the
    // atlas.
    const auto use = [&](int source) {
        atlas.Get({Atlas::Key::Kind::Sprite, source}, [&] { return Filled({1900, 1900}, ++rasterised); });
        atlas.EndFrame();
    };
    use(0);
    const std::uint32_t revision = atlas.Page(0)->revision;
    use(0);
    EXPECT_EQ(rasterised, 1);
    // An unchanged revision shows that finding a bitmap again leaves its page untouched.
    EXPECT_EQ(atlas.Page(0)->revision, revision);

    // A weak pointer watches the page without keeping it alive, which a shared one would do.
    const std::weak_ptr firstPage = atlas.Page(0);
    for (const int source : {1, 2, 3, 0}) {
        use(source);
    }
    // One from before and four from the loop. Source 0 is made a second time because its first
    // bitmap went with the old pages.
    EXPECT_EQ(rasterised, 5);
    EXPECT_TRUE(firstPage.expired());
}

// Asks two atlases for the same bitmaps in the same order, one directly and one by gathering
// first, and expects equal places and equal pixels. Threads may finish in any order, so the places
// must follow the order of the requests.
TEST(Atlas, GatheredPicturesComeOutAsIfRasterisedOneByOneAndInOrder) {
    std::vector<Picture> pictures;
    for (int i = 1; i <= 6; ++i) {
        pictures.emplace_back(fmt::format(R"(<svg width="{0}" height="{0}"><circle r="{1}" cx="{1}" cy="{1}" )"
                                          R"(fill="#{2}{2}8040" opacity="0.7"/></svg>)",
                                          40 * i, 17 * i, 30 + i * 11));
    }
    const auto main = std::this_thread::get_id();
    std::vector<std::thread::id> threads(pictures.size());
    std::array<std::atomic<int>, 7> rasterisations{};
    const auto request = [&](Atlas& atlas, int step) -> const Atlas::Entry& {
        // Fourteen steps ask for each of the seven sources twice: six pictures and, as source 6, a
        // glyph that goes through Get.
        const int source = step % 7;
        if (source == 6) {
            return atlas.Get({Atlas::Key::Kind::Glyph, source}, [&] {
                ++rasterisations[source];
                return Filled({30, 20}, 99);
            });
        }
        // This action may run after request has returned, so it holds a copy of source. A
        // reference to the local would dangle by then.
        return atlas.GetOnAnyThread({Atlas::Key::Kind::Sprite, source, 0, 30 + 50 * source}, 1, [&, source] {
            ++rasterisations[source];
            threads[source] = std::this_thread::get_id();
            return pictures[source].Rasterise(30 + 50 * source);
        });
    };
    Atlas oneByOne;
    Atlas gathered;
    gathered.BeginGathering();
    for (int step = 0; step < 14; ++step) {
        // While gathering, a request answers with an empty entry, which a caller must take as
        // nothing to draw yet.
        EXPECT_EQ(request(gathered, step).size, IntVec2(0)) << step;
    }
    // An exception on another thread must neither escape from AddGathered nor take room, or the
    // places compared below would shift.
    gathered.GetOnAnyThread({Atlas::Key::Kind::Sprite, 9}, 1, []() -> Bitmap { throw DataException("broken"); });
    ASSERT_TRUE(gathered.AddGathered());
    // The first call took in what was gathered, so the second has nothing to add.
    EXPECT_FALSE(gathered.AddGathered());
    EXPECT_EQ(std::ranges::count(threads, main), 0) << "pictures are rasterised beside the main thread";
    // This has to come before the loop below, whose requests to the other atlas raise the same
    // counters.
    for (const auto& count : rasterisations) {
        EXPECT_EQ(count, 1) << "a bitmap asked for twice while gathering is made once";
    }

    for (int step = 0; step < 14; ++step) {
        const Atlas::Entry& expected = request(oneByOne, step);
        const Atlas::Entry& entry = request(gathered, step);
        EXPECT_EQ(entry.page, expected.page) << step;
        EXPECT_EQ(entry.uv, expected.uv) << step;
        EXPECT_EQ(entry.size, expected.size) << step;
    }
    for (int page = 0; page < 3; ++page) {
        // Both atlases must also have the same number of pages, as far as the three looked at here
        // go.
        ASSERT_EQ(gathered.Page(page) != nullptr, oneByOne.Page(page) != nullptr) << page;
        if (gathered.Page(page)) {
            EXPECT_EQ(gathered.Page(page)->pixels, oneByOne.Page(page)->pixels) << page;
        }
    }
}

TEST(Atlas, AFrameRasterisesPicturesOnAFewThreadsAndNoMoreOfThemThanItsBudget) {
    Atlas atlas;
    std::atomic<int> running = 0;
    std::atomic<int> mostAtOnce = 0;
    std::atomic<std::size_t> rasterised = 0;
    const auto rasterise = [&](IntVec2 size) {
        mostAtOnce = std::max(mostAtOnce.load(), ++running);
        // The pause makes the actions overlap, so that running counts more than one if several
        // threads are at work.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        rasterised += std::size_t(size.x) * size.y;
        --running;
        return Filled(size, 1);
    };
    // Far more pictures, each of its own size, than a frame may rasterise.
    constexpr int PICTURES = 200;
    const auto area = [](int picture) { return IntVec2(300 + picture, 400 + picture % 7); };
    std::vector<std::size_t> drawn;
    for (int frame = 0; frame < 3; ++frame) {
        atlas.BeginGathering();
        for (int picture = 0; picture < PICTURES; ++picture) {
            const IntVec2 size = area(picture);
            // The second argument is the cost in pixels, known before anything is rasterised, and
            // it is what the frame's budget is compared with. The first picture costs 300 * 400 =
            // 120000.
            atlas.GetOnAnyThread({Atlas::Key::Kind::Sprite, picture, 0, size.x}, std::size_t(size.x) * size.y,
                                 [&, size] { return rasterise(size); });
        }
        atlas.AddGathered();
        std::size_t held = 0;
        // Pages are numbered without gaps, and the first null one ends the loop.
        for (int page = 0; atlas.Page(page); ++page) {
            held += atlas.Page(page)->size.x * atlas.Page(page)->size.y;
        }
        EXPECT_LE(held, 2 * Atlas::MOST_PIXELS) << frame;
        // Reading and resetting in one go gives each frame a count of its own.
        EXPECT_LE(rasterised.exchange(0), Atlas::MOST_PICTURE_PIXELS_A_FRAME) << frame;
        atlas.EndFrame();
    }
    EXPECT_GE(mostAtOnce, 2) << "side by side";
    EXPECT_LE(mostAtOnce, Atlas::RASTERISING_THREADS);
}

TEST(Picture, IsRasterisedAtTheSizeAskedForWithPremultipliedColours) {
    const Picture picture(
        R"(<svg width="20" height="10"><rect width="10" height="10" fill="red" opacity="0.5"/></svg>)");
    EXPECT_EQ(picture.Size(), Vec2(20, 10));

    const Bitmap bitmap = picture.Rasterise(200);
    ASSERT_EQ(bitmap.size, IntVec2(200, 100));
    // Row 50, and the last column of the red half. Half of 255 is 127; a colour that was not
    // premultiplied would still be 255.
    EXPECT_NEAR(bitmap.pixels[50 * 200 + 99].r, 127, 2);
    // The next column is fully transparent, so the edge at the middle is sharp at the new size
    // too.
    EXPECT_EQ(bitmap.pixels[50 * 200 + 100], Pixel{});
    EXPECT_THROW(Picture("not a picture"), DataException);
}

TEST(Picture, RefusesOneWhoseStatedSizeWouldTakeMoreMemoryThanAnyPictureOfTheGame) {
    // A PNG of nothing but a header and an end. It has no pixel data, so a size obtained from it
    // can come only from what the header states.
    const auto png = [](std::uint32_t width, std::uint32_t height) {
        std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (const std::uint32_t side : {width, height}) {
            // PNG stores its numbers with the highest byte first: 300 becomes 00 00 01 2c.
            for (int shift = 24; shift >= 0; shift -= 8) {
                header += static_cast<char>((side >> shift) & 0xff);
            }
        }
        // The rest of the header, its checksum, and the closing chunk.
        return header + std::string(9, '\0') + std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    };
    EXPECT_EQ(Picture(png(512, 300)).Size(), Vec2(512, 300));
    // The 1 by 5000 picture has few pixels but one side that is too long, so the area alone does
    // not decide. The last two give sizes that are no number or beyond any integer, which must be
    // caught before a conversion.
    const std::string refused[] = {png(100'000, 100'000), png(1, 5000), R"(<svg width="1" height="1000000000"/>)",
                                   R"(<svg width="nan" height="10"/>)", R"(<svg viewBox="0 0 1e30 1"/>)"};
    for (const std::string& content : refused) {
        EXPECT_THROW(Picture{content}, DataException) << content;
    }
}

// The size that a picture reports decides how much room it gets, so it must agree with what the
// decoder draws. Forms whose size could be read in two ways are refused rather than guessed.
TEST(Picture, IsMeasuredAsItsDecoderReadsItsSize) {
    const auto svg = [](std::string_view root, std::string_view inside = "") {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}><rect width="10" height="10"/>{}</svg>)", root,
                           inside);
    };
    struct Case {
        std::string content;
        Vec2 size;
    };
    const Case accepted[] = {
        {svg(R"(width="128" height="64" viewBox="0 0 128 64")"), {128, 64}},
        {svg(R"(width="30px" height="20px")"), {30, 20}},
        {svg(R"(viewBox="0 0 16 256")"), {16, 256}},
        // Plain pixels are drawn as they are written, over a viewBox of other proportions too.
        {svg(R"(width="40.5" height="10" viewBox="0 0 10 40")"), {40.5f, 10}},
    };
    for (const auto& [content, size] : accepted) {
        const Picture picture(content);
        EXPECT_EQ(picture.Size(), size) << content;
        const IntVec2 drawn = picture.Rasterise(64).size;
        // For the 16 by 256 picture a width of 64 must give about 1024 rows. One row of tolerance
        // allows for rounding.
        EXPECT_NEAR(drawn.y, 64 * size.y / size.x, 1) << content << " is drawn otherwise";
    }
    // Each of these, read as the file states it, is small and square or nearly so, and the decoder draws it far
    // taller or wider.
    const std::string refused[] = {
        svg(R"(width="100%" height="100%" viewBox="0 0 10 6000")"),
        svg(R"(width="100" viewBox="0 0 20 40")"),
        svg(R"(height="100" viewBox="0 0 20 40")"),
        svg(R"(width="1in" height="20")"),
        svg(R"(width="100" height="100")", R"(<svg width="10" height="6000"/>)"),
        R"(<!-- <svg width="10" height="10"> --><svg width="10" height="4000"></svg>)",
        svg(R"(width="100000" height="100000")"),
        svg(R"(width="-10" height="-10")"),
        svg(R"(width="10" height="10" width="4000")"),
        // Zero bytes, which end what the decoder reads, behind a root that states a plain size.
        svg(R"(width="10" height="10")", std::string("<rect\0\0\0/>", 10)),
    };
    for (const std::string& content : refused) {
        EXPECT_THROW(Picture{content}, DataException) << content;
    }
}

TEST(Picture, AnSvgIsRasterisedNoLargerThanAPngMayBe) {
    const Picture picture(R"(<svg width="20" height="10"><rect width="20" height="10" fill="red"/></svg>)");
    // The width stops at 4096 and the height follows in proportion, 4096 / 2 = 2048.
    EXPECT_EQ(picture.Rasterise(1'000'000).size, IntVec2(4096, 2048));
    // Zero and negative widths would make an empty bitmap, so each side is at least one pixel.
    EXPECT_EQ(picture.Rasterise(-5).size, IntVec2(1, 1));
}

TEST(Quads, ShiftedPictureWrapsAround) {
    Quads quads;
    // A shift of -0.75 is the same as one of 0.25, since the picture repeats after 1. The area
    // from 0 to 75 shows the picture from 0.25 to its end, and the last 25 show its beginning.
    AddShifted(quads, {{{0, 0}, {100, 100}}, {{0, 0}, {1, 1}}}, {-0.75f, 0});
    // There is no shift in y, so no second row of quads appears.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].area, (Rect{{0, 0}, {75, 100}}));
    EXPECT_EQ(quads[0].uv, (Rect{{0.25f, 0}, {1, 1}}));
    EXPECT_EQ(quads[1].uv, (Rect{{0, 0}, {0.25f, 1}}));
}

TEST(Quads, CroppingSlicesKeepsThePictureInPlace) {
    Quads quads;
    // Without borders above and below there is one row of three slices, which meet at x = 16 and x
    // = 112. The middle one shows the picture from 0.25 to 0.75.
    AddSliced(quads, {{{0, 0}, {128, 32}}, {{0, 0}, {1, 1}}}, {16, 0, 16, 0}, {0.25f, 0, 0.25f, 0});
    Crop(quads, {{0, 0}, {64, 32}});
    // The right slice lies wholly outside the crop and is dropped.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].area.max.x, 16);
    EXPECT_EQ(quads[0].uv.max.x, 0.25f);
    EXPECT_EQ(quads[1].area.max.x, 64);
    // The crop keeps 48 of the middle slice's 96 units, so its uv ends halfway between 0.25 and
    // 0.75.
    EXPECT_EQ(quads[1].uv.max.x, 0.5f);
}

} // namespace
} // namespace Engine
