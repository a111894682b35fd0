#pragma once
// The find dialog: reports, one hit per press of "Find >>", the next channel
// whose frequency or tag holds the search text. It changes no table; its two
// choices live in the settings findoptie0 and findoptie1.
#include <QDialog>
#include <memory>

namespace Ui {
class find_dialog;
}

class find_dialog : public QDialog {
    Q_OBJECT
public:
    explicit find_dialog(QWidget* parent = nullptr);
    ~find_dialog() override;

    void find_next();  // "Find >>"

private:
    std::unique_ptr<Ui::find_dialog> ui;
    int position_ = 0;  // row or channel of the last hit; 0: from the beginning
};
