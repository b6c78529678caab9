// MPEG audio out of program streams built byte by byte: the header forms,
// the packets that are not the audio, damage, and the reader's buffering.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempHome.h"
#include "platform/ProgramStream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kPack1("\0\0\1\xba\x21\0\1\0\1\x80\x03\x7b", 12);
// An MPEG-2 pack header with two bytes of stuffing.
const std::string kPack2("\0\0\1\xba\x44\0\4\0\4\1\1\x89\xc3\xfa\xff\xff", 16);
const std::string kEnd("\0\0\1\xb9", 4);

// Frames a packet as the three-byte prefix, the id, a big-endian 16-bit length, then header and
// payload; the length counts only header and payload, so kNoStamps with "ab" gives length 3 and
// nine bytes in all, and the largest packets built here reach exactly 0xFFFF.
std::string Packet(int id, const std::string& header, const std::string& payload) {
    const std::size_t length = header.size() + payload.size();
    return std::string("\0\0\1", 3) + static_cast<char>(id) + static_cast<char>(length >> 8) +
           static_cast<char>(length & 0xFF) + header + payload;
}

// MPEG-1 packet headers: no stamps; stuffing, buffer size and a time stamp;
// both time stamps. MPEG-2: flags and three bytes of stamps.
const std::string kNoStamps("\x0f", 1);
const std::string kStuffedPts("\xff\xff\x40\x20\x21\0\1\0\1", 9);
const std::string kPtsDts("\x31\0\1\0\1\x11\0\1\0\1", 10);
const std::string kMpeg2("\x81\x80\x05\x21\0\1\0\1", 8);

// Feeds the whole stream in one call marked as the end, so every byte must be taken; the limit
// caps the audio kept, 1 << 20 bytes unless given, and tooLong, when asked for, reports whether it
// was passed.
Bytes Demux(const std::string& stream, std::size_t limit = 1 << 20, bool* tooLong = nullptr) {
    plat::ProgramStreamDemuxer demuxer(limit);
    const auto* data = reinterpret_cast<const std::uint8_t*>(stream.data());
    EXPECT_EQ(demuxer.Feed(data, stream.size(), true), stream.size());
    if (tooLong) *tooLong = demuxer.TooLong();
    return demuxer.Audio();
}

Bytes BytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

TEST(ProgramStream, KeepsTheFirstAudioStreamOnly) {
    // The video payload itself begins with the three-byte prefix, so it is only skipped right if
    // the packet is stepped over by its length field.
    const std::string video = Packet(0xE0, kNoStamps, std::string("\0\0\1\xb3 video", 10));
    const struct {
        const char* name;
        std::string stream, audio;
    } rows[] = {
        {"MPEG-1 header forms", kPack1 + Packet(0xC0, kNoStamps, "ab") + Packet(0xC0, kStuffedPts, "cd") +
                                    Packet(0xC0, kPtsDts, "ef") + kEnd,
         "abcdef"},
        {"MPEG-2, a second audio stream, video, padding",
         kPack2 + Packet(0xC3, kMpeg2, "ab") + Packet(0xC0, kMpeg2, "xx") + video + Packet(0xBE, "", "\xff\xff") +
             kPack2 + Packet(0xC3, kMpeg2, "cd"),
         "abcd"},
        {"junk and stray codes between packs",
         kPack1 + "junk\0\0" + std::string("\0\0\1\x42", 4) + Packet(0xC0, kNoStamps, "ab") +
             std::string("\0\0\1\xba\x99", 5) + Packet(0xC0, kNoStamps, "cd"),
         "abcd"},
        {"a packet cut short keeps what is there", kPack1 + Packet(0xC0, kNoStamps, "abcdef").substr(0, 10), "abc"},
        {"headers cut short", kPack1 + Packet(0xC0, kPtsDts, "").substr(0, 9) + kPack2.substr(0, 9), ""},
        {"an MPEG-2 header longer than its packet", kPack2 + Packet(0xC0, "\x81\x80\x30", "ab"), ""},
        {"an unknown MPEG-1 header byte", kPack1 + Packet(0xC0, "\x55", "ab"), ""},
        {"audio only in a private stream", kPack2 + Packet(0xBD, kMpeg2, "ab"), ""},
        {"no packs at all", Packet(0xC0, kNoStamps, "ab"), "ab"},
        {"empty", "", ""},
    };
    // In the cut row, Packet(0xC0, kNoStamps, "abcdef") is 13 bytes and keeping 10 leaves six of
    // framing, the header byte and "abc"; in the MPEG-2 row id 0xC3 comes first, so the later 0xC0
    // packet is a second stream and its "xx" is dropped.
    for (const auto& row : rows) EXPECT_EQ(Demux(row.stream), BytesOf(row.audio)) << row.name;
}

// Fed piece by piece as the reader does, the stream gives the same audio as
// fed whole, also where junk before a packet is cut; over the limit it is
// too long.
TEST(ProgramStream, PiecesAndLimit) {
    std::string stream = kPack2;
    std::string audio;
    // Forty rounds of an audio packet in alternating header forms, a video packet with the same
    // payload, a pack header and five junk bytes; payloads grow from 100 to 1543 bytes, 32860
    // bytes of audio in all.
    for (int i = 0; i < 40; ++i) {
        const std::string payload(100 + 37 * i, static_cast<char>('a' + i % 26));
        stream += Packet(0xC0, i % 2 ? kMpeg2 : kStuffedPts, payload) + Packet(0xE0, kNoStamps, payload) + kPack1 +
                  std::string("junk\0", 5);
        audio += payload;
    }
    ASSERT_EQ(Demux(stream), BytesOf(audio));
    for (const std::size_t piece : {1, 3, 7, 500}) {
        plat::ProgramStreamDemuxer demuxer;
        std::string held;
        // Works as the reader does: each piece is appended to what is held, Feed reports how many
        // leading bytes it took, and the rest waits for the next piece; only the last call says
        // the stream has ended.
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            held.append(stream, at, piece);
            const bool atEnd = at + piece >= stream.size();
            const std::size_t taken = demuxer.Feed(reinterpret_cast<const std::uint8_t*>(held.data()), held.size(), atEnd);
            held.erase(0, taken);
        }
        EXPECT_TRUE(held.empty()) << "pieces of " << piece;
        EXPECT_EQ(demuxer.Audio(), BytesOf(audio)) << "pieces of " << piece;
    }
    // A limit equal to the audio size is not too long; one byte less keeps less than all of it and
    // sets TooLong.
    bool tooLong = false;
    EXPECT_EQ(Demux(stream, audio.size(), &tooLong), BytesOf(audio));
    EXPECT_FALSE(tooLong);
    EXPECT_LT(Demux(stream, audio.size() - 1, &tooLong).size(), audio.size());
    EXPECT_TRUE(tooLong);
}

// The file reader: packets of the largest size across its reads, a file
// that is no program stream, and one without audio.
TEST(ProgramStream, ReadsFiles) {
    TempHome home;
    std::string big = kPack1, bigAudio;
    // Each payload of 0xFFFE bytes plus the header byte fills the length field to 0xFFFF; a '!' at
    // a different offset in each packet makes misplaced bytes show.
    for (int i = 0; i < 6; ++i) {
        std::string payload(0xFFFF - 1, static_cast<char>('A' + i));
        payload[i * 1000] = '!';
        big += Packet(0xC0, kNoStamps, payload) + kPack1;
        bigAudio += payload;
    }
    const struct {
        const char* name;
        std::string file;
        std::size_t limit;
        plat::ProgramStreamRead read;
        std::string audio;
    } rows[] = {
        {"large packets", big, 1 << 20, plat::ProgramStreamRead::Audio, bigAudio},
        {"too much audio", big, 1 << 16, plat::ProgramStreamRead::NoAudio, ""},
        {"raw MPEG audio", std::string("\xff\xfb\x90\x64", 4) + kPack1, 1 << 20,
         plat::ProgramStreamRead::NotProgramStream, ""},
        {"three bytes", std::string("\0\0\1", 3), 1 << 20, plat::ProgramStreamRead::NotProgramStream, ""},
        {"video only", kPack1 + Packet(0xE0, kNoStamps, "video"), 1 << 20, plat::ProgramStreamRead::NoAudio, ""},
    };
    // The six payloads make 393204 bytes, far over the 65536-byte limit of the second row, which
    // reports NoAudio and leaves the output empty; the raw-audio row is refused though a pack
    // header follows its first four bytes.
    for (const auto& row : rows) {
        const std::string path = home.root() + "/music.mpeg";
        // Truncates so each row replaces the previous file at the same path.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << row.file;
        Bytes audio;
        EXPECT_EQ(plat::ReadProgramStreamAudio(path, audio, row.limit), row.read) << row.name;
        EXPECT_EQ(audio, BytesOf(row.audio)) << row.name;
    }
    Bytes audio;
    // A directory path is reported as no program stream.
    EXPECT_EQ(plat::ReadProgramStreamAudio(home.root(), audio), plat::ProgramStreamRead::NotProgramStream);
}
