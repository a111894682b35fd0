#include "core/software_setup_dialog.h"

#include "core/numeric.h"
#include "core/settings.h"
#include "core/tables.h"
#include "core/window_helpers.h"
#include "ui_software_setup_dialog.h"

#include <cmath>

namespace {

// Each box with the setting it shows and sets; the last ones are never shown
// but carry their settings through the same rule.
struct flag_box {
    const char* name;
    int16_t setup_values::*setting;
};
constexpr flag_box kBoxes[] = {
    {"shiftdir", &setup_values::shiftdir},   {"loadlast", &setup_values::loadlast},
    {"zero", &setup_values::zero},           {"window", &setup_values::window},
    {"tabwidth", &setup_values::tabwidth},   {"linkbank", &setup_values::linkbank},
    {"option3", &setup_values::option3},     {"round", &setup_values::round},
    {"option11", &setup_values::option11},   {"option12", &setup_values::option12},
    {"savenames", &setup_values::savenames}, {"cleartag", &setup_values::cleartag},
    {"remtags", &setup_values::remtags},     {"synctagsr", &setup_values::synctagsr},
    {"synctagst", &setup_values::synctagst}, {"option9", &setup_values::option9},
    {"ffont", &setup_values::ffont},         {"vstart", &setup_values::vstart},
    {"qview", &setup_values::qview},         {"vpos", &setup_values::vpos},
    {"vcm", &setup_values::vcm},             {"vcstat", &setup_values::vcstat},
    {"backena", &setup_values::backena},     {"khz9", &setup_values::khz9},
    {"smart", &setup_values::smart},         {"option2", &setup_values::option2},
    {"infob", &setup_values::infob},         {"delid", &setup_values::delid},
    {"textra", &setup_values::textra},
};

// The bandplan list shows the settings 0..3 in their order, then 5 and 4.
constexpr int kBandplanOfEntry[] = {0, 1, 2, 3, 5, 4};

int bandplan_entry_of(int setting) {
    for (int entry = 0; entry < 6; ++entry)
        if (kBandplanOfEntry[entry] == setting) return entry;
    return -1;
}

// No entry chosen keeps the list's -1.
int bandplan_of_entry(int entry) { return entry >= 0 && entry < 6 ? kBandplanOfEntry[entry] : entry; }

void show_unit(Ui::software_setup_dialog& ui, int minutes) {
    ui.backupdelay_value->setText(QString::number(minutes));
    ui.backupdelay_unit->setText(minutes == 1 ? "Minute." : "Minutes.");
}

}  // namespace

software_setup_dialog::software_setup_dialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::software_setup_dialog>()) {
    ui->setupUi(this);
    // No close box: the dialog closes through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui->Label_model->hide();
    ui->model->hide();

    ui->align->addItems({"Left", "Center", "Right"});
    ui->bandplan->addItems({"None", "BC250/785 Bandplan - US", "Custom Bandplan", "UBC785 - plan 1",
                            "UBC785 - plan 2 - Germany", "UBC785 - plan 3"});
    ui->model->addItem("Unknown");

    connect(ui->backupdelay, &QScrollBar::valueChanged, this, [this](int v) { show_unit(*ui, v); });
    if (setup_settings.backupdelay >= 1 && setup_settings.backupdelay <= 99)
        ui->backupdelay->setValue(setup_settings.backupdelay);
    for (const flag_box& box : kBoxes)
        findChild<QCheckBox*>(box.name)->setChecked(setup_settings.*box.setting == 1);

    auto select = [](QComboBox* list, int entry) {
        list->setCurrentIndex(entry >= 0 && entry < list->count() ? entry : -1);
    };
    select(ui->bandplan, bandplan_entry_of(setup_settings.bandplan));
    select(ui->align, setup_settings.align);
    select(ui->model, setup_settings.model);
    ui->backdir->setText(QString::fromStdString(backdir));
    ui->opendir->setText(QString::fromStdString(opendir));

    connect(ui->opendir_browse, &QPushButton::clicked, this, [this] { choose_folder(ui->opendir); });
    connect(ui->backdir_browse, &QPushButton::clicked, this, [this] { choose_folder(ui->backdir); });
    connect(ui->Command1, &QPushButton::clicked, this, &software_setup_dialog::ok);
    connect(ui->Command2, &QPushButton::clicked, this, &software_setup_dialog::reject);
    ui->TabStrip1->setCurrentIndex(0);
}

software_setup_dialog::~software_setup_dialog() = default;

void software_setup_dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    center_on_screen(this);
}

// A cancelled picker keeps the folder the label had.
void software_setup_dialog::choose_folder(QLabel* label) {
    int32_t flags = 2;
    const std::string folder = browse_folder(this, "Choose a folder:", flags);
    if (!folder.empty()) label->setText(QString::fromStdString(folder));
}

void software_setup_dialog::ok() {
    setup_values& s = setup_settings;
    s.bandplan = static_cast<int16_t>(bandplan_of_entry(ui->bandplan->currentIndex()));
    s.align = static_cast<int16_t>(ui->align->currentIndex());
    // Rounding needs a bandplan.
    if (s.bandplan == 0) ui->round->setChecked(false);
    s.backupdelay = static_cast<int16_t>(std::trunc(val(ui->backupdelay_value->text().toStdString())));
    for (const flag_box& box : kBoxes) s.*box.setting = findChild<QCheckBox*>(box.name)->isChecked() ? 1 : 0;
    s.model = static_cast<int16_t>(ui->model->currentIndex());
    s.enc1 = s.enc2 = s.enc3 = s.enc4 = 0;
    opendir = ui->opendir->text().toStdString();
    backdir = ui->backdir->text().toStdString();
    accept();
}
