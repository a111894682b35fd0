#pragma once
// The default-data dialog: which fields a new channel receives and with what
// value (defdata_flags, defdata_values row 0). Only OK changes them; the
// slots it does not show (trunk, PL/DPL, 7..10) stay as they are.
#include <QDialog>
#include <memory>

namespace Ui {
class defdata;
}

class defdata : public QDialog {
    Q_OBJECT
public:
    explicit defdata(QWidget* parent = nullptr);
    ~defdata() override;

private:
    void store();

    std::unique_ptr<Ui::defdata> ui;
};
