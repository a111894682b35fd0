// After every MD reply: the function keys' lamps and captions, the key layout
// of the scanner's menu, the status line and the mode class.
#include "panel/mode_view.h"
#include "panel/panel_keys.h"
#include "panel/panel_window.h"

#include <QLabel>

namespace {

constexpr int kTrunkKey = 5;
constexpr int kManualKey = 11;
constexpr int kPointKey = 11;
// Keys a menu hides: function keys and second-row PRI, MODE and CLR.
constexpr int kMenuHiddenKeys[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};
constexpr int kMenuHiddenSecondRow[] = {1, 4, 6};

}  // namespace

void panel_window::show_mode_keys() {
    show_mode_text();
    for (const int k : kModeLampKeys) set_key_lamp(function_key(k), function_lamp(k, mode_code));
    digit_key_captions_[kPointKey]->setText(QString::fromStdString(point_key_caption(mode_code)));

    const bool menu = in_menu(mode_code);
    QLabel* manual = function_key(kManualKey);
    manual->move(menu ? function_key(kTrunkKey)->pos() : manual_place_);
    for (const int k : kMenuHiddenKeys) function_key(k)->setVisible(!menu);
    for (const int k : kMenuHiddenSecondRow) second_row_keys_[static_cast<size_t>(k)]->setVisible(!menu);
    for (const int k : {0, 2, 3, 4, kManualKey})
        function_key_captions_[static_cast<size_t>(k)]->setText(QString::fromStdString(function_caption(k, mode_code)));
}

void panel_window::show_mode_text() {
    const mode_status status{mode_code, lcd.tone_state, lcd.trunk_system, lcd.channel_text, trunk_bank};
    if (const std::optional<std::string> text = mode_status_text(status))
        controls_.status_line->setText(QString::fromStdString(*text));
    mode_class = mode_class_of(mode_code, mode_class);
}
