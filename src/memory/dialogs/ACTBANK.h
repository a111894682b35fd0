#pragma once
// The active banks dialog: which of the ten banks take part in scanning
// (scan_banks) and in searching (search_banks). Only Ok changes them.
#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class ACTBANK;
}

class ACTBANK : public QDialog {
    Q_OBJECT
public:
    explicit ACTBANK(QWidget* parent = nullptr);
    ~ACTBANK() override;

private:
    void tick(int first, bool on);  // ten boxes from first
    void store();

    std::unique_ptr<Ui::ACTBANK> ui;
    std::array<QCheckBox*, 20> Check1{};  // 0..9 scan banks, 10..19 search banks
};
