#pragma once
// Shared by the picture tests: a clean history, a scratch folder, the picture-size
// settings restored after each test, and a few helpers for outside tools.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ImagesTest {

class PictureFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    void SetMaximum(int width, int height, bool doNotCrop = false, bool doNotApplyForRTG = false);
    QString Path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;

private:
    int32_t savedWidth = 0;
    int32_t savedHeight = 0;
    bool savedDoNotCrop = false;
    bool savedDoNotApplyForRTG = false;
};

// A picture with a different colour at every pixel (opaque), so that any misplaced pixel shows.
QImage Pattern(int width, int height, QImage::Format format = QImage::Format_RGB32);
// A smooth, photo-like picture that survives JPEG encoding nearly unchanged.
QImage Smooth(int width, int height);
QSize SizeOfBytes(const uint8_t* bytes, uint32_t size);
// Runs a program; its exit code, or -1 when it could not be started. Output goes to out.
int Run(const QString& program, const QStringList& arguments, QString* out = nullptr);
bool HaveTool(const QString& program);
// The system's Python (whose packages the setup installs), else the first on the path.
QString Python();

} // namespace ImagesTest
