#pragma once
// A list in report mode with a tick box per entry, a hidden key per entry and
// sorting by the clicked column, as the web-service window's two lists work.
#include <QObject>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

class report_list : public QObject {
public:
    // Headings with their share of the list's width, in percent.
    report_list(QTreeWidget* list, std::initializer_list<std::pair<const char*, int>> columns);

    QTreeWidget* widget() const { return list_; }
    // Entries in the order the list shows them.
    int count() const;
    QTreeWidgetItem* entry(int index) const;  // 0-based
    // Added at the end; resort() puts a batch in order.
    void add(const std::string& key, std::initializer_list<std::string> texts);
    void resort();
    static std::string key(const QTreeWidgetItem* entry);
    static bool ticked(const QTreeWidgetItem* entry);
    void tick_all(bool on);

    // A sorted list keeps its entries in the order of the sort column.
    void set_sorted(bool on);
    // A heading click: that column, sorting on, the order flipped.
    void heading_clicked(int column);

protected:
    // Column widths follow the list's width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit_columns();
    void sort();

    QTreeWidget* list_;
    std::vector<int> shares_;
    int column_ = 0;
    bool descending_ = false;
    bool sorted_ = false;
};
