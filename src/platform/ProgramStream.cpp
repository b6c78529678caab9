#include "platform/ProgramStream.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/FileIO.h"

namespace plat {
namespace {

constexpr std::uint8_t kPackHeader = 0xBA;
constexpr std::uint8_t kEndCode = 0xB9;
constexpr std::uint8_t kFirstPacketId = 0xBB;  // system header; every id above has a packet length
constexpr std::uint8_t kFirstAudioId = 0xC0, kLastAudioId = 0xDF;

bool IsStartCodePrefix(const std::uint8_t* at) { return at[0] == 0 && at[1] == 0 && at[2] == 1; }

// The distance from `data` to the next start code prefix after its first
// byte. Without one, all but the last two bytes, which may begin one.
std::size_t SkipToStartCode(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 1; i + 3 <= size; ++i)
        if (IsStartCodePrefix(data + i)) return i;
    return size - 2;
}

// Where the audio begins in a packet of `size` bytes, past its header in
// the MPEG-2 form (flags, then the header's length) or the MPEG-1 form
// (stuffing, buffer size, time stamps); `size` or more when there is none.
std::size_t AudioStart(const std::uint8_t* packet, std::size_t size) {
    std::size_t at = 6;
    if (at < size && (packet[at] & 0xC0) == 0x80) return at + 3 > size ? size : at + 3 + packet[at + 2];
    for (int stuffing = 0; stuffing < 16 && at < size && packet[at] == 0xFF; ++stuffing) ++at;
    if (at < size && (packet[at] & 0xC0) == 0x40) at += 2;
    if (at >= size) return size;
    switch (packet[at] & 0xF0) {
    case 0x20: return at + 5;   // presentation time stamp
    case 0x30: return at + 10;  // presentation and decoding time stamps
    default: return packet[at] == 0x0F ? at + 1 : size;
    }
}

}  // namespace

bool StartsProgramStream(const std::uint8_t* data, std::size_t size) {
    return size >= 4 && IsStartCodePrefix(data) && data[3] == kPackHeader;
}

std::size_t ProgramStreamDemuxer::Feed(const std::uint8_t* data, std::size_t size, bool atEnd) {
    std::size_t p = 0;
    while (p < size) {
        const std::uint8_t* at = data + p;
        const std::size_t left = size - p;
        if (left < 4) return atEnd ? size : p;
        std::size_t taken;
        if (!IsStartCodePrefix(at))
            taken = SkipToStartCode(at, left);
        else if (at[3] == kPackHeader)
            taken = TakePack(at, left, atEnd);
        else if (at[3] >= kFirstPacketId)
            taken = TakePacket(at, left, atEnd);
        else  // the end code, or a code that has no place here
            taken = at[3] == kEndCode ? 4 : 1;
        if (taken == 0) return p;
        p += taken;
    }
    return size;
}

std::size_t ProgramStreamDemuxer::TakePack(const std::uint8_t* data, std::size_t size, bool atEnd) {
    const std::size_t cut = atEnd ? size : 0;
    if (size < 5) return cut;
    std::size_t length;
    if ((data[4] & 0xC0) == 0x40) {  // MPEG-2: 14 bytes and up to 7 of stuffing
        if (size < 14) return cut;
        length = 14 + (data[13] & 7);
    } else if ((data[4] & 0xF0) == 0x20) {  // MPEG-1
        length = 12;
    } else {
        return 4;  // no pack after all: look for the next start code
    }
    return size < length ? cut : length;
}

std::size_t ProgramStreamDemuxer::TakePacket(const std::uint8_t* data, std::size_t size, bool atEnd) {
    if (size < 6) return atEnd ? size : 0;
    std::size_t length = 6 + (std::size_t{data[4]} << 8 | data[5]);
    if (size < length) {
        if (!atEnd) return 0;
        length = size;
    }
    const std::uint8_t id = data[3];
    if (id >= kFirstAudioId && id <= kLastAudioId) {
        if (m_streamId < 0) m_streamId = id;
        if (id == m_streamId) KeepAudio(data, length);
    }
    return length;
}

void ProgramStreamDemuxer::KeepAudio(const std::uint8_t* packet, std::size_t size) {
    const std::size_t start = AudioStart(packet, size);
    if (m_tooLong || start >= size) return;
    if (size - start > m_limit - m_audio.size()) {
        m_tooLong = true;
        return;
    }
    m_audio.insert(m_audio.end(), packet + start, packet + size);
}

ProgramStreamRead ReadProgramStreamAudio(const std::string& path, std::vector<std::uint8_t>& audio,
                                         std::size_t limit) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return ProgramStreamRead::NotProgramStream;
    // What Feed leaves is shorter than its largest unit, so there is always
    // room to read that much more.
    std::vector<std::uint8_t> buffer(2 * ProgramStreamDemuxer::kMaxUnit);
    std::size_t filled = 0;
    bool atEnd = false, sniffed = false;
    ProgramStreamDemuxer demuxer(limit);
    while (!atEnd && !demuxer.TooLong()) {
        const ssize_t n = read(fd, buffer.data() + filled, buffer.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        // A read error ends the stream where it happens.
        atEnd = n <= 0;
        if (n > 0) filled += static_cast<std::size_t>(n);
        if (!sniffed && (filled >= 4 || atEnd)) {
            if (!StartsProgramStream(buffer.data(), filled)) {
                close(fd);
                return ProgramStreamRead::NotProgramStream;
            }
            sniffed = true;
        }
        if (!sniffed) continue;
        const std::size_t consumed = demuxer.Feed(buffer.data(), filled, atEnd);
        std::memmove(buffer.data(), buffer.data() + consumed, filled - consumed);
        filled -= consumed;
    }
    close(fd);
    if (demuxer.TooLong() || demuxer.Audio().empty()) return ProgramStreamRead::NoAudio;
    audio = demuxer.ReleaseAudio();
    return ProgramStreamRead::Audio;
}

}  // namespace plat
