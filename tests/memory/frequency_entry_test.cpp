// Committing a frequency: the grid path and the text-box path over the same
// cases, and the default data of a new channel.
#include "core/bandplans.h"
#include "core/settings.h"
#include "core/small_files.h"
#include "core/tables.h"
#include "memory/frequency_entry.h"
#include "memory/grid_model.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

class FrequencyEntryTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        init_bandplans();
        setup_settings.round = 1;
        setup_settings.bandplan = 0;
        setup_settings.zero = 0;
        setup_settings.option11 = 1;
    }
    // Types text into the frequency cell of row and commits it with Enter.
    void grid_entry(const std::string& text, int row = 5) {
        g.select(row, 1, row, 1);
        g.set_text_matrix(row, 1, text);
        commit_grid_frequency(g);
    }
    void text_entry(const std::string& text, int row = 5) {
        g.select(row, 1, row, 1);
        commit_text_frequency(g, text);
    }
    std::string freq(int row = 5) const { return g.text_matrix(row, 1); }
    std::string mode(int row = 5) const { return g.text_matrix(row, 10); }
    std::string step(int row = 5) const { return g.text_matrix(row, 11); }

    grid_model g;
};

TEST_F(FrequencyEntryTest, LimitsOnBothPaths) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"10", "0025.0000"},       {"600", "0512.0000"},      {"805.99", "0512.0000"},
                 {"1000", "0960.0000"},     {"2000", "1300.0000"},     {"512.5", "0512.5000"},
                 {"1240", "1240.0000"},     {"146.52", "0146.5200"},   {"-5", "0025.0000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        grid_entry(c.in);
        EXPECT_EQ(freq(), c.out);
        text_entry(c.in, 7);
        EXPECT_EQ(freq(7), c.out);
    }
}

TEST_F(FrequencyEntryTest, RasterWithoutRounding) {
    setup_settings.round = 0;
    const struct {
        const char* in;
        const char* grid;
        const char* text_box;
    } cases[] = {
        {"146.5123", "0146.5100", "0146.5100"},  // off every raster: down to 5 kHz
        {"146.5125", "0146.5125", "0146.5125"},  // 12.5 kHz raster
        {"146.5275", "0146.5275", "0146.5275"},  // 7.5 kHz raster
        {"453.00625", "0453.0062", "0453.0062"},  // the 6.25 kHz mark
        {"453.0031", "0453.0000", "0453.0000"},
        // The shifted 7.5 kHz raster of the VHF window: only the text box knows it.
        {"152.0075", "0152.0050", "0152.0075"},
        {"152.0095", "0152.0050", "0152.0050"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        grid_entry(c.in);
        EXPECT_EQ(freq(), c.grid);
        text_entry(c.in, 7);
        EXPECT_EQ(freq(7), c.text_box);
    }
}

TEST_F(FrequencyEntryTest, RoundingToTheBandplanStep) {
    setup_settings.bandplan = 3;
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"410.000", "0410.0000"}, {"410.003", "0410.0000"}, {"410.004", "0410.0062"},
                 {"146.512", "0146.5125"}, {"146.506", "0146.5000"}, {"88.04", "0088.0500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        text_entry(c.in);
        EXPECT_EQ(freq(), c.out);
        grid_entry(c.in, 7);
        EXPECT_EQ(freq(7), c.out);
    }
    setup_settings.zero = 1;
    text_entry("410.004");
    EXPECT_EQ(freq(), "410.00625");
    grid_entry("410.004", 7);
    EXPECT_EQ(freq(7), "410.00625");
    text_entry("410.003");
    EXPECT_EQ(freq(), "410.00000");
    grid_entry("410.003", 7);
    EXPECT_EQ(freq(7), "410.0000");  // at least four decimals on the grid path
    setup_settings.round = 0;
    text_entry("410.004");
    EXPECT_EQ(freq(), "410.00000");
}

TEST_F(FrequencyEntryTest, TheSpecialStepsDifferBetweenThePaths) {
    setup_settings.bandplan = 3;
    text_entry("453.00625");
    EXPECT_EQ(freq(), "0453.0062");
    EXPECT_EQ(step(), "6.25");
    EXPECT_EQ(mode(), "");  // no lookup for a 6.25 kHz point

    grid_entry("453.00625", 7);
    EXPECT_EQ(freq(7), "0453.0050");  // the lookup's 5 kHz step rounds it
    EXPECT_EQ(step(7), "6.25");
    EXPECT_EQ(mode(7), "FM");

    text_entry("152.0075");
    EXPECT_EQ(freq(), "0152.0075");  // never rounded inside the VHF window
    EXPECT_EQ(step(), "7.5");
    grid_entry("152.0075", 7);
    EXPECT_EQ(step(7), "12.5");
    EXPECT_EQ(freq(7), "0152.0125");

    setup_settings.option11 = 0;
    text_entry("152.0075");
    EXPECT_EQ(step(), "12.5");
}

TEST_F(FrequencyEntryTest, WhereTheSelectionGoes) {
    // An empty cell only moves on.
    grid_entry("");
    EXPECT_EQ(g.row(), 6);
    EXPECT_EQ(g.text_matrix(5, 3), "");

    // Without a plan every selected cell gets the frequency.
    g.select(10, 1, 12, 1);
    commit_text_frequency(g, "146.52");
    for (int r = 10; r <= 12; ++r) EXPECT_EQ(freq(r), "0146.5200") << r;
    EXPECT_EQ(g.row(), 10);
    EXPECT_EQ(g.row_sel(), 12);  // the text box keeps the row

    g.select(20, 1, 22, 1);
    for (int r = 20; r <= 22; ++r) g.set_text_matrix(r, 1, "146.52");
    commit_grid_frequency(g);
    for (int r = 20; r <= 22; ++r) EXPECT_EQ(freq(r), "0146.5200") << r;
    EXPECT_EQ(g.row(), 23);
    EXPECT_EQ(g.row_sel(), 23);

    // After a lookup only the current row gets it.
    setup_settings.bandplan = 3;
    g.select(30, 1, 32, 1);
    commit_text_frequency(g, "146.5125");
    EXPECT_EQ(freq(30), "0146.5125");
    EXPECT_EQ(mode(30), "FM");
    EXPECT_EQ(freq(31), "");
    EXPECT_EQ(mode(31), "");
    EXPECT_EQ(g.row_sel(), 30);

    g.select(40, 1, 42, 1);
    for (int r = 40; r <= 42; ++r) g.set_text_matrix(r, 1, "146.5125");
    commit_grid_frequency(g);
    EXPECT_EQ(freq(40), "0146.5125");
    EXPECT_EQ(freq(41), "146.5125");  // keeps the typed text until it is stored
    EXPECT_EQ(g.row(), 41);
}

TEST_F(FrequencyEntryTest, AFailedLookupNeverRoundsWithAnOlderStep) {
    setup_settings.bandplan = 2;
    mem_table[1][0][kUserBandplanBank] = "100";
    mem_table[2][0][kUserBandplanBank] = "0";
    mem_table[3][0][kUserBandplanBank] = "3";  // 12.5 kHz
    text_entry("146.51");
    EXPECT_EQ(freq(), "0146.5125");
    EXPECT_EQ(step(), "12.5");
    text_entry("50.0031", 6);
    EXPECT_EQ(freq(6), "0050.0031");
    EXPECT_EQ(step(6), "");
    grid_entry("50.0031", 7);
    EXPECT_EQ(freq(7), "0050.0031");
}

TEST_F(FrequencyEntryTest, DefaultDataFillsTheRow) {
    load_defdata();  // no file: the factory defaults
    g.select(5, 1, 5, 1);
    g.set_text_matrix(5, 5, "On");  // Record is not enabled by default
    text_entry("146.52");
    EXPECT_EQ(g.text_matrix(5, 3), "Off");
    EXPECT_EQ(g.text_matrix(5, 4), "1");
    EXPECT_EQ(g.text_matrix(5, 5), "On");
    EXPECT_EQ(g.text_matrix(5, 6), "Off");
    EXPECT_EQ(g.text_matrix(5, 7), "");  // slot 3 writes nothing
    EXPECT_EQ(g.text_matrix(5, 8), "Off");
    EXPECT_EQ(g.text_matrix(5, 9), "Off");

    // Every slot, over a row that held a channel before.
    for (int k = 0; k <= 6; ++k) defdata_flags[k] = 1;
    const int16_t values[] = {1, 7, 1, 1, 1, 1, 1};
    for (int k = 0; k <= 6; ++k) defdata_values[0][k] = values[k];
    grid_entry("446.00");
    for (int c : {3, 5, 6, 8, 9}) EXPECT_EQ(g.text_matrix(5, c), "On") << c;
    EXPECT_EQ(g.text_matrix(5, 4), "-10");
    EXPECT_EQ(g.text_matrix(5, 7), "");

    defdata_values[0][0] = 2;  // no text for an on/off slot
    defdata_values[0][1] = 8;
    g.set_text_matrix(7, 3, "x");
    g.set_text_matrix(7, 4, "y");
    text_entry("446.00", 7);
    EXPECT_EQ(g.text_matrix(7, 3), "x");
    EXPECT_EQ(g.text_matrix(7, 4), "y");
}
