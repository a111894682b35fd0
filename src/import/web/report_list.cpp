/*
 * Wraps a QTreeWidget as a flat report list. Each added entry gets column texts, an unticked box
 * and a hidden key, and entries stay in the order they were added until sorting is turned on.
 * Sorting runs by hand through sortItems, started by a heading click or set_sorted, and
 * report_entry's comparison makes it ignore letter case. An event filter on the list's viewport
 * refits every column to its percentage share whenever the viewport is resized.
 */
#include "import/web/report_list.h"

#include "core/text_codec.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeWidget>

namespace {
// Column 0's user role holds the key as bytes; add() writes it there and key() reads it back.
const int kKeyRole = Qt::UserRole;

// Entries compare by text, letter case aside.
class report_entry : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override {
        // Compares in the column the tree is sorted by, or in column 0 while the entry is in no
        // tree.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }
};
}  // namespace

report_list::report_list(QTreeWidget* list, std::initializer_list<std::pair<const char*, int>> columns)
    : QObject(list), list_(list) {
    QStringList headings;
    for (const auto& [heading, share] : columns) {
        headings << heading;
        shares_.push_back(share);
    }
    list_->setColumnCount(static_cast<int>(headings.size()));
    list_->setHeaderLabels(headings);
    // Qt's own sorting stays off so that add() appends at the end; only sort() reorders the
    // entries.
    list_->setSortingEnabled(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAllColumnsShowFocus(true);
    QHeaderView* header = list_->header();
    header->setSectionsClickable(true);
    header->setStretchLastSection(false);
    connect(header, &QHeaderView::sectionClicked, this, &report_list::heading_clicked);
    list_->viewport()->installEventFilter(this);
}

bool report_list::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::Resize) fit_columns();
    return QObject::eventFilter(watched, event);
}

int report_list::count() const { return list_->topLevelItemCount(); }

QTreeWidgetItem* report_list::entry(int index) const { return list_->topLevelItem(index); }

void report_list::add(const std::string& key, std::initializer_list<std::string> texts) {
    auto* e = new report_entry;
    int column = 0;
    // Texts fill columns 0, 1, ... in the order given, converted from cp1252; fewer texts than
    // columns leave the remaining cells blank.
    for (const std::string& t : texts) e->setText(column++, from_cp1252(t));
    e->setData(0, kKeyRole, QByteArray::fromStdString(key));
    e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
    e->setCheckState(0, Qt::Unchecked);
    list_->addTopLevelItem(e);
}

void report_list::resort() {
    if (sorted_) sort();
}

std::string report_list::key(const QTreeWidgetItem* entry) {
    return entry->data(0, kKeyRole).toByteArray().toStdString();
}

bool report_list::ticked(const QTreeWidgetItem* entry) { return entry->checkState(0) == Qt::Checked; }

void report_list::tick_all(bool on) {
    for (int i = 0; i < count(); ++i) entry(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void report_list::set_sorted(bool on) {
    sorted_ = on;
    if (on) sort();
}

void report_list::heading_clicked(int column) {
    column_ = column;
    // Every click flips the order, even on a different column: after an ascending sort, a click on
    // column 2 sorts that column descending.
    descending_ = !descending_;
    set_sorted(true);
}

void report_list::sort() {
    const Qt::SortOrder order = descending_ ? Qt::DescendingOrder : Qt::AscendingOrder;
    list_->sortItems(column_, order);
    list_->header()->setSortIndicatorShown(true);
    list_->header()->setSortIndicator(column_, order);
}

void report_list::fit_columns() {
    const int width = list_->viewport()->width();
    // Integer percent of the viewport width: 600 pixels with a share of 25 gives 150.
    for (std::size_t c = 0; c < shares_.size(); ++c)
        list_->setColumnWidth(static_cast<int>(c), width * shares_[c] / 100);
}
