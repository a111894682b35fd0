#pragma once
// "Software Setup:": the software options on five tabs. The dialog edits
// copies; Ok puts them into the settings in memory, which reach setup.ini and
// the registry at exit. Cancel changes nothing.
#include <QDialog>
#include <memory>

class QLabel;

namespace Ui {
class software_setup_dialog;
}

class software_setup_dialog : public QDialog {
    Q_OBJECT
public:
    explicit software_setup_dialog(QWidget* parent = nullptr);
    ~software_setup_dialog() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ok();
    void choose_folder(QLabel* label);

    std::unique_ptr<Ui::software_setup_dialog> ui;
};
