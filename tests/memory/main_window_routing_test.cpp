// Every entry point of the main window from one table: the menu bar, the
// grid's popup and both toolbars, each with its control name, caption,
// shortcut and what it reaches, so a change that unhooks or rewires one
// shows here. One main window serves the whole walk.
#include "core/dialogs.h"
#include "core/settings.h"
#include "core/tables.h"
#include "import/web/password_store.h"
#include "memory/channel_grid.h"
#include "memory/main_window.h"
#include "sim_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <map>
#include <set>
#include <variant>

namespace {

// What an entry reaches.
struct window_opens {  // a window opens, modal or beside the main window
    // The window's object name, compared with the part before ':' of what `run` records.
    std::string class_name;
    // When set, the recorded "class: title" must match this exactly.
    std::string title = "";        // checked when not empty
    // Passed to `run`, which scripts this answer before the entry fires.
    std::string file_answer = "";  // a fixture file its file dialog is answered with
};
// The first new box must be a message whose recorded "msg: " text starts with this, and no window
// may open.
struct message_shown {  // one message box, whose text begins with this, and nothing else
    std::string text;
};
// Made into a path in the program folder by `file()`, then compared with what `url_catcher`
// collected.
struct url_opened {  // the desktop is asked to open this file of the program folder
    std::string file;
};
// Names a key of `commands()`. The entry's observed effects must equal that command's effects in
// full.
struct same_as {  // does what the command of this name does when called directly
    std::string command;
};
// A tab index from 0 to `kDummyBank`, where `kDummyBank` is the Dummy tab.
struct bank_shown {  // the grid shows this bank
    int bank;
};
// The entry must leave every observed effect as an empty run leaves it.
struct no_effect {};
using entry_reach = std::variant<window_opens, message_shown, url_opened, same_as, bank_shown, no_effect>;

struct menu_entry {
    const char* name;
    const char* caption;  // the menu caption, or the toolbar button's tooltip
    // An empty string makes an empty `QKeySequence`, so no shortcut is expected.
    const char* shortcut;
    entry_reach reach;
};

// Menus with their visible items in order (a submenu by its own name).
struct menu_contents {
    // The `QMenu`'s object name, looked up with `findChild`.
    const char* name;
    // Empty for the popup, which then skips the title check.
    const char* title;
    // Object names of the visible, non-separator actions in order. A submenu is listed by its own
    // menu's object name.
    std::vector<std::string> items;
};

// Every menu is compared with the window's actual menu, including its hidden items being left out.
const std::vector<menu_contents> kMenus = {
    {"mnu_file",
     "&File",
     {"menunew", "tabopen", "savenu", "tabsaveas", "mnuimp2", "open_780file", "expcsv", "menuprint", "imp_csv", "catch",
      "exit_tab"}},
    {"mnuimp2", "&Import", {"imp_ic2", "imp_csvnew"}},
    {"mnu_edit",
     "&Edit",
     {"tabundo", "tab_cut", "tab_copy", "tab_paste", "paste_freq", "tab_delete", "cut_line", "copy_line", "paste_line",
      "copy_channhels", "swapbanks", "edit_shiftup", "edit_shiftdown", "tabselect", "menufind", "menu_repl",
      "menucreate"}},
    {"mnu_view",
     "&View",
     {"bk0_0", "bk0_1", "bk0_2", "bk0_3", "bk0_4", "bk0_5", "bk0_6", "bk0_7", "bk0_8", "bk0_9", "bk0_10", "mnu_toolb",
      "restable"}},
    {"mnu_options",
     "&Options",
     {"memtab_delline", "memtab_inslin", "memtab_remlines", "memtab_shiftup", "remove_pass", "menu_fd", "menu_fs",
      "emptystatus", "memdupli", "remove_dupli", "memtab_sort", "tabeasy", "checktab", "runband", "tag_ption"}},
    {"memdupli", "Find &Duplicate Channels", {"fd_curbank", "fd_allbanks", "find_duplisub"}},
    {"memtab_sort", "&Sort by Frequency ", {"sort_allb", "sort_rangedown"}},
    {"runband", "Check Table using &Bandplan", {"runband1", "runband2"}},
    {"tag_ption", "Table Tags Options", {"center_tags", "rem_space"}},
    {"mnu_ubc", "&UBC785", {"menread", "memsend", "vc", "ditun", "mnu_prioch", "other82", "setdelay", "comset"}},
    {"mnu_internet", "Internet", {"mnu_web1"}},
    {"mnu_web1", "RadioReference Webservice", {"mnu_conv1"}},
    {"mnu_search", "Sea&rch", {"redit"}},
    {"mnu_setup", "&Setup", {"tbtags", "set_search", "setdef", "soft_options"}},
    {"mnu_help", "&Help", {"open_manaul", "shortkey", "hpabout"}},
    {"tabpop",
     "",
     {"popcut", "popcopy", "tabpaste", "psste_freq4", "pop_delete", "popcline", "popcopyline", "poppasteline", "popdel",
      "popinster", "popshift", "pop_shiftup", "pop_shiftdown", "easypopup", "popfill"}},
};

// 1-based positions among each toolbar's 30 actions that must be separators. Every other position
// must be a button named Toolbar1_N or Toolbar2_N. The two toolbars differ from position 23 on.
const std::set<int> kToolbar1Separators = {2, 5, 7, 11, 14, 20, 24, 26, 29};
const std::set<int> kToolbar2Separators = {2, 5, 7, 11, 14, 20, 23, 25, 28};

// Built once, on first call, as a function-local static.
const std::vector<menu_entry>& entries() {
    static const std::vector<menu_entry> all = {
        // File
        {"menunew", "&New", "", same_as{"new"}},
        {"tabopen", "&Open", "", same_as{"open"}},
        {"savenu", "&Save", "Ctrl+S", same_as{"save"}},
        {"tabsaveas", "Save &As", "", same_as{"save as"}},
        {"imp_ic2", "Frequencies from MEM File...", "", window_opens{"i2cpart", "", "memfile_v102.mem"}},
        {"imp_csvnew", "CSV file", "", window_opens{"csvimport"}},
        {"open_780file", "Open JORVEL mem file", "", same_as{"open jorvel"}},
        {"expcsv", "&Export CSV Data", "", window_opens{"expcsvd"}},
        {"menuprint", "&Print...", "", window_opens{"printie"}},
        {"imp_csv", "&Advanced Data Import", "", window_opens{"csvfile"}},
        {"catch", "Web Frequency &Catcher", "", window_opens{"info2"}},
        {"exit_tab", "E&xit", "", message_shown{"Exit TOLVEN?"}},
        // Edit
        {"tabundo", "&Undo", "Ctrl+Z", same_as{"undo"}},
        {"tab_cut", "Cu&t", "Ctrl+X", same_as{"cut"}},
        {"tab_copy", "&Copy", "Ctrl+C", same_as{"copy"}},
        {"tab_paste", "&Paste", "Ctrl+V", same_as{"paste"}},
        {"paste_freq", "Paste Frequencies", "", same_as{"paste frequencies"}},
        {"tab_delete", "&Delete\tDel", "", same_as{"delete"}},
        {"cut_line", "Cut Line(s)", "", same_as{"cut lines"}},
        {"copy_line", "Copy Line(s)", "", same_as{"copy lines"}},
        {"paste_line", "Paste Line(s)", "", same_as{"paste lines"}},
        {"copy_channhels", "Copy/Move/Swap Memory &Channels", "", window_opens{"editmenu", "Edit Memory Data"}},
        {"swapbanks", "Copy/Move/Swap Memory &Banks", "", window_opens{"editmenu", "Edit Memory Banks"}},
        {"edit_shiftup", "Shift Channel Up", "", same_as{"shift channel up"}},
        {"edit_shiftdown", "Shift Channel Down", "", same_as{"shift channel down"}},
        {"tabselect", "Select &All", "Ctrl+A", same_as{"select all"}},
        {"menufind", "&Find...", "Ctrl+F", window_opens{"find"}},
        {"menu_repl", "Replace", "Ctrl+R", window_opens{"vervang"}},
        {"menucreate", "C&lear Current Bank", "", same_as{"clear current bank"}},
        // View
        {"bk0_0", "Bank: 1", "", bank_shown{0}},
        {"bk0_1", "Bank: 2", "", bank_shown{1}},
        {"bk0_2", "Bank: 3", "", bank_shown{2}},
        {"bk0_3", "Bank: 4", "", bank_shown{3}},
        {"bk0_4", "Bank: 5", "", bank_shown{4}},
        {"bk0_5", "Bank: 6", "", bank_shown{5}},
        {"bk0_6", "Bank: 7", "", bank_shown{6}},
        {"bk0_7", "Bank: 8", "", bank_shown{7}},
        {"bk0_8", "Bank: 9", "", bank_shown{8}},
        {"bk0_9", "Bank: 10", "", bank_shown{9}},
        {"bk0_10", "Dummy", "", bank_shown{10}},
        {"mnu_toolb", "Toolbar", "", same_as{"hide toolbars"}},
        {"restable", "Reset Table Width", "", no_effect{}},
        // Options
        {"memtab_delline", "&Clear Selected Lines\tShift Del", "", same_as{"clear selected lines"}},
        {"memtab_inslin", "&Insert Empty Line", "", same_as{"insert empty line"}},
        {"memtab_remlines", "Remove &All Empty Lines", "", same_as{"remove empty lines"}},
        {"memtab_shiftup", "&Remove Selected Lines  ", "", same_as{"remove selected lines"}},
        {"remove_pass", "Clear All &Lockout Channels", "", same_as{"clear lockout channels"}},
        {"menu_fd", "&Fill Down", "Ctrl+D", same_as{"fill down"}},
        {"menu_fs", "Fill Series", "Ctrl+T", same_as{"fill series"}},
        {"emptystatus", "Show Bank Empty Status", "", same_as{"empty status"}},
        {"fd_curbank", "in Current Bank", "", same_as{"duplicates in current bank"}},
        {"fd_allbanks", "in All Banks", "", same_as{"duplicates in all banks"}},
        {"find_duplisub", "Including Subtone", "", same_as{"duplicates with subtone"}},
        {"remove_dupli", "Remove D&uplicate Channels", "", same_as{"remove duplicates"}},
        {"sort_allb", "&Ascending", "", same_as{"sort ascending"}},
        {"sort_rangedown", "&Descending", "", same_as{"sort descending"}},
        {"tabeasy", "&Easy Fill", "", window_opens{"easy2"}},
        {"checktab", "Check &Data In Table", "", same_as{"check data"}},
        {"runband1", "Current Bank", "", same_as{"bandplan current bank"}},
        {"runband2", "All Banks", "", same_as{"bandplan all banks"}},
        {"center_tags", "Center Memory Tags", "", same_as{"center tags"}},
        {"rem_space", "Remove Leading Spaces", "", same_as{"remove leading spaces"}},
        // UBC785
        {"menread", "&Read Data From Scanner", "F5", window_opens{"scanlink", "Read Data"}},
        {"memsend", "&Send Data To Scanner", "F6", window_opens{"scanlink", "Send Data"}},
        {"vc", "&Virtual Control", "F12", window_opens{"lcd2"}},
        {"ditun", "Direct Tune", "", same_as{"direct tune on"}},
        {"mnu_prioch", "Priority Channels", "", window_opens{"prio"}},
        {"other82", "&Other Options", "", window_opens{"bc780set"}},
        {"setdelay", "&Easy program", "", window_opens{"easyprog"}},
        {"comset", "Rs232 &Communication and Scanner Model Setup", "", window_opens{"comsetup"}},
        // Internet, Search, Setup, Help
        {"mnu_conv1", "Conventional Import", "", window_opens{"rrForm1_conv"}},
        {"redit", "&Range Editor", "", window_opens{"sevent"}},
        {"tbtags", "&Bank Tags", "", window_opens{"banknamen"}},
        {"set_search", "&Active Banks", "", window_opens{"ACTBANK"}},
        {"setdef", "Setup &Default Data", "", window_opens{"defdata"}},
        {"soft_options", "&Software Options", "", window_opens{"softset"}},
        {"open_manaul", "Read User Manual", "", url_opened{"Manual/TOLVEN.pdf"}},
        {"shortkey", "&Keyboard Shortcuts", "", message_shown{"You can use these keyboard shortcuts,\r\n"}},
        {"hpabout", "&About", "", window_opens{"about"}},
        // The grid's popup
        {"popcut", "Cut ", "", same_as{"cut"}},
        {"popcopy", "Copy", "", same_as{"copy"}},
        {"tabpaste", "Paste", "", same_as{"paste"}},
        {"psste_freq4", "Paste Frequencies", "", same_as{"paste frequencies"}},
        {"pop_delete", "Delete", "", same_as{"delete"}},
        {"popcline", "Cut Line", "", same_as{"cut lines"}},
        {"popcopyline", "Copy Line", "", same_as{"copy lines"}},
        {"poppasteline", "Paste Line", "", same_as{"paste lines"}},
        {"popdel", "Clear Selected Lines", "", same_as{"clear selected lines"}},
        {"popinster", "Insert Line", "", same_as{"insert empty line"}},
        {"popshift", "Remove Selected Lines", "", same_as{"remove selected lines"}},
        {"pop_shiftup", "Shift Channel Up", "", same_as{"shift channel up"}},
        {"pop_shiftdown", "Shift Channel Down", "", same_as{"shift channel down"}},
        {"easypopup", "Easy Fill", "", window_opens{"easy2"}},
        {"popfill", "Fill Down", "", same_as{"fill down"}},
        // Toolbar1
        {"Toolbar1_1", "End program", "", message_shown{"Exit TOLVEN?"}},
        {"Toolbar1_3", "Open a file from disk", "", same_as{"open"}},
        {"Toolbar1_4", "Save a file", "", same_as{"save"}},
        {"Toolbar1_6", "Undo", "", same_as{"undo"}},
        {"Toolbar1_8", "Cut", "", same_as{"cut"}},
        {"Toolbar1_9", "Copy", "", same_as{"copy"}},
        {"Toolbar1_10", "Paste", "", same_as{"paste"}},
        {"Toolbar1_12", "Copy/Move/Swap channels", "", window_opens{"editmenu", "Edit Memory Data"}},
        {"Toolbar1_13", "Copy/Move/Swap Banks", "", window_opens{"editmenu", "Edit Memory Banks"}},
        {"Toolbar1_15", "Clear selected lines", "", same_as{"clear selected lines"}},
        {"Toolbar1_16", "Insert empty line", "", same_as{"insert empty line"}},
        {"Toolbar1_17", "Remove empty lines", "", same_as{"remove empty lines"}},
        {"Toolbar1_18", "Remove lines and shift up", "", same_as{"remove selected lines"}},
        {"Toolbar1_19", "Clear selected area", "", same_as{"delete"}},
        {"Toolbar1_21", "Fill Down", "", same_as{"fill down"}},
        {"Toolbar1_22", "Fill Series", "", same_as{"fill series"}},
        // The tooltip names another command than the one the button runs.
        {"Toolbar1_23", "Fill line with default data", "", same_as{"check data"}},
        {"Toolbar1_25", "Search Range Editor", "", window_opens{"sevent"}},
        {"Toolbar1_27", "Read data from scanner", "", window_opens{"scanlink", "Read Data"}},
        {"Toolbar1_28", "Send data to scanner", "", window_opens{"scanlink", "Send Data"}},
        {"Toolbar1_30", "", "", message_shown{"Use right mouse button click in grid to show the popup menu"}},
        // Toolbar2
        {"Toolbar2_1", "Print option", "", window_opens{"printie"}},
        {"Toolbar2_3", "Advanced Data Import", "", window_opens{"csvfile"}},
        {"Toolbar2_4", "Netgleaner", "", window_opens{"info2"}},
        {"Toolbar2_6", "Direct Tune", "", same_as{"direct tune on"}},
        {"Toolbar2_8", "Cut Line(s)", "", same_as{"cut lines"}},
        {"Toolbar2_9", "Copy Line(s)", "", same_as{"copy lines"}},
        {"Toolbar2_10", "Paste Line(s)", "", same_as{"paste lines"}},
        {"Toolbar2_12", "Clear sheet", "", same_as{"delete"}},
        {"Toolbar2_13", "Center memory tags", "", same_as{"center tags"}},
        {"Toolbar2_15", "Sort Ascending", "", same_as{"sort ascending"}},
        {"Toolbar2_16", "Sort Decending", "", same_as{"sort descending"}},
        {"Toolbar2_17", "Find Duplicates", "", same_as{"duplicates in current bank"}},
        {"Toolbar2_18", "Remove Duplicates", "", same_as{"remove duplicates"}},
        {"Toolbar2_19", "EasyFill", "", window_opens{"easy2"}},
        {"Toolbar2_21", "Find", "", window_opens{"find"}},
        {"Toolbar2_22", "Check data is valid", "", same_as{"check data"}},
        {"Toolbar2_24", "Virtual Control Panel", "", window_opens{"lcd2"}},
        {"Toolbar2_26", "Setup bank tags", "", window_opens{"banknamen"}},
        {"Toolbar2_27", "Software setup", "", window_opens{"softset"}},
        // Their tooltips name the other direction: with shiftdir 0 "Shift
        // Channel Up" moves the channel down the grid.
        {"Toolbar2_29", "Shift Channel Down", "", same_as{"shift channel up"}},
        {"Toolbar2_30", "Shift Channel up", "", same_as{"shift channel down"}},
    };
    return all;
}

// The commands the entries run, called directly.
struct direct_command {
    // Runs the command on the window under test, with no other setup.
    std::function<void(main_window&)> call;
    // Passed to `reset`. A single cell gives the shift commands one channel to move.
    bool one_row = false;          // the selection is one cell, not three rows of the tag column
    std::string file_answer = "";  // a fixture file its file dialog is answered with
};

// Keyed by the names `same_as` uses. Being a `std::map`, the pairwise comparison below visits
// these names in sorted order.
const std::map<std::string, direct_command>& commands() {
    static const std::map<std::string, direct_command> all = {
        {"new", {[](main_window& w) { w.new_command(); }}},
        {"open", {[](main_window& w) { w.open_command(); }, false, "memfile_v102.mem"}},
        {"save", {[](main_window& w) { w.save_command(); }}},
        {"save as", {[](main_window& w) { w.save_as_command(); }}},
        {"open jorvel", {[](main_window& w) { w.open_jorvel_command(); }, false, "jorvel_v107.mem"}},
        {"undo", {[](main_window& w) { w.undo(); }}},
        {"cut", {[](main_window& w) { w.cut_cells(); }}},
        {"copy", {[](main_window& w) { w.copy_cells(); }}},
        {"paste", {[](main_window& w) { w.paste_cells(); }}},
        {"paste frequencies", {[](main_window& w) { w.paste_frequencies(); }}},
        {"delete", {[](main_window& w) { w.delete_cells(); }}},
        {"cut lines", {[](main_window& w) { w.cut_lines(); }}},
        {"copy lines", {[](main_window& w) { w.copy_lines(); }}},
        {"paste lines", {[](main_window& w) { w.paste_lines(); }}},
        {"shift channel up", {[](main_window& w) { w.shift_channel_up(); }, true}},
        {"shift channel down", {[](main_window& w) { w.shift_channel_down(); }, true}},
        {"select all", {[](main_window& w) { w.select_all_cells(); }}},
        {"clear current bank", {[](main_window& w) { w.clear_current_bank(); }}},
        {"hide toolbars", {[](main_window& w) { w.hide_toolbar(); }}},
        {"clear selected lines", {[](main_window& w) { w.clear_selected_lines(); }}},
        {"insert empty line", {[](main_window& w) { w.insert_empty_line(); }}},
        {"remove empty lines", {[](main_window& w) { w.remove_empty_lines(); }}},
        {"remove selected lines", {[](main_window& w) { w.remove_selected_lines(); }}},
        {"clear lockout channels", {[](main_window& w) { w.clear_lockout_channels(); }}},
        {"fill down", {[](main_window& w) { w.fill_down(); }}},
        {"fill series", {[](main_window& w) { w.fill_series(); }}},
        {"empty status", {[](main_window& w) { w.show_bank_empty_status(); }}},
        {"duplicates in current bank", {[](main_window& w) { w.find_duplicates(duplicate_scope::CurrentBank); }}},
        {"duplicates in all banks", {[](main_window& w) { w.find_duplicates(duplicate_scope::AllBanks); }}},
        {"duplicates with subtone", {[](main_window& w) { w.find_duplicates(duplicate_scope::WithSubtone); }}},
        {"remove duplicates", {[](main_window& w) { w.remove_duplicate_channels(); }}},
        {"sort ascending", {[](main_window& w) { w.sort_bank(sort_order::Ascending); }}},
        {"sort descending", {[](main_window& w) { w.sort_bank(sort_order::Descending); }}},
        {"check data", {[](main_window& w) { w.check_data_in_table(); }}},
        {"bandplan current bank", {[](main_window& w) { w.check_bandplan_current_bank(); }}},
        {"bandplan all banks", {[](main_window& w) { w.check_bandplan_all_banks(); }}},
        {"center tags", {[](main_window& w) { w.center_memory_tags(); }}},
        {"remove leading spaces", {[](main_window& w) { w.remove_leading_spaces(); }}},
        {"direct tune on", {[](main_window& w) { w.set_direct_tune(true); }}},
    };
    return all;
}

// Takes the URLs the desktop is asked to open.
class url_catcher : public QObject {
    Q_OBJECT
public:
    // Local paths of the URLs opened; `run` clears this before each entry.
    std::vector<std::string> urls;
public slots:
    // The method name "open" is what `setUrlHandler` is given, so this slot receives every file
    // URL.
    void open(const QUrl& url) { urls.push_back(url.toLocalFile().toStdString()); }
};

// What one entry or command did.
struct observed_effects {
    // Both modal windows and windows opened beside the main window are included.
    std::vector<std::string> windows;  // "class: title" of each window it opened
    std::vector<std::string> boxes;    // "kind: text" of each scripted box
    std::vector<std::string> urls;
    std::string state;  // grid, selection, clipboard, marks
    // The defaulted comparison checks all four fields, so an entry matches a command only when
    // windows, boxes, URLs and state all agree.
    bool operator==(const observed_effects&) const = default;
};

// Printed in failure messages, so a mismatch shows everything the run saw.
std::ostream& operator<<(std::ostream& out, const observed_effects& s) {
    out << "windows:";
    for (const auto& x : s.windows) out << " [" << x << "]";
    out << " boxes:";
    for (const auto& x : s.boxes) out << " [" << x << "]";
    out << " urls:";
    for (const auto& x : s.urls) out << " [" << x << "]";
    return out << " state: " << s.state;
}

// Starts one main window in `start` and reuses it for every probe in the test.
class MainWindowRoutingTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        // The password backend is replaced by a store that reads an empty string and accepts any
        // write.
        set_password_backend(std::make_unique<empty_store>());
        // File URLs go to `catcher.open` instead of the desktop, so opening the manual is
        // recorded, not performed.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
    }
    void TearDown() override {
        // Unset before the fixture and its catcher are destroyed.
        QDesktopServices::unsetUrlHandler("file");
        SimTest::TearDown();
    }

    struct empty_store : password_backend {
        std::optional<std::string> read() override { return ""; }
        bool write(const std::string&) override { return true; }
    };

    void start() {
        // Expert: the line commands ask nothing; option4=0: Exit asks first.
        write("setup.ini", "[setup]\r\noption4=0\r\nexpert=1\r\nvcm=1\r\nbandplan=1\r\ndelay1=25\r\n");
        // Serial settings for the UBC785 windows: port 1 at 19200 baud.
        write("com250.ini", "[com]\r\nport=1\r\nbaud=19200\r\n");
        w = std::make_unique<main_window>();
        ASSERT_TRUE(w->start_up());
        // Shown, so that `isVisible` on toolbars, the popup and new windows reflects what a user
        // would see.
        w->show();
        // Keeps the tags the start-up read, so `reset` can restore them after an entry edits them.
        std::copy(std::begin(bank_tags), std::end(bank_tags), std::begin(start_tags));
    }
    QAction* action(const char* name) { return w->findChild<QAction*>(name); }
    channel_grid& g() { return w->grid(); }

    // Fills consecutive columns from `kColFreq`, one per cell given. Columns past the last cell
    // are left as they are.
    static void channel(int bank, int row, std::initializer_list<const char*> cells) {
        int col = kColFreq;
        for (const char* cell : cells) mem_table[col++][row][bank] = cell;
    }

    // The same starting point for every entry: the bank tags of the start, a
    // few channels in banks 1 and 2, an undo snapshot that differs from them,
    // three rows of the tag column selected (or one cell) and a clipboard
    // with a frequency.
    void reset(bool one_row) {
        // Restores the bank tags from the start and redraws the tabs.
        std::copy(std::begin(start_tags), std::end(start_tags), std::begin(bank_tags));
        w->show_bank_tags();
        auto* tabs = w->findChild<QTabBar*>("tabbed1");
        if (tabs->currentIndex() != 0) tabs->setCurrentIndex(0);
        // Clears rows 1 to 100 of every bank, the Dummy one included, in all columns.
        for (int b = 0; b <= kDummyBank; ++b)
            for (int r = 1; r <= 100; ++r)
                for (int c = 0; c < kMemCols; ++c) mem_table[c][r][b] = "";
        // The snapshot is taken of a bank holding only "Before", so Undo brings back something
        // unlike the channels written next.
        channel(0, 1, {"0130.0000", "Before"});
        w->redraw_bank();
        w->undo_snapshot();
        //             freq         tag       trunk rec  delay spare beep tone lock att  mode step
        channel(0, 1, {"0147.0000", "B", "0", "0", "0", "0", "0", "0", "0", "0", "3", "3"});
        // Rows 3, 5 and 7 share 0146.0000, and rows 3 and 7 also share tone 5, for the duplicate
        // commands. Row 3 is locked out, and row 4's tag has a leading space.
        channel(0, 3, {"0146.0000", "Unit 1", "0", "0", "0", "0", "0", "5", "1", "0", "3", "3"});
        channel(0, 4, {"0150.0000", " Tag", "0", "0", "0", "0", "0", "0", "0", "0", "3", "3"});
        channel(0, 5, {"0146.0000", "Dup", "0", "0", "0", "0", "0", "0", "0", "0", "3", "3"});
        channel(0, 6, {"0600.0000", "Gap", "0", "0", "0", "0", "0", "0", "0", "0", "3", "3"});
        channel(0, 7, {"0146.0000", "Twin", "0", "0", "0", "0", "0", "5", "0", "0", "3", "3"});
        // A channel in bank 2, whose table columns `state` prints, so commands over all banks show
        // a change there.
        channel(1, 1, {"0147.0000", "Other", "0", "0", "0", "0", "0", "3", "0", "0", "0", "0"});
        w->redraw_bank();
        // A single cell at row 3, column 2, or rows 3 to 5 of column 2.
        if (one_row)
            g().select(3, 2, 3, 2);
        else
            g().select(3, 2, 5, 2);
        // A tab-separated frequency and tag, for the paste commands.
        QApplication::clipboard()->setText("155.5\tZ");
        // Direct tune off and toolbars on, so the commands that toggle them show a change in
        // `state`.
        w->set_direct_tune(false);
        w->show_toolbar();
        // Only the Bank 1 item is checked, matching tab 0.
        for (int b = 0; b <= kDummyBank; ++b) action(("bk0_" + std::to_string(b)).c_str())->setChecked(b == 0);
        // Removing the file lets `state` tell whether a save wrote it.
        QFile::remove(QString::fromStdString(file("saved.mem")));
        w->set_file_name(file("saved.mem"));
        table_modified = 0;
        stop_waiting = 0;
    }

    // Renders everything a command can change: grid rows 1 to 8 and columns 1 to 11; bank 2
    // channel 1 from the table; the selection; the clipboard; the bank and flag; the file name and
    // whether it was saved; both direct-tune actions; toolbar visibility; and whether Undo is
    // enabled.
    std::string state() {
        std::string s;
        for (int r = 1; r <= 8; ++r) {
            for (int c = 1; c <= 11; ++c) s += g().text_matrix(r, c) + "|";
            s += "\n";
        }
        // Columns from `kColFreq` up to, but not including, `kColComment`.
        for (int c = kColFreq; c < kColComment; ++c) s += mem_table[c][1][1] + "|";
        s += "\nselection " + std::to_string(g().row()) + "," + std::to_string(g().col()) + "-" +
             std::to_string(g().row_sel()) + "," + std::to_string(g().col_sel());
        s += "\nclipboard " + QApplication::clipboard()->text().toStdString();
        s += "\nbank " + std::to_string(current_bank) + " modified " + std::to_string(table_modified);
        s += "\nfile " + w->file_name() + (QFile::exists(QString::fromStdString(file("saved.mem"))) ? " saved" : "");
        s += "\ndirect tune " + std::to_string(action("ditun")->isChecked()) +
             std::to_string(action("Toolbar2_6")->isChecked());
        s += " toolbars " + std::to_string(w->findChild<QToolBar*>("Toolbar1")->isVisible()) +
             std::to_string(w->findChild<QToolBar*>("Toolbar2")->isVisible());
        s += " undo " + std::to_string(action("tabundo")->isEnabled());
        return s;
    }

    // Runs work from the starting point and records what it did; modal
    // windows are closed as soon as they are ready, windows beside the main
    // window once work has returned.
    observed_effects run(const std::function<void()>& work, bool one_row = false,
                         const std::string& file_answer = "") {
        reset(one_row);
        // Counted first, so only the boxes this run shows are recorded.
        const std::size_t boxes_before = dialog_script::shown().size();
        // Scripted before `work`, so the file dialog it opens gets the fixture path.
        if (!file_answer.empty()) dialog_script::answer_text(fixture_path(file_answer));
        catcher.urls.clear();
        // Windows already visible are excluded, so only windows this run opens are recorded.
        std::set<QWidget*> before;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) before.insert(top);

        observed_effects seen;
        auto name_of = [](QWidget* window) {
            return window->objectName().toStdString() + ": " + window->windowTitle().toStdString();
        };
        // The timer lives on this frame. It ticks inside any modal loop `work` enters and is
        // stopped before `run` returns.
        QTimer poll;
        int ticks = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            // The read/send window is ready once it has read the bank names.
            auto* options = modal->findChild<QGroupBox*>("Frame3D6");
            // Waits while Frame3D6 is disabled, for up to 200 ticks (about 2 s at 10 ms), then
            // records the window anyway.
            if (options && !options->isEnabled() && ++ticks < 200) return;
            seen.windows.push_back(name_of(modal));
            // A `QDialog` is rejected so its `exec` returns; other modal widgets are closed.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        poll.start(10);
        work();
        poll.stop();
        // Windows opened beside the main window are collected only after `work` returns. Modal
        // ones were already recorded by the timer.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || before.count(top) || top->isModal()) continue;
            seen.windows.push_back(name_of(top));
            top->close();
        }
        stop_waiting = 0;  // closing the panel ends every pause for a while

        // Each new box is recorded as "kind: text", which the message check matches by prefix.
        for (std::size_t i = boxes_before; i < dialog_script::shown().size(); ++i)
            seen.boxes.push_back(dialog_script::shown()[i].kind + ": " + dialog_script::shown()[i].text);
        seen.urls = catcher.urls;
        seen.state = state();
        return seen;
    }

    std::unique_ptr<main_window> w;
    // Sized from `bank_tags`, so a copy covers every tag.
    std::string start_tags[std::size(bank_tags)];
    url_catcher catcher;
};

// Keeps the part before the first ':', so "editmenu: Edit Memory Data" gives "editmenu". A string
// without ':' is kept whole.
std::string class_of(const std::string& window) { return window.substr(0, window.find(':')); }

TEST_F(MainWindowRoutingTest, EveryEntryPointReachesItsCommand) {
    start();

    // The menus hold their items in order, under their titles.
    std::vector<std::string> bar;
    // Collects the object name of each menu-bar item's menu, in bar order.
    for (QAction* a : w->menuBar()->actions()) bar.push_back(a->menu()->objectName().toStdString());
    EXPECT_EQ(bar, (std::vector<std::string>{"mnu_file", "mnu_edit", "mnu_view", "mnu_options", "mnu_ubc",
                                             "mnu_internet", "mnu_search", "mnu_setup", "mnu_help"}));
    for (const menu_contents& m : kMenus) {
        auto* menu = w->findChild<QMenu*>(m.name);
        ASSERT_NE(menu, nullptr) << m.name;
        // An empty title, as the popup has, skips the title check.
        if (*m.title) {
            EXPECT_EQ(menu->title().toStdString(), m.title);
        }
        std::vector<std::string> items;
        for (QAction* a : menu->actions()) {
            // Hidden items and separators are left out, matching how `kMenus` lists them.
            if (a->isSeparator() || !a->isVisible()) continue;
            items.push_back((a->menu() ? a->menu()->objectName() : a->objectName()).toStdString());
        }
        EXPECT_EQ(items, m.items) << m.name;
    }
    // A right click in the grid opens the popup.
    emit g().customContextMenuRequested(QPoint(20, 40));
    auto* popup = w->findChild<QMenu*>("tabpop");
    EXPECT_TRUE(popup->isVisible());
    popup->hide();

    // Thirty buttons on each toolbar, the separators in their places, images only.
    for (const auto& [bar_name, separators] :
         {std::pair{"Toolbar1", kToolbar1Separators}, std::pair{"Toolbar2", kToolbar2Separators}}) {
        auto* toolbar = w->findChild<QToolBar*>(bar_name);
        const auto buttons = toolbar->actions();
        // The count includes the separators.
        ASSERT_EQ(buttons.size(), 30) << bar_name;
        EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
        for (int i = 1; i <= 30; ++i) {
            QAction* b = buttons[i - 1];
            // Position `i` is a separator exactly when it is in the set.
            EXPECT_EQ(b->isSeparator(), separators.count(i) == 1) << bar_name << " " << i;
            if (b->isSeparator()) continue;
            EXPECT_EQ(b->objectName().toStdString(), std::string(bar_name) + "_" + std::to_string(i));
            EXPECT_FALSE(b->icon().isNull()) << bar_name << " " << i;
        }
    }

    // Each command called directly does something the probe tells apart
    // from every other command and from doing nothing.
    const observed_effects nothing = run([] {});
    std::map<std::string, observed_effects> expected;
    for (const auto& [name, command] : commands()) {
        // `call` is bound by reference to the function stored in `commands()`, which lives for the
        // whole program.
        expected[name] = run([&, &call = command.call] { call(*w); }, command.one_row, command.file_answer);
        EXPECT_NE(expected[name], nothing) << name;
    }
    // Commands must differ pairwise, so a `same_as` match points to exactly one command.
    for (auto a = expected.begin(); a != expected.end(); ++a)
        for (auto b = std::next(a); b != expected.end(); ++b)
            EXPECT_NE(a->second, b->second) << a->first << " and " << b->first << " look alike";

    // Every entry: caption, shortcut, and what it reaches.
    std::set<std::string> walked;
    for (const menu_entry& e : entries()) {
        SCOPED_TRACE(e.name);
        walked.insert(e.name);
        QAction* a = action(e.name);
        ASSERT_NE(a, nullptr);
        // Toolbar entries carry their caption as a tooltip; all others as text.
        const bool on_toolbar = std::string(e.name).rfind("Toolbar", 0) == 0;
        EXPECT_EQ((on_toolbar ? a->toolTip() : a->text()).toStdString(), e.caption);
        EXPECT_EQ(a->shortcut(), QKeySequence(e.shortcut));

        bool one_row = false;
        std::string answer;
        // A `same_as` entry starts from the same selection and file answer as its command. If the
        // command is missing, the defaults stay and the check below fails.
        if (const auto* same = std::get_if<same_as>(&e.reach); same && commands().count(same->command)) {
            one_row = commands().at(same->command).one_row;
            answer = commands().at(same->command).file_answer;
        } else if (const auto* window = std::get_if<window_opens>(&e.reach)) {
            answer = window->file_answer;
        }
        // A bank entry starts from another bank.
        const auto* bank = std::get_if<bank_shown>(&e.reach);
        const observed_effects seen = run(
            [&] {
                // Moves to tab 1 when the entry shows bank 0, and to tab 0 otherwise, so the
                // switch is visible.
                if (bank) w->findChild<QTabBar*>("tabbed1")->setCurrentIndex(bank->bank == 0 ? 1 : 0);
                a->trigger();
            },
            one_row, answer);

        if (const auto* window = std::get_if<window_opens>(&e.reach)) {
            // Exactly one window must open, whether modal or beside the main window.
            ASSERT_EQ(seen.windows.size(), 1u) << seen;
            EXPECT_EQ(class_of(seen.windows[0]), window->class_name);
            if (!window->title.empty()) {
                EXPECT_EQ(seen.windows[0], window->class_name + ": " + window->title);
            }
        } else if (const auto* message = std::get_if<message_shown>(&e.reach)) {
            ASSERT_EQ(seen.boxes.size(), 1u) << seen;
            // `rfind` at position 0 is a prefix test: the box must be a message starting with the
            // expected text.
            EXPECT_EQ(seen.boxes[0].rfind("msg: " + message->text, 0), 0u) << seen;
            EXPECT_TRUE(seen.windows.empty()) << seen;
        } else if (const auto* url = std::get_if<url_opened>(&e.reach)) {
            // Exactly one URL, the program-folder path of the named file.
            EXPECT_EQ(seen.urls, std::vector<std::string>{file(url->file)});
        } else if (const auto* same = std::get_if<same_as>(&e.reach)) {
            ASSERT_EQ(expected.count(same->command), 1u) << same->command;
            EXPECT_EQ(seen, expected[same->command]);
        } else if (bank) {
            // `current_bank` must follow, and only the matching Bank item may be checked.
            EXPECT_EQ(current_bank, bank->bank);
            for (int b = 0; b <= kDummyBank; ++b)
                EXPECT_EQ(action(("bk0_" + std::to_string(b)).c_str())->isChecked(), b == bank->bank) << b;
        } else {
            // Reached only for `no_effect`.
            EXPECT_EQ(seen, nothing);
        }
    }

    // No entry of the window is left out of the walk.
    for (QAction* a : w->findChildren<QAction*>()) {
        const std::string name = a->objectName().toStdString();
        if (a->isSeparator() || a->menu() || !a->isVisible() || name.empty()) continue;
        EXPECT_EQ(walked.count(name), 1u) << name << " is not walked";
    }
}

}  // namespace

#include "main_window_routing_test.moc"
