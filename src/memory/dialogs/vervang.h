#pragma once
// The find-and-replace dialog: replaces text inside the channel tags of the
// shown bank or of banks 1..10; it stays open until Close.
#include <QDialog>
#include <memory>

namespace Ui {
class vervang;
}

class vervang : public QDialog {
    Q_OBJECT
public:
    explicit vervang(QWidget* parent = nullptr);
    ~vervang() override;

private:
    std::unique_ptr<Ui::vervang> ui;
};
