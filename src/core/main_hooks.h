#pragma once
// What code outside the main window may ask of it: its progress bar and its
// one-shot timers. The main window registers itself when it is built; without
// one (tests of other parts, tools) the requests do nothing.
#include <cstdint>
#include <functional>

struct main_hooks {
    std::function<void(int value)> show_progress;  // bar placed, shown and set to value (0..100)
    std::function<void()> hide_progress;
    std::function<void()> start_redraw_timer;      // main_window.Timer1, one-shot 500 ms
    std::function<void()> start_stop_reset_timer;  // main_window.Timer5, one-shot 3 s, clears stop_waiting
    std::function<void()> store_bank = {};         // the grid of the bank on show into mem_table
    std::function<void()> restore_window_state = {};  // back to main_winstate
};

void set_main_hooks(main_hooks hooks);

// v is clamped to 0..100 and the clamped value written back.
void progress_show(int16_t& v);
inline void progress_show(int16_t&& v) { progress_show(v); }
void progress_hide();
void start_main_redraw_timer();
void start_main_stop_reset_timer();
// Before a window of its own writes mem_table, so no edit in the grid is lost.
void store_main_bank();
// The main window back to the size state kept in main_winstate.
void restore_main_window_state();
