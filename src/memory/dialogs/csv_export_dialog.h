#pragma once
// "Export CSV data": writes the channels of the bank on show or of all banks,
// the search ranges, or the trunk IDs to a comma-separated file.
#include <QDialog>
#include <array>
#include <memory>

class QRadioButton;

namespace Ui {
class csv_export_dialog;
}

class csv_export_dialog : public QDialog {
    Q_OBJECT
public:
    explicit csv_export_dialog(QWidget* parent = nullptr);
    ~csv_export_dialog() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ok();

    std::unique_ptr<Ui::csv_export_dialog> ui;
    std::array<QRadioButton*, 5> choice_buttons_{};
};
