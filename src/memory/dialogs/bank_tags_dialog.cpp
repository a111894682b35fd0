#include "memory/dialogs/bank_tags_dialog.h"

#include "core/settings.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "link/commands.h"
#include "core/key_filter.h"
#include "link/link_forms.h"
#include "memory/dialogs/bank_tag_edit.h"
#include "ui_bank_tags_dialog.h"

namespace {
constexpr int kDummyBox = 10;
constexpr int kSearchBox = 11;
}  // namespace

bank_tags_dialog::bank_tags_dialog(QWidget* parent)
    : link_dialog(parent), ui(std::make_unique<Ui::bank_tags_dialog>()) {
    ui->setupUi(this);
    for (int i = 0; i < 12; ++i) {
        tag_boxes_[i] = findChild<QLineEdit*>(QString("Text1_%1").arg(i));
        length_labels_[i] = findChild<QLabel*>(QString("Label2_%1").arg(i));
        QLabel* count = length_labels_[i];
        connect(tag_boxes_[i], &QLineEdit::textChanged, this,
                [count](const QString& text) { count->setText(QString::number(text.size())); });
        filter_text(tag_boxes_[i], bank_tag_key_ok);
    }
    connect(ui->Command7, &QPushButton::clicked, this, [this] { link.work([this] { update_scanner(); }); });
    connect(ui->Command5, &QPushButton::clicked, this, [this] {
        for (QLineEdit* box : tag_boxes_) box->clear();
    });
    connect(ui->Command6, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < 12; ++i) tag_boxes_[i]->setText(from_cp1252(default_bank_tag(i)));
    });
    connect(ui->Command4, &QPushButton::clicked, this, [this] { edit_boxes(left_bank_tag); });
    connect(ui->Command3, &QPushButton::clicked, this, [this] { edit_boxes(centered_bank_tag); });
    connect(ui->Command1_0, &QPushButton::clicked, this, [this] {
        store();
        accept();
    });
    connect(ui->Command2, &QPushButton::clicked, this, &bank_tags_dialog::reject);
}

bank_tags_dialog::~bank_tags_dialog() = default;

void bank_tags_dialog::load() {
    center_on_screen(this);
    if (fixed_font == 1 && setup_settings.ffont == 1)
        for (int i = 0; i <= kDummyBox; ++i) tag_boxes_[i]->setFont(QFont("Courier New"));
    for (int i = 0; i < 9; ++i)
        findChild<QLabel*>(QString("Label1_%1").arg(i))->setText(QString("Bank %1").arg(i + 1));
    for (int i = 0; i < 12; ++i) tag_boxes_[i]->setText(from_cp1252(bank_tags[i]));
    link.open();
    link.opening({"KEY01", "KEY01", "IDF", "CDF", "QUF"}, exchange_pause_secs());
}

void bank_tags_dialog::store() {
    for (int i = 0; i < 12; ++i) bank_tags[i] = stored_bank_tag(to_cp1252(tag_boxes_[i]->text()));
}

void bank_tags_dialog::update_scanner() {
    store();
    if (!link.ready()) return;
    for (int b = 0; b < 10; ++b) {
        link.send(bank_tag_command(b, bank_tags[b]));
        if (!link.pause(exchange_pause_secs())) return;
        link.discard_input();
    }
}

// Left and Center work on the boxes the user sees, Search stays.
void bank_tags_dialog::edit_boxes(std::string (*edit)(std::string_view)) {
    for (int i = 0; i <= kDummyBox; ++i) tag_boxes_[i]->setText(from_cp1252(edit(to_cp1252(tag_boxes_[i]->text()))));
}
