#pragma once
// What a text box takes: a KeyPress handler that drops the typed characters
// accept() refuses, and for tag boxes the same judgement on text that comes
// in otherwise (a paste, a drop).
#include <functional>

class QLineEdit;
class QWidget;

// Typed characters that accept() refuses are dropped; keys that type no
// character (arrows, Delete), Tab and Escape pass.
void filter_keys(QWidget* box, std::function<bool(char16_t typed)> accept);

// filter_keys, and text pasted or dropped into the box is cleaned the same
// way: what accept() refuses and control characters are dropped, and only
// then is the text held to the box's maximum length, by cutting the end of
// what came in (Qt would cut first, counting what cleaning removes).
void filter_text(QLineEdit* box, std::function<bool(char16_t typed)> accept);
