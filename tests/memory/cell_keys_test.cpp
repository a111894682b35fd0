// The key rules of in-cell editing that need no window, and the frequencies
// Paste Frequencies finds in a clipboard text.
#include "core/settings.h"
#include "core/tables.h"
#include "core/tone_tables.h"
#include "memory/cell_keys.h"
#include "memory/grid_model.h"
#include "memory/paste_frequencies.h"
#include "memory/tag_history.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

namespace {
// "\b" Backspace, "\r" Enter.
void type(grid_model& g, const std::string& keys, int16_t& typing_started, tag_histories& tags) {
    // Each key is passed as an unsigned char, so bytes above 127 arrive as positive codes.
    // typing_started and the tag histories carry state from one key to the next.
    for (const char k : keys) grid_key_press(g, static_cast<unsigned char>(k), typing_started, tags);
}
}  // namespace

// Fixture with one grid model and one set of tag histories, shared by the key presses within a
// test.
class CellKeysTest : public ProgramFolderTest {
protected:
    grid_model g;
    tag_histories tags;
};

// Each case sets one cell, types its keys and checks the text. Column 1 is the frequency, 2 the
// tag and 7 PL/DPL. For column 1, started = 0 makes the first character replace the text, and
// started = 1 makes it append, except over "Empty", which is replaced. The frequency takes no 11th
// character, "-" and "." are taken wherever they are typed, and Backspace removes the last
// character even when started is 0.
TEST_F(CellKeysTest, TypedCharactersByColumn) {
    const std::string seventeen(17, 'T');
    const struct {
        int col;
        const char* before;
        int16_t started;
        std::string keys;
        std::string after;
    } cases[] = {
        // frequency: the first character after Enter or a click replaces the text
        {1, "446.000", 0, "146.52", "146.52"},
        {1, "146.52", 1, "5", "146.525"},
        {1, "Empty", 1, "1", "1"},
        {1, "146.5", 1, "/a x+", "146.5"},
        {1, "446.000", 0, "146,52", "146.52"},  // a comma is the decimal point
        {1, "-.", 1, "-", "-.-"},
        {1, "1234567890", 1, "1", "1234567890"},
        {1, "146.52", 0, "\b", "146.5"},
        {1, "", 0, "\b\b", ""},
        // tag: appended, no double quote, nothing beyond 17 characters
        {2, "Fire", 0, " Dept, \"A\"", "Fire Dept, A"},
        {2, "Fire", 0, "\xe9\x7f\t", "Fire"},
        {2, seventeen.c_str(), 0, "x", seventeen},
        {2, "TTTTTTTTTTTTTTTT", 0, "xy", "TTTTTTTTTTTTTTTTx"},
        {2, "Fire", 0, "\b", "Fir"},
        // PL/DPL: L toggles the "-" form of a tone
        {7, "67.0", 0, "L", "-67.0"},
        {7, "-67.0", 0, "l", "67.0"},
        {7, "023", 0, "LL", "023"},
        {7, "None", 0, "L", "None"},
        {7, "", 0, "L", ""},
        {7, "12", 0, "L", "12"},
        {7, "67.0", 0, "5", "67.0"},
        // other columns take no characters
        {10, "FM", 0, "W", "FM"},
        {3, "Off", 0, "1", "Off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + " " + c.before + " <- " + c.keys);
        // Each case uses a single-cell selection at row 5, so only that cell is typed into.
        g.select(5, c.col, 5, c.col);
        g.set_text_matrix(5, c.col, c.before);
        // Each case starts from its own copy of started, so no state leaks from the previous case.
        int16_t started = c.started;
        type(g, c.keys, started, tags);
        EXPECT_EQ(g.text_matrix(5, c.col), c.after);
    }
}

// With option9 set to 1, the test expects Enter to turn the typed "146.5" in every selected row
// into "0146.5000".
TEST_F(CellKeysTest, TypingFillsTheSelectionAndEnterMovesOn) {
    setup_settings.option9 = 1;
    int16_t started = 0;
    // Rows 3 to 5 are selected, and typing writes the same text into each of them.
    g.select(3, 1, 5, 1);
    g.set_text_matrix(3, 1, "446.000");
    type(g, "146.5", started, tags);
    for (int r = 3; r <= 5; ++r) EXPECT_EQ(g.text_matrix(r, 1), "146.5") << r;
    // Enter clears started and moves the current row to 6, just below the selection.
    type(g, "\r", started, tags);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(g.row(), 6);
    EXPECT_EQ(g.text_matrix(4, 1), "0146.5000");

    // The tag history for this tag is filed under bank 2, the value set here.
    current_bank = 2;
    g.select(7, 2, 8, 2);
    // This 18-character tag is cut to 16 characters with its leading blank kept. The history
    // stores it trimmed, at index 1, so indices start at 1.
    g.set_text_matrix(7, 2, " Police dispatcher");
    type(g, "\r", started, tags);
    EXPECT_EQ(g.text_matrix(7, 2), " Police dispatch");  // cut to 16, blank kept
    EXPECT_EQ(tags.count, 1);
    EXPECT_EQ(tags.all[1], "Police dispatch");
    EXPECT_EQ(tags.bank[2][1], "Police dispatch");
    // After Enter the selection collapses onto row 9, just below the two selected rows.
    EXPECT_EQ(g.row(), 9);
    EXPECT_EQ(g.row_sel(), 9);

    g.select(10, 2, 11, 2);
    g.set_text_matrix(10, 2, "Fire");
    // "!" is appended to both selected tag cells.
    type(g, "!", started, tags);
    EXPECT_EQ(g.text_matrix(11, 2), "Fire!");
    type(g, "\b", started, tags);
    EXPECT_EQ(g.text_matrix(10, 2), "Fire");
    EXPECT_EQ(g.text_matrix(11, 2), "Fire!");  // Backspace is the current cell's alone
}

// For kind 1, digits, "." and "-" pass, as do codes 8 and 3, while 22, space, letters and "/"
// fail. For kind 2, printable keys pass only while the length is below 17, but code 8 still passes
// at 17. The double quote, 22 and 0xe9 fail for kind 2. Kind 5 passes a letter even at length 40.
TEST_F(CellKeysTest, TextBoxFilter) {
    const struct {
        int kind;
        int key;
        std::size_t length;
        bool passes;
    } cases[] = {
        {1, '5', 0, true},  {1, '.', 3, true},  {1, '-', 0, true},  {1, '/', 0, false}, {1, 'a', 0, false},
        {1, 8, 4, true},    {1, 3, 4, true},    {1, 22, 4, false},  {1, ' ', 0, false}, {0, '7', 0, true},
        {2, 'a', 16, true}, {2, 'a', 17, false}, {2, 8, 17, true},  {2, ',', 3, true},  {2, '"', 3, false},
        {2, 3, 3, true},    {2, 22, 3, false},  {2, 0xe9, 3, false}, {2, '~', 3, true}, {5, 'x', 40, true},
        {1, ',', 3, false},  // typed again as the point before this filter
    };
    for (const auto& c : cases)
        EXPECT_EQ(text_box_key_passes(c.kind, c.key, c.length), c.passes) << c.kind << " " << c.key << " " << c.length;
}

// For kinds 3, 6, 7, 9 and 10, O, N and 1 give "On", F and 0 give "Off", and other keys give "".
TEST_F(CellKeysTest, ValueKeysListStepsAndColumnCycles) {
    for (int kind : {3, 6, 7, 9, 10}) {
        for (char k : {'O', 'N', '1'}) EXPECT_EQ(value_key(kind, k), "On") << kind << k;
        for (char k : {'F', '0'}) EXPECT_EQ(value_key(kind, k), "Off") << kind << k;
        EXPECT_EQ(value_key(kind, 'W'), "");
    }
    const std::pair<char, const char*> modes[] = {{'F', "FM"}, {'M', "FM"}, {'W', "WFM"}, {'A', "AM"},
                                                  {'N', "NFM"}, {'O', ""},   {'1', ""}};
    // Kind 11 maps mode letters, with both F and M giving "FM".
    for (const auto& [k, text] : modes) EXPECT_EQ(value_key(11, k), text) << k;
    for (int kind : {1, 2, 5, 8, 12}) EXPECT_EQ(value_key(kind, 'N'), "") << kind;

    // stepped_index(index, count, step) returns index + step while it stays inside 0..count-1. A
    // step that leaves the range gives 0: 10 + 1 = 11 ≥ 11, 5 - 10 < 0 and 280 + 10 ≥ 286 all give
    // 0. The exception is 0 with step -1, which gives -1.
    EXPECT_EQ(stepped_index(3, 11, 1), 4);
    EXPECT_EQ(stepped_index(10, 11, 1), 0);   // past the last item
    EXPECT_EQ(stepped_index(0, 11, -1), -1);  // no item chosen
    EXPECT_EQ(stepped_index(-1, 11, -1), 0);
    EXPECT_EQ(stepped_index(5, 286, -10), 0);
    EXPECT_EQ(stepped_index(280, 286, 10), 0);
    EXPECT_EQ(stepped_index(-1, 11, 1), 0);

    // On/Off kinds flip their value, and "" becomes "Off". Kind 10 cycles FM, WFM, NFM and back to
    // FM, with "AM" and "" entering at FM. Kind 7 has no cycle, so it returns nullopt.
    EXPECT_EQ(cycled_value(5, "Off"), "On");
    EXPECT_EQ(cycled_value(3, "On"), "Off");
    EXPECT_EQ(cycled_value(9, ""), "Off");
    EXPECT_EQ(cycled_value(10, "AM"), "FM");
    EXPECT_EQ(cycled_value(10, "FM"), "WFM");
    EXPECT_EQ(cycled_value(10, "WFM"), "NFM");
    EXPECT_EQ(cycled_value(10, "NFM"), "FM");
    EXPECT_EQ(cycled_value(10, ""), "FM");
    EXPECT_EQ(cycled_value(7, "On"), std::nullopt);
}

TEST_F(CellKeysTest, PastedFrequencies) {
    // The CTCSS tones are loaded so that pasted_frequencies can skip tone values such as 88.5,
    // 100.0 and 67.0.
    fill_ctcss();
    using list = std::vector<std::string>;
    const auto pasted = [](const std::string& clip) { return pasted_frequencies(clip, 100); };
    EXPECT_EQ(pasted("146.520\r\n88.5\r\n162.550 MHz\r\n"), (list{"146.520", "162.550"}));
    EXPECT_EQ(pasted("Dispatch 154.4300 - Fire 154.3400;Police 155.1000"), (list{"154.4300", "154.3400", "155.1000"}));
    EXPECT_EQ(pasted("146.52 146.520 0146.5200"), (list{"146.52"}));  // a value once
    // 146 (no point), 25.0 and 24.9 are left out. "-162.5" is read as 162.5.
    EXPECT_EQ(pasted("ch 146 25.0 24.9 25.01 -162.5"), (list{"25.01", "162.5"}));
    EXPECT_EQ(pasted("146.52/162.55\t453.1,460.2"), (list{"146.52", "162.55", "453.1", "460.2"}));
    // The two non-ASCII bytes are skipped, so the digits on either side of the second one join
    // into 146.52. 100.0 and 67.0 are dropped as tones.
    EXPECT_EQ(pasted("\xe9" "146.5\xb0" "2 100.0 67.0"), (list{"146.52"}));
    EXPECT_TRUE(pasted("").empty());
}

// Only as many values as there are rows left are looked for; tones and
// repeats before them do not count.
TEST_F(CellKeysTest, PastedFrequenciesStopAtTheRowsLeft) {
    fill_ctcss();
    using list = std::vector<std::string>;
    // With 2 rows left, 88.5 (a tone), 146.520 (a repeat) and 100.0 (a tone) are not counted. The
    // scan stops after 162.55, so 453.1 and 460.2 are never reached.
    EXPECT_EQ(pasted_frequencies("88.5 146.52 146.520 100.0 162.55 453.1 460.2", 2), (list{"146.52", "162.55"}));
    EXPECT_TRUE(pasted_frequencies("146.52", 0).empty());

    std::string big;
    // 200000 lines, each with a tone and then a distinct value. Only the first 100 values, 1000.25
    // to 1099.25, are returned.
    for (int i = 0; i < 200000; ++i) big += "88.5 " + std::to_string(1000 + i) + ".25\r\n";
    const list found = pasted_frequencies(big, 100);
    ASSERT_EQ(found.size(), 100u);
    EXPECT_EQ(found.front(), "1000.25");
    EXPECT_EQ(found.back(), "1099.25");
}
