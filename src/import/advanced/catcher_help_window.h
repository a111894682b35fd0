#pragma once
// The catcher's help window: how to copy a web page that shows frequencies,
// and a button that opens the Advanced Data Import window beside the main
// window and imports the clipboard at once. Modeless, one at a time.
#include <QDialog>
#include <memory>

namespace Ui {
class catcher_help_window;
}

class catcher_help_window : public QDialog {
    Q_OBJECT
public:
    // The window, made when there is none, shown and raised.
    static catcher_help_window* show_window(QWidget* parent);

    explicit catcher_help_window(QWidget* parent = nullptr);
    ~catcher_help_window() override;

    void press_to_import();

private:
    std::unique_ptr<Ui::catcher_help_window> ui;
};
