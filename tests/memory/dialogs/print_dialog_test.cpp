// The print dialog printing to a PDF file, read back as text.
#include "core/dialogs.h"
#include "core/tables.h"
#include "core/tone_tables.h"
#include "memory/dialogs/print_dialog.h"
#include "memory/pdf_text.h"
#include "memory/shared_printer.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
// Each print goes to out.pdf in the program folder on A4, with the tone tables filled and each
// bank named "Tag n".
class PrintDialogTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        fill_ctcss();
        fill_dcs();
        for (int b = 0; b < 12; ++b) bank_tags[b] = "Tag " + std::to_string(b + 1);
        shared_printer().setOutputFormat(QPrinter::PdfFormat);
        shared_printer().setOutputFileName(QString::fromStdString(file("out.pdf")));
        shared_printer().setPageSize(QPageSize(QPageSize::A4));
    }
    // Prints option's choice into out.pdf.
    void print_to_pdf(const char* option) {
        print_dialog d("/home/me/scanner.mem");
        // A null option keeps the choice the dialog opens with.
        if (option) d.findChild<QRadioButton*>(option)->click();
        d.findChild<QPushButton*>("Command1")->click();
        // The dialog is accepted even when the printer fails, as the failure tests show.
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // The pages of the PDF.
    std::vector<std::string> print(const char* option) {
        print_to_pdf(option);
        // pdf_pages returns the text of each page, so an empty vector means no PDF was written.
        return pdf_pages(file("out.pdf"));
    }
    static bool has(const std::string& page, const std::string& text) { return page.find(text) != std::string::npos; }
};
}  // namespace

// The expected 22 pages are two for each of the ten banks plus two for the dummy bank, channels
// 1001 to 1100. Every page carries the same header and a "Page n / 22" footer.
TEST_F(PrintDialogTest, AllMemoryBanksPrintTwentyTwoPagesEndingWithTheDummyBank) {
    mem_table[kColFreq][7][0] = "0146.5200";
    mem_table[kColTag][7][0] = "Fire";
    mem_table[kColTone][7][0] = "160";
    mem_table[kColMode][7][0] = "3";
    // Channel 7 is the only filled channel. Its tone and mode codes print as text through the
    // filled tables, and every other channel prints as "Empty".
    const auto pages = print("Option3D1_2");
    ASSERT_EQ(pages.size(), 22u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string footer = "Page " + std::to_string(i + 1) + " / 22";
        EXPECT_TRUE(has(pages[i], footer)) << footer;
        EXPECT_TRUE(has(pages[i], "Printed with Quellmoor for Uniden UBC785XLT")) << i;
        EXPECT_TRUE(has(pages[i], "Quellmoor for Uniden UBC785XLT - ")) << i;
    }
    EXPECT_TRUE(has(pages[0], "Bank: 1"));
    EXPECT_TRUE(has(pages[0], "Bankname: Tag 1"));
    EXPECT_TRUE(has(pages[0], "Filename: /home/me/scanner.mem"));
    EXPECT_TRUE(has(pages[0], "6: Empty"));
    EXPECT_TRUE(has(pages[0], "7: 0146.5200 Fire -97.4 NFM"));
    EXPECT_TRUE(has(pages[1], "100: Empty"));
    EXPECT_TRUE(has(pages[19], "Bank: 10"));
    EXPECT_TRUE(has(pages[20], "Bank: Dummy"));
    EXPECT_TRUE(has(pages[20], "1001: Empty"));
    EXPECT_TRUE(has(pages[21], "Bank: Dummy"));
    EXPECT_TRUE(has(pages[21], "1100: Empty"));
}

// Bank index 5 is printed as "Bank: 6", with channels 501 to 600 over two pages.
TEST_F(PrintDialogTest, ActiveBankPrintsTheBankOnShowOnTwoPages) {
    current_bank = 5;
    const auto pages = print(nullptr);  // the choice the dialog opens with
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(has(pages[0], "Bank: 6"));
    EXPECT_TRUE(has(pages[0], "Page 1 / 2"));
    EXPECT_TRUE(has(pages[0], "501: Empty"));
    EXPECT_TRUE(has(pages[1], "Page 2 / 2"));
    EXPECT_TRUE(has(pages[1], "600: Empty"));
}

TEST_F(PrintDialogTest, SearchEdgeDataPrintsOnePage) {
    // search_ranges is indexed [field][range]: range index 3 prints as line "4:" with its start,
    // end, mode, step and comment.
    search_ranges[0][3] = "0162.0000";
    search_ranges[1][3] = "0174.0000";
    search_ranges[2][3] = "2";
    search_ranges[3][3] = "7";
    search_ranges[4][3] = "Marine";
    const auto pages = print("Option3D1_1");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(has(pages[0], "Search / Edge data."));
    EXPECT_TRUE(has(pages[0], "Comments"));
    EXPECT_TRUE(has(pages[0], "3: Empty"));
    EXPECT_TRUE(has(pages[0], "4: 0162.0000 0174.0000 FM 25 Marine"));
    EXPECT_TRUE(has(pages[0], "10: Empty"));
    // The search data fits on one page, so no page footer is printed.
    EXPECT_FALSE(has(pages[0], "Page"));
}

TEST_F(PrintDialogTest, APrinterThatFailsIsReportedAndNothingElseIsSent) {
    // A file in a folder that doesn't exist can't be written. The result is one printer error
    // message, no PDF, and nothing sent after it.
    shared_printer().setOutputFileName(QString::fromStdString(file("missing-folder/out.pdf")));
    const auto pages = print("Option3D1_2");
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{"Problem in printerroutine #1\r\n Err = 482\r\n Error: Printer error"});
}

// With no printer installed the printer is a PDF one given no file: Qt then
// leaves it "active", refusing the file that Setup Printer would give it.
TEST_F(PrintDialogTest, AfterAFailedPrintTheNextPrintToAFileWorks) {
    // A PDF printer with no file name fails the first print with the printer error.
    shared_printer().setOutputFileName(QString());
    shared_printer().setOutputFormat(QPrinter::PdfFormat);
    ASSERT_EQ(shared_printer().outputFormat(), QPrinter::PdfFormat);  // never a real printer
    ASSERT_TRUE(shared_printer().outputFileName().isEmpty());
    EXPECT_TRUE(print(nullptr).empty());
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{"Problem in printerroutine #1\r\n Err = 482\r\n Error: Printer error"});

    // Giving the printer a file afterwards must be enough: the next print writes both pages of
    // bank 1.
    shared_printer().setOutputFileName(QString::fromStdString(file("out.pdf")));
    const auto pages = print(nullptr);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(has(pages[0], "Bank: 1"));
    EXPECT_TRUE(has(pages[1], "Page 2 / 2"));
}

TEST_F(PrintDialogTest, CancelPrintsNothing) {
    print_dialog d("Untitled");
    // Command3 cancels: the dialog is rejected and no file is written in the program folder.
    d.findChild<QPushButton*>("Command3")->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(files().empty());
}

TEST_F(PrintDialogTest, SetupPrinterShowsThePrintDialogOnTheSharedPrinter) {
    print_dialog d("Untitled");
    QPrinter* on = nullptr;
    // The zero-delay timer fires inside the modal event loop of the print dialog that Command2
    // opens, records that dialog's printer and rejects it. If no QPrintDialog is active, on stays
    // null and the test fails.
    QTimer::singleShot(0, [&] {
        if (auto* shown = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            on = shown->printer();
            shown->reject();
        }
    });
    d.findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(on, &shared_printer());
}

namespace {
struct paper_size {
    QPageSize::PageSizeId id;
    const char* name;
};
// Lets googletest print a paper size by its name in failure messages.
void PrintTo(const paper_size& paper, std::ostream* out) { *out << paper.name; }

// Where the texts of a printed line lie, column by column.
struct printed_column {
    // Horizontal extent of one column, in the units of pdf_word, which are compared against the
    // page rectangle in points.
    double left, right;
};

// Prints on A4 and on Letter, whichever font stands in for Arial, and checks
// the printed columns by their positions.
class PrintedColumnsTest : public PrintDialogTest, public ::testing::WithParamInterface<paper_size> {
protected:
    void SetUp() override {
        PrintDialogTest::SetUp();
        // Replaces the A4 set by the base SetUp with the parameter's paper.
        shared_printer().setPageSize(QPageSize(GetParam().id));
    }

    std::vector<pdf_word> print_words(const char* option, std::size_t page) {
        print_to_pdf(option);
        const auto pages = pdf_words(file("out.pdf"));
        // A PDF with too few pages fails here and returns an empty page rather than indexing past
        // the end.
        EXPECT_GT(pages.size(), page);
        return pages.size() > page ? pages[page] : std::vector<pdf_word>{};
    }

    // The line of page that starts with texts' first word must hold exactly
    // texts, one column each, every column ending before the next begins.
    static std::vector<printed_column> columns(const std::vector<pdf_word>& page,
                                               const std::vector<std::string>& texts) {
        // The line is found by its first word only, taking the first such word on the page; every
        // word whose top lies within 1 of it belongs to the line.
        const std::string first = texts.front().substr(0, texts.front().find(' '));
        const auto start = std::find_if(page.begin(), page.end(), [&](const pdf_word& w) { return w.text == first; });
        if (start == page.end()) {
            ADD_FAILURE() << "no line starts with " << first;
            return {};
        }
        std::vector<pdf_word> line;
        std::copy_if(page.begin(), page.end(), std::back_inserter(line),
                     [&](const pdf_word& w) { return std::abs(w.top - start->top) < 1; });
        // Sorted by left edge so the words can be matched in reading order.
        std::sort(line.begin(), line.end(), [](const pdf_word& a, const pdf_word& b) { return a.left < b.left; });

        std::vector<printed_column> out;
        std::size_t next = 0;
        for (const std::string& text : texts) {
            printed_column column{line.size() > next ? line[next].left : 0, 0};
            // Each expected text may span several words, and they must follow one another. The
            // column runs from the first word's left edge to the last word's right edge.
            for (const QString& word : QString::fromStdString(text).split(' ', Qt::SkipEmptyParts)) {
                if (next == line.size() || line[next].text != word.toStdString()) {
                    ADD_FAILURE() << "line of " << first << ": no " << word.toStdString() << " where expected";
                    return {};
                }
                column.right = line[next++].right;
            }
            // A column that starts before the previous one ends means the two overlap.
            if (!out.empty()) {
                EXPECT_LT(out.back().right, column.left) << "line of " << first << ": " << text;
            }
            out.push_back(column);
        }
        // Words left over on the line beyond the expected texts are a failure too.
        EXPECT_EQ(next, line.size()) << "line of " << first << " holds more";
        return out;
    }

    // Columns start at their tab columns, all of one width.
    static void expect_at_tabs(const std::vector<printed_column>& columns, const std::vector<int>& tabs) {
        ASSERT_EQ(columns.size(), tabs.size());
        // One tab unit is the distance between the first and last columns divided by their tab
        // distance, so the check holds at any scale. With headings at tabs 7 and 118 and lefts 40
        // and 595, a unit is 5, and the Tag heading at tab 21 must start at 110, within 0.5.
        const double width = (columns.back().left - columns.front().left) / (tabs.back() - tabs.front());
        for (std::size_t i = 0; i < tabs.size(); ++i)
            EXPECT_NEAR(columns[i].left, columns.front().left + (tabs[i] - tabs.front()) * width, 0.5) << tabs[i];
    }

    // Each value starts where its heading does.
    static void expect_under(const std::vector<printed_column>& values, const std::vector<printed_column>& headings) {
        // The value line begins with the channel number, which has no heading, so value i + 1 sits
        // under heading i.
        ASSERT_EQ(values.size(), headings.size() + 1);  // the number has no heading
        for (std::size_t i = 0; i < headings.size(); ++i) EXPECT_NEAR(values[i + 1].left, headings[i].left, 0.5) << i;
    }

    static void expect_inside_printable_area(const std::vector<pdf_word>& page) {
        // Each word must lie within the printer's page rectangle in points, with a tolerance of
        // 0.1.
        const QRectF area = shared_printer().pageRect(QPrinter::Point);
        for (const pdf_word& w : page) {
            EXPECT_GE(w.left, area.left() - 0.1) << w.text;
            EXPECT_LE(w.right, area.right() + 0.1) << w.text;
        }
    }
};
}  // namespace

TEST_P(PrintedColumnsTest, AFullBankPageKeepsItsColumnsInOrderInsideThePage) {
    // Rows 51 to 100 of bank index 9 are filled so that the second page (index 1) is full. Row 100
    // then gets the widest values, printed on the line "1000:".
    current_bank = 9;
    for (int row = 51; row <= 100; ++row) {
        const std::string cells[12] = {"0146.5200", "Fire Dispatch 12", "1", std::to_string(row % 2),
                                       std::to_string(row % 8), "0", std::to_string(row % 2), std::to_string(row * 2),
                                       std::to_string(row % 2), std::to_string(row % 2), std::to_string(row % 4),
                                       std::to_string(row % 10)};
        for (int c = 1; c <= 12; ++c) mem_table[c][row][9] = cells[c - 1];
    }
    const std::string widest[12] = {"0453.98750", "Fire Dispatch 12", "1", "1", "0", "0", "1", "186", "1", "1", "1", "7"};
    for (int c = 1; c <= 12; ++c) mem_table[c][100][9] = widest[c - 1];

    const auto page = print_words(nullptr, 1);
    const auto headings =
        columns(page, {"Frequency", "Tag", "Delay", "Record", "Beep", "PL/DPL", "L.out", "ATT", "Mode", "Step"});
    // The headings must start at these tab columns, spaced in proportion, and the value line's
    // columns must start under them.
    expect_at_tabs(headings, {7, 21, 60, 70, 79, 88, 97, 105, 111, 118});
    expect_under(
        columns(page, {"1000:", "0453.98750", "Fire Dispatch 12", "None", "On", "On", "-241.8", "On", "On", "WFM", "Auto"}),
        headings);
    expect_inside_printable_area(page);
}

TEST_P(PrintedColumnsTest, TheSearchPageKeepsItsColumnsInOrderInsideThePage) {
    for (int r = 0; r < 10; ++r) {
        const std::string fields[5] = {"0108.0000", "0136.9750", std::to_string(r % 6), std::to_string(r + 1),
                                       "Air band " + std::to_string(r)};
        for (int f = 0; f < 5; ++f) search_ranges[f][r] = fields[f];
    }
    // Sixteen W's, a wide character, make the longest comment the last column must hold.
    search_ranges[4][9] = "WWWWWWWWWWWWWWWW";

    const auto page = print_words("Option3D1_1", 0);
    const auto headings = columns(page, {"Start", "End", "Mode", "Step", "Comments"});
    expect_at_tabs(headings, {6, 22, 38, 48, 60});
    expect_under(columns(page, {"10:", "0108.0000", "0136.9750", "WFM", "Auto", "WWWWWWWWWWWWWWWW"}), headings);
    expect_inside_printable_area(page);
}

// Runs both column tests on A4 and on Letter, each test named after its paper.
INSTANTIATE_TEST_SUITE_P(paper_size, PrintedColumnsTest,
                         ::testing::Values(paper_size{QPageSize::A4, "A4"}, paper_size{QPageSize::Letter, "Letter"}),
                         [](const auto& info) { return std::string(info.param.name); });
