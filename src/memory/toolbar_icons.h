#pragma once
// Images of the toolbar buttons: a small tile with a symbol, coloured by the
// kind of command (file, edit, lines, scanner, tools).
#include <QIcon>

class QAction;

// Sets the image of every button of the main window's two toolbars, found by
// their names Toolbar1_<index> and Toolbar2_<index>.
void set_toolbar_images(const QList<QAction*>& toolbar1, const QList<QAction*>& toolbar2);
