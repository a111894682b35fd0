#pragma once
// A pause that keeps the user interface alive: timers, serial events and clicks
// run while the caller waits, so shared tables may change during it.
//
// Seconds above 5 are cut to 5 and the cut is written back. The pause ends
// early, at once, when stop_waiting is set.
void wait_secs(float& seconds);
inline void wait_secs(float&& seconds) { wait_secs(seconds); }
