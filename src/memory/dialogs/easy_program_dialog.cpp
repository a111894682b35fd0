#include "memory/dialogs/easy_program_dialog.h"

#include "core/numeric.h"
#include "core/text_codec.h"
#include "core/window_helpers.h"
#include "link/link_forms.h"
#include "memory/dialogs/easy_program.h"
#include "ui_easy_program_dialog.h"

#include <QCheckBox>
#include <QPointer>

namespace {
constexpr float kOpeningSecs = 0.1f;
}  // namespace

easy_program_dialog::easy_program_dialog(QWidget* parent)
    : link_dialog(parent), ui(std::make_unique<Ui::easy_program_dialog>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    connect(ui->Option1_0, &QRadioButton::toggled, this, [this](bool on) {
        if (on) set_range(1, 1000);
    });
    connect(ui->Option1_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) choose_bank(ui->Combo2->currentIndex());
    });
    connect(ui->Combo2, &QComboBox::activated, this, &easy_program_dialog::choose_bank);
    connect(ui->Command5, &QPushButton::clicked, this, [this] { link.work([this] { program(); }); });
    connect(ui->Command1, &QPushButton::clicked, this, &easy_program_dialog::reject);
}

easy_program_dialog::~easy_program_dialog() = default;

void easy_program_dialog::load() {
    center_on_screen(this);
    for (int row = 0; row < kEasyRows; ++row) {
        auto* list = findChild<QComboBox*>(QString("Combo1_%1").arg(row + 1));
        for (std::string_view entry : easy_row_entries(row)) list->addItem(QString::fromLatin1(entry.data(), entry.size()));
        list->setCurrentIndex(-1);
    }
    for (int bank = 1; bank <= 10; ++bank) ui->Combo2->addItem(QString::number(bank));
    ui->Combo2->setCurrentIndex(0);
    choose_bank(0);
    link.open();
    link.opening({"KEY01", "KEY01", "IDF", "CDF", "QUF"}, kOpeningSecs);
}

void easy_program_dialog::choose_bank(int index) {
    if (index >= 0) set_range(100 * index + 1, 100 * index + 100);
}

void easy_program_dialog::set_range(int start, int end) {
    ui->Text1_0->setText(QString::number(start));
    ui->Text1_1->setText(QString::number(end));
}

void easy_program_dialog::program() {
    const int start = int16_of(to_cp1252(ui->Text1_0->text()));
    const int end = int16_of(to_cp1252(ui->Text1_1->text()));
    if (!easy_range_ok(start, end) || !link.ready()) return;
    // Cancel stays live: a run over many channels takes minutes, and closing
    // the dialog is its only stop.
    ui->Command5->setEnabled(false);
    QPointer<easy_program_dialog> self(this);
    program_range(start, end);
    // Start again after the run, whole or stopped by a failed write; a
    // closed dialog is left alone.
    if (self && !link.closed()) ui->Command5->setEnabled(true);
}

void easy_program_dialog::program_range(int start, int end) {
    const float pause_secs = exchange_pause_secs();
    for (int channel = start; channel <= end; ++channel) {
        ui->Label2->setText(QString::number(channel));
        // The rows as they stand now: they may change while the run pauses.
        std::array<easy_row_choice, kEasyRows> rows;
        for (int row = 0; row < kEasyRows; ++row) {
            const QString n = QString::number(row + 1);
            rows[row] = {findChild<QCheckBox*>("Check1_" + n)->isChecked(),
                         findChild<QComboBox*>("Combo1_" + n)->currentIndex()};
        }
        for (const std::string& command : easy_channel_commands(channel, rows)) {
            if (!command.empty()) link.send(command);
            if (!link.pause(pause_secs)) return;
            link.discard_input();
        }
    }
}
