/*
 * Prepares raw web-service answers and takes them apart. clean_response normalizes a body in fixed
 * text-replacement steps, and rr_pieces and rr_piece cut the text at each '>'. rr_attribute and
 * rr_id read quoted values from one piece or line.
 */
#include "import/web/rr_text.h"

#include <algorithm>

namespace {
// Replaces non-overlapping matches from left to right into a new string, so text inserted from to
// is never searched again.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(text, pos, hit - pos);
        out += to;
    }
    out.append(text, pos);
    text = std::move(out);
}

bool dropped_byte(unsigned char c) { return c >= 128 || (c <= 31 && c != '\n' && c != '\r'); }
}  // namespace

std::string clean_response(std::string_view body) {
    std::string text;
    text.reserve(body.size());
    for (char c : body)
        if (c != '\r') text += c;
    // Every \r was dropped above, so each tag end becomes exactly one CRLF.
    replace_all(text, ">\n", ">\r\n");
    replace_all(text, "&amp;", "&");
    replace_all(text, "&quot;", "'");
    replace_all(text, ",", ";");
    replace_all(text, "/><bandplan", "/>\r\n<bandplan");
    // A newline right after a double quote is removed, which joins the next line onto it.
    replace_all(text, "\"\n", "\"");
    // As the last step, bytes of 128 and above and control bytes other than \n and \r are removed.
    std::erase_if(text, [](char c) { return dropped_byte(static_cast<unsigned char>(c)); });
    return text;
}

std::string keep_response(std::string text) {
    replace_all(text, "&amp;", ";");
    return text;
}

std::vector<std::string> rr_pieces(std::string_view text) {
    constexpr std::size_t kPieces = 301;
    std::vector<std::string> pieces;
    std::size_t pos = 0;
    // A trailing '>' leaves an empty last piece: "<a><b>" gives "<a", "<b" and "".
    while (pieces.size() < kPieces) {
        const std::size_t gt = text.find('>', pos);
        pieces.emplace_back(text.substr(pos, gt == std::string_view::npos ? std::string_view::npos : gt - pos));
        if (gt == std::string_view::npos) break;
        pos = gt + 1;
    }
    return pieces;
}

std::string rr_piece(std::string_view text, int16_t n) {
    if (n < 0) return "";
    const auto pieces = rr_pieces(text);
    return static_cast<std::size_t>(n) < pieces.size() ? pieces[static_cast<std::size_t>(n)] : "";
}

std::string rr_attribute(std::string_view line, std::string_view key) {
    if (line.empty()) return "";
    const std::size_t at = line.find(key);
    if (at == std::string_view::npos) return "";
    const std::size_t open = line.find('"', at);
    if (open == std::string_view::npos) return std::string(line.substr(0, line.size() - 1));
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string_view::npos) {
        const std::size_t last = line.size() - 1;
        return last > open ? std::string(line.substr(open + 1, last - open - 1)) : "";
    }
    return std::string(line.substr(open + 1, close - open - 1));
}

std::string rr_id(std::string_view piece, std::string_view key) {
    std::string id = rr_attribute(piece, key);
    // Any non-digit, as in "12a", gives "", and so does a missing key.
    const bool digits = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? id : "";
}

std::string strip_tone(std::string tone) {
    // These words are removed wherever they occur and spaces are kept: "131.8 PL" becomes "131.8
    // ".
    for (std::string_view word : {"PL", "CSQ", "NA"}) replace_all(tone, word, "");
    return tone;
}
