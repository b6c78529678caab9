// The user's pictures made away from the frame loop: the size they are kept
// at, what the workers prepare, and the slideshow and list while pictures
// are still being made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <stb_image_write.h>

#include "custom_background_test.h"
#include "pictures/ImageScale.h"
#include "pictures/PictureLevels.h"
#include "pictures/PictureWorkers.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

// A PNG of `rgba` pixels, rows top-down.
Bytes Png(int width, int height, const Bytes& rgba) {
    Bytes out;
    stbi_write_png_to_func(AppendBytes, &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

// Every pixel different: red from x, green from y, blue from both.
Bytes Ramp(int width, int height) {
    Bytes rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, width - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, height - 1));
            p[2] = static_cast<std::uint8_t>((x * 7 + y * 13) & 255);
            p[3] = 255;
        }
    return rgba;
}

// The rows in reverse order.
Bytes Flipped(const Bytes& rgba, int width, int height) {
    Bytes out(rgba.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&out[row * (height - 1 - y)], &rgba[row * y], row);
    return out;
}

}  // namespace

TEST(PictureSize, RoundedToPowersOfTwoAndKeptToTheLargestDisplay) {
    const struct {
        int width, height;
        SideRounding rounding;
        int display, maxTexture;
        int expectWidth, expectHeight;
    } rows[] = {
        // Added pictures round up, as before; no display limit below it.
        {300, 100, SideRounding::Up, 0, 16384, 512, 128},
        {1920, 1080, SideRounding::Up, 1920, 16384, 2048, 2048},
        {1, 1, SideRounding::Up, 1920, 16384, 1, 1},
        // Restored pictures take the mipmap builder's nearest power.
        {1920, 1080, SideRounding::Nearest, 1920, 16384, 2048, 1024},
        {300, 3000, SideRounding::Nearest, 1920, 16384, 256, 2048},
        {3, 5, SideRounding::Nearest, 1920, 16384, 4, 4},
        // Larger than the largest display can show: kept at the power of
        // two at or above its longer side.
        {4096, 4096, SideRounding::Up, 1920, 16384, 2048, 2048},
        {8000, 8000, SideRounding::Nearest, 1920, 16384, 2048, 2048},
        {8000, 8000, SideRounding::Nearest, 0, 16384, 8192, 8192},
        {4096, 4096, SideRounding::Nearest, 3840, 16384, 4096, 4096},
        {8000, 600, SideRounding::Up, 2049, 16384, 4096, 1024},
        // The driver's limit still holds.
        {8000, 8000, SideRounding::Up, 3840, 2048, 2048, 2048},
    };
    for (const auto& r : rows) {
        const TextureShape shape = PictureTextureShape(r.width, r.height, r.rounding, r.display, r.maxTexture);
        EXPECT_EQ(shape.width, r.expectWidth) << r.width << " x " << r.height << " on " << r.display;
        EXPECT_EQ(shape.height, r.expectHeight) << r.width << " x " << r.height << " on " << r.display;
    }
}

TEST(PictureLevels, RowsBottomUpScaledAndHalvedToEveryLevel) {
    const Bytes ramp = Ramp(8, 4);
    PictureLevels levels;
    std::string error;
    PictureRequest request;
    request.mipmaps = true;
    ASSERT_TRUE(PreparePicture(Png(8, 4, ramp), request, levels, error)) << error;
    ASSERT_EQ(levels.levels.size(), 4u);  // 8 x 4, 4 x 2, 2 x 1, 1 x 1
    EXPECT_EQ(levels.levels[0].pixels, Flipped(ramp, 8, 4));  // the top row ends at t = 1
    const int sides[][2] = {{8, 4}, {4, 2}, {2, 1}, {1, 1}};
    for (std::size_t i = 0; i < levels.levels.size(); ++i) {
        EXPECT_EQ(levels.levels[i].width, sides[i][0]) << "level " << i;
        EXPECT_EQ(levels.levels[i].height, sides[i][1]) << "level " << i;
        if (i == 0) continue;
        // Each texel the rounded mean of the four it covers.
        const PictureLevels::Level& above = levels.levels[i - 1];
        const std::uint8_t* a = above.pixels.data();
        const int w = above.width;
        const int sx = w > 1 ? 4 : 0, sy = above.height > 1 ? w * 4 : 0;
        EXPECT_EQ(levels.levels[i].pixels[0], (a[0] + a[sx] + a[sy] + a[sx + sy] + 2) / 4) << "level " << i;
    }

    // Kept to a small display: exact halvings give what the general
    // scaler's area average gives.
    PictureRequest small;
    small.largestDisplaySide = 2;
    ASSERT_TRUE(PreparePicture(Png(8, 4, ramp), small, levels, error));
    ASSERT_EQ(levels.levels.size(), 1u);
    const Bytes flipped = Flipped(ramp, 8, 4);
    EXPECT_EQ(levels.levels[0].pixels, ScaleImage(flipped.data(), 8, 4, 4, 32, 2, 2));

    // Sides that are no powers of two go through the scaler.
    ASSERT_TRUE(PreparePicture(Png(6, 3, Ramp(6, 3)), PictureRequest{}, levels, error));
    EXPECT_EQ(levels.levels[0].width, 8);
    EXPECT_EQ(levels.levels[0].height, 4);
    const Bytes flipped63 = Flipped(Ramp(6, 3), 6, 3);
    EXPECT_EQ(levels.levels[0].pixels, ScaleImage(flipped63.data(), 6, 3, 4, 24, 8, 4));
}

TEST(PictureWorkers, PrepareInTheBackgroundFirstThePrioritizedOne) {
    PictureWorkers workers(1);
    const Bytes good = Png(64, 64, Ramp(64, 64));
    Bytes truncated = good;
    truncated.resize(truncated.size() / 2);
    const PictureWorkers::JobId a = workers.Submit(good, {}), b = workers.Submit(good, {}),
                                broken = workers.Submit(truncated, {}), last = workers.Submit(good, {}),
                                dropped = workers.Submit(good, {});
    workers.Prioritize(last);
    workers.Cancel(dropped);
    std::vector<PictureWorkers::Result> results;
    while (workers.WaitForResult())
        for (PictureWorkers::Result& r : workers.TakeFinished()) results.push_back(std::move(r));
    auto at = [&](PictureWorkers::JobId id) {
        return std::find_if(results.begin(), results.end(), [id](const auto& r) { return r.id == id; });
    };
    ASSERT_EQ(results.size(), 4u);  // the cancelled job never reports
    EXPECT_EQ(at(dropped), results.end());
    EXPECT_LT(at(last), at(b));  // moved before the jobs queued earlier
    EXPECT_TRUE(at(a)->ok);
    EXPECT_EQ(at(a)->picture.levels[0].width, 64);
    EXPECT_FALSE(at(broken)->ok);
    EXPECT_FALSE(at(broken)->error.empty());
}

namespace {

// Three restored rows whose pictures are still being made, shown in Repeat
// All every second with own pictures on.
struct WaitingShow : Slideshow {
    WaitingShow() {
        textures.async = true;
        for (int i = 0; i < 3; ++i) model.AddImageFile(VANTREL_SOURCE_DIR "/README.md");  // any file that exists
        model.OnRepeatAll();
        model.SetIntervalText("1");
        model.OnOwnImage(true);
    }
    // Nothing drawn is ever a picture still being made.
    void ExpectOnlyMadePictures(const char* when) {
        for (int texture : {model.m_nCurTexture, model.m_nPrevTexture})
            EXPECT_TRUE(texture == -1 || textures.IsReady(texture)) << when << ": " << texture;
    }
};

}  // namespace

TEST(CustomBackgroundWaiting, TheShowWaitsForAPictureStillBeingMade) {
    WaitingShow show;
    ASSERT_EQ(show.model.Rows().size(), 3u);  // restored rows are there at once
    // The first pick (Repeat All starts at row 1) waits for its picture.
    show.model.ShowFirstPicture();
    EXPECT_EQ(show.model.AwaitedTexture(), 102);
    EXPECT_EQ(show.textures.prioritized, std::vector<int>{102});
    show.Ticks(10);
    show.ExpectOnlyMadePictures("before any is made");
    EXPECT_EQ(show.model.m_nCurTexture, -1);
    show.textures.Finish(101);  // not its turn
    EXPECT_EQ(show.model.m_nCurTexture, -1);
    show.textures.Finish(102);
    EXPECT_EQ(show.model.m_nCurTexture, 102);
    EXPECT_EQ(show.OnRow(), 1);
    // Its whole interval, then row 2's turn, which waits in turn.
    show.Ticks(4);
    EXPECT_EQ(show.model.m_nCurTexture, 102);
    show.Ticks(1);
    EXPECT_EQ(show.model.AwaitedTexture(), 103);
    show.Ticks(7);
    show.ExpectOnlyMadePictures("while row 2 is made");
    EXPECT_EQ(show.model.m_nCurTexture, 102);
    show.textures.Finish(103);
    EXPECT_EQ(show.model.m_nCurTexture, 103);
    EXPECT_EQ(show.model.m_nPrevTexture, 102);
    EXPECT_FLOAT_EQ(show.model.m_fFade, 1.0f);  // cross-fades from the picture shown
    EXPECT_EQ(show.OnRow(), 2);
    show.Ticks(5);
    EXPECT_EQ(show.model.m_nCurTexture, 101);  // then round to row 0, made long ago
}

TEST(CustomBackgroundWaiting, ARestoredPictureThatFailsLaterLeavesTheList) {
    WaitingShow show;
    show.model.ShowFirstPicture();
    const std::string path = show.model.Rows()[1].path;
    show.textures.Fail(102);
    EXPECT_EQ(plat::TakeRecordedMessages(), std::vector<std::string>{"Vantrel|(" + path + ")image loading error."});
    EXPECT_EQ(show.model.Rows().size(), 2u);
    EXPECT_EQ(show.model.m_arrTextures[1], 103);
    EXPECT_EQ(show.model.AwaitedTexture(), 0);
    EXPECT_FALSE(show.model.m_bOwnImageLed);  // the show stops, as a failed restore does
    EXPECT_FALSE(show.model.m_bRunning);

    // A row removed while its picture is made gives the picture up.
    show.model.OnRemoveImage(1);
    EXPECT_TRUE(show.textures.IsReady(103));
    EXPECT_EQ(show.textures.deleted, std::vector<int>{103});
}

TEST(CustomBackgroundWaiting, AnAddedPictureGetsItsRowOnceMade) {
    Slideshow show;
    show.textures.async = true;
    show.AddRows(8);  // begun, none made
    EXPECT_TRUE(show.model.IsListEmpty());
    EXPECT_EQ(show.model.PendingAdds(), 8);
    for (int texture = 101; texture <= 108; ++texture) show.textures.Finish(texture);
    ASSERT_EQ(show.model.Rows().size(), 8u);
    EXPECT_EQ(show.model.Rows()[7].path, "/p/7.jpg");
    EXPECT_EQ(show.model.m_arrTextures[7], 108);

    // Pictures still being made count towards the ten.
    EXPECT_TRUE(show.model.AddImage("/p/nine.jpg"));
    EXPECT_TRUE(show.model.AddImage("/p/ten.jpg"));
    EXPECT_FALSE(show.model.AddImage("/p/eleven.jpg"));
    EXPECT_EQ(plat::TakeRecordedMessages(), std::vector<std::string>{"Vantrel|The maximum number of background is: 10"});

    // A failure (its message is the texture maker's) adds no row and frees its place.
    show.textures.Fail(109);
    show.textures.Finish(110);
    EXPECT_EQ(show.model.Rows().size(), 9u);
    EXPECT_EQ(show.model.Rows()[8].path, "/p/ten.jpg");
    EXPECT_TRUE(plat::TakeRecordedMessages().empty());
    EXPECT_EQ(show.model.PendingAdds(), 0);
}
