/*
 * Reads a WAV file whole into memory and checks it before filling in the sample format and length.
 * ReadHeader loads the bytes and hands them to a Reader, whose Read first checks the RIFF header,
 * then walks the chunks in file order. The format chunk fills in the fields that the data chunk
 * divides by, so it must come first. A broken rule ends in Fail, which throws a GameError naming
 * the file.
 */
#include "platform/audio/WavFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameError.h"

namespace {
constexpr size_t c_riffHeader = 12;
constexpr size_t c_chunkHeader = 8;
constexpr size_t c_pcmFormatSize = 16;
constexpr uint16_t c_pcm = 1;

// Builds the value from the last byte down, so bytes 44 AC 00 00 give 0x0000AC44, 44100. It checks
// no bounds: callers make sure `at + width` lies inside the file.
uint32_t LittleEndian(const std::vector<uint8_t>& bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = width; i-- > 0;) value = (value << 8) | bytes[at + i];
    return value;
}

// The view points into `bytes`, so it lives no longer than that vector.
std::string_view Tag(const std::vector<uint8_t>& bytes, size_t at) {
    return {reinterpret_cast<const char*>(bytes.data() + at), 4};
}

class Reader {
public:
    Reader(const std::filesystem::path& file, std::vector<uint8_t> bytes)
        : _file(file.string()), _bytes(std::move(bytes)) {}

    WavFile Read() {
        CheckRiff();
        bool format = false, data = false;
        // Fewer than 8 bytes left over cannot hold a chunk header and end the walk.
        for (size_t at = c_riffHeader; at + c_chunkHeader <= _bytes.size();) {
            const std::string_view id = Tag(_bytes, at);
            const size_t size = LittleEndian(_bytes, at + 4, 4);
            const size_t body = at + c_chunkHeader;
            // The loop condition keeps `body` within the file, so this subtraction cannot wrap,
            // while `body + size` could where size_t is 32 bits.
            if (size > _bytes.size() - body)
                Fail("its \"" + std::string(id) + "\" chunk runs past the end of the file");
            if (id == "fmt ") format = ReadFormat(body, size);
            if (id == "data") data = ReadData(size);
            // Chunks start on even offsets: one of 5 bytes is followed by a pad byte its size
            // leaves out, so the walk moves on by 6.
            at = body + size + (size & 1);
        }
        if (!format) Fail("it has no PCM format chunk");
        if (!data) Fail("it has no data chunk");
        return _wav;
    }

private:
    void CheckRiff() {
        if (_bytes.size() < c_riffHeader || Tag(_bytes, 0) != "RIFF" || Tag(_bytes, 8) != "WAVE")
            Fail("it is not a RIFF WAVE file");
        // The RIFF size leaves out the first 8 bytes, its own tag and size field.
        const size_t said = size_t(LittleEndian(_bytes, 4, 4)) + 8;
        if (said != _bytes.size())
            Fail("its header says " + std::to_string(said) + " bytes, the file has " +
                 std::to_string(_bytes.size()));
    }
    bool ReadFormat(size_t body, size_t size) {
        if (size < c_pcmFormatSize || LittleEndian(_bytes, body, 2) != c_pcm)
            Fail("its format is not PCM");
        _wav.channels = int(LittleEndian(_bytes, body + 2, 2));
        _wav.sampleRate = int(LittleEndian(_bytes, body + 4, 4));
        _wav.bitsPerSample = int(LittleEndian(_bytes, body + 14, 2));
        if (_wav.channels < 1 || _wav.sampleRate < 1 || _wav.bitsPerSample % 8 != 0 ||
            _wav.bitsPerSample == 0)
            Fail("its format has no channels, rate or whole-byte samples");
        return true;
    }
    bool ReadData(size_t size) {
        // Channels stay 0 until a format is read, so this also keeps the division below from
        // dividing by zero.
        if (_wav.channels == 0) Fail("its data comes before its format");
        // A partial frame at the end is dropped: 10 bytes of 16-bit stereo, 4 bytes a frame, make
        // 2 frames.
        _wav.frames = size / (size_t(_wav.channels) * size_t(_wav.bitsPerSample / 8));
        return true;
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw GameError("The sound " + _file + " does not read: " + what);
    }

    std::string _file;
    std::vector<uint8_t> _bytes;
    WavFile _wav;
};
}  // namespace

WavFile WavFile::ReadHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw GameError("The sound " + file.string() + " cannot be opened");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return Reader(file, std::move(bytes)).Read();
}
