#pragma once
// The main window, the Memory Manager.
#include <QMainWindow>
#include <memory>

namespace Ui {
class memtab;
}

class memtab : public QMainWindow {
    Q_OBJECT
public:
    explicit memtab(QWidget* parent = nullptr);
    ~memtab() override;

private:
    std::unique_ptr<Ui::memtab> ui;
};
