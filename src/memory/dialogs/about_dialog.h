#pragma once
// The About window: name, version and maker, closed by a shrinking Ok. A
// right press on the logo shows a box in which the access word writes the
// built-in US bandplan to bandplanx.dat.
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The text block, lines ended as the window has always shown them.
std::string about_text();

class about_dialog : public QDialog {
    Q_OBJECT
public:
    explicit about_dialog(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void shrink();
    void access_word_typed(const QString& text);

    // The form's controls by what they do, bound once to the objectNames
    // that the form and the tests know them by.
    struct controls {
        QLabel* logo_picture;
        QLineEdit* access_word_box;  // hidden until a right press on the logo
        QLabel* about_label;         // about_text()
        QLabel* format_notice;       // the memory-file format's owner
        QPushButton* ok_button;      // "Ok"
    } controls_{};
    QTimer* shrink_timer_ = nullptr;  // the shrinking close, 100 ms
};
