#pragma once
// The find-and-replace dialog: replaces text inside the channel tags of the
// shown bank or of banks 1..10; it stays open until Close.
#include <QDialog>
#include <memory>

namespace Ui {
class replace_dialog;
}

class replace_dialog : public QDialog {
    Q_OBJECT
public:
    explicit replace_dialog(QWidget* parent = nullptr);
    ~replace_dialog() override;

private:
    std::unique_ptr<Ui::replace_dialog> ui;
};
