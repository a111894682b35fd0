#pragma once
// Sizes kept in twips (1440 to the inch); the centring on the screen comes
// along from the core helpers.
#include "core/window_helpers.h"

class QWidget;

int twips_to_px(const QWidget* window, int twips);
int px_to_twips(const QWidget* window, int px);
