/*
 * Checks that without_control_chars drops bytes below a blank and DEL, but keeps high bytes.
 */
#include "core/control_chars.h"

#include <gtest/gtest.h>

TEST(ControlCharsTest, DropsEveryByteBelowBlankAndDelKeepsTheRest) {
    // The explicit length 11 keeps the NUL byte, where a C string would end.
    const std::string with_controls{"A\tB\r\nC\0D\x7f" "E\x1f", 11};
    EXPECT_EQ(without_control_chars(with_controls), "ABCDE");
    EXPECT_EQ(without_control_chars("Fire \"Dept\", \xB5 \xDF"), "Fire \"Dept\", \xB5 \xDF");
    EXPECT_EQ(without_control_chars(""), "");
}
