/*
 * Reads and writes the scanner's general settings by stepping its system menu with key commands
 * and reading the screen, and reads and writes its FIPS code slots. The Read and Send buttons run
 * inside link.work with the hourglass. Each step waits kStepSecs and stops at once when a pause
 * fails, so nothing touches the dialog after it closed. Send writes FIPS codes only when every
 * slot was read here or fips_known is 1. The reset clears the scanner's memory, but only after the
 * word is typed and the warning is confirmed.
 */
#include "link/general_parameters_dialog.h"

#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "link/commands.h"
#include "link/general_params.h"
#include "core/key_filter.h"
#include "link/link_forms.h"
#include "link/menu_screen.h"
#include "link/progress_text.h"
#include "ui_general_parameters_dialog.h"

#include <QPointer>
#include <vector>

namespace {
// The window keeps its own pace, whatever the rate.
constexpr float kStepSecs = 0.1f;

reply_subject fips_slot(int slot) { return {"the FIPS code", "slot", slot}; }

const char* kResetWarning =
    "WARNING: This option will clear the ENTIRE memory contents of your scanner! Are you sure you want to continue?";
}  // namespace

general_parameters_dialog::general_parameters_dialog(QWidget* parent) : link_dialog(parent) {
    Ui::general_parameters_dialog form;
    form.setupUi(this);
    // load and both transfers use item_lists[item.combo] without a check, so every general_item
    // must name a non-null entry.
    controls_ = {
        .item_lists = {form.Combo1_0, form.Combo1_1, form.Combo1_2, form.Combo1_3, nullptr, form.Combo1_5,
                       form.Combo1_6, nullptr, nullptr, nullptr, nullptr, form.Combo1_11, form.Combo1_12},
        .fips_boxes = {form.Text2_0, form.Text2_1, form.Text2_2, form.Text2_3, form.Text2_4, form.Text2_5,
                       form.Text2_6, form.Text2_7, form.Text2_8, form.Text2_9, form.Text2_10, form.Text2_11,
                       form.Text2_12, form.Text2_13, form.Text2_14},
        .reset_word_box = form.Text1,
        .reset_button = form.Command4,
        .read_button = form.Command1,
        .send_button = form.Command2,
        .close_button = form.Command3,
    };
    const controls& c = controls_;
    // The reset box refuses a typed carriage return; any other character goes in.
    filter_keys(c.reset_word_box, [](char16_t typed) { return typed != u'\r'; });
    // Going through link.work means a second click while a read or send pauses is dropped.
    connect(c.read_button, &QPushButton::clicked, this, [this] { link.work([this] { read_from_scanner(); }, true); });
    connect(c.send_button, &QPushButton::clicked, this, [this] { link.work([this] { send_to_scanner(); }, true); });
    // accept ends in link_dialog::done, which closes the link.
    connect(c.close_button, &QPushButton::clicked, this, &general_parameters_dialog::accept);
    // Not wrapped in link.work here: the confirmation box comes first, and reset_scanner starts
    // the work itself afterwards.
    connect(c.reset_button, &QPushButton::clicked, this, &general_parameters_dialog::reset_scanner);
}

void general_parameters_dialog::load() {
    const controls& c = controls_;
    setWindowTitle("UBC785 General parameters");
    c.reset_button->setText("Reset UBC785");
    for (int i = 0; i < kFipsSlots; ++i) c.fips_boxes[i]->setText(from_cp1252(fips_codes[i]));
    for (const general_item& item : general_items()) {
        QComboBox* list = c.item_lists[item.combo];
        list->clear();
        for (std::string_view entry : item.entries) list->addItem(QString::fromLatin1(entry.data(), entry.size()));
        // With no selection, an unread list sends currentIndex() + 1 = 0, which set_menu_option
        // treats as nothing to set.
        list->setCurrentIndex(-1);
    }
    center_on_screen(this);
    link.open();
    link.opening({"KEY09", "KEY07", "IDF", "CDF", "QUF"}, kStepSecs);
}

query_answer general_parameters_dialog::read_menu_screen(int menu, int item) {
    for (const std::string& key : general_read_keys(menu, item)) {
        if (!link.pause(kStepSecs)) return {query_answer::Stopped, ""};
        link.send(key);
    }
    if (!link.pause(kStepSecs)) return {query_answer::Stopped, ""};
    return ask_screen(link.queries(kStepSecs));
}

bool general_parameters_dialog::set_menu_option(int menu, int item, int option) {
    if (option == 0) return true;
    for (const std::string& key : general_set_keys(menu, item, option)) {
        if (!link.pause(kStepSecs)) return false;
        // The error is not checked here: a failed write sets the link's failure, so the next pause
        // returns false.
        link.send(key);
    }
    return true;
}

query_answer general_parameters_dialog::read_fips(int slot) {
    const float pause_secs = baud_pause_secs(com_settings.baud);
    link.reading(fips_slot(slot));
    // Drops what came before this query, so an earlier screen's text is not taken for this slot's
    // code.
    link.discard_input();
    if (!link.pause(pause_secs)) return {query_answer::Stopped, ""};
    return ask(link.queries(pause_secs), fips_query(slot),
               [slot](const std::string& in) { return fips_of_replies(in, slot); });
}

void general_parameters_dialog::read_from_scanner() {
    const controls& c = controls_;
    if (!link.ready()) return;
    for (const general_item& item : general_items()) {
        link.reading({std::string(item.name)});
        const query_answer screen = read_menu_screen(kSystemMenu, item.menu_item);
        // A screen still owed could be taken for the next item's: the read
        // ends there, told once. A stop (closing, a failed write) touches
        // nothing: work() tells a failed write.
        if (screen.end == query_answer::Unanswered)
            msg_box(std::string(kMsgNoAnswer) + "\r\n\r\nThe settings read so far are shown; the others are as they were.");
        // Stopped returns without a word; Unanswered returns after its message, so later items are
        // not read from a shifted screen.
        if (screen.end != query_answer::Answered) return;
        // When chosen_entry finds nothing, the list keeps its previous selection.
        if (const auto entry = chosen_entry(item, screen.text)) c.item_lists[item.combo]->setCurrentIndex(*entry);
    }
    // A slot that gave no code keeps its box, and the codes are not taken as
    // read: sending them back could wipe a code the scanner holds. The slots
    // left unanswered are told once, at the end.
    bool every_slot = true;
    std::vector<int> unanswered;
    for (int slot = 1; slot <= kFipsSlots; ++slot) {
        const query_answer code = read_fips(slot);
        if (code.end == query_answer::Stopped) return;
        if (code.end == query_answer::Unanswered) unanswered.push_back(slot);
        // An empty code from an answered slot also leaves the codes not taken as read.
        if (code.text.empty())
            every_slot = false;
        else
            c.fips_boxes[slot - 1]->setText(from_cp1252(code.text));
    }
    if (!unanswered.empty())
        msg_box(std::string(kMsgNoAnswer) + "\r\n\r\nFIPS codes not read: " + list_of("slot", unanswered) + ".");
    // Set only here and never cleared, so one complete read allows every later send.
    if (every_slot) fips_read_ = true;
}

void general_parameters_dialog::send_to_scanner() {
    const controls& c = controls_;
    if (!link.ready()) return;
    for (const general_item& item : general_items()) {
        if (!item.sent) continue;
        link.setting({std::string(item.name)});
        if (!set_menu_option(kSystemMenu, item.menu_item, c.item_lists[item.combo]->currentIndex() + 1)) return;
    }
    if (!link.pause(kStepSecs)) return;
    // KEY09's reply is still awaited, but a refusal of it is not told.
    link.naming_nothing();
    link.send("KEY09");
    if (!link.pause(kStepSecs)) return;
    // Codes neither read here nor loaded from a memory file would wipe the
    // scanner's own.
    if (fips_read_ || fips_known == 1) send_fips();
}

void general_parameters_dialog::send_fips() {
    const controls& c = controls_;
    for (QLineEdit* box : c.fips_boxes)
        if (!box->text().isEmpty()) box->setText(from_cp1252(fips_box_text(to_cp1252(box->text()))));
    for (int slot = 1; slot <= kFipsSlots; ++slot) {
        link.setting(fips_slot(slot));
        link.send(fips_command(slot, to_cp1252(c.fips_boxes[slot - 1]->text())));
        if (!link.pause(kStepSecs)) return;
    }
}

void general_parameters_dialog::reset_scanner() {
    if (link.working()) return;  // a confirmed reset must not be dropped behind a read
    const controls& c = controls_;
    const bool typed = c.reset_word_box->text() == "RESET";
    QPointer<general_parameters_dialog> self(this);
    const bool confirmed = typed && msg_box(kResetWarning, msg_buttons::YesNo, msg_icon::Critical) == msg_result::Yes;
    // The message box runs its own event loop, so the dialog may have closed or gone meanwhile.
    if (!self || link.closed()) return;
    // Cleared whether or not the reset was confirmed, so each reset needs the word typed again.
    c.reset_word_box->clear();
    if (!confirmed) return;
    link.work([this] {
        if (!link.ready()) return;
        link.setting({"the memory reset"});
        link.send("AC");
        // Gives the "AC" reply time to start; work() then awaits it and tells a refusal as "the
        // memory reset".
        link.pause(kStepSecs);
    });
}
