// Value extraction, the text scan with its separators and caps, and clipboard
// text as the scan takes it.
#include "import/advanced/value_scan.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

namespace {
std::vector<std::string> scanned(std::string_view text) {
    found_values found;
    scan_text(text, found);
    return found.list();
}

TEST(ExtractedValue, StripsWhatStandsAroundTheNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"146.520", "146.520"},
        {"F146.520MHz", "146.520"},
        {"146.52.3", "146.52."},  // one non-digit after the first point: one character off the end
        {"154.4300</td", "154.4300"},
        {"$9.99.</p>", "9.99"},
        {"1.02", "1.02"},
        {"1234567890.123456789", "1234567890.1234"},
        {"(0.5)", "0.5"},
    };
    for (const auto& [token, value] : cases) EXPECT_EQ(extracted_value(token).value_or("<none>"), value) << token;
}

TEST(ExtractedValue, DropsTokensWithoutAFrequencyShape) {
    for (const char* token : {".5", "5.", "a.5", "5.a", "1990", "0.000", "-.5", "x1a.5", "1a2.3"})
        EXPECT_FALSE(extracted_value(token).has_value()) << token;
}

TEST(ScanText, SeparatorsEndTokensAndEachValueComesOnce) {
    EXPECT_EQ(scanned("Dispatch 154.4300 - Fire 154.3400;Police 155.1000"),
              (std::vector<std::string>{"154.4300", "154.3400", "155.1000"}));
    EXPECT_EQ(scanned("a;146.52,b\t147.1-148.2>149.3\r\n150.4\n151.5 146.52"),
              (std::vector<std::string>{"146.52", "147.1", "148.2", "149.3", "150.4", "151.5"}));
    // The last character stays with the final token, whatever it is.
    EXPECT_EQ(scanned("146.52;"), std::vector<std::string>{"146.52"});
    EXPECT_EQ(scanned("146.52- 7"), std::vector<std::string>{"146.52"});
    EXPECT_EQ(scanned("channel 42 in 2024, version 1.02"), std::vector<std::string>{"1.02"});
    EXPECT_TRUE(scanned("").empty());
    EXPECT_TRUE(scanned("5").empty());
}

// A text is skipped once the list holds more than 1,000 values, but one text
// may take the list past that.
TEST(ScanText, FullListTakesNoFurtherText) {
    std::string many;
    for (int i = 0; i < 1500; ++i) many += std::to_string(100 + i) + ".5 ";
    found_values found;
    scan_text(many, found);
    EXPECT_EQ(found.size(), 1500u);
    scan_text("999.5", found);
    EXPECT_EQ(found.size(), 1500u);
}

class ScanFileTest : public ProgramFolderTest {};

TEST_F(ScanFileTest, ReadingStopsAfterTheLineThatFilledTheList) {
    std::string lines;
    for (int line = 0; line < 30; ++line) {
        for (int i = 0; i < 50; ++i) lines += std::to_string(100 + line * 50 + i) + ".25,";
        lines += "\n";
    }
    write("many.csv", lines);
    const file_scan scan = scan_file(file("many.csv"));
    EXPECT_EQ(scan.found.size(), 21u * 50u);
    EXPECT_EQ(scan.found.list().back(), "1149.25");
    EXPECT_EQ(scan.stopped_after_line, 21u);
    EXPECT_EQ(file_stop_message(21),
              "Reading stopped after line 21 of the file, with more than 1000 values found. The values that follow "
              "were not read.");
    EXPECT_EQ(scan_file(file("missing.csv")).found.size(), 0u);

    // The list filling on the last line cuts nothing.
    lines.clear();
    for (int i = 0; i < 1001; ++i) lines += std::to_string(100 + i) + ".25,";
    write("just.csv", lines + "\n");
    EXPECT_EQ(scan_file(file("just.csv")).stopped_after_line, 0u);
}

TEST_F(ScanFileTest, HtmlPageGivesItsNumbersInOrder) {
    EXPECT_EQ(scan_file(fixture_path("advanced_import.htm")).found.list(),
              (std::vector<std::string>{"2.0", "0.5", "1.02", "9.99", "154.4300", "123.0", "154.3400", "155.1000",
                                        "146.520", "460.0250", "460.5000", "146.52."}));
}

TEST(ClipboardText, LineEndsBecomeCrLfAndTextWindows1252) {
    EXPECT_EQ(clipboard_cp1252("a\nb\r\nc\rd\n").text, "a\r\nb\r\nc\rd\r\n");
    EXPECT_EQ(clipboard_cp1252(QString::fromUtf8("caf\u00e9 \u20ac5 \u6f22146.5")).text, "caf\xe9 \x80" "5 ?146.5");
    EXPECT_FALSE(clipboard_cp1252(QString(kClipboardChars, u'x')).cut);
    // The cut counts the line ends as CR LF.
    const QString lines = QString("x\n").repeated(29000);
    const clipboard_text clip = clipboard_cp1252(lines + "146.5");
    EXPECT_TRUE(clip.cut);
    EXPECT_EQ(clip.text.size(), kClipboardChars);
    EXPECT_EQ(clip.text.substr(clip.text.size() - 4), "x\r\nx");  // 19,333 lines and a third
    EXPECT_EQ(last_line_of(clip.text), 19334u);
}

// 6,000 lines of twelve characters each: the limit falls inside the value of
// line 4,834, which is left out whole rather than read in part.
TEST(ClipboardText, ACutTextEndsBeforeTheValueTheLimitFallsIn) {
    QString text;
    for (int i = 0; i < 6000; ++i) text += QString::number(100000 + i) + ".525\n";
    const clipboard_text clip = clipboard_cp1252(text);
    ASSERT_TRUE(clip.cut);
    EXPECT_EQ(clip.text.size(), 4833u * 12u);
    found_values found;
    scan_text(clip.text, found);
    EXPECT_EQ(found.size(), 4833u);
    EXPECT_EQ(found.last(), "104832.525");
    EXPECT_EQ(last_line_of(clip.text), 4834u);
    EXPECT_EQ(clipboard_cut_message(4834, found.last()),
              "The clipboard text is longer than the 58000 characters read at once: it was cut in line "
              "4834, after the value 104832.525. The values that follow were not read.");
    EXPECT_EQ(clipboard_cut_message(1, ""),
              "The clipboard text is longer than the 58000 characters read at once: it was cut in line "
              "1. The values that follow were not read.");
}

TEST(ScanText, TheLastValueMetMayBeOneListedBefore) {
    found_values found;
    scan_text("154.43 155.1 154.43 x", found);
    EXPECT_EQ(found.size(), 2u);
    EXPECT_EQ(found.last(), "154.43");
}
}  // namespace
