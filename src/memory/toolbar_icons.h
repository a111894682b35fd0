#pragma once
// Images of the toolbar buttons: a small tile with a symbol, coloured by the
// kind of command (file, edit, lines, scanner, tools).
#include <QIcon>
#include <QObject>

class QAction;

// Sets the image of every button of the main window's two toolbars, found by
// their names Toolbar1_<index> and Toolbar2_<index>.
void set_toolbar_images(const QList<QAction*>& toolbar1, const QList<QAction*>& toolbar2);

// Open, save, cut, copy, paste, undo, delete, print, find, exit and help take
// the desktop's icon theme where it has them, on the toolbar buttons and the
// menu items alike; the drawn images stay where it has not.
void set_theme_icons(const QObject& window);
