/*
 * Sets up the designer form's widgets and titles the window from app_title read as CP1252.
 */
#include "memory/memtab.h"

#include "core/tables.h"
#include "core/text_codec.h"
#include "ui_memtab.h"

memtab::memtab(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::memtab>()) {
    ui->setupUi(this);
    setWindowTitle(from_cp1252(app_title));
}

memtab::~memtab() = default;
