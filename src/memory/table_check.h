#pragma once
// Validates and normalises the channels of banks 0..10 of mem_table in place,
// before the memory is saved, sent or read over: frequency limits and form,
// code ranges, the step raster (setting option12) and the trunk bands.
void check_table();
