/*
 * Turns cleaned web-service responses into the entries the window lists: states, counties,
 * agencies, subcategories and frequencies. The list parsers cut the response at each '>' with
 * rr_pieces and skip piece 0. They then look for a marker such as "county ctid" in each piece and
 * read names with rr_attribute, keeping the piece itself in the entry. County and agency-category
 * answers tag each subcategory with the name of the last category piece before it. Frequencies are
 * read line by line instead, and only those that scanner_freq accepts are listed.
 */
#include "import/web/rr_lists.h"

#include "core/control_chars.h"
#include "core/numeric.h"
#include "import/web/rr_text.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace {
// Pieces 1..last of the response.
std::vector<std::string> pieces_upto(const std::string& response, std::size_t last) {
    // rr_pieces yields at most pieces 0..300. Keeping last+1 of them and dropping piece 0 leaves
    // pieces 1..last, so parse_states gets at most 200.
    auto pieces = rr_pieces(response);
    if (pieces.size() > last + 1) pieces.resize(last + 1);
    if (!pieces.empty()) pieces.erase(pieces.begin());
    return pieces;
}

bool has(const std::string& piece, const char* what) { return piece.find(what) != std::string::npos; }

// As a sorted list box orders its entries: by text, letter case aside.
void sort_by_text(std::vector<rr_entry>& entries) {
    // The sort is stable, so agencies whose names differ only in letter case keep the response's
    // order.
    std::stable_sort(entries.begin(), entries.end(), [](const rr_entry& a, const rr_entry& b) {
        return QString::fromLatin1(a.text).compare(QString::fromLatin1(b.text), Qt::CaseInsensitive) < 0;
    });
}

void add_agency(std::vector<rr_entry>& agencies, const std::string& piece) {
    if (has(piece, "agency aid=")) agencies.push_back({rr_attribute(piece, "name"), piece});
}

bool digits(std::string_view t) {
    // An empty part fails, so ".5", "154." and "" are not plain numbers.
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

bool scanner_freq(std::string_view text) {
    const std::size_t point = text.find('.');
    const bool plain = point == std::string_view::npos
                           ? digits(text)
                           : digits(text.substr(0, point)) && digits(text.substr(point + 1));
    if (!plain) return false;
    // Only the whole MHz are checked: "1300.9" passes and "24.99" does not.
    const double whole = std::trunc(val(text));
    return whole >= 25 && whole <= 1300;
}

std::vector<rr_entry> parse_states(const std::string& response) {
    std::vector<rr_entry> states;
    for (const std::string& piece : pieces_upto(response, 200))
        if (has(piece, "state stid"))
            states.push_back({rr_attribute(piece, "state_code") + " / " + rr_attribute(piece, "name"), piece});
    return states;
}

std::vector<rr_entry> parse_counties(const std::string& response) {
    std::vector<rr_entry> counties;
    for (const std::string& piece : pieces_upto(response, 300))
        if (has(piece, "county ctid")) counties.push_back({rr_attribute(piece, "name"), piece});
    return counties;
}

std::vector<rr_entry> parse_agencies(const std::string& response) {
    std::vector<rr_entry> agencies;
    for (const std::string& piece : pieces_upto(response, 300)) add_agency(agencies, piece);
    sort_by_text(agencies);
    return agencies;
}

rr_county_contents parse_county_contents(const std::string& response) {
    rr_county_contents out;
    // Subcategories that come before any category piece get an empty category.
    std::string category;
    for (const std::string& piece : pieces_upto(response, 300)) {
        if (has(piece, "cat cid=")) category = rr_attribute(piece, "name");
        if (has(piece, "subcat scid=")) out.subcats.push_back({rr_attribute(piece, "name"), category, piece});
        add_agency(out.agencies, piece);
    }
    sort_by_text(out.agencies);
    return out;
}

std::vector<rr_subcat> parse_agency_categories(const std::string& response) {
    std::vector<rr_subcat> subcats;
    std::string category;
    for (const std::string& piece : pieces_upto(response, 300)) {
        if (has(piece, "cat cid=")) category = rr_attribute(piece, "name=");
        if (has(piece, "subcat scid=")) subcats.push_back({rr_attribute(piece, "name="), category, piece});
    }
    return subcats;
}

rr_freq_list parse_frequencies(const std::string& response) {
    rr_freq_list out;
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // The <= lets a response that does not end in a newline still yield its last line. Lines
    // without '<', blank ones included, are dropped.
    while (pos <= response.size()) {
        std::size_t end = response.find('\n', pos);
        if (end == std::string::npos) end = response.size();
        std::string line = response.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (has(line, "<")) lines.push_back(std::move(line));
        pos = end + 1;
    }
    // The loop starts at 1 because lines[0] is the response's opening element.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!has(line, "<freq ")) continue;
        // The count goes up before the frequency is checked, so the key numbers every frequency
        // line. The third one gets "-punter=3" even if the first two were rejected, and identical
        // lines still get distinct keys.
        ++out.counted;
        rr_freq f;
        f.freq = rr_attribute(line, "freq_out=");
        if (!scanner_freq(f.freq)) continue;
        f.key = line + "-punter=" + std::to_string(out.counted);
        f.desc = without_control_chars(rr_attribute(line, "desc="));
        f.tone = without_control_chars(strip_tone(rr_attribute(line, "tone=")));
        f.callsign = without_control_chars(rr_attribute(line, "fcc="));
        out.listed.push_back(std::move(f));
    }
    return out;
}
