/*
 * Drives the Easy Program dialog. The constructor binds the form and wires the range options and
 * buttons, and load fills the lists, picks bank 1 and opens the port. Start runs program inside
 * link.work. program checks the range, then program_range works channel by channel: it samples the
 * rows afresh for each channel, sends each command from easy_channel_commands and pauses after
 * each one. When a pause fails it reports how far the run got and stops.
 */
#include "memory/dialogs/easy_program_dialog.h"

#include "core/numeric.h"
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "link/link_forms.h"
#include "link/progress_text.h"
#include "memory/dialogs/easy_program.h"
#include "ui_easy_program_dialog.h"

#include <QCheckBox>
#include <QPointer>

namespace {
constexpr float kOpeningSecs = 0.1f;
}  // namespace

easy_program_dialog::easy_program_dialog(QWidget* parent) : link_dialog(parent) {
    Ui::easy_program_dialog form;
    form.setupUi(this);
    controls_ = {
        .all_banks_option = form.Option1_0,
        .single_bank_option = form.Option1_1,
        .bank_list = form.Combo2,
        .start_channel_box = form.Text1_0,
        .end_channel_box = form.Text1_1,
        .setting_checks = {form.Check1_1, form.Check1_2, form.Check1_3, form.Check1_4, form.Check1_5},
        .setting_lists = {form.Combo1_1, form.Combo1_2, form.Combo1_3, form.Combo1_4, form.Combo1_5},
        .channel_line = form.Label2,
        .start_button = form.Command5,
        .cancel_button = form.Command1,
    };
    const controls& c = controls_;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // All Banks sets the whole 1..1000 span, and Single Bank goes back to the bank shown in the
    // list.
    connect(c.all_banks_option, &QRadioButton::toggled, this, [this](bool on) {
        if (on) set_range(1, 1000);
    });
    connect(c.single_bank_option, &QRadioButton::toggled, this, [this](bool on) {
        if (on) choose_bank(controls_.bank_list->currentIndex());
    });
    connect(c.bank_list, &QComboBox::activated, this, &easy_program_dialog::choose_bank);
    connect(c.start_button, &QPushButton::clicked, this, [this] { link.work([this] { program(); }); });
    connect(c.cancel_button, &QPushButton::clicked, this, &easy_program_dialog::reject);
}

void easy_program_dialog::load() {
    const controls& c = controls_;
    center_on_screen(this);
    for (int row = 0; row < kEasyRows; ++row) {
        QComboBox* list = c.setting_lists[row];
        for (std::string_view entry : easy_row_entries(row)) list->addItem(QString::fromLatin1(entry.data(), entry.size()));
        // Index -1 leaves a list with no value, so an untouched row gives value -1 and an empty
        // command text.
        list->setCurrentIndex(-1);
    }
    // Banks 1..10 sit at list indices 0..9.
    for (int bank = 1; bank <= 10; ++bank) c.bank_list->addItem(QString::number(bank));
    c.bank_list->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the first range is set here directly: 1..100.
    choose_bank(0);
    link.open();
    link.opening({"KEY01", "KEY01", "IDF", "CDF", "QUF"}, kOpeningSecs);
}

void easy_program_dialog::choose_bank(int index) {
    // Example: index 2 (bank 3) gives 201..300. A negative index (no entry) leaves the boxes as
    // they are.
    if (index >= 0) set_range(100 * index + 1, 100 * index + 100);
}

void easy_program_dialog::set_range(int start, int end) {
    const controls& c = controls_;
    c.start_channel_box->setText(QString::number(start));
    c.end_channel_box->setText(QString::number(end));
}

void easy_program_dialog::program() {
    const controls& c = controls_;
    // The boxes are free text; easy_range_ok rejects whatever number falls outside 1..1000 or out
    // of order.
    const int start = int16_of(to_cp1252(c.start_channel_box->text()));
    const int end = int16_of(to_cp1252(c.end_channel_box->text()));
    if (!easy_range_ok(start, end) || !link.ready()) return;
    // Cancel stays live: a run over many channels takes minutes, and closing
    // the dialog is its only stop.
    c.start_button->setEnabled(false);
    // The QPointer becomes null if the dialog is destroyed during the run, so nothing is touched
    // on a dead dialog afterwards.
    QPointer<easy_program_dialog> self(this);
    program_range(start, end);
    // Start again after the run, whole or stopped by a failed write; a
    // closed dialog is left alone.
    if (self && !link.closed()) c.start_button->setEnabled(true);
}

void easy_program_dialog::program_range(int start, int end) {
    const controls& c = controls_;
    // The pause length is read once and kept for the whole run.
    const float pause_secs = exchange_pause_secs();
    // last_whole is the last channel whose steps all finished. last_begun is the last channel
    // where a send returned 0. Example: a run over 1..5 that fails during channel 3 after one such
    // send leaves 2 and 3.
    int last_whole = 0;
    int last_begun = 0;
    for (int channel = start; channel <= end; ++channel) {
        c.channel_line->setText(QString::number(channel));
        // The rows as they stand now: they may change while the run pauses.
        std::array<easy_row_choice, kEasyRows> rows;
        for (int row = 0; row < kEasyRows; ++row)
            rows[row] = {c.setting_checks[row]->isChecked(), c.setting_lists[row]->currentIndex()};
        for (const easy_command& command : easy_channel_commands(channel, rows)) {
            // The selection is answered by the channel's record.
            if (command.row == easy_command::kSelection)
                link.reading({"the selection", "channel", channel});
            else
                link.setting({std::string(easy_row_name(command.row)), "channel", channel});
            // An empty text sends nothing but still takes its pause below.
            if (!command.text.empty() && link.send(command.text) == 0) last_begun = channel;
            // A failed pause ends the run at once, in the middle of a channel if need be.
            if (!link.pause(pause_secs)) {
                link.set_progress(channels_progress("programmed", last_whole, last_begun));
                return;
            }
        }
        last_whole = channel;
    }
}
