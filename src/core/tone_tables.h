#pragma once
// The CTCSS tone and DCS code texts behind the channel tone codes.

// ctcss_table 1..38 the tones in Hz, 41..78 the same with a leading "-".
void fill_ctcss();
// dcs_table 0..103 the codes, 110..213 the same with a leading "-".
void fill_dcs();
