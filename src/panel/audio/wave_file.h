#pragma once
// Recordings are standard PCM WAV files: a 44-byte RIFF header, then the
// samples (8-bit unsigned or 16-bit signed little-endian).
#include <cstdint>
#include <string>

class QIODevice;

struct pcm_format {
    int32_t rate = 6000;      // samples per second
    int16_t channels = 1;
    int16_t bits = 8;         // per sample

    int16_t block_align() const { return static_cast<int16_t>(channels * bits / 8); }
    int32_t bytes_per_sec() const { return rate * block_align(); }
    bool operator==(const pcm_format&) const = default;
};

// The two recording qualities: 0 Low (6000/s, 8 bits, mono), 1 Medium
// (11025/s, 16 bits, mono).
pcm_format format_of_quality(int16_t quality);

// The most sample bytes a WAV file can describe.
inline constexpr uint32_t kMaxWaveData = 0xFFFFFFFFu - 36u;

// The header of a file holding data_bytes of samples.
std::string wave_header(const pcm_format& format, uint32_t data_bytes);

// Writes the samples of pcm (from its start, whole frames, at most
// kMaxWaveData bytes) as a WAV file at path. The file is written under a
// temporary name beside path and takes its name only when complete, so a
// failed write leaves what stood at path untouched. False when it failed.
bool write_wave_file(const std::string& path, const pcm_format& format, QIODevice& pcm);
