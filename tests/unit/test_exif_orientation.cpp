// Photos shown the way they were taken: the workers turn a JPEG as its EXIF
// orientation says, and leave it as stored when the tag is broken or lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "pictures/ExifOrientation.h"
#include "pictures/PictureWorkers.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

enum Colour { Red, Green, Blue, White };
constexpr std::uint8_t kRgb[][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
// A JPEG's colours come back near, not exact.
constexpr int kTolerance = 48;
constexpr int kWidth = 32, kHeight = 16;

// A 32 × 16 JPEG in four quarters: red and green above, blue and white
// below (quality 100, colours not subsampled).
Bytes Quarters() {
    std::ifstream in(VANTREL_SOURCE_DIR "/tests/data/quarters.jpg", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Where the fields of OrientationTiff's data lie.
constexpr std::size_t kMagicAt = 2, kDirectoryAt = 4, kCountAt = 8, kTagAt = 10, kTypeAt = 12, kValuesAt = 14,
                      kValueAt = 18, kNextAt = 22, kTiffSize = 26;

void Put(Bytes& tiff, std::size_t at, std::uint32_t value, int bytes) {
    const bool big = tiff[0] == 'M';
    for (int i = 0; i < bytes; ++i)
        tiff[at + (big ? bytes - 1 - i : i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// TIFF data as an EXIF segment holds it: a first directory with the one
// orientation tag, and no next directory.
Bytes OrientationTiff(int orientation, bool bigEndian = false) {
    Bytes tiff(kTiffSize, 0);
    tiff[0] = tiff[1] = bigEndian ? 'M' : 'I';
    Put(tiff, kMagicAt, 42, 2);
    Put(tiff, kDirectoryAt, kCountAt, 4);
    Put(tiff, kCountAt, 1, 2);
    Put(tiff, kTagAt, 0x0112, 2);
    Put(tiff, kTypeAt, 3, 2);
    Put(tiff, kValuesAt, 1, 4);
    Put(tiff, kValueAt, static_cast<std::uint32_t>(orientation), 2);
    return tiff;
}

// Where the JFIF segment that follows the start marker ends.
std::size_t AfterJfif(const Bytes& jpeg) { return 4 + (static_cast<std::size_t>(jpeg[4]) << 8 | jpeg[5]); }

// The JPEG with an EXIF segment of this TIFF data after its JFIF segment,
// the segment's length taking in only `kept` bytes of the data.
Bytes WithExif(const Bytes& tiff, std::size_t kept = std::numeric_limits<std::size_t>::max()) {
    Bytes jpeg = Quarters();
    const std::size_t length = 2 + 6 + std::min(kept, tiff.size());
    Bytes segment{0xFF, 0xE1, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length),
                  'E',  'x',  'i',
                  'f',  0,    0};
    segment.insert(segment.end(), tiff.begin(), tiff.end());
    jpeg.insert(jpeg.begin() + static_cast<std::ptrdiff_t>(AfterJfif(jpeg)), segment.begin(), segment.end());
    return jpeg;
}

// What the workers make of each file with this request, in order.
std::vector<PictureWorkers::Result> Prepared(const std::vector<Bytes>& files, const PictureRequest& request) {
    PictureWorkers workers(2);
    for (const Bytes& file : files) workers.Submit(file, request);
    std::vector<PictureWorkers::Result> results;
    while (workers.WaitForResult())
        for (PictureWorkers::Result& r : workers.TakeFinished()) results.push_back(std::move(r));
    std::sort(results.begin(), results.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return results;
}

// The picture as displayed has these colours in its quarters (top left, top
// right, bottom left, bottom right), at each quarter's middle and at its
// outermost corner. Level 0's rows are bottom-up.
void ExpectQuarters(const PictureLevels::Level& level, const Colour (&quarters)[4], const std::string& row) {
    const int w = level.width, h = level.height;
    for (int q = 0; q < 4; ++q) {
        const bool right = q % 2 == 1, bottom = q >= 2;
        const int points[][2] = {{(right ? w * 3 : w) / 4, (bottom ? h * 3 : h) / 4},
                                 {right ? w - 1 : 0, bottom ? h - 1 : 0}};
        for (const auto& point : points) {
            const std::uint8_t* p =
                &level.pixels[(static_cast<std::size_t>(h - 1 - point[1]) * w + point[0]) * 4];
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(p[c], kRgb[quarters[q]][c], kTolerance)
                    << row << ", quarter " << q << " at " << point[0] << "," << point[1] << ", channel " << c;
        }
    }
}

// The first directory empty, its next one (a thumbnail's) holding the tag.
Bytes ThumbnailTagOnly() {
    const Bytes tagged = OrientationTiff(6);
    Bytes tiff(tagged.begin(), tagged.begin() + kCountAt);
    tiff.resize(kCountAt + 6, 0);  // no entries, then the next directory's offset
    Put(tiff, kCountAt + 2, kCountAt + 6, 4);
    tiff.insert(tiff.end(), tagged.begin() + kCountAt, tagged.end());
    return tiff;
}

PictureRequest AddedRequest() { return PictureRequest{}; }

PictureRequest RestoredRequest() {
    PictureRequest request;
    request.rounding = SideRounding::Nearest;
    request.mipmaps = true;
    request.largestDisplaySide = 1920;
    return request;
}

constexpr Colour kAsStoredQuarters[4] = {Red, Green, Blue, White};

}  // namespace

TEST(ExifOrientation, EachOrientationTurnsThePhotoOnBothPaths) {
    const struct {
        int orientation;
        Colour quarters[4];
    } rows[] = {
        {1, {Red, Green, Blue, White}},  // as stored
        {2, {Green, Red, White, Blue}},  // mirrored left to right
        {3, {White, Blue, Green, Red}},  // turned 180°
        {4, {Blue, White, Red, Green}},  // mirrored top to bottom
        {5, {Red, Blue, Green, White}},  // transposed
        {6, {Blue, Red, White, Green}},  // turned 90° clockwise
        {7, {White, Green, Blue, Red}},  // transversed
        {8, {Green, White, Red, Blue}},  // turned 90° anticlockwise
    };
    std::vector<Bytes> files;
    for (const auto& r : rows)
        for (bool bigEndian : {false, true}) files.push_back(WithExif(OrientationTiff(r.orientation, bigEndian)));
    const std::pair<const char*, PictureRequest> paths[] = {{"added", AddedRequest()}, {"restored", RestoredRequest()}};
    for (const auto& [path, request] : paths) {
        const std::vector<PictureWorkers::Result> results = Prepared(files, request);
        ASSERT_EQ(results.size(), files.size()) << path;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const auto& r = rows[i / 2];
            const std::string row = std::string(path) + ", orientation " + std::to_string(r.orientation) +
                                    (i % 2 ? ", big-endian" : ", little-endian");
            ASSERT_TRUE(results[i].ok) << row << ": " << results[i].error;
            const PictureLevels::Level& level = results[i].picture.levels[0];
            const bool turned = r.orientation >= 5;
            EXPECT_EQ(level.width, turned ? kHeight : kWidth) << row;
            EXPECT_EQ(level.height, turned ? kWidth : kHeight) << row;
            ExpectQuarters(level, r.quarters, row);
        }
    }
}

TEST(ExifOrientation, ABrokenOrLyingTagLeavesThePhotoAsStored) {
    // Each row spoils a tag that would turn the photo 90°.
    auto spoiled = [](auto spoil) {
        Bytes tiff = OrientationTiff(6);
        spoil(tiff);
        return WithExif(tiff);
    };
    const struct {
        const char* name;
        Bytes file;
    } rows[] = {
        {"value 0", WithExif(OrientationTiff(0))},
        {"value 9", WithExif(OrientationTiff(9))},
        {"directory past the end", spoiled([](Bytes& t) { Put(t, kDirectoryAt, 0x10000, 4); })},
        {"directory at the top of the offsets", spoiled([](Bytes& t) { Put(t, kDirectoryAt, 0xFFFFFFFE, 4); })},
        {"more entries than the data holds", spoiled([](Bytes& t) { Put(t, kCountAt, 2, 2); })},
        {"a long, not a short", spoiled([](Bytes& t) { Put(t, kTypeAt, 4, 2); })},
        {"two values", spoiled([](Bytes& t) { Put(t, kValuesAt, 2, 4); })},
        {"no byte order", spoiled([](Bytes& t) { t[1] = 'M'; })},
        {"a big-endian mark on little-endian data", spoiled([](Bytes& t) { t[0] = t[1] = 'M'; })},
        {"not 42", spoiled([](Bytes& t) { Put(t, kMagicAt, 43, 2); })},
        {"a directory that is its own next", spoiled([](Bytes& t) {
             Put(t, kTagAt, 0x010F, 2);
             Put(t, kNextAt, kCountAt, 4);
         })},
        {"the tag in the thumbnail's directory only", WithExif(ThumbnailTagOnly())},
        // The segment's length ends before the tag; the rest of the data
        // follows, outside it.
        {"segment cut before the tag", WithExif(OrientationTiff(6), kValueAt)},
    };
    std::vector<Bytes> files;
    for (const auto& r : rows) files.push_back(r.file);
    const std::vector<PictureWorkers::Result> results = Prepared(files, AddedRequest());
    ASSERT_EQ(results.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        ASSERT_TRUE(results[i].ok) << rows[i].name << ": " << results[i].error;
        const PictureLevels::Level& level = results[i].picture.levels[0];
        EXPECT_EQ(level.width, kWidth) << rows[i].name;
        EXPECT_EQ(level.height, kHeight) << rows[i].name;
        ExpectQuarters(level, kAsStoredQuarters, rows[i].name);
    }

    // A file that ends inside the segment: the tag is not read from it.
    const Bytes whole = WithExif(OrientationTiff(6));
    ASSERT_EQ(JpegExifOrientation(whole.data(), whole.size()), 6);
    const std::size_t segmentEnd = AfterJfif(whole) + 4 + 6 + kTiffSize;
    for (std::size_t size = 0; size < segmentEnd; ++size)
        EXPECT_EQ(JpegExifOrientation(whole.data(), size), kAsStored) << "cut at " << size;
}
