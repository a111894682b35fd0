#pragma once
// The web service's answers as text: the cleaning every response gets before
// it is kept, and the two routines every list handler takes it apart with.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Line ends, entities, commas (the program's files are comma-separated) and
// every byte outside plain ASCII text; see the steps in the definition.
std::string clean_response(std::string_view body);

// The response text as the window keeps it: any "&amp;" left becomes ";".
std::string keep_response(std::string text);

// The text cut at every ">" (dropped), at most pieces 0..300.
std::vector<std::string> rr_pieces(std::string_view text);
// Piece n of rr_pieces, "" beyond them.
std::string rr_piece(std::string_view text, int16_t n);

// The value after key in a response piece: between the first double quote
// from key on and the next. Without a closing quote it runs to the character
// before the line's last; without any quote it is the line less its last
// character. "" when the line is empty or key is not in it.
std::string rr_attribute(std::string_view line, std::string_view key);

// An id read with rr_attribute, when it is digits and nothing else; "" when not,
// so no address is built from other text.
std::string rr_id(std::string_view piece, std::string_view key);

// A subtone as listed: every "PL", "CSQ" and "NA" removed.
std::string strip_tone(std::string tone);
