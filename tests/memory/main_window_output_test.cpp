// The main window's CSV export, print and software setup commands: what the
// window does around each dialog.
#include "core/dialogs.h"
#include "core/registry.h"
#include "core/settings.h"
#include "core/software_setup_dialog.h"
#include "core/tables.h"
#include "core/text_file.h"
#include "memory/dialogs/csv_export_dialog.h"
#include "memory/dialogs/print_dialog.h"
#include "memory/main_window_fixture.h"
#include "memory/pdf_text.h"
#include "memory/shared_printer.h"

#include <QApplication>
#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {
// Adds helpers for driving each command's modal dialog and for reading the files the commands
// write.
class MainWindowOutputTest : public MainWindowFixture {
protected:
    // Runs work on the modal dialog of type T that the action opens.
    template <typename T>
    void on_dialog(const char* action_name, const std::function<void(T&)>& work) {
        bool seen = false;
        // The zero-delay shot fires once the dialog's own event loop spins, while `trigger()` is
        // still inside it. If no modal of type `T` is up then, `work` is skipped and `seen` stays
        // false.
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
                seen = true;
                work(*d);
            }
        });
        action(action_name)->trigger();
        // A dialog that never opened is reported with the action's name.
        EXPECT_TRUE(seen) << action_name;
    }
    static void click(QWidget& d, const char* name) { d.findChild<QPushButton*>(name)->click(); }
    // Splits the file on CRLF. For "a\r\nb\r\n" it gives "a" and "b", with no empty last line.
    std::vector<std::string> lines_of(const std::string& name) {
        std::vector<std::string> out;
        const std::string bytes = read(name);
        for (std::size_t at = 0; at < bytes.size();) {
            const auto end = bytes.find("\r\n", at);
            out.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
        return out;
    }
};
}  // namespace

// Export and print both take the grid edits of the bank on show, even though those edits have not
// been flagged as changes.
TEST_F(MainWindowOutputTest, ExportAndPrintTakeTheGridEditsOfTheBankOnShow) {
    start();
    g().set_text_matrix(3, 1, "146.52");
    g().set_text_matrix(3, 2, "Edited");
    dialog_script::answer_text(file("bank.csv"));
    on_dialog<csv_export_dialog>("expcsv", [](csv_export_dialog& d) { click(d, "Command1"); });
    EXPECT_EQ(lines_of("bank.csv")[3], "1,3,0146.5200,Edited,Off,,,,None,,,,");

    // The shared printer writes a PDF file, so the pages' text can be read back.
    shared_printer().setOutputFormat(QPrinter::PdfFormat);
    shared_printer().setOutputFileName(QString::fromStdString(file("bank.pdf")));
    g().set_text_matrix(4, 1, "453.1");
    on_dialog<print_dialog>("Toolbar2_1", [](print_dialog& d) { click(d, "Command1"); });
    const auto pages = pdf_pages(file("bank.pdf"));
    ASSERT_EQ(pages.size(), 2u);
    // The row typed after the export is printed too, as "4: 0453.1000".
    EXPECT_NE(pages[0].find("4: 0453.1000"), std::string::npos);
    EXPECT_NE(pages[0].find("Filename: Untitled"), std::string::npos);
    // Neither command changes the flag, since neither changes the table.
    EXPECT_EQ(table_modified, 0);
}

// A tag that a memory file carried with a line end and a tab reaches the
// table without them, so the export keeps one line per channel.
TEST_F(MainWindowOutputTest, ATagWithALineEndFromAFileExportsOnOneLine) {
    start();
    std::string bytes = read_file_bytes(fixture_path("memfile_v102.mem")).value();
    // Replaces the 13-byte quoted tag, quotes included, with one that holds a line end and a tab.
    bytes.replace(bytes.find("\"Fire, North\""), 13, "\"Fire,\n\tNorth\"");
    write("dirty.mem", bytes);
    dialog_script::answer_text(file("dirty.mem"));
    action("tabopen")->trigger();
    // The line end and the tab are dropped on load, leaving "Fire,North".
    EXPECT_EQ(g().text_matrix(1, 2), "Fire,North");

    dialog_script::answer_text(file("bank.csv"));
    on_dialog<csv_export_dialog>("expcsv", [](csv_export_dialog& d) { click(d, "Command1"); });
    const auto lines = lines_of("bank.csv");
    // One line before the channels plus 100 channels gives 101 lines.
    ASSERT_EQ(lines.size(), 101u);
    // In the export the tag's comma becomes a space, so the comma-separated fields stay in place.
    EXPECT_EQ(lines[1].rfind("1,1,0145.2000,Fire North,", 0), 0u) << lines[1];
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\t\n"), std::string::npos) << line;
}

TEST_F(MainWindowOutputTest, SoftwareOptionsTakeEffectAtOnceAndAreWrittenAtExit) {
    // Starts with `model=1` and `bandplan=3` in setup.ini, to see which values the dialog
    // rewrites.
    start("option4=1\r\nmodel=1\r\nbandplan=3");
    EXPECT_TRUE(w->findChild<QAction*>("soft_options")->isEnabled());
    // This answers the folder browse that `backdir_browse` opens.
    dialog_script::answer_text("/media/backups");
    on_dialog<software_setup_dialog>("Toolbar2_27", [](software_setup_dialog& d) {
        d.findChild<QComboBox*>("align")->setCurrentIndex(2);
        d.findChild<QComboBox*>("bandplan")->setCurrentIndex(5);
        click(d, "backdir_browse");
        click(d, "Command1");
    });
    // The new alignment is applied to the grid before exit.
    EXPECT_TRUE(g().item(0, 0)->textAlignment() & Qt::AlignRight);
    ASSERT_TRUE(w->close());

    const auto setup = lines_of("setup.ini");
    auto has = [&](const std::string& line) { return std::find(setup.begin(), setup.end(), line) != setup.end(); };
    EXPECT_TRUE(has("align=2"));
    // Combo index 5 is written as `bandplan=4`, one less than the index.
    EXPECT_TRUE(has("bandplan=4"));
    EXPECT_TRUE(has("enc1=0") && has("enc2=0") && has("enc3=0") && has("enc4=0"));
    // No `model=` line is written after these options.
    EXPECT_TRUE(
        std::none_of(setup.begin(), setup.end(), [](const std::string& l) { return l.rfind("model=", 0) == 0; }));
    // The backup folder goes to the registry data, not to setup.ini.
    EXPECT_EQ(regdata_read("backdir", ""), "/media/backups");
}

TEST_F(MainWindowOutputTest, CancelledSoftwareOptionsWriteWhatTheyRead) {
    // Cancelling (Command2) leaves the alignment as it was. At exit, setup.ini still carries what
    // was read, and `align=0` is added.
    start("option4=1\r\nmodel=1\r\nenc2=1");
    on_dialog<software_setup_dialog>("soft_options", [](software_setup_dialog& d) {
        d.findChild<QComboBox*>("align")->setCurrentIndex(1);
        click(d, "Command2");
    });
    EXPECT_TRUE(g().item(0, 0)->textAlignment() & Qt::AlignLeft);
    ASSERT_TRUE(w->close());
    const auto setup = lines_of("setup.ini");
    EXPECT_EQ(setup[2], "model=1");
    EXPECT_NE(std::find(setup.begin(), setup.end(), "enc2=1"), setup.end());
    EXPECT_NE(std::find(setup.begin(), setup.end(), "align=0"), setup.end());
}
