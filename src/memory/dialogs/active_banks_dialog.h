#pragma once
// The active banks dialog: which of the ten banks take part in scanning
// (scan_banks) and in searching (search_banks). Only Ok changes them.
#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class active_banks_dialog;
}

class active_banks_dialog : public QDialog {
    Q_OBJECT
public:
    explicit active_banks_dialog(QWidget* parent = nullptr);
    ~active_banks_dialog() override;

private:
    void tick(int first, bool on);  // ten boxes from first
    void store();

    std::unique_ptr<Ui::active_banks_dialog> ui;
    std::array<QCheckBox*, 20> bank_boxes_{};  // 0..9 scan banks, 10..19 search banks
};
