#pragma once
// Where a channel number lives in mem_table.

// Bank index: (channel - 1) / 100 without its fraction, not below 0; row:
// channel - 100 * bank, not below 0. Channel 0 lands in row 0 of bank 0,
// which holds no channel.
struct table_place {
    int bank = 0;
    int row = 0;
};

inline table_place channel_place(int channel) {
    table_place p;
    p.bank = channel > 0 ? (channel - 1) / 100 : 0;
    p.row = channel - 100 * p.bank > 0 ? channel - 100 * p.bank : 0;
    return p;
}
