// A recording through Qt's sound input for real, from a PulseAudio server of
// the test's own whose only input is a silent null source (Qt lists no sink
// monitors as inputs): no sound device of the machine is touched. Skipped
// where PulseAudio is not installed or does not start (CI has none).
#include "panel/audio/wave_capture.h"
#include "wave_reader.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

void pump_for(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class PulseInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString exe = QStandardPaths::findExecutable("pulseaudio");
        if (exe.isEmpty()) GTEST_SKIP() << "no PulseAudio here";
        ASSERT_TRUE(runtime.isValid());
        const QString socket = runtime.filePath("native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("HOME", runtime.path());
        server.setProcessEnvironment(env);
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(exe, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--log-target=stderr",
                           "--log-level=error", "-L", "module-null-source source_name=tolven_silence", "-L",
                           "module-native-protocol-unix socket=" + socket + " auth-anonymous=1"});
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(socket) && t.elapsed() < 5000 && server.state() != QProcess::NotRunning)
            QThread::msleep(20);
        if (!QFileInfo::exists(socket)) GTEST_SKIP() << "PulseAudio did not start";
        setenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit().constData(), 1);
    }

    void TearDown() override {
        if (server.state() == QProcess::NotRunning) return;
        server.terminate();
        if (!server.waitForFinished(3000)) server.kill();
    }

    QTemporaryDir runtime;
    QProcess server;
};

}  // namespace

TEST_F(PulseInputTest, RecordsFromTheDefaultInputIntoAWaveFileInEachQuality) {
    for (int16_t quality : {0, 1}) {
        SCOPED_TRACE(quality);
        const pcm_format format = format_of_quality(quality);
        wave_capture capture;
        ASSERT_EQ(capture.open_new(), 0);
        ASSERT_EQ(capture.seek_to_start(), 0);
        ASSERT_EQ(capture.set_format(format), 0);
        ASSERT_EQ(capture.record(), 0);
        pump_for(600);
        EXPECT_EQ(capture.stop(), 0);
        const QString path = runtime.filePath(QString("take%1.wav").arg(quality));
        ASSERT_EQ(capture.save(path.toStdString()), 0);

        const wave_facts w = read_wave(path);
        EXPECT_TRUE(w.riff);
        EXPECT_EQ(w.rate, static_cast<uint32_t>(format.rate));
        EXPECT_EQ(w.bits, format.bits);
        EXPECT_EQ(w.data_size, w.file_size - 44);
        // A good part of the 600 ms.
        EXPECT_GT(w.data_size, static_cast<uint32_t>(format.bytes_per_sec() * 2 / 5));
    }
}
