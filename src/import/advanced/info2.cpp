#include "import/advanced/info2.h"

#include "import/advanced/csvfile.h"
#include "import/advanced/modeless.h"
#include "link/window_place.h"
#include "ui_info2.h"

#include <QCoreApplication>
#include <QLayout>

namespace {
constexpr int kWidthTwips = 1995;
}

info2* info2::show_window(QWidget* parent) {
    static QPointer<info2> window;
    return show_modeless_once(window, parent);
}

info2::info2(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::info2>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    QFont heading = ui->Label1->font();
    heading.setBold(true);
    ui->Label1->setFont(heading);
    // The lines wrap inside the width; the height follows them.
    setFixedWidth(twips_to_px(this, kWidthTwips));
    resize(width(), layout()->totalHeightForWidth(width()));
    connect(ui->Command1, &QPushButton::clicked, this, &info2::press_to_import);
    connect(ui->Command2, &QPushButton::clicked, this, &info2::close);
    center_on_screen(this);
}

info2::~info2() = default;

// The import window is the main window's, not this one's: it stays when
// this window closes.
void info2::press_to_import() {
    csvfile* window = csvfile::show_modeless(parentWidget());
    QCoreApplication::processEvents();
    window->import_from_clipboard();
}
