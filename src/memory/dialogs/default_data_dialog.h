#pragma once
// The default-data dialog: which fields a new channel receives and with what
// value (defdata_flags, defdata_values row 0). Only OK changes them; the
// slots it does not show (trunk, PL/DPL, 7..10) stay as they are.
#include <QDialog>
#include <memory>

namespace Ui {
class default_data_dialog;
}

class default_data_dialog : public QDialog {
    Q_OBJECT
public:
    explicit default_data_dialog(QWidget* parent = nullptr);
    ~default_data_dialog() override;

private:
    void store();

    std::unique_ptr<Ui::default_data_dialog> ui;
};
