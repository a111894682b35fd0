#pragma once
// The copy/move/swap dialog. edit_mode chooses its mode when it is built:
// "Memory Manager1" works on whole banks, anything else on channels. It writes
// mem_table, bank_tags and the setting copytags, nothing else.
#include <QDialog>
#include <memory>

class QComboBox;

namespace Ui {
class copy_move_dialog;
}

class copy_move_dialog : public QDialog {
    Q_OBJECT
public:
    explicit copy_move_dialog(QWidget* parent = nullptr);
    ~copy_move_dialog() override;

    void apply();  // Apply

private:
    bool all_banks() const;
    void fill_lists();
    void choice_clicked();  // Current Bank / All Banks
    void set_dirty();
    void set_clean();
    void ok();

    std::unique_ptr<Ui::copy_move_dialog> ui;
    bool bank_mode_ = false;
    bool dirty_ = false;
};
