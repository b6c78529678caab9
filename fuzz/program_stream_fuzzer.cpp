// Feeds arbitrary bytes to the program stream demuxer, whole and in pieces
// of a size the input chooses, as the file reader hands them: both must
// give the same audio, never more than came in, and a limit must keep a
// prefix of it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ProgramStream.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plat::ProgramStreamDemuxer whole;
    Check(whole.Feed(data, size, true) == size);
    const std::vector<std::uint8_t>& audio = whole.Audio();
    Check(audio.size() <= size && !whole.TooLong());

    const std::size_t piece = size > 0 ? 1 + data[0] % 200 : 1;
    plat::ProgramStreamDemuxer pieces;
    std::vector<std::uint8_t> held;
    for (std::size_t at = 0; at < size; at += piece) {
        held.insert(held.end(), data + at, data + std::min(size, at + piece));
        const bool atEnd = at + piece >= size;
        const std::size_t taken = pieces.Feed(held.data(), held.size(), atEnd);
        Check(taken <= held.size() && (!atEnd || taken == held.size()));
        Check(taken > 0 || held.size() < plat::ProgramStreamDemuxer::kMaxUnit);
        held.erase(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(taken));
    }
    Check(pieces.Audio() == audio);

    const std::size_t limit = size > 1 ? data[1] * 16u : 0;
    plat::ProgramStreamDemuxer limited(limit);
    limited.Feed(data, size, true);
    const std::vector<std::uint8_t>& kept = limited.Audio();
    Check(kept.size() <= limit && std::equal(kept.begin(), kept.end(), audio.begin()));
    Check(limited.TooLong() == (audio.size() > limit));
    return 0;
}
