#include "memory/dialogs/priority_edit.h"

#include "core/numeric.h"

#include <cstdio>

std::string validated_priority(std::string_view box, int bank) {
    const double channel = val(box);
    const int first = 100 * bank + 1;
    return priority_box_text(channel < first || channel > first + 99 ? first : to_int16(channel));
}

std::string priority_box_text(int channel) {
    char out[16];
    std::snprintf(out, sizeof out, "%03d", channel);
    return out;
}
