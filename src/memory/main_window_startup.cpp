// Start-up in its fixed order, and the orderly way out: the exit questions,
// lastused.sav and every settings file written back.
#include "core/bandplans.h"
#include "core/dialogs.h"
#include "core/memfile.h"
#include "core/program_folder.h"
#include "core/registry.h"
#include "core/settings.h"
#include "core/small_files.h"
#include "core/startup_window.h"
#include "core/tables.h"
#include "core/text_codec.h"
#include "core/text_file.h"
#include "core/tone_tables.h"
#include "core/wait.h"
#include "memory/channel_grid.h"
#include "memory/grid_presentation.h"
#include "memory/main_window.h"
#include "memory/table_check.h"
#include "core/twips.h"
#include "panel/panel_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QPushButton>

// Returns false as soon as the start window is closed without being accepted; nothing after that
// step runs. Otherwise it returns true with the grid filled, the first bank on show and the timers
// running.
bool main_window::start_up() {
    scanlink_open = 0;
    fixed_font = 0;
    const QStringList families = QFontDatabase::families();
    // Courier New is tested after Lucida Console, so with both fonts present fixed_font ends at 1.
    // Lucida Console alone gives 2, and neither gives 0.
    if (families.contains("Lucida Console")) fixed_font = 2;
    if (families.contains("Courier New")) fixed_font = 1;
    set_session_start_values();
    edit_mode = "Memory Manager";
    // Stays 1 while the grid, the drop-downs and the saved files are loaded, and is cleared only
    // just before the timers are started.
    load_guard = 1;

    {
        // The start window lives in its own scope, so it is gone before the main window goes on
        // loading.
        startup_window start_window(this);
        if (start_window.exec() != QDialog::Accepted) return false;
    }

    for (QComboBox* box : controls_.bank_tag_history_boxes) box->setFixedWidth(grid().twips_to_px(3000));
    init_bandplans();
    load_defdata();
    grid().set_fixed_back_color(QColor(192, 255, 255));
    controls_.info_button->setVisible(setup_settings.infob == 1);
    undo_.clear();
    current_bank = 0;
    setWindowTitle(QString::fromStdString(app_title));
    chans_per_bank = 100;
    measure_kind_widths();
    grid().set_row0_height_twips(500);
    grid().set_col_width_twips(0, 250);
    table_modified = 0;

    // The saved place is used only when setup_settings.window is 1 and the file can be read; every
    // other case opens maximized.
    if (setup_settings.window == 1) {
        if (const auto place = read_window_dat())
            apply_window_place(*place);
        else
            setWindowState(Qt::WindowMaximized);
    } else {
        setWindowState(Qt::WindowMaximized);
    }

    if (setup_settings.remtags == 1) load_names_dat();
    if (setup_settings.remtrunk == 1) load_ttype_dat();
    show_bank_tags();
    fill_drop_downs_delay_step();

    if (setup_settings.toolbar == 0)
        hide_toolbar();
    else
        show_toolbar();
    fill_ctcss();
    fill_dcs();
    fill_tone_drop_downs();
    setup_grid();

    // Only headings 1..11 are copied; entry 0 of grid_headings_ is left as it was.
    for (std::size_t i = 1; i <= 11; ++i) grid_headings_[i] = kGridHeadings[i];
    grid_colcount = 11;
    apply_grid_layout();
    // An alignment outside 0..2 is reset to 0 before it is applied.
    if (setup_settings.align < 0 || setup_settings.align > 2) setup_settings.align = 0;
    apply_alignment();

    // The trunk column shows only when saved widths were wanted (tabwidth 1) but could not be
    // read. With no saved widths wanted it is hidden, and with widths read it is set to 0 after
    // them.
    bool hide_trunk = true;
    if (setup_settings.tabwidth == 1) {
        if (const auto widths = read_column_widths()) {
            // Width index 0..10 goes to grid column 1..11, the order column_widths() writes them
            // in.
            for (int i = 1; i <= 11; ++i) grid().set_col_width_twips(i, (*widths)[static_cast<std::size_t>(i - 1)]);
        } else {
            hide_trunk = false;
        }
    }
    if (hide_trunk) grid().set_col_width_twips(kGridTrunkCol, 0);
    load_bandplan_dat();

    // The row headers read 1 to 100, the rows of one bank.
    for (int row = 1; row <= 100; ++row) grid().set_text_matrix(row, 0, std::to_string(row));
    grid().select(1, 1, 1, 1);
    // As after a bank switch: the bank on show is checked and named.
    controls_.view_bank_items[0]->setChecked(true);
    show_bank_name("Bank 1");
    load_guard = 0;
    // The timers start last, once load_guard is back at 0.
    if (setup_settings.loadlast == 1) reopen_timer_->start();
    backup_timer_->start();
    if (setup_settings.vstart == 1) vc_start_timer_->start();
    return true;
}

void main_window::closeEvent(QCloseEvent* event) {
    // A second close while the first one pauses is the same close.
    if (closing_) {
        event->ignore();
        return;
    }
    closing_ = true;
    const bool go = confirm_exit();
    // The settings files are written only when the exit goes on; a refusal leaves everything as it
    // was.
    if (go) write_settings_files();
    closing_ = false;
    event->setAccepted(go);
}

// True means the program may close. False comes from Cancel on the exit question, Cancel on the
// save question (closing that box counts as Cancel too) or a save that did not happen.
bool main_window::confirm_exit() {
    // setup_settings.option4 of 1 skips the exit question.
    if (setup_settings.option4 != 1 &&
        msg_box("Exit TOLVEN?", msg_buttons::OkCancel, msg_icon::None, "Exit") == msg_result::Cancel)
        return false;
    if (vc_ && vc_->is_open()) vc_->close();
    // It saves its own settings as it closes.
    if (web_window_) web_window_->close();
    if (table_modified == 1) {
        switch (msg_box("Save data?", msg_buttons::YesNoCancel, msg_icon::Critical, "Warning")) {
        case msg_result::Yes:
            // Unsaved data is never left behind: a save that did not happen
            // keeps the program open.
            if (!save_command()) return false;
            break;
        case msg_result::No: break;
        default: return false;
        }
    }
    // lastused.sav is written on every exit, modified or not, after store_bank and check_table
    // have brought the grid into the table.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    store_bank();
    check_table();
    // Failures are gathered here and in write_settings_files, so the one message at the end covers
    // both. A failed write here does not stop the exit.
    exit_failures_.clear();
    const std::string last_used = program_file("lastused.sav");
    note_exit_write(save_memfile(last_used), last_used);
    const std::string name = file_name();
    // A file name starting with "Untitled" or an empty name is never remembered as the last file.
    if (setup_settings.loadlast == 1 && !name.empty() && name.rfind("Untitled", 0) != 0)
        note_exit_write(write_last_file(name), program_file(kLastFileIni));
    QApplication::restoreOverrideCursor();
    return true;
}

// Reads last_write_error() straight after the write it reports and records it as "file: error".
void main_window::note_exit_write(bool written, const std::string& file) {
    if (!written) exit_failures_.push_back(file + ": " + last_write_error());
}

// Files that could not be written are told once, all in one message, after
// every write has been tried.
void main_window::write_settings_files() {
    note_exit_write(save_folder_settings(), reg_key_file(registry_root::LocalMachine, kSettingsKey));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    note_exit_write(save_names_dat(), program_file("names.dat"));
    note_exit_write(save_ttype_dat(), program_file("TTYPE.dat"));
    note_exit_write(save_setup_ini(), program_file(kSetupIni));
    note_exit_write(save_defdata(), program_file("defdata.ini"));
    // The window place is written only when setup_settings.window is 1, but the column widths are
    // written every time.
    if (setup_settings.window == 1) note_exit_write(write_window_dat(current_window_place()), program_file(kWindowDat));
    note_exit_write(write_column_widths(column_widths()), program_file(kColumnWidthsIni));
    wait_secs(0.5f);
    QApplication::restoreOverrideCursor();
    if (!exit_failures_.empty()) {
        std::string text = "These files could not be written:";
        // Each failure goes on its own line, joined with crlf, and the whole text is converted to
        // CP1252 for the message box.
        for (const std::string& failure : exit_failures_) text += crlf + failure;
        msg_box(to_cp1252(QString::fromStdString(text)), msg_buttons::Ok, msg_icon::Critical);
    }
    // The timers stop only after every write and the failure message.
    redraw_timer_->stop();
    backup_timer_->stop();
    reopen_timer_->stop();
    vc_start_timer_->stop();
    stop_reset_timer_->stop();
}

void main_window::apply_window_place(const window_place& place) {
    // The state is cleared first so that move and resize set the normal geometry. A saved state of
    // 2 maximizes only afterwards, so restoring returns to this place.
    setWindowState(Qt::WindowNoState);
    const int dx = logicalDpiX(), dy = logicalDpiY();
    // placed_px_ keeps the pixel rectangle actually applied; current_window_place compares against
    // it.
    placed_px_ = QRect(twips_to_px(place.left, dx), twips_to_px(place.top, dy), twips_to_px(place.width, dx),
                       twips_to_px(place.height, dy));
    move(placed_px_.topLeft());
    resize(placed_px_.size());
    placed_ = place;
    if (place.state == 2) setWindowState(Qt::WindowMaximized);
}

// A window the user has not moved or sized gives back the twips it was placed
// with, so the file does not drift from one run to the next.
window_place main_window::current_window_place() const {
    // normalGeometry() is the client area; the file holds the frame's place.
    const QPoint frame = geometry().topLeft() - pos();
    // When the window is maximized or minimized, its current rectangle is not the normal one, so
    // normalGeometry is used, moved back by the frame offset.
    const QRect now = isMaximized() || isMinimized()
                          ? QRect(normalGeometry().topLeft() - frame, normalGeometry().size())
                          : QRect(pos(), size());
    window_place place = placed_;
    // Twips are recomputed only when the pixel rectangle differs from the one applied; otherwise
    // the twips read from the file are kept unchanged.
    if (now != placed_px_) {
        const int dx = logicalDpiX(), dy = logicalDpiY();
        place.left = px_to_twips(now.left(), dx);
        place.top = px_to_twips(now.top(), dy);
        place.width = px_to_twips(now.width(), dx);
        place.height = px_to_twips(now.height(), dy);
    }
    // 2 is maximized, 1 minimized, 0 normal, as apply_window_place reads state 2.
    place.state = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    return place;
}

std::array<int, 11> main_window::column_widths() const {
    std::array<int, 11> widths{};
    // Columns 1..11 are stored at index 0..10, the order start_up reads them back in.
    for (int i = 1; i <= 11; ++i) widths[static_cast<std::size_t>(i - 1)] = controls_.grid->col_width_twips(i);
    return widths;
}
