/*
 * Writes recordings as PCM WAV files. wave_header lays out the 44-byte RIFF and fmt header in
 * little-endian order. write_wave_file trims the spooled samples to whole frames, then writes the
 * header and the samples in 64 KiB chunks through a replacing_save. The file is committed only
 * when every chunk has been written.
 */
#include "panel/audio/wave_file.h"

#include "core/text_file.h"

#include <QIODevice>
#include <algorithm>
#include <string_view>

namespace {

void put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

pcm_format format_of_quality(int16_t quality) {
    return quality == 1 ? pcm_format{11025, 1, 16} : pcm_format{6000, 1, 8};
}

std::string wave_header(const pcm_format& format, uint32_t data_bytes) {
    std::string h;
    h.reserve(44);
    h += "RIFF";
    // The RIFF size counts everything after its own 8 bytes, that is the 36 header bytes that
    // follow plus the samples. This is why kMaxWaveData stops at 0xFFFFFFFF - 36.
    put32(h, 36 + data_bytes);
    h += "WAVEfmt ";
    put32(h, 16);
    put16(h, 1);  // PCM
    put16(h, static_cast<uint16_t>(format.channels));
    put32(h, static_cast<uint32_t>(format.rate));
    put32(h, static_cast<uint32_t>(format.bytes_per_sec()));
    put16(h, static_cast<uint16_t>(format.block_align()));
    put16(h, static_cast<uint16_t>(format.bits));
    h += "data";
    put32(h, data_bytes);
    return h;
}

bool write_wave_file(const std::string& path, const pcm_format& format, QIODevice& pcm) {
    const qint64 align = std::max<qint64>(1, format.block_align());
    qint64 size = std::min<qint64>(pcm.size(), kMaxWaveData);
    // Only whole frames are written: with 16-bit mono (align 2), a spool of 1001 bytes writes
    // 1000.
    size -= size % align;

    replacing_save f(path);
    if (!f.open() || !f.write(wave_header(format, static_cast<uint32_t>(size))) || !pcm.seek(0)) return false;
    constexpr qint64 kChunk = 1 << 16;
    for (qint64 left = size; left > 0;) {
        const QByteArray chunk = pcm.read(std::min(left, kChunk));
        if (chunk.isEmpty() || !f.write(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size()))))
            return false;
        left -= chunk.size();
    }
    return f.commit();
}
