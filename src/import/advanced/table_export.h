#pragma once
// Export To Table without the window: the picked values into the frequency
// column of one bank of mem_table, and the word on the values it left out.
#include <string>
#include <vector>

inline constexpr int kTableExportMax = 100;

// A picked value that is no frequency the scanner can hold, and the channel
// it was meant for (bank × 100 + row).
struct value_left_out {
    std::string value;
    int channel;
};

struct table_export {
    int written = 0;
    std::vector<value_left_out> left_out;
    int not_fitted = 0;  // past row 100, or past the first 100 values
};

// The first 100 values, in order, into rows start, start + 1, ... of the
// bank; none past row 100. A value the scanner cannot hold (the table check
// would turn it into another frequency) is not written: its row keeps what
// it held.
table_export export_to_bank(const std::vector<std::string>& values, int start, int bank);

// The message that names the values left out; "" for none.
std::string left_out_message(const std::vector<value_left_out>& left_out);

// What Export To Table tells: the values left out and those that did not
// fit into the bank; "" when every value picked was written.
std::string export_message(const table_export& done, int bank);
