#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// MPEG audio out of an MPEG-1 or MPEG-2 program stream: the usual content of
// a ".mpeg" music file, which the mixer's decoders do not take apart. The
// stream is read as it arrives, so a long video file is never held whole;
// only its first audio stream (ids 0xC0..0xDF) is kept. Every length comes
// from the file, so each is checked against what is there.
namespace plat {

// Whether `data` begins with a pack header's start code (00 00 01 BA).
bool StartsProgramStream(const std::uint8_t* data, std::size_t size);

class ProgramStreamDemuxer {
public:
    // The largest unit the stream can hold: a packet of 6 + 65535 bytes.
    // Bytes handed to Feed at least this many long are always taken, at
    // least in part.
    static constexpr std::size_t kMaxUnit = 6 + 0xFFFF;

    // At most `limit` bytes of audio are kept; more marks the stream too
    // long.
    explicit ProgramStreamDemuxer(std::size_t limit = kDefaultLimit) : m_limit(limit) {}

    // Takes the next bytes of the stream and returns how many it consumed.
    // A pack or packet cut off at the end of `data` is left for the next
    // call (the caller hands it again with what follows), unless `atEnd`:
    // then the part of a packet's audio that is there is kept, and all of
    // `data` is consumed.
    std::size_t Feed(const std::uint8_t* data, std::size_t size, bool atEnd);

    const std::vector<std::uint8_t>& Audio() const { return m_audio; }
    std::vector<std::uint8_t> ReleaseAudio() { return std::move(m_audio); }
    bool TooLong() const { return m_tooLong; }

    // 256 MiB: over four hours at 128 kbit/s.
    static constexpr std::size_t kDefaultLimit = std::size_t{256} << 20;

private:
    // Both take the unit at the start of `data`; the number of bytes it
    // covers, 0 when it is cut off and more may follow.
    std::size_t TakePack(const std::uint8_t* data, std::size_t size, bool atEnd);
    std::size_t TakePacket(const std::uint8_t* data, std::size_t size, bool atEnd);
    void KeepAudio(const std::uint8_t* packet, std::size_t size);

    std::size_t m_limit;
    std::vector<std::uint8_t> m_audio;
    int m_streamId = -1;  // the audio stream kept, once one is seen
    bool m_tooLong = false;
};

enum class ProgramStreamRead {
    NotProgramStream,  // the file is something else (or cannot be read)
    Audio,             // `audio` holds the stream's MPEG audio
    NoAudio,           // a program stream without MPEG audio, or with too much
};

// Reads the regular file at `path` and, when it is a program stream, its
// MPEG audio into `audio`.
ProgramStreamRead ReadProgramStreamAudio(const std::string& path, std::vector<std::uint8_t>& audio,
                                         std::size_t limit = ProgramStreamDemuxer::kDefaultLimit);

}  // namespace plat
