// WAV files as written from a spool: the header for what was written, and a
// failed write that leaves the file it would have replaced.
#include "panel/audio/wave_file.h"
#include "wave_reader.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A spool whose reading fails after some bytes, as a failing disk would.
class failing_spool : public QBuffer {
public:
    explicit failing_spool(qint64 good) : good_(good) {}

protected:
    qint64 readData(char* data, qint64 max) override {
        if (pos() >= good_) return -1;
        return QBuffer::readData(data, std::min(max, good_ - pos()));
    }

private:
    qint64 good_;
};

}  // namespace

TEST(WaveFile, HeaderCountsWholeFramesOfTheSpool) {
    QTemporaryDir dir;
    QBuffer spool;
    spool.open(QIODevice::ReadWrite);
    spool.write(QByteArray(1001, 'x'));  // half a frame at the end
    const std::string path = dir.filePath("a.wav").toStdString();
    ASSERT_TRUE(write_wave_file(path, format_of_quality(1), spool));
    const wave_facts w = read_wave(dir.filePath("a.wav"));
    EXPECT_TRUE(w.riff);
    EXPECT_EQ(w.data_size, 1000u);
    EXPECT_EQ(w.file_size, 1044);
    EXPECT_EQ(w.riff_size, 1036u);

    QBuffer empty;
    empty.open(QIODevice::ReadWrite);
    ASSERT_TRUE(write_wave_file(path, format_of_quality(0), empty));
    const wave_facts e = read_wave(dir.filePath("a.wav"));
    EXPECT_EQ(e.file_size, 44);
    EXPECT_EQ(e.data_size, 0u);
    EXPECT_EQ(e.rate, 6000u);
}

TEST(WaveFile, AFailedWriteLeavesTheOlderFileAndNoLeftovers) {
    QTemporaryDir dir;
    const QString path = dir.filePath("take.wav");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older recording");
    old.close();

    failing_spool spool(300000);
    spool.open(QIODevice::ReadWrite);
    spool.write(QByteArray(400000, 'x'));
    EXPECT_FALSE(write_wave_file(path.toStdString(), format_of_quality(0), spool));

    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "older recording");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"take.wav"});
}
