#pragma once
// Sizes kept in twips (1440 to the inch) and windows centred on the screen.
class QWidget;

int twips_to_px(const QWidget* window, int twips);
int px_to_twips(const QWidget* window, int px);
void center_on_screen(QWidget* window);
