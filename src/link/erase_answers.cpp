/*
 * Keeps the channels Delete Bank erased, in sending order, and pays them with the "OK" and refusal
 * lines that come back. take() also counts refusals. deleted() trusts answers only up to sure_,
 * the last point where every erase sent had its answer. trouble() and progress() turn that into
 * the message text.
 */
#include "link/erase_answers.h"

#include "core/string_pos.h"
#include "link/awaited_queries.h"
#include "link/progress_text.h"
#include "link/reply_fields.h"

#include <algorithm>

void erase_answers::sent(int channel) { channels_.push_back(channel); }

void erase_answers::take(std::string_view input) {
    for (const std::string& line : lines_.take(input)) {
        // Once every erase is paid, later lines are left unread, so an extra line does not end up
        // in ok_.
        if (!owed()) break;  // nothing is owed: what comes is no erase's
        const bool ok = trim_blanks(line) == "OK";
        if (!ok && !is_refusal(line)) continue;
        ok_.push_back(ok);
        if (!ok) ++refused_;
        // With three erases sent, two answers leave sure_ at 0; the third sets it to 3, and only
        // then do the first two count.
        if (++answered_ == channels_.size()) sure_ = answered_;
    }
}

std::string erase_answers::trouble() const {
    std::string text;
    if (refused_ > 0)
        text = "The scanner refused to delete " + std::to_string(refused_) + (refused_ == 1 ? " channel" : " channels") +
               " (ERR or NG).";
    if (owed()) text += (text.empty() ? "" : "\r\n") + std::string(kMsgNoAnswer);
    return text;
}

std::vector<int> erase_answers::deleted() const {
    std::vector<int> channels;
    for (size_t i = 0; i < sure_; ++i)
        if (ok_[i]) channels.push_back(channels_[i]);
    return channels;  // in order: the erases go out channel by channel
}

std::string erase_answers::progress(int first, int last) const {
    const std::vector<int> done = deleted();
    // Also reached while answers are still owed before any sure point, for example 0 of 5
    // answered.
    if (done.empty()) return "No channel was deleted.";
    std::vector<int> not_done;
    for (int channel = first; channel <= last; ++channel)
        if (!std::binary_search(done.begin(), done.end(), channel)) not_done.push_back(channel);
    std::string text = "Deleted: " + list_of("channel", done) + ".";
    if (!not_done.empty()) text += " Not deleted: " + list_of("channel", not_done) + ".";
    return text;
}
