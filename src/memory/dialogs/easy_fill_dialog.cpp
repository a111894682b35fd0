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
bool number_key(char16_t c) { return !((c >= 10 && c <= 44) || c == u'/' || c > u'9'); }
bool tag_key(char16_t c) {
    if (c == u'\t') return true;
    if ((c >= 9 && c <= 31) || c >= 127) return false;
    return std::u16string_view(u"\"&<>@[\\]^`{|}").find(c) == std::u16string_view::npos;
}
}  // namespace

easy_fill_dialog::easy_fill_dialog(int first_row, int last_row, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::easy_fill_dialog>()) {
    ui->setupUi(this);
    const int base = current_bank * 100;
    const int first = std::min(first_row, last_row), last = std::max(first_row, last_row);
    if (first == last)
        set_range(base + 1, base + 100);
    else
        set_range(base + first, base + last);
    fill_lists();
    filter_boxes();

    connect(ui->Text3, &QLineEdit::textChanged, this,
            [this](const QString& text) { ui->Label7->setText(QString::number(to_cp1252(text).size())); });
    for (QLineEdit* box : {ui->Text1, ui->Text2})
        connect(box, &QLineEdit::textChanged, this, &easy_fill_dialog::enable_apply);
    for (QCheckBox* field : {ui->ef_1, ui->ef_2, ui->ef_5, ui->ef_6, ui->ef_7, ui->ef_8, ui->ef_9, ui->ef_10,
                             ui->ef_11, ui->ef_12})
        connect(field, &QCheckBox::clicked, this, &easy_fill_dialog::enable_apply);
    for (QComboBox* list : {ui->Combo2_5, ui->Combo2_6, ui->Combo2_7, ui->Combo2_9, ui->Combo2_10, ui->ec_11})
        connect(list, &QComboBox::activated, this, &easy_fill_dialog::enable_apply);

    connect(ui->Command2, &QPushButton::clicked, this,
            [this] { set_range(current_bank * 100 + 1, current_bank * 100 + 100); });
    connect(ui->command7, &QPushButton::clicked, this, [this] { set_range(1, 1000); });
    connect(ui->Command5, &QPushButton::clicked, this, &easy_fill_dialog::apply);
    connect(ui->Command3, &QPushButton::clicked, this, &easy_fill_dialog::reject);
    connect(ui->Command4, &QPushButton::clicked, this, [this] {
        apply();
        accept();
    });
    adjustSize();
    center_on_screen(this);
}

easy_fill_dialog::~easy_fill_dialog() = default;

void easy_fill_dialog::set_range(int from, int to) {
    ui->Text1->setText(QString::number(from));
    ui->Text2->setText(QString::number(to));
}

void easy_fill_dialog::fill_lists() {
    fill(ui->Combo2_5, kDelayNames);
    for (QComboBox* list : {ui->Combo2_6, ui->Combo2_7, ui->Combo2_9, ui->Combo2_10}) fill(list, kOnOff);
    for (int code = kToneCtcssFirst; code <= kToneDcsLast; ++code) ui->ctc->addItem(from_cp1252(tone_text(code)));
    fill(ui->ec_11, kModeNames);
    fill(ui->stepje, kFillSteps);
    fill(ui->Combo3, kSeriesSteps);
    ui->Combo2_5->setCurrentIndex(2);
    ui->Combo3->setCurrentText("10.0");
}

void easy_fill_dialog::filter_boxes() {
    filter_keys(ui->Text1, digit_key);
    filter_keys(ui->Text2, digit_key);
    filter_keys(ui->Text6, number_key);
    // The list holds the focus and hands keys to its line edit itself, past
    // any filter there: the list is where typing is judged. A typed step is
    // taken as typed, never completed to an entry ("2" is not "20.0").
    filter_keys(ui->Combo3, number_key);
    ui->Combo3->setCompleter(nullptr);
    filter_keys(ui->Text3, tag_key);
}

void easy_fill_dialog::enable_apply() { ui->Command5->setEnabled(true); }

void easy_fill_dialog::apply() {
    std::string from = to_cp1252(ui->Text1->text()), to = to_cp1252(ui->Text2->text());
    std::string step = to_cp1252(ui->Combo3->currentText());
    easy_fill_plan fill;
    fill.range = fill_range(from, to);
    clamp_fill_step(step);
    ui->Text1->setText(from_cp1252(from));
    ui->Text2->setText(from_cp1252(to));
    ui->Combo3->setCurrentText(from_cp1252(step));
    ui->Command5->setEnabled(false);

    if (ui->ef_1->isChecked()) fill.frequency = {{to_cp1252(ui->Text6->text()), step}};
    if (ui->ef_2->isChecked()) fill.tag = to_cp1252(ui->Text3->text());
    fill.tag_series = ui->check3d1->isChecked();
    if (ui->ef_8->isChecked()) fill.tone = std::max(ui->ctc->currentIndex(), 0);
    fill.tone_auto = ui->Check1->isChecked();
    const std::pair<QCheckBox*, std::pair<int, QComboBox*>> by_position[] = {
        {ui->ef_5, {kColDelay, ui->Combo2_5}},   {ui->ef_6, {kColRecord, ui->Combo2_6}},
        {ui->ef_7, {kColBeep, ui->Combo2_7}},    {ui->ef_9, {kColLockout, ui->Combo2_9}},
        {ui->ef_10, {kColAtten, ui->Combo2_10}}, {ui->ef_11, {kColMode, ui->ec_11}},
    };
    for (const auto& [field, target] : by_position)
        if (field->isChecked()) fill.codes.emplace_back(target.first, std::to_string(target.second->currentIndex()));
    if (ui->ef_12->isChecked())
        fill.codes.emplace_back(kColStep, code_of_display(kColStep, to_cp1252(ui->stepje->currentText())));
    easy_fill(fill);
}
