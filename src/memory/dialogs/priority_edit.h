#pragma once
// The rules of the priority-channel boxes, free of the dialog's widgets. A box
// holds a channel number of the whole memory (1..1000); bank b (0..9) holds
// the channels 100 b + 1 .. 100 b + 100.
#include <optional>
#include <string>
#include <string_view>

// The box after validation: its channel when the bank holds it, else the
// bank's first channel; at least three digits ("007", "201", "1000").
std::string validated_priority(std::string_view box, int bank);
// A channel as a box shows it: at least three digits.
std::string priority_box_text(int channel);
// What replies to "PC " + letter, which may hold other banks' too, give the
// box of bank: its channel, as the box shows it; "" when the scanner refused
// the query (the box stays as it is); nullopt while no reply answers it.
std::optional<std::string> priority_box_of_replies(std::string_view replies, int bank);
