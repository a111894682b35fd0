#pragma once
// The five built-in bandplans and the row lookup shared by every plan.
//
// A plan row is lower edge in MHz, mode code and step code. Tables 1 and 2
// (and the user bandplan) number steps like the channel table; tables 3, 4
// and 5 use the bandplan step scheme (0 5.0, 1 6.25, 2 7.5, 3 10.0, 4 12.5,
// 5 20.0, 6 25.0, 7 50.0, 8 100.0, 9 Auto kHz).
#include <string>

inline constexpr int kPlanEdge = 0;
inline constexpr int kPlanMode = 1;
inline constexpr int kPlanStep = 2;
// The user bandplan: bank 12 of mem_table, rows 0..99, edge, mode and step
// in columns 1..3.
inline constexpr int kUserPlanRows = 100;
inline constexpr int kUserPlanEdgeCol = 1;
inline constexpr int kUserPlanModeCol = 2;
inline constexpr int kUserPlanStepCol = 3;

void init_bandplan1();  // "BC250/785 Bandplan - US"
void init_bandplan2();  // serves the table check for plan 3
void init_bandplan3();  // "UBC785 - plan 1"
void init_bandplan4();  // "UBC785 - plan 3"
void init_bandplan5();  // "UBC785 - plan 2 - Germany"
// The five in their order, as start-up fills them.
void init_bandplans();

// The row whose lower edge is the largest not above freq, or -1. Rows are
// walked in order and one becomes the best when its edge is not above freq
// and above the best so far (starting from 0): of equal edges the first wins,
// and an empty or zero edge is never chosen.
int bandplan_row(const std::string (&table)[3][21], double freq);
// The same over the user bandplan.
int user_bandplan_row(double freq);
