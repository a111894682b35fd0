#pragma once
// The built-in US bandplan written out in the line layout of the user
// bandplan file, so a user can start a custom plan from it.
#include <string>
#include <vector>

// "FR" + lower edge + " MD" + mode + " ST" + step for rows 0..11 of
// bandplan_table1.
std::vector<std::string> builtin_bandplan_lines();

// bandplanx.dat in the program folder; false when it cannot be written.
bool write_builtin_bandplan();
