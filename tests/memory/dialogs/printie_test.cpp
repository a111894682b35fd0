// The print dialog printing to a PDF file, read back as text.
#include "core/dialogs.h"
#include "core/tables.h"
#include "core/tone_tables.h"
#include "memory/dialogs/printie.h"
#include "memory/pdf_text.h"
#include "memory/print_job.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
// Fixture for printing from the print dialog. SetUp fills the tables that a printed page draws on,
// then points the shared printer at a PDF file in the test's folder so that `print` can read the
// pages back.
class PrintieTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The memory table keeps tones as codes, and a page prints them through these tables. In
        // the first test, tone "160" shows as "-97.4" and mode "3" as "NFM".
        fill_ctcss();
        fill_dcs();
        // Banks get the tags "Tag 1" to "Tag 12", so the first page of bank 1 can be checked for
        // "Bankname: Tag 1".
        for (int b = 0; b < 12; ++b) bank_tags[b] = "Tag " + std::to_string(b + 1);
        shared_printer().setOutputFormat(QPrinter::PdfFormat);
        // `Command2` shows its print dialog on this same shared printer (last test), so the dialog
        // writes to this file as well.
        shared_printer().setOutputFileName(QString::fromStdString(file("out.pdf")));
    }
    // Prints option's choice; the pages of the PDF.
    std::vector<std::string> print(const char* option) {
        // The file name given here appears on the first page as "Filename: …".
        printie d("/home/me/scanner.mem");
        // A null option leaves the radio button the dialog opens with, which prints the bank on
        // show.
        if (option) d.findChild<QRadioButton*>(option)->click();
        // `Command1` prints and accepts the dialog. The pages are read only after it returns.
        d.findChild<QPushButton*>("Command1")->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        return pdf_pages(file("out.pdf"));
    }
    // Plain substring search on a page's extracted text.
    static bool has(const std::string& page, const std::string& text) { return page.find(text) != std::string::npos; }
};
}  // namespace

// Each bank prints 100 channels on two pages, and the dummy bank follows bank 10: 11 banks × 2 =
// 22 pages. So pages[19] is bank 10's second page, and pages 20 and 21 hold channels 1001 to 1100.
TEST_F(PrintieTest, AllMemoryBanksPrintTwentyTwoPagesEndingWithTheDummyBank) {
    mem_table[kColFreq][7][0] = "0146.5200";
    mem_table[kColTag][7][0] = "Fire";
    mem_table[kColTone][7][0] = "160";
    mem_table[kColMode][7][0] = "3";
    const auto pages = print("Option3D1_2");
    ASSERT_EQ(pages.size(), 22u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Every page carries a footer "Page n / 22" with n counted from 1.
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

TEST_F(PrintieTest, ActiveBankPrintsTheBankOnShowOnTwoPages) {
    // `current_bank` counts from 0: bank 5 prints as "Bank: 6" with channels 501 to 600 over two
    // pages.
    current_bank = 5;
    const auto pages = print(nullptr);  // the choice the dialog opens with
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(has(pages[0], "Bank: 6"));
    EXPECT_TRUE(has(pages[0], "Page 1 / 2"));
    EXPECT_TRUE(has(pages[0], "501: Empty"));
    EXPECT_TRUE(has(pages[1], "Page 2 / 2"));
    EXPECT_TRUE(has(pages[1], "600: Empty"));
}

// Column 3 of the search ranges prints as line "4:". Its cells print as low, high, mode ("2" →
// "FM"), step ("7" → "25") and comment. A single page gets no "Page" footer.
TEST_F(PrintieTest, SearchEdgeDataPrintsOnePage) {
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
    EXPECT_FALSE(has(pages[0], "Page"));
}

TEST_F(PrintieTest, APrinterThatFailsIsReportedAndNothingElseIsSent) {
    // The folder does not exist, so the printer fails. The failure is reported once, and no PDF is
    // written.
    shared_printer().setOutputFileName(QString::fromStdString(file("missing-folder/out.pdf")));
    const auto pages = print("Option3D1_2");
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(dialog_script::messages(),
              std::vector<std::string>{"Problem in printerroutine #1\r\n Err = 482\r\n Error: Printer error"});
}

TEST_F(PrintieTest, CancelPrintsNothing) {
    printie d("Untitled");
    // `Command3` cancels: the dialog is rejected and no file appears in the folder.
    d.findChild<QPushButton*>("Command3")->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(files().empty());
}

TEST_F(PrintieTest, SetupPrinterShowsThePrintDialogOnTheSharedPrinter) {
    printie d("Untitled");
    QPrinter* on = nullptr;
    // `click` blocks in the print dialog's modal loop. This zero-delay timer fires inside that
    // loop, notes which printer the dialog shows and closes it.
    QTimer::singleShot(0, [&] {
        if (auto* shown = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            on = shown->printer();
            shown->reject();
        }
    });
    d.findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(on, &shared_printer());
}
