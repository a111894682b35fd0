#include "panel/audio/wave_file.h"

#include <QIODevice>
#include <QSaveFile>
#include <algorithm>
#include <unistd.h>

namespace {

void put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

bool write_all(QSaveFile& f, const char* data, qint64 size) {
    while (size > 0) {
        const qint64 n = f.write(data, size);
        if (n <= 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

bool give_up(QSaveFile& f) {
    f.cancelWriting();
    return false;
}

}  // namespace

pcm_format format_of_quality(int16_t quality) {
    return quality == 1 ? pcm_format{11025, 1, 16} : pcm_format{6000, 1, 8};
}

std::string wave_header(const pcm_format& format, uint32_t data_bytes) {
    std::string h;
    h.reserve(44);
    h += "RIFF";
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

// Unbuffered with a sync before the rename: QSaveFile::commit() would put a
// cut file in place when a buffered write or the sync failed unnoticed.
bool write_wave_file(const std::string& path, const pcm_format& format, QIODevice& pcm) {
    const qint64 align = std::max<qint64>(1, format.block_align());
    qint64 size = std::min<qint64>(pcm.size(), kMaxWaveData);
    size -= size % align;

    QSaveFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const std::string header = wave_header(format, static_cast<uint32_t>(size));
    if (!write_all(f, header.data(), static_cast<qint64>(header.size())) || !pcm.seek(0)) return give_up(f);
    constexpr qint64 kChunk = 1 << 16;
    for (qint64 left = size; left > 0;) {
        const QByteArray chunk = pcm.read(std::min(left, kChunk));
        if (chunk.isEmpty()) return give_up(f);
        if (!write_all(f, chunk.constData(), chunk.size())) return give_up(f);
        left -= chunk.size();
    }
    if (::fsync(f.handle()) != 0) return give_up(f);
    return f.commit();
}
