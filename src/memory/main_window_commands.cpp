// Which menu item, popup item and toolbar button runs which command.
#include "core/dialogs.h"
#include "core/program_folder.h"
#include "core/tables.h"
#include "import/advanced/catcher_help_window.h"
#include "import/csvweaver/weaver_window.h"
#include "memory/channel_grid.h"
#include "memory/dialogs/easy_program_dialog.h"
#include "memory/main_window.h"
#include "ui_main_window.h"

#include <QDesktopServices>
#include <QMenu>
#include <QUrl>

// Each action gets its own connection with its own copy of the handler. The triggered signal's
// checked flag is dropped, so a handler that needs the check state has to read it from the
// control.
void main_window::bind(std::initializer_list<QAction*> actions, const std::function<void()>& handler) {
    for (QAction* a : actions) connect(a, &QAction::triggered, this, [handler] { handler(); });
}

// The popup actions can be found only by their object names. connect_commands and
// connect_dialog_commands look them up by name, so this must run before both, and the names there
// must match these exactly, "psste_freq4" included.
void main_window::build_popup_menu() {
    grid_popup_ = new QMenu(this);
    grid_popup_->setObjectName("tabpop");
    const std::pair<const char*, const char*> items[] = {
        {"popcut", "Cut "},
        {"popcopy", "Copy"},
        {"tabpaste", "Paste"},
        {"psste_freq4", "Paste Frequencies"},
        {"pop_delete", "Delete"},
        {nullptr, nullptr},
        {"popcline", "Cut Line"},
        {"popcopyline", "Copy Line"},
        {"poppasteline", "Paste Line"},
        {nullptr, nullptr},
        {"popdel", "Clear Selected Lines"},
        {"popinster", "Insert Line"},
        {"popshift", "Remove Selected Lines"},
        {"pop_shiftup", "Shift Channel Up"},
        {"pop_shiftdown", "Shift Channel Down"},
        {nullptr, nullptr},
        {"easypopup", "Easy Fill"},
        {"popfill", "Fill Down"},
    };
    // A null name marks a separator. The table holds 15 actions in four groups, divided by 3
    // separators.
    for (const auto& [name, text] : items) {
        if (!name) {
            grid_popup_->addSeparator();
            continue;
        }
        QAction* a = grid_popup_->addAction(text);
        a->setObjectName(name);
    }
    // The grid reports the click position in viewport coordinates, so the position is mapped
    // through the viewport. eventFilter swallows right clicks on the viewport, so the menu acts on
    // the selection as it was before the click.
    grid().setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&grid(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { grid_popup_->popup(grid().viewport()->mapToGlobal(pos)); });
}

void main_window::connect_commands(const Ui::main_window& form) {
    // findChild searches the popup menu's children by object name.
    auto popup = [this](const char* name) { return grid_popup_->findChild<QAction*>(name); };
    const auto& u = form;

    // File
    bind({u.menunew}, [this] { new_command(); });
    // A toolbar button and a menu item share a handler by being listed in the same bind call.
    bind({u.tabopen, u.Toolbar1_3}, [this] { open_command(); });
    bind({u.savenu, u.Toolbar1_4}, [this] { save_command(); });
    bind({u.tabsaveas}, [this] { save_as_command(); });
    bind({u.imp_csvnew}, [] { weaver_window::show_window(); });
    bind({u.exit_tab, u.Toolbar1_1}, [this] { close(); });
    bind({u.imp_ic2}, [this] { import_banks_command(); });
    bind({u.open_780file}, [this] { open_jorvel_command(); });
    bind({u.imp_csv, u.Toolbar2_3}, [this] { advanced_import_command(); });
    bind({u.catch_, u.Toolbar2_4}, [this] { catcher_help_window::show_window(this); });

    // Edit
    bind({u.tabundo, u.Toolbar1_6}, [this] { undo(); });
    bind({u.tab_cut, u.Toolbar1_8, popup("popcut")}, [this] { cut_cells(); });
    bind({u.tab_copy, u.Toolbar1_9, popup("popcopy")}, [this] { copy_cells(); });
    bind({u.tab_paste, u.Toolbar1_10, popup("tabpaste")}, [this] { paste_cells(); });
    bind({u.tab_delete, u.Toolbar1_19, u.Toolbar2_12, popup("pop_delete")}, [this] { delete_cells(); });
    bind({u.cut_line, u.Toolbar2_8, popup("popcline")}, [this] { cut_lines(); });
    bind({u.copy_line, u.Toolbar2_9, popup("popcopyline")}, [this] { copy_lines(); });
    bind({u.paste_line, u.Toolbar2_10, popup("poppasteline")}, [this] { paste_lines(); });
    bind({u.tabselect}, [this] { select_all_cells(); });
    bind({u.paste_freq, popup("psste_freq4")}, [this] { paste_frequencies(); });

    // View
    const auto& banks = controls_.view_bank_items;
    // Each lambda captures its own bank index by value, including the one for the Dummy bank.
    for (int b = 0; b <= kDummyBank; ++b)
        bind({banks[static_cast<std::size_t>(b)]}, [this, b] { view_bank_clicked(b); });
    bind({u.mnu_toolb}, [this] {
        // The check mark has already flipped.
        if (controls_.toolbar_item->isChecked())
            show_toolbar();
        else
            hide_toolbar();
    });
    bind({u.restable}, [] {});  // an entry without a command

    // Scanner
    bind({u.menread, u.Toolbar1_27}, [this] { read_data_command(); });
    bind({u.memsend, u.Toolbar1_28}, [this] { send_data_command(); });
    bind({u.comset}, [this] { serial_setup_command(); });
    bind({u.vc, u.Toolbar2_24}, [this] { virtual_control_command(); });
    // The check mark has already flipped on the item that was clicked.
    bind({u.ditun}, [this] { set_direct_tune(controls_.direct_tune_item->isChecked()); });
    bind({u.Toolbar2_6}, [this] { set_direct_tune(controls_.direct_tune_button->isChecked()); });
    // connect_editing also listens to selection_changed. This connection passes every change,
    // whether made by the user or not, on to direct_tune_on_move.
    connect(&grid(), &channel_grid::selection_changed, this, [this](bool by_user) { direct_tune_on_move(by_user); });
    bind({u.other82}, [this] { other_options_command(); });
    bind({u.redit, u.Toolbar1_25}, [this] { range_editor_command(); });
    bind({u.mnu_prioch}, [this] { priority_channels_command(); });
    bind({u.setdelay}, [this] { link_dialog::run<easy_program_dialog>(this); });
    bind({u.tbtags, u.Toolbar2_26}, [this] { bank_tags_command(); });

    // Line and bank commands (Edit and Options menus)
    bind({u.memtab_remlines, u.Toolbar1_17}, [this] { remove_empty_lines(); });
    bind({u.memtab_inslin, u.Toolbar1_16, popup("popinster")}, [this] { insert_empty_line(); });
    bind({u.memtab_shiftup, u.Toolbar1_18, popup("popshift")}, [this] { remove_selected_lines(); });
    bind({u.memtab_delline, u.Toolbar1_15, popup("popdel")}, [this] { clear_selected_lines(); });
    bind({u.edit_shiftup, u.Toolbar2_29, popup("pop_shiftup")}, [this] { shift_channel_up(); });
    bind({u.edit_shiftdown, u.Toolbar2_30, popup("pop_shiftdown")}, [this] { shift_channel_down(); });
    bind({u.menu_fd, u.Toolbar1_21, popup("popfill")}, [this] { fill_down(); });
    bind({u.menu_fs, u.Toolbar1_22}, [this] { fill_series(); });
    bind({u.emptystatus}, [this] { show_bank_empty_status(); });
    bind({u.menucreate}, [this] { clear_current_bank(); });
    bind({u.remove_pass}, [this] { clear_lockout_channels(); });
    bind({u.remove_dupli, u.Toolbar2_18}, [this] { remove_duplicate_channels(); });
    bind({u.rem_space}, [this] { remove_leading_spaces(); });
    bind({u.center_tags, u.Toolbar2_13}, [this] { center_memory_tags(); });
    // Ascending and Descending sort runs through the same command and differ only in the order
    // passed.
    bind({u.sort_allb, u.Toolbar2_15}, [this] { sort_bank(sort_order::Ascending); });
    bind({u.sort_rangedown, u.Toolbar2_16}, [this] { sort_bank(sort_order::Descending); });
    // All three duplicate searches share one command and differ only in scope.
    bind({u.fd_curbank, u.Toolbar2_17}, [this] { find_duplicates(duplicate_scope::CurrentBank); });
    bind({u.fd_allbanks}, [this] { find_duplicates(duplicate_scope::AllBanks); });
    bind({u.find_duplisub}, [this] { find_duplicates(duplicate_scope::WithSubtone); });

    // Options
    bind({u.checktab, u.Toolbar1_23, u.Toolbar2_22}, [this] { check_data_in_table(); });
    bind({u.runband1}, [this] { check_bandplan_current_bank(); });
    bind({u.runband2}, [this] { check_bandplan_all_banks(); });

    // Export, printing, software setup
    bind({u.expcsv}, [this] { export_csv_command(); });
    bind({u.menuprint, u.Toolbar2_1}, [this] { print_command(); });
    bind({u.soft_options, u.Toolbar2_27}, [this] { software_options_command(); });

    // Internet
    bind({u.mnu_conv1}, [this] { web_service_command(); });

    // Help
    bind({u.open_manaul}, [] {
        // The manual's path is resolved from the program folder and opened with whatever the
        // system uses for PDF files.
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(program_file("Manual/TOLVEN.pdf"))));
    });
    bind({u.shortkey}, [this] { show_keyboard_shortcuts(); });
    bind({u.Toolbar1_30}, [] { msg_box("Use right mouse button click in grid to show the popup menu"); });

    // The dialog commands are connected last, because they also need the "easypopup" action built
    // by build_popup_menu.
    connect_dialog_commands(form);
    // undo_snapshot enables the item again, and undo disables it once a snapshot has been
    // restored.
    controls_.undo_item->setEnabled(false);  // nothing to undo yet
}

// "F" appears twice because it means FM in a mode column and Off in an On/Off column. The empty
// strings become blank lines in the message.
void main_window::show_keyboard_shortcuts() {
    const char* lines[] = {"You can use these keyboard shortcuts,",
                           "depending on which column is active:",
                           "A = AM ",
                           "F = FM ",
                           "M = FM ",
                           "N = NFM ",
                           "W = WFM ",
                           "",
                           "CTRL + D = shift channel down ",
                           "CTRL + U = shift channel up ",
                           "",
                           "0 = Off ",
                           "F = Off ",
                           "1 = On ",
                           "N = On ",
                           "",
                           "Space = toggle data",
                           "",
                           "Space = scroll list up",
                           "Shift-Space = scroll list down",
                           "",
                           "L = toggle CTCSS/DCS lockout on/off"};
    std::string text;
    // Each line ends in crlf, including the last one.
    for (const char* line : lines) text += std::string(line) + crlf;
    msg_box(text);
}
