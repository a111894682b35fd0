/*
 * Builds the Software Setup dialog from its form, fills every control from setup_settings and the
 * opendir and backdir folders, and writes them back only in ok(). kBoxes ties each check box's
 * objectName to a setup_values field, so the constructor and ok() walk the same list: a field of 1
 * shows checked, anything else shows unchecked, and ok() stores 1 or 0. The bandplan list goes
 * through kBandplanOfEntry because its entries are not in setting order. The backup delay travels
 * from the scroll bar into a label, and ok() reads it back from that label. Cancel goes to
 * reject() and leaves every setting as it was.
 */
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
    // The objectName that findChild looks the check box up by.
    const char* name;
    // Pointer to an int16_t member of setup_values, read and written through
    // setup_settings.*setting.
    int16_t setup_values::*setting;
};
// Each entry is handled on its own in both directions, so the order of the entries does not
// matter.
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

// The reverse of kBandplanOfEntry: setting 5 gives entry 4 and setting 4 gives entry 5. A setting
// not in the table gives -1, which select() turns into no choice.
int bandplan_entry_of(int setting) {
    for (int entry = 0; entry < 6; ++entry)
        if (kBandplanOfEntry[entry] == setting) return entry;
    return -1;
}

// No entry chosen keeps the list's -1.
int bandplan_of_entry(int entry) { return entry >= 0 && entry < 6 ? kBandplanOfEntry[entry] : entry; }

// Shows the bar's minutes and the singular or plural word; the value label is also where ok()
// reads the delay back from.
void show_unit(QLabel* value, QLabel* unit, int minutes) {
    value->setText(QString::number(minutes));
    unit->setText(minutes == 1 ? "Minute." : "Minutes.");
}

}  // namespace

// form is a local: only the widget pointers copied into controls_ are kept, and the widgets
// themselves belong to the dialog.
software_setup_dialog::software_setup_dialog(QWidget* parent) : QDialog(parent) {
    Ui::software_setup_dialog form;
    form.setupUi(this);
    controls_ = {
        .tabs = form.TabStrip1,
        .alignment_list = form.align,
        .open_folder = form.opendir,
        .open_folder_browse = form.opendir_browse,
        .model_caption = form.Label_model,
        .model_list = form.model,
        .round_box = form.round,
        .bandplan_list = form.bandplan,
        .backup_delay_bar = form.backupdelay,
        .backup_delay_value = form.backupdelay_value,
        .backup_delay_unit = form.backupdelay_unit,
        .backup_folder = form.backdir,
        .backup_folder_browse = form.backdir_browse,
        .ok_button = form.Command1,
        .cancel_button = form.Command2,
    };
    const controls& c = controls_;
    // No close box: the dialog closes through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The model caption and list stay hidden, yet the list is still filled and its index is still
    // saved in ok().
    c.model_caption->hide();
    c.model_list->hide();

    c.alignment_list->addItems({"Left", "Center", "Right"});
    c.bandplan_list->addItems({"None", "BC250/785 Bandplan - US", "Custom Bandplan", "UBC785 - plan 1",
                                "UBC785 - plan 2 - Germany", "UBC785 - plan 3"});
    c.model_list->addItem("Unknown");

    // Connected before the bar is set, so the setValue below also updates the value label and its
    // unit.
    connect(c.backup_delay_bar, &QScrollBar::valueChanged, this,
            [this](int v) { show_unit(controls_.backup_delay_value, controls_.backup_delay_unit, v); });
    // A stored delay outside 1..99 leaves the bar at the value the form gives it.
    if (setup_settings.backupdelay >= 1 && setup_settings.backupdelay <= 99)
        c.backup_delay_bar->setValue(setup_settings.backupdelay);
    // A field holding anything but 1 shows unchecked, so ok() will save it as 0.
    for (const flag_box& box : kBoxes)
        findChild<QCheckBox*>(box.name)->setChecked(setup_settings.*box.setting == 1);

    // An index outside the list, such as -1 or a stored index beyond its count, leaves no entry
    // chosen.
    auto select = [](QComboBox* list, int entry) {
        list->setCurrentIndex(entry >= 0 && entry < list->count() ? entry : -1);
    };
    select(c.bandplan_list, bandplan_entry_of(setup_settings.bandplan));
    select(c.alignment_list, setup_settings.align);
    select(c.model_list, setup_settings.model);
    c.backup_folder->setText(QString::fromStdString(backdir));
    c.open_folder->setText(QString::fromStdString(opendir));

    connect(c.open_folder_browse, &QPushButton::clicked, this, [this] { choose_folder(controls_.open_folder); });
    connect(c.backup_folder_browse, &QPushButton::clicked, this, [this] { choose_folder(controls_.backup_folder); });
    connect(c.ok_button, &QPushButton::clicked, this, &software_setup_dialog::ok);
    connect(c.cancel_button, &QPushButton::clicked, this, &software_setup_dialog::reject);
    c.tabs->setCurrentIndex(0);
}

// Centres the dialog after the base class has shown it, on every show.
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

// Copies every control back into setup_settings, opendir and backdir, then accepts; nothing is
// written to disk here.
void software_setup_dialog::ok() {
    const controls& c = controls_;
    setup_values& s = setup_settings;
    // The list index goes through kBandplanOfEntry, so entry 4 stores 5; with nothing chosen the
    // -1 is stored as it is.
    s.bandplan = static_cast<int16_t>(bandplan_of_entry(c.bandplan_list->currentIndex()));
    s.align = static_cast<int16_t>(c.alignment_list->currentIndex());
    // Rounding needs a bandplan.
    if (s.bandplan == 0) c.round_box->setChecked(false);
    // The delay comes from the label's text rather than the bar: val parses it and trunc drops any
    // fraction, so "15" stores 15.
    s.backupdelay = static_cast<int16_t>(std::trunc(val(c.backup_delay_value->text().toStdString())));
    // This runs after the round box may have been cleared above, so a bandplan of 0 always stores
    // round as 0.
    for (const flag_box& box : kBoxes) s.*box.setting = findChild<QCheckBox*>(box.name)->isChecked() ? 1 : 0;
    s.model = static_cast<int16_t>(c.model_list->currentIndex());
    // enc1..enc4 are set to 0 on every Ok, whatever they held.
    s.enc1 = s.enc2 = s.enc3 = s.enc4 = 0;
    opendir = c.open_folder->text().toStdString();
    backdir = c.backup_folder->text().toStdString();
    accept();
}
