/*
 * Tests tag_histories, which records tags only while option9 is set. Each tag goes into one list
 * of all tags and into a list for its bank, and both lists are indexed from 1. add strips leading
 * blanks from the caller's own string, and it skips blank tags and tags already present.
 */
#include "core/settings.h"
#include "memory/tag_history.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

using TagHistoryTest = ProgramFolderTest;

// The second "Tower" and the lone blank add nothing. "Temp" with bank 10 still enters the full
// list as its second tag.
TEST_F(TagHistoryTest, TagsAreAddedOnceWithoutLeadingBlanks) {
    setup_settings.option9 = 1;
    tag_histories h;
    std::string tag = "  Tower";
    h.add(tag, 2);
    EXPECT_EQ(tag, "Tower");
    std::string again = "Tower";
    h.add(again, 2);
    std::string blank = " ";
    h.add(blank, 2);
    std::string dummy = "Temp";
    h.add(dummy, 10);
    EXPECT_EQ(h.count, 2);
    EXPECT_EQ(h.all[1], "Tower");
    EXPECT_EQ(h.all[2], "Temp");
    EXPECT_EQ(h.bank_count[2], 1);
    EXPECT_EQ(h.bank[2][1], "Tower");
}

TEST_F(TagHistoryTest, NothingIsAddedWithoutOption9) {
    tag_histories h;
    std::string tag = "  Tower";
    h.add(tag, 0);
    EXPECT_EQ(h.count, 0);
    EXPECT_EQ(tag, "  Tower");
}

// Of 1003 tags, the full list keeps 1001 places and bank 0 keeps 101. T1001 to T1003 each
// overwrite the last place, so T1003 is what remains there.
TEST_F(TagHistoryTest, AFullListOverwritesItsLastPlace) {
    setup_settings.option9 = 1;
    tag_histories h;
    for (int i = 1; i <= 1003; ++i) {
        std::string t = "T" + std::to_string(i);
        h.add(t, 0);
    }
    EXPECT_EQ(h.count, 1001);
    EXPECT_EQ(h.all[1000], "T1000");
    EXPECT_EQ(h.all[1001], "T1003");
    EXPECT_EQ(h.bank_count[0], 101);
    EXPECT_EQ(h.bank[0][100], "T100");
    EXPECT_EQ(h.bank[0][101], "T1003");
}
