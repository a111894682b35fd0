#pragma once
// A WAV file as the tests check it: the header's fields and how its sizes
// agree with the file.
#include <QFile>
#include <QString>
#include <cstdint>
#include <string>

struct wave_facts {
    bool riff = false;            // "RIFF....WAVEfmt " and "data" where they belong
    uint32_t riff_size = 0;       // as the header says
    uint16_t pcm = 0, channels = 0, align = 0, bits = 0;
    uint32_t rate = 0, bytes_per_sec = 0, data_size = 0;
    qint64 file_size = 0;
};

inline wave_facts read_wave(const QString& path) {
    wave_facts w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return w;
    const QByteArray b = f.readAll();
    w.file_size = b.size();
    if (b.size() < 44) return w;
    auto u16 = [&](int at) { return static_cast<uint16_t>(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); };
    auto u32 = [&](int at) { return static_cast<uint32_t>(u16(at) | uint32_t(u16(at + 2)) << 16); };
    w.riff = b.mid(0, 4) == "RIFF" && b.mid(8, 8) == "WAVEfmt " && u32(16) == 16 && b.mid(36, 4) == "data";
    w.riff_size = u32(4);
    w.pcm = u16(20);
    w.channels = u16(22);
    w.rate = u32(24);
    w.bytes_per_sec = u32(28);
    w.align = u16(32);
    w.bits = u16(34);
    w.data_size = u32(40);
    return w;
}
