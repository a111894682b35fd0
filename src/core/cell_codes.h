#pragma once
// Display names behind the code cells of mem_table and search_ranges.
#include <cstddef>
#include <string>

inline constexpr const char* kOnOffNames[2] = {"Off", "On"};
inline constexpr const char* kDelayNames[8] = {"None", "1", "2", "4", "Inf.", "-2", "-5", "-10"};
inline constexpr const char* kModeNames[4] = {"FM", "WFM", "AM", "NFM"};
// Channel step scheme, kHz.
inline constexpr const char* kStepNames[10] = {"5.0",  "7.5",   "10.0", "12.5", "25.0",
                                               "50.0", "100.0", "Auto", "6.25", "20.0"};
inline constexpr const char* kSearchModeNames[6] = {"-", "AM", "FM", "WFM", "NFM", "Auto"};
inline constexpr const char* kSearchStepNames[11] = {"-",  "5",  "6.25", "7.5", "10",  "12.5",
                                                     "20", "25", "50",   "100", "Auto"};

inline constexpr int kToneCtcssFirst = 1;
inline constexpr int kToneCtcssLast = 38;
inline constexpr int kToneDcsFirst = 39;
inline constexpr int kToneDcsLast = 142;
inline constexpr int kToneMinusOffset = 149;  // code + 149 is the "-" form

// Text shown for a tone code: "None" for 0, the CTCSS tone or DCS code (with a
// leading "-" for the "-" forms) from ctcss_table/dcs_table, "" for codes that
// show nothing.
std::string tone_text(int code);

// Name of a code cell: the entry of names whose index the cell holds as plain
// decimal text ("0".."N-1"). Any other text names nothing (""), so a stray
// code never shows another entry's name nor reads past the table.
template <std::size_t N>
std::string code_name(const char* const (&names)[N], const std::string& code) {
    for (std::size_t i = 0; i < N; ++i)
        if (code == std::to_string(i)) return names[i];
    return "";
}

// Name of a tone code cell, taken by its numeric value.
std::string tone_name(const std::string& code);
