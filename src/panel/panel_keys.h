#pragma once
// The keys of the panel: a picture with its caption centred on it, placed in
// twips. A function key's picture is its lamp: the "on" or the "off" look.
#include <QString>
#include <utility>

class QLabel;
class QWidget;

struct key_place {
    int left, top, width, height;  // twips
};

// The picture (named picture) and its caption label (named caption_name), in
// that order.
std::pair<QLabel*, QLabel*> make_key(QWidget* parent, const QString& picture, const QString& caption_name,
                                     const QString& caption, const key_place& place);

void set_key_lamp(QLabel* picture, bool on);
// A key's caption in a colour: black, or white while the mouse holds it down.
void set_caption_color(QLabel* caption, const char* color);
bool key_lamp(const QLabel* picture);

// A lamp of the active lists (and of the trunk lists): its number in cyan
// when on, in grey when off.
void set_list_lamp(QLabel* lamp, bool on);
bool list_lamp_lit(const QLabel* lamp);
