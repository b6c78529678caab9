#include "pictures/JpegTableCheck.h"

#include <algorithm>

namespace {

constexpr int kFastBits = 9;  // the decoder's table-lookup width

// Builds the table as the decoder does and follows its slow path, taken by
// every 16-bit lookahead whose first bits are no short code: the lookaheads
// that end at code length L lie in one range, and the symbol index grows
// with the lookahead, so the range's ends must give indices in the table.
bool TableDecodesInBounds(const int counts[16]) {
    std::uint8_t size[257];
    int total = 0;
    for (int length = 1; length <= 16; ++length)
        for (int j = 0; j < counts[length - 1]; ++j) size[total++] = static_cast<std::uint8_t>(length);
    size[total] = 0;
    std::uint16_t code[256];
    int delta[17] = {};
    std::uint32_t maxcode[17] = {};
    unsigned int next = 0;
    int k = 0;
    for (int length = 1; length <= 16; ++length) {
        delta[length] = k - static_cast<int>(next);
        if (size[k] == length) {
            while (size[k] == length) code[k++] = static_cast<std::uint16_t>(next++);
            if (next - 1 >= (1u << length)) return true;  // over-full: the decoder refuses it itself
        }
        maxcode[length] = next << (16 - length);
        next <<= 1;
    }
    bool shortCode[1 << kFastBits] = {};
    for (int i = 0; i < total; ++i) {
        if (size[i] > kFastBits) continue;
        const int first = code[i] << (kFastBits - size[i]), span = 1 << (kFastBits - size[i]);
        std::fill(shortCode + first, shortCode + first + span, true);
    }
    constexpr int kBlock = 1 << (16 - kFastBits);  // lookaheads sharing their first bits
    std::uint32_t low = 0;
    for (int length = kFastBits + 1; length <= 16; ++length) {
        const std::uint32_t high = std::min<std::uint32_t>(maxcode[length], 65536);
        for (std::uint32_t first = low; first < high; first = (first / kBlock + 1) * kBlock) {
            if (shortCode[first / kBlock]) continue;
            std::uint32_t last = high - 1;
            while (shortCode[last / kBlock]) last = last / kBlock * kBlock - 1;
            const int lowest = static_cast<int>(first >> (16 - length)) + delta[length];
            const int highest = static_cast<int>(last >> (16 - length)) + delta[length];
            if (lowest < 0 || highest >= 256) return false;
            break;
        }
        low = std::max(low, maxcode[length]);
    }
    return true;
}

// Which tables the file has defined so far, and whether its scans are
// progressive (those use one kind of table per scan).
struct TableState {
    bool defined[2][4] = {};
    bool progressive = false;
};

bool DhtSegmentIsSafe(const std::uint8_t* segment, std::size_t length, TableState& state) {
    std::size_t at = 0;
    while (at < length) {
        if (at + 17 > length) return false;
        int counts[16], codes = 0;
        for (int i = 0; i < 16; ++i) codes += counts[i] = segment[at + 1 + static_cast<std::size_t>(i)];
        if (codes > 256 || !TableDecodesInBounds(counts)) return false;
        const int kind = segment[at] >> 4, slot = segment[at] & 15;
        if (kind <= 1 && slot <= 3) state.defined[kind][slot] = true;
        at += 17 + static_cast<std::size_t>(codes);
    }
    return true;
}

// A scan may only use tables defined before it: the decoder would build its
// lookups from memory never written.
bool ScanTablesDefined(const std::uint8_t* segment, std::size_t length, const TableState& state) {
    if (length < 1) return true;
    const std::size_t components = segment[0];
    if (length < 4 + 2 * components) return true;  // the decoder refuses this itself
    const std::uint8_t spectralStart = segment[1 + 2 * components];
    const std::uint8_t approximationHigh = segment[3 + 2 * components] >> 4;
    const bool needDc = !state.progressive || (spectralStart == 0 && approximationHigh == 0);
    const bool needAc = !state.progressive || spectralStart != 0;
    for (std::size_t i = 0; i < components; ++i) {
        const int dc = segment[2 + 2 * i] >> 4, ac = segment[2 + 2 * i] & 15;
        if (dc > 3 || ac > 3) return true;  // refused by the decoder itself
        if ((needDc && !state.defined[0][dc]) || (needAc && !state.defined[1][ac])) return false;
    }
    return true;
}

}  // namespace

// Walks the markers the way the decoder meets them: segments are skipped by
// their length, entropy-coded data byte by byte up to the next marker, so
// tables between the scans of a progressive file are seen too.
bool JpegHuffmanTablesAreSafe(const std::uint8_t* data, std::size_t size) {
    // The decoder skips fill bytes before the start marker too.
    std::size_t at = 0;
    while (at < size && data[at] == 0xFF) ++at;
    if (at == 0 || at >= size || data[at] != 0xD8) return true;
    ++at;
    TableState state;
    while (at + 1 < size) {
        if (data[at] != 0xFF) {
            ++at;
            continue;
        }
        const std::uint8_t marker = data[at + 1];
        const bool standalone = marker == 0x00 || marker == 0xFF || marker == 0x01 || marker == 0xD8 ||
                                (marker >= 0xD0 && marker <= 0xD7);
        if (standalone) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == 0xD9 || at + 4 > size) return true;
        const std::size_t length = static_cast<std::size_t>(data[at + 2]) << 8 | data[at + 3];
        if (length < 2) return true;  // the decoder refuses this itself
        const std::uint8_t* body = data + at + 4;
        const std::size_t bodyLength = std::min(length - 2, size - (at + 4));
        if (marker == 0xC2) state.progressive = true;
        if (marker == 0xC4 && !DhtSegmentIsSafe(body, bodyLength, state)) return false;
        if (marker == 0xDA && !ScanTablesDefined(body, bodyLength, state)) return false;
        at += 2 + length;
    }
    return true;
}
