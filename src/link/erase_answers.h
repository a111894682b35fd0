#pragma once
// Delete Bank's erases and the scanner's answers to them. The scanner answers
// every command in order, one line each: "OK" when it carried the command
// out, "NG" or "ERR" when it refused it; also late, several at once after a
// silence. So the answers pay the erases in the order these went out,
// whenever they come; any other line (a stray one, a copy of the command)
// pays nothing. A channel counts as deleted only when its erase was answered
// "OK".
#include "link/reply_fields.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class erase_answers {
public:
    // Answers still owed are given up once the line has been this quiet, as
    // long as the window's watchdog gives a reply.
    static constexpr int kQuietMs = 1000;

    // The erase of channel went out.
    void sent(int channel);
    // Input that came: each whole line pays the oldest erase still owed; a
    // line not yet ended waits for its rest.
    void take(std::string_view input);
    bool owed() const { return answered_ < channels_.size(); }

    // What went wrong, for the first part of the message: the refusals and
    // the answers that never came; "" when every erase was answered "OK".
    std::string trouble() const;
    // By the channels first..last that were to be erased: "Deleted: channels
    // 104 to 200. Not deleted: channels 101 to 103." or "No channel was
    // deleted.".
    std::string progress(int first, int last) const;

private:
    std::vector<int> deleted() const;

    std::vector<int> channels_;  // erased, in the order sent
    std::vector<bool> ok_;       // the answers taken, in order: "OK" or a refusal
    size_t answered_ = 0;
    // The answers before this were each its own erase's: every erase sent
    // was answered then. Past it an answer lost on the way shifts the order,
    // so those channels count as deleted only once all answers are in.
    size_t sure_ = 0;
    int refused_ = 0;
    line_collector lines_;
};
