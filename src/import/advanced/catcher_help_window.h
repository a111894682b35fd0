#pragma once
// The catcher's help window: how to copy a web page that shows frequencies,
// and a button that opens the Advanced Data Import window beside the main
// window and imports the clipboard at once. Modeless, one at a time.
#include <QDialog>

class QLabel;
class QPushButton;

class catcher_help_window : public QDialog {
    Q_OBJECT
public:
    // The window, made when there is none, shown and raised.
    static catcher_help_window* show_window(QWidget* parent);

    explicit catcher_help_window(QWidget* parent = nullptr);

    void press_to_import();

private:
    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        QLabel* heading;
        QPushButton* import_button;  // "Press To Import"
        QPushButton* close_button;   // "Close"
    } controls_{};
};
