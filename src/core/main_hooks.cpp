/*
 * Keeps one process-wide main_hooks that set_main_hooks replaces. Each request calls its hook only
 * when one is set, so with none registered nothing happens.
 */
#include "core/main_hooks.h"

#include <utility>

namespace {
main_hooks& hooks() {
    static main_hooks h;
    return h;
}
}  // namespace

void set_main_hooks(main_hooks h) { hooks() = std::move(h); }

void progress_show(int16_t& v) {
    // The clamp and the write-back happen even when no hook is set.
    if (v < 0) v = 0;
    if (v > 100) v = 100;
    if (hooks().show_progress) hooks().show_progress(v);
}

void progress_hide() {
    if (hooks().hide_progress) hooks().hide_progress();
}

void start_main_redraw_timer() {
    if (hooks().start_redraw_timer) hooks().start_redraw_timer();
}

void start_main_stop_reset_timer() {
    if (hooks().start_stop_reset_timer) hooks().start_stop_reset_timer();
}

void store_main_bank() {
    if (hooks().store_bank) hooks().store_bank();
}

void restore_main_window_state() {
    if (hooks().restore_window_state) hooks().restore_window_state();
}
