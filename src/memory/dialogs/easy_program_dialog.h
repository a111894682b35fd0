#pragma once
// The Easy Program dialog "Easy Program:": delay, record, beep alert, lockout
// and attenuator programmed straight into the scanner for a range of
// channels. It neither reads nor writes the channel table. The dialog holds
// the scanner port from its load until it closes; closing it (Cancel, Escape
// or the window manager) also stops a run under way.
#include "link/dialog_link.h"

#include <memory>

namespace Ui {
class easy_program_dialog;
}

class easy_program_dialog : public link_dialog {
    Q_OBJECT
public:
    explicit easy_program_dialog(QWidget* parent = nullptr);
    ~easy_program_dialog() override;

    // The load: lists filled, bank 1 chosen, the port and its opening commands.
    void load();

private:
    void choose_bank(int index);
    void set_range(int start, int end);
    void program();
    // Channel by channel; returns early when the dialog closed or the port
    // failed.
    void program_range(int start, int end);

    std::unique_ptr<Ui::easy_program_dialog> ui;
};
