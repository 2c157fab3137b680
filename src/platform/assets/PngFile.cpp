/*
 * Loads a whole PNG into memory and walks its chunks in file order, checking each one's bounds and
 * checksum before its content counts, and takes the width and height from the first chunk. The
 * walk succeeds only on reaching an intact IEND; every other way out throws a GameError naming the
 * image.
 */
#include "platform/assets/PngFile.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameError.h"

namespace {
constexpr std::string_view c_signature{"\x89PNG\r\n\x1a\n", 8};
constexpr size_t c_chunkFrame = 12;  // length, type, checksum
constexpr size_t c_headerSize = 13;

uint32_t BigEndian(const std::vector<uint8_t>& bytes, size_t at) {
    // Each byte is widened before its shift, because 0x80 or more shifted by 24 does not fit a
    // promoted int. The bytes 00 00 01 00 give 256.
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 |
           uint32_t(bytes[at + 2]) << 8 | uint32_t(bytes[at + 3]);
}

// The chunk checksum: CRC-32 of the chunk's type and data.
uint32_t Crc32(const uint8_t* data, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
    throw GameError("The image " + file.string() + " does not read: " + what);
}
}  // namespace

PngFile PngFile::ReadHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw GameError("The image " + file.string() + " cannot be opened");
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (bytes.size() < c_signature.size() ||
        std::string_view(reinterpret_cast<const char*>(bytes.data()), c_signature.size()) !=
            c_signature)
        Fail(file, "it is not a PNG file");
    PngFile png;
    for (size_t at = c_signature.size();;) {
        // The position never passes the end of the bytes, so this subtraction cannot wrap; once 12
        // bytes are known to remain, the one in the length check below cannot either.
        if (bytes.size() - at < c_chunkFrame) Fail(file, "it is cut short");
        const size_t length = BigEndian(bytes, at);
        if (length > bytes.size() - at - c_chunkFrame) Fail(file, "it is cut short");
        const std::string_view type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
        if (Crc32(bytes.data() + at + 4, length + 4) != BigEndian(bytes, at + 8 + length))
            Fail(file, "its \"" + std::string(type) + "\" chunk is damaged");
        if (at == c_signature.size()) {
            if (type != "IHDR" || length != c_headerSize) Fail(file, "it does not start with IHDR");
            png.width = int(BigEndian(bytes, at + 8));
            png.height = int(BigEndian(bytes, at + 12));
        }
        if (type == "IEND") return png;
        // The first step goes from 8 over the 13-byte IHDR to 8 + 12 + 13 = 33.
        at += c_chunkFrame + length;
    }
}
