/*
 * Builds the Easy Fill form: two channel boxes, a checkbox per field, and the lists and boxes that
 * hold each field's value. Apply first normalizes the range and step boxes and writes the
 * normalized text back. It then turns the form into an easy_fill_plan and hands the plan to
 * easy_fill. Any edit to a channel box, a field checkbox or a code list re-enables Apply, and
 * Apply disables it again. Ok always applies before accepting.
 */
#include "memory/dialogs/easy_fill_dialog.h"

#include "core/cell_codes.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/key_filter.h"
#include "core/window_helpers.h"
#include "memory/dialogs/easy_fill.h"
#include "memory/grid_columns.h"
#include "ui_easy_fill_dialog.h"

#include <QLineEdit>
#include <algorithm>

namespace {
const char* const kOnOff[] = {"OFF", "ON"};
const char* const kFillSteps[] = {"5.0", "6.25", "7.5", "10.0", "12.5", "20.0", "25.0", "50.0", "100.0"};
const char* const kSeriesSteps[] = {"5.0",  "6.25", "7.5",  "10.0", "12.5", "15.0",
                                    "20.0", "25.0", "30.0", "50.0", "100.0"};

template <std::size_t N>
void fill(QComboBox* list, const char* const (&items)[N]) {
    for (const char* item : items) list->addItem(item);
}

// Tab always moves on: the filters below judge only what a key would type.
bool digit_key(char16_t c) { return c == u'\t' || c == u'\b' || (c >= u'0' && c <= u'9'); }
// Passes control characters below 10, such as tab and backspace, along with '-', '.' and the
// digits. The blank, the comma and every character above '9' are refused.
bool number_key(char16_t c) { return !((c >= 10 && c <= 44) || c == u'/' || c > u'9'); }
bool tag_key(char16_t c) {
    if (c == u'\t') return true;
    // Control characters other than tab are refused, as is everything from 127 up. This keeps the
    // tag to printable ASCII, less the listed characters.
    if ((c >= 9 && c <= 31) || c >= 127) return false;
    return std::u16string_view(u"\"&<>@[\\]^`{|}").find(c) == std::u16string_view::npos;
}
}  // namespace

easy_fill_dialog::easy_fill_dialog(int first_row, int last_row, QWidget* parent) : QDialog(parent) {
    Ui::easy_fill_dialog form;
    form.setupUi(this);
    controls_ = {
        .from_channel_box = form.Text1,
        .to_channel_box = form.Text2,
        .whole_bank_button = form.Command2,
        .all_channels_button = form.command7,
        .frequency_field = form.ef_1,
        .start_frequency_box = form.Text6,
        .series_step_list = form.Combo3,
        .tag_field = form.ef_2,
        .tag_box = form.Text3,
        .tag_length = form.Label7,
        .tag_series_check = form.check3d1,
        .delay_field = form.ef_5,
        .delay_list = form.Combo2_5,
        .record_field = form.ef_6,
        .record_list = form.Combo2_6,
        .beep_field = form.ef_7,
        .beep_list = form.Combo2_7,
        .tone_field = form.ef_8,
        .tone_list = form.ctc,
        .tone_auto_check = form.Check1,
        .lockout_field = form.ef_9,
        .lockout_list = form.Combo2_9,
        .atten_field = form.ef_10,
        .atten_list = form.Combo2_10,
        .mode_field = form.ef_11,
        .mode_list = form.ec_11,
        .step_field = form.ef_12,
        .step_list = form.stepje,
        .apply_button = form.Command5,
        .cancel_button = form.Command3,
        .ok_button = form.Command4,
    };
    const controls& c = controls_;
    const int base = current_bank * 100;
    // The rows may come in either order: rows 7 and 3 of bank index 2 give 203..207. A single row,
    // or two equal rows, gives the whole bank.
    const int first = std::min(first_row, last_row), last = std::max(first_row, last_row);
    if (first == last)
        set_range(base + 1, base + 100);
    else
        set_range(base + first, base + last);
    fill_lists();
    filter_boxes();

    connect(c.tag_box, &QLineEdit::textChanged, this,
            [this](const QString& text) { controls_.tag_length->setText(QString::number(to_cp1252(text).size())); });
    for (QLineEdit* box : {c.from_channel_box, c.to_channel_box})
        connect(box, &QLineEdit::textChanged, this, &easy_fill_dialog::enable_apply);
    for (QCheckBox* field : {c.frequency_field, c.tag_field, c.delay_field, c.record_field, c.beep_field, c.tone_field,
                             c.lockout_field, c.atten_field, c.mode_field, c.step_field})
        connect(field, &QCheckBox::clicked, this, &easy_fill_dialog::enable_apply);
    for (QComboBox* list : {c.delay_list, c.record_list, c.beep_list, c.lockout_list, c.atten_list, c.mode_list})
        connect(list, &QComboBox::activated, this, &easy_fill_dialog::enable_apply);

    connect(c.whole_bank_button, &QPushButton::clicked, this,
            [this] { set_range(current_bank * 100 + 1, current_bank * 100 + 100); });
    // Covers banks 1..10; the Dummy channels 1001..1100 can still be reached by typing them.
    connect(c.all_channels_button, &QPushButton::clicked, this, [this] { set_range(1, 1000); });
    connect(c.apply_button, &QPushButton::clicked, this, &easy_fill_dialog::apply);
    connect(c.cancel_button, &QPushButton::clicked, this, &easy_fill_dialog::reject);
    // Ok applies even when Apply is disabled, so the form is always written once more on closing.
    connect(c.ok_button, &QPushButton::clicked, this, [this] {
        apply();
        accept();
    });
    adjustSize();
    center_on_screen(this);
}

void easy_fill_dialog::set_range(int from, int to) {
    const controls& c = controls_;
    c.from_channel_box->setText(QString::number(from));
    c.to_channel_box->setText(QString::number(to));
}

void easy_fill_dialog::fill_lists() {
    const controls& c = controls_;
    fill(c.delay_list, kDelayNames);
    for (QComboBox* list : {c.record_list, c.beep_list, c.lockout_list, c.atten_list}) fill(list, kOnOff);
    // The tone list runs from the first CTCSS code to the last DCS code, one item per code.
    for (int code = kToneCtcssFirst; code <= kToneDcsLast; ++code) c.tone_list->addItem(from_cp1252(tone_text(code)));
    fill(c.mode_list, kModeNames);
    fill(c.step_list, kFillSteps);
    fill(c.series_step_list, kSeriesSteps);
    // The delay list starts at its third entry and the series step at 10.0.
    c.delay_list->setCurrentIndex(2);
    c.series_step_list->setCurrentText("10.0");
}

void easy_fill_dialog::filter_boxes() {
    const controls& c = controls_;
    filter_keys(c.from_channel_box, digit_key);
    filter_keys(c.to_channel_box, digit_key);
    filter_frequency_keys(c.start_frequency_box, number_key);
    // The list holds the focus and hands keys to its line edit itself, past
    // any filter there: the list is where typing is judged. A typed step is
    // taken as typed, never completed to an entry ("2" is not "20.0"); its
    // comma is a point as in the start frequency beside it.
    filter_frequency_keys(c.series_step_list, number_key);
    c.series_step_list->setCompleter(nullptr);
    filter_keys(c.tag_box, tag_key);
}

void easy_fill_dialog::enable_apply() { controls_.apply_button->setEnabled(true); }

void easy_fill_dialog::apply() {
    const controls& c = controls_;
    std::string from = to_cp1252(c.from_channel_box->text()), to = to_cp1252(c.to_channel_box->text());
    std::string step = to_cp1252(c.series_step_list->currentText());
    easy_fill_plan fill;
    fill.range = fill_range(from, to);
    clamp_fill_step(step);
    // The normalized text goes back into the boxes so the user sees the range and step actually
    // used.
    c.from_channel_box->setText(from_cp1252(from));
    c.to_channel_box->setText(from_cp1252(to));
    c.series_step_list->setCurrentText(from_cp1252(step));
    c.apply_button->setEnabled(false);

    // The frequency series uses the clamped step text, not what was typed: a typed "2" fills with
    // a 5 kHz step.
    if (c.frequency_field->isChecked()) fill.frequency = {{to_cp1252(c.start_frequency_box->text()), step}};
    if (c.tag_field->isChecked()) fill.tag = to_cp1252(c.tag_box->text());
    // tag_series and tone_auto are read in any case, but they count only when their field is part
    // of the plan.
    fill.tag_series = c.tag_series_check->isChecked();
    // With no tone selected, position 0 is used.
    if (c.tone_field->isChecked()) fill.tone = std::max(c.tone_list->currentIndex(), 0);
    fill.tone_auto = c.tone_auto_check->isChecked();
    const std::pair<QCheckBox*, std::pair<int, QComboBox*>> by_position[] = {
        {c.delay_field, {kColDelay, c.delay_list}}, {c.record_field, {kColRecord, c.record_list}},
        {c.beep_field, {kColBeep, c.beep_list}},    {c.lockout_field, {kColLockout, c.lockout_list}},
        {c.atten_field, {kColAtten, c.atten_list}}, {c.mode_field, {kColMode, c.mode_list}},
    };
    for (const auto& [field, target] : by_position)
        if (field->isChecked()) fill.codes.emplace_back(target.first, std::to_string(target.second->currentIndex()));
    if (c.step_field->isChecked())
        fill.codes.emplace_back(kColStep, code_of_display(kColStep, to_cp1252(c.step_list->currentText())));
    easy_fill(fill);
}
