#include "memory/dialogs/find_dialog.h"

#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/key_filter.h"
#include "core/window_helpers.h"
#include "memory/dialogs/channel_search.h"
#include "ui_find_dialog.h"

find_dialog::find_dialog(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::find_dialog>()) {
    ui->setupUi(this);
    if (setup_settings.findoptie0 == 1) ui->Option3D2_1->setChecked(true);
    if (setup_settings.findoptie1 == 1) ui->Option3D1_1->setChecked(true);

    connect(ui->Text1, &QLineEdit::textChanged, this, [this] { position_ = 0; });
    const std::pair<QRadioButton*, std::pair<int16_t*, int16_t>> choices[] = {
        {ui->Option3D2_0, {&setup_settings.findoptie0, 0}},
        {ui->Option3D2_1, {&setup_settings.findoptie0, 1}},
        {ui->Option3D1_0, {&setup_settings.findoptie1, 0}},
        {ui->Option3D1_1, {&setup_settings.findoptie1, 1}},
    };
    for (const auto& [option, choice] : choices)
        connect(option, &QRadioButton::clicked, this, [this, choice] {
            position_ = 0;
            *choice.first = choice.second;
        });
    connect(ui->Command1, &QPushButton::clicked, this, &find_dialog::find_next);
    // Enter searches again from the first channel; the key itself goes nowhere.
    filter_keys(ui->Text1, [this](char16_t typed) {
        if (typed != u'\r') return true;
        position_ = 0;
        find_next();
        return false;
    });
    adjustSize();
    center_on_screen(this);
}

find_dialog::~find_dialog() = default;

void find_dialog::find_next() {
    const std::string text = to_cp1252(ui->Text1->text());
    if (text.empty()) return;
    ui->Label2->clear();
    ui->Label4->clear();
    const search_field field = ui->Option3D2_1->isChecked() ? search_field::Tag : search_field::Frequency;
    const auto hit = ::find_next(text, field, ui->Option3D1_1->isChecked(), current_bank, position_);
    if (!hit) return;
    ui->Label2->setText(QString::number(hit->channel));
    if (hit->bank_number > 0) ui->Label4->setText(QString::number(hit->bank_number));
}
