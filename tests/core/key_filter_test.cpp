// Key filters of text boxes: a comma typed where a frequency goes.
#include "core/key_filter.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
bool number_char(char16_t c) { return c < 32 || (c >= u'0' && c <= u'9') || c == u'.'; }
}  // namespace

TEST(KeyFilter, ACommaIsTheDecimalPointOnlyWhereAFrequencyIsTyped) {
    const struct {
        bool frequency_box;
        int max_typed;  // the filter's own room; 0 for none
        const char* keys;
        const char* shown;
    } cases[] = {
        {true, 0, "146,52", "146.52"},
        {true, 0, "1x46,,5/2", "146..52"},  // each comma a point, judged as one
        {true, 3, "146,5", "146"},           // the point finds no room, like a typed one
        {false, 0, "146,52", "14652"},       // other number boxes still refuse it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        QLineEdit box;
        const auto accept = [&box, room = c.max_typed](char16_t typed) {
            return number_char(typed) && (room == 0 || typed < 32 || box.text().size() < room);
        };
        if (c.frequency_box)
            filter_frequency_keys(&box, accept);
        else
            filter_keys(&box, accept);
        QTest::keyClicks(&box, c.keys);
        EXPECT_EQ(box.text(), c.shown);
    }
    // The keypad's decimal key on a European keyboard.
    QLineEdit box;
    filter_frequency_keys(&box, number_char);
    QTest::keyClicks(&box, "146");
    QTest::keyClick(&box, Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClicks(&box, "52");
    EXPECT_EQ(box.text(), "146.52");
}
