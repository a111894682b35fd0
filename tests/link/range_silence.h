#pragma once
// A search-range read against a scanner that falls silent for a while at one
// point and then answers what queued up at once: the read/send window's and
// the range editor's alike.
#include "simulator.h"

#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

struct silence_case {
    const char* name;
    bool in_screens;  // else after each range's "LL" and "LU" query
    const char* at;   // the command a silence in the screens begins at
    bool after_its_reply;
    int ms;
};

inline void PrintTo(const silence_case& c, std::ostream* os) { *os << c.name; }

inline void fall_silent(sim::scanner_simulator& scanner, const silence_case& c) {
    if (c.in_screens) {
        scanner.fall_silent_at(c.at, c.ms, c.after_its_reply);
        return;
    }
    for (const char* head : {"LL ", "LU "})
        for (char letter = 'A'; letter <= 'J'; ++letter)
            scanner.fall_silent_at(head + std::string(1, letter), c.ms, true);
}

// Clicks read, and stop once enough of the read is done for the silence to
// have passed: the limits (up to the first screen) or, with a silence in the
// screens, ranges A and B (up to range C's tag).
inline void read_past_the_silence(const sim::scanner_simulator& scanner, const silence_case& c, QPushButton* read,
                                  QPushButton* stop) {
    const std::vector<std::string> stop_at =
        c.in_screens ? std::vector<std::string>{"KEY09H", "KEY02 3", "KEY02 4"} : std::vector<std::string>{"KEY09H"};
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const auto sent = scanner.commands();
        if (std::search(sent.begin(), sent.end(), stop_at.begin(), stop_at.end()) == sent.end()) return;
        watch.stop();
        stop->click();
    });
    watch.start(5);
    read->click();
}
