#pragma once
// What each answer of the web service lists, read from its cleaned text. Every
// entry keeps the raw piece it came from; ids are read from that piece when
// the entry is chosen.
#include <string>
#include <string_view>
#include <vector>

struct rr_entry {
    std::string text;   // as the list shows it
    std::string piece;  // the response piece behind it
};

struct rr_subcat {
    std::string name;
    std::string category;
    std::string piece;
};

struct rr_freq {
    std::string key;  // the response line, "-punter=" and its number among the frequency lines
    std::string freq;
    std::string desc;
    std::string tone;
    std::string callsign;
};

// Pieces 1..200: "state_code / name" of each state.
std::vector<rr_entry> parse_states(const std::string& response);
// Pieces 1..300, in the order given.
std::vector<rr_entry> parse_counties(const std::string& response);
// Pieces 1..300, sorted by name as a sorted list shows them.
std::vector<rr_entry> parse_agencies(const std::string& response);

struct rr_county_contents {
    std::vector<rr_subcat> subcats;
    std::vector<rr_entry> agencies;  // sorted by name
};
rr_county_contents parse_county_contents(const std::string& response);
std::vector<rr_subcat> parse_agency_categories(const std::string& response);

// A plain number ("154.4300", "460") whose whole MHz lie in the scanner's
// range, 25 to 1300.
bool scanner_freq(std::string_view text);

struct rr_freq_list {
    std::vector<rr_freq> listed;  // lines whose frequency the scanner can take
    int counted = 0;  // every frequency line, listed or not
};
// Line by line; the first line is the response's opening element. Texts come
// without control characters.
rr_freq_list parse_frequencies(const std::string& response);
