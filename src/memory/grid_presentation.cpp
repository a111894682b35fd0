/*
 * Supplies the grid's words per column kind: option-button captions, the kind that a heading
 * names, and the status-bar help. The kind number is the place of the heading in kKindHeadings, so
 * all three functions must agree with that table's order.
 */
#include "memory/grid_presentation.h"

std::string value_name(int button, int kind) {
    static constexpr const char* kOffOn[] = {"Off", "On"};
    static constexpr const char* kModes[] = {"AM", "FM", "WFM", "NFM"};
    switch (kind) {
    case 0:
    case 3:
    case 4:
    case 6:
    case 7:
    case 9:
    // These kinds get Off and On on buttons 0 and 1; buttons 2..4 get "" and so are hidden.
    case 10: return button >= 0 && button < 2 ? kOffOn[button] : "";
    // Mode gets four captions; button 4 is hidden.
    case 11: return button >= 0 && button < 4 ? kModes[button] : "";
    // Kinds 1, 2, 5, 8, 12 and 13 get no option captions.
    default: return "";
    }
}

int kind_of_heading(const std::string& heading) {
    // An empty heading gives 0. The loop would also stop at place 0 first, never at the empty
    // place 4.
    if (heading.empty()) return 0;
    // The first match wins; a heading that matches nothing also gives 0.
    for (std::size_t k = 0; k < kKindHeadings.size(); ++k)
        if (heading == kKindHeadings[k]) return static_cast<int>(k);
    return 0;
}

std::string column_help(int kind) {
    // Kinds 0, 4 and 13 have no help text.
    switch (kind) {
    case 1: return "Enter frequency. Use <ENTER> to jump to next channel.";
    case 2:
        return "Enter tag. Maximum 16 characters are stored. Tip: you can also use special characters like ? + { } "
               "[ ] _ | ";
    case 3:
        return "Use double click or spacebar to toggle between Off/On. Set to ON when frequency is part of trunk "
               "system";
    case 5:
        return "Select from list or use double click/spacebar to scroll the list. Sets wait time before scanner "
               "resumes";
    case 6:
        return "Use double click or spacebar to toggle between Off/On. This option will activate the record output "
               "of your scanner.";
    case 7:
        return "Use double click or spacebar to toggle between Off/On. Beep alert will sound a beep when scanner "
               "stops at this channel";
    case 8:
        return "Select from list or use double click/spacebar to scroll up the list. TIP: Use SHIFT_SPACEBAR for "
               "scroll down. Use + / - for fast scroll. Use L for lockout.";
    case 9:
    case 10: return "Use double click or spacebar to toggle between Off/On";
    case 11:
        return "Use double click/spacebar to change mode or select from list in top frame. Shortcuts: W=WFM N=NFM "
               "A=AM F=FM";
    case 12: return "Select from list or use double click/spacebar to scroll the list.";
    default: return "";
    }
}
