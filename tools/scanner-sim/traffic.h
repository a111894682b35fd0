#pragma once
// Traffic on the air: a transmission on a channel or a frequency for a while,
// and what the receiver makes of it in the mode it is in. Pure logic; the
// simulator starts and ends transmissions on time.
#include "scanner.h"

#include <optional>
#include <string>
#include <string_view>

namespace sim {

struct transmission {
    int channel = 0;          // a memory channel 1..1000, on its frequency; 0: on freq
    std::string freq{};       // eight digits ("01455250"); a trunk ID's voice channel
    int signal = 200;         // 0..255 while it is heard
    std::string ctcss{};      // a CTCSS tone sent with it ("114.8")
    std::string dcs{};        // or a DCS code ("023")
    std::string talk_group{}; // a trunk ID ("4567"), heard in the trunk modes
    int after_ms = 0;         // from when it is put on the air
    int for_ms = 2000;
    int every_ms = 0;         // again this long after each start; 0: once
};

// The frequency the receiver is on, eight digits ("00000000" for none).
std::string receiver_freq(const scanner_state& s);

// The carrier comes up. Where the receiver hears it, the squelch opens with
// its signal and tone: a scan stops on the channel (by frequency: the first
// scanned channel holding it), manual mode hears the channel or frequency on
// show, a search finds the frequency, the trunk modes show the trunk ID on
// its voice channel. Not heard in a menu, in service search, on an empty or
// locked-out channel. True when heard.
bool start_transmission(scanner_state& s, const transmission& t);
// The carrier of a transmission that was heard drops: the squelch closes and
// the receiver moves on (a scan scans again).
void end_transmission(scanner_state& s);

// A transmission written as the command line takes it: "ch=205,for=4",
// "freq=145.525,after=10,every=30,ctcss=114.8", "id=4567,freq=851.0125"
// (times in seconds); nullopt with a reason in error.
std::optional<transmission> parse_transmission(std::string_view spec, std::string& error);

}  // namespace sim
