#pragma once
// Recording tests: the synthetic sound input in place of the computer's, an
// audio folder in the program folder, dates written the British way
// (12/03/2026 10:00:01).
#include "../panel_fixture.h"
#include "panel/audio/audio_recorder.h"
#include "panel/panel_settings.h"
#include "synthetic_input.h"
#include "wave_reader.h"

#include <QDir>
#include <QLocale>

class AudioTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        use_synthetic_input(sound);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ASSERT_TRUE(QDir(folder.path()).mkpath("audio"));
        audio_path = audio_folder();
    }
    void TearDown() override {
        set_audio_input_maker({});
        PanelTest::TearDown();
    }

    std::string audio_folder() const { return file("audio"); }
    QString audio_file(const QString& name) const { return QDir(QString::fromStdString(audio_folder())).filePath(name); }
    // The files in the audio folder, by name.
    QStringList recordings() const {
        return QDir(QString::fromStdString(audio_folder())).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    synthetic_sound sound;
};
