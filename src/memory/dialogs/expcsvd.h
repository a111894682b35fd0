#pragma once
// "Export CSV data": writes the channels of the bank on show or of all banks,
// the search ranges, or the trunk IDs to a comma-separated file.
#include <QDialog>
#include <array>
#include <memory>

class QRadioButton;

namespace Ui {
class expcsvd;
}

class expcsvd : public QDialog {
    Q_OBJECT
public:
    explicit expcsvd(QWidget* parent = nullptr);
    ~expcsvd() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ok();

    std::unique_ptr<Ui::expcsvd> ui;
    std::array<QRadioButton*, 5> option3d1{};
};
