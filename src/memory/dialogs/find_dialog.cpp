/*
 * Builds the find dialog, restores its two choices from setup_settings and keeps position_ as the
 * point from which the free find_next resumes. Editing the text, clicking a choice or pressing
 * Enter resets position_ to 0, so the next search starts over. A plain "Find >>" press continues
 * from the last hit.
 */
#include "memory/dialogs/find_dialog.h"

#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/key_filter.h"
#include "core/window_helpers.h"
#include "memory/dialogs/channel_search.h"
#include "ui_find_dialog.h"

find_dialog::find_dialog(QWidget* parent) : QDialog(parent) {
    Ui::find_dialog form;
    form.setupUi(this);
    controls_ = {
        .search_text = form.Text1,
        .in_frequencies = form.Option3D2_0,
        .in_tags = form.Option3D2_1,
        .in_current_bank = form.Option3D1_0,
        .in_all_banks = form.Option3D1_1,
        .find_button = form.Command1,
        .hit_channel = form.Label2,
        .hit_bank = form.Label4,
    };
    const controls& c = controls_;
    // Only the value 1 selects the second option; any other value leaves the form's default.
    if (setup_settings.findoptie0 == 1) c.in_tags->setChecked(true);
    if (setup_settings.findoptie1 == 1) c.in_all_banks->setChecked(true);

    connect(c.search_text, &QLineEdit::textChanged, this, [this] { position_ = 0; });
    // Each option writes its value into its setting on click, so the choice is kept at once,
    // without waiting for an OK.
    const std::pair<QRadioButton*, std::pair<int16_t*, int16_t>> choices[] = {
        {c.in_frequencies, {&setup_settings.findoptie0, 0}},
        {c.in_tags, {&setup_settings.findoptie0, 1}},
        {c.in_current_bank, {&setup_settings.findoptie1, 0}},
        {c.in_all_banks, {&setup_settings.findoptie1, 1}},
    };
    for (const auto& [option, choice] : choices)
        connect(option, &QRadioButton::clicked, this, [this, choice] {
            position_ = 0;
            *choice.first = choice.second;
        });
    connect(c.find_button, &QPushButton::clicked, this, &find_dialog::find_next);
    // Enter searches again from the first channel; the key itself goes nowhere.
    filter_keys(c.search_text, [this](char16_t typed) {
        // Every other character passes through to the box.
        if (typed != u'\r') return true;
        position_ = 0;
        find_next();
        return false;
    });
    adjustSize();
    center_on_screen(this);
}

void find_dialog::find_next() {
    const controls& c = controls_;
    const std::string text = to_cp1252(c.search_text->text());
    if (text.empty()) return;
    // Both labels are cleared before searching, so a miss leaves them blank.
    c.hit_channel->clear();
    c.hit_bank->clear();
    const search_field field = c.in_tags->isChecked() ? search_field::Tag : search_field::Frequency;
    // The global scope selects the free search function, not this member of the same name.
    const auto hit = ::find_next(text, field, c.in_all_banks->isChecked(), current_bank, position_);
    if (!hit) return;
    c.hit_channel->setText(QString::number(hit->channel));
    // The bank label stays blank unless the hit carries a positive bank number.
    if (hit->bank_number > 0) c.hit_bank->setText(QString::number(hit->bank_number));
}
