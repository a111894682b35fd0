#pragma once
// A KeyPress handler for a text box: typed characters that accept() refuses
// are dropped; keys that type no character (arrows, Delete), Tab and Escape
// pass.
#include <functional>

class QWidget;

void filter_keys(QWidget* box, std::function<bool(char16_t typed)> accept);
