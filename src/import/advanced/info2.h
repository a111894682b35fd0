#pragma once
// The catcher's help window: how to copy a web page that shows frequencies,
// and a button that opens the Advanced Data Import window beside the main
// window and imports the clipboard at once. Modeless, one at a time.
#include <QDialog>
#include <memory>

namespace Ui {
class info2;
}

class info2 : public QDialog {
    Q_OBJECT
public:
    // The window, made when there is none, shown and raised.
    static info2* show_window(QWidget* parent);

    explicit info2(QWidget* parent = nullptr);
    ~info2() override;

    void press_to_import();

private:
    std::unique_ptr<Ui::info2> ui;
};
