#pragma once
// Direct Tune: the scanner recalls the channel of the grid's current row.
// channel is 100 x bank + row (1..1000; the Dummy bank's 1001..1100 go out
// with four digits). The configured port is opened, "MA" + the channel is
// written and flushed, and the port is closed at once; no reply is read.
// When the port is held by another window (or cannot be opened at all) the
// tune is skipped without a word. True when the command went out.
bool direct_tune(int channel);
