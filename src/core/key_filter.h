#pragma once
// What a text box takes: a KeyPress handler that drops the typed characters
// accept() refuses, and for tag boxes the same judgement on text that comes
// in otherwise (a paste, a drop).
#include <functional>

class QKeyEvent;
class QLineEdit;
class QObject;
class QWidget;

// Typed characters that accept() refuses are dropped; keys that type no
// character (arrows, Delete), Tab and Escape pass.
void filter_keys(QWidget* box, std::function<bool(char16_t typed)> accept);

// filter_keys, and text pasted or dropped into the box is cleaned the same
// way: what accept() refuses and control characters are dropped, and only
// then is the text held to the box's maximum length, by cutting the end of
// what came in (Qt would cut first, counting what cleaning removes).
void filter_text(QLineEdit* box, std::function<bool(char16_t typed)> accept);

// Where a frequency is typed, a comma is its decimal point: the keypad's
// decimal key types one on most European keyboards. Whether the key types a
// comma; retype_as_point sends the box a point in its place, which the box's
// filters judge as if it had been typed.
bool types_comma(const QKeyEvent& key);
void retype_as_point(QObject* box, const QKeyEvent& comma);

// filter_keys for a box that takes a frequency: a typed comma comes in as
// the decimal point.
void filter_frequency_keys(QWidget* box, std::function<bool(char16_t typed)> accept);
