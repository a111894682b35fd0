#pragma once
// The compact status window: while the Virtual Control window is minimised
// (and the setting vcstat asks for it), a small borderless window on top of
// all others keeps showing the scanner's four display lines and the busy
// lamp. A double click on a line, or its "X", brings the panel back.
#include <QWidget>
#include <array>
#include <string>

class QFrame;
class QLabel;
class panel_window;

class status_window : public QWidget {
    Q_OBJECT
public:
    explicit status_window(panel_window& panel);

    // Placed bottom right, or at the stored place when status_custom
    // is 1; the panel's colours; shown on top of all others.
    void open();
    // The place is kept in status_left and status_top; hidden. Does nothing
    // while it is not open.
    void hide_keeping_place();
    bool is_open() const { return open_; }

    // Mirrors of the panel's display and busy lamp, kept while hidden too.
    void set_lines(const std::array<std::string, 4>& lines);
    void set_lamp(bool on);

protected:
    void changeEvent(QEvent* event) override;

private:
    void lay_out();
    void apply_colors();
    void back_to_panel();

    panel_window& panel_;
    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        std::array<QLabel*, 4> lines;  // the display's four lines
        QLabel* back_mark;             // "X": back to the Virtual Control window
        QFrame* busy_lamp;
    } controls_{};
    bool open_ = false;
};
