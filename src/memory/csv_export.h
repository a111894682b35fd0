#pragma once
// The CSV exports of the channel table, the trunk IDs and the search ranges:
// the lines of the file without their line ends, one comma between fields,
// no quoting.
#include <string>
#include <vector>

// The options of the export dialog, in the order it shows them.
enum class export_choice { CurrentBank, AllBanks, SearchRanges, IdsCurrentBank, IdsAllBanks };

inline constexpr const char* kChannelCsvHeading =
    "Bank,Channel,Frequency,Tag,Trunk,Delay Time,Record,Beep Alert,PL/DPL,Lockout,Attenuator,Mode,Step";
inline constexpr const char* kIdCsvHeading = "Index,ID,Tag";

// Rows 1..100 of bank 0..10: a channel line, or "Empty,,,,,,,,,,," for a
// channel without a frequency.
std::vector<std::string> export_bank_csv(int bank);
// The 100 trunk IDs of bank 0..10, list by list: "3_10,ID,Tag".
std::vector<std::string> export_ids_csv(int bank);
// Its heading and the ten search ranges A..J.
std::vector<std::string> export_search_csv();

// The whole file for a choice; bank is the bank on show.
std::vector<std::string> export_lines(export_choice choice, int bank);

// The chosen name with ".CSV" added unless it holds ".csv" in any case.
std::string csv_file_name(const std::string& chosen);
