#pragma once
// The About window: name, version and maker, closed by a shrinking Ok. A
// right press on the logo shows a box in which the access word writes the
// built-in US bandplan to bandplanx.dat.
#include <QDialog>
#include <memory>
#include <string>

class QTimer;

namespace Ui {
class about_dialog;
}

// The text block, lines ended as the window has always shown them.
std::string about_text();

class about_dialog : public QDialog {
    Q_OBJECT
public:
    explicit about_dialog(QWidget* parent = nullptr);
    ~about_dialog() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void shrink();
    void access_word_typed(const QString& text);

    std::unique_ptr<Ui::about_dialog> ui;
    QTimer* shrink_timer_ = nullptr;  // the shrinking close, 100 ms
};
