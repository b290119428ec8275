// Tools > Swap DICOMs ... in the real window on a saved volume study opened with File > Load
// study: each mirrors the slices, and Edit > Undo gives the volume back.
#include "applicationsettings/applicationsettings.h"
#include "filedialogdriver.h"
#include "layers/layer.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include "support/testutil.h"

using Mivo::Studies::Study;
using namespace MainWindowTest;

namespace {

// A saved study whose volume is 6 x 4 x 3 values, all different.
bool WriteVolumeStudy(const QString& path)
{
    Study study(true);
    for (int z = 0; z < 3; ++z) {
        Mivo::Layers::Layer* layer = study.layers.AddLayer(6, 4, 12);
        if (!layer)
            return false;
        // Slice z holds z * 100 + 0..23, so slice 2 runs from 200 to 223 and no value repeats
        // across slices. Zero occurs once, at column 0, row 0, slice 0, which lets the test follow
        // that single voxel through each mirror.
        for (size_t i = 0; i < layer->GetSamples().size(); ++i)
            layer->GetSamples()[i] = static_cast<uint16_t>(z * 100 + i);
    }
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    return study.Save();
}

// Hashes the 16-bit samples slice by slice in container order, so reordering whole slices changes
// the digest just as moving values inside a slice does. Only samples go in; the window limits do
// not affect it.
QByteArray LayersMd5(const Study& study)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const Mivo::Layers::Layer* layer : study.layers.GetLayers())
        hash.addData(reinterpret_cast<const char*>(layer->GetSamples().data()),
                     int(layer->GetSamples().size() * 2));
    return hash.result().toHex();
}

// Runs each mirror from the same starting volume: the digest taken after loading shows that
// something changed and that undo brought everything back, while the position of the zero voxel
// shows that the right axis was mirrored.
TEST(VolumeMirrorsWindowTest, EachSwapMirrorsTheSlicesAndUndoRestoresThem)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    // Declared before the window, so it is destroyed after it and the saved study's folder
    // outlives the window that opened it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("volume.qel");
    ASSERT_TRUE(WriteVolumeStudy(path));

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));

    QAction* load = window.GetFileAction("openStudyAction");
    ASSERT_NE(load, nullptr);
    load->trigger();
    ASSERT_TRUE(Choose(window, path));
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    ASSERT_EQ(study->layers.GetLayers().size(), 3u);
    const QByteArray before = LayersMd5(*study);
    // Samples are stored row after row with 6 per row, so row 3, column 0 is index 18. The layer
    // is looked up on every call, so a reordered slice list is read correctly.
    const auto value = [&](int z, int row, int column) {
        return study->layers.GetLayer(size_t(z))->GetSamples()[size_t(row * 6 + column)];
    };

    struct Case
    {
        const char* action;
        // The voxel (column 0, row 0, slice 0) afterwards.
        int z, row, column;
    };
    // Only one coordinate moves per case: column 0 to 5, row 0 to 3, or slice 0 to 2. Those places
    // hold 5, 18 and 200 beforehand, so finding 0 there cannot be a leftover.
    const Case cases[] = {
        {"SwapRightLeftDICOMPixelsAction", 0, 0, 5},
        {"SwapFrontWithBackLayersAction", 0, 3, 0},
        {"SwapTopWithBottomLayersAction", 2, 0, 0},
    };
    QAction* undo = window.GetAction(QStringLiteral("UndoAction"));
    ASSERT_NE(undo, nullptr);
    const QString shot = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.action);
        QAction* action = window.GetAction(QLatin1String(test.action));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isVisible());
        ASSERT_TRUE(action->isEnabled());
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, action));
        // Waits up to 30 seconds with events being processed, and ends as soon as the digest
        // differs.
        EXPECT_TRUE(QTest::qWaitFor([&] { return LayersMd5(*study) != before; }, 30000)) << "the volume did not change";
        EXPECT_EQ(value(test.z, test.row, test.column), 0);
        EXPECT_NE(LayersMd5(*study), before);
        EXPECT_TRUE(study->IsModified());
        window.UpdateActions();
        ASSERT_TRUE(undo->isEnabled());
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
        EXPECT_TRUE(QTest::qWaitFor([&] { return LayersMd5(*study) == before; }, 30000)) << "undo did not restore it";
        EXPECT_EQ(LayersMd5(*study), before);
        EXPECT_EQ(value(0, 0, 0), 0);
        // Taken after the undo, so the picture shows the restored volume.
        if (!shot.isEmpty())
            window.grab().save(QDir(shot).filePath(QStringLiteral("volumemirrors-%1.png").arg(test.action)));
    }
    // The range slots (the filter panel's signals) set the two windows, each one undo step.
    {
        Mivo::Layers::LayerContainer& layers = study->layers;
        // Copied by value, because the container's own limits change below and these are what undo
        // must bring back.
        const uint16_t image[2] = {layers.GetImageWindowLow(), layers.GetImageWindowHigh()};
        const uint16_t volume[2] = {layers.GetVolumeWindowLow(), layers.GetVolumeWindowHigh()};
        // The slot is found by name and argument types at run time; a mismatch makes invokeMethod
        // return false, which the assertion catches.
        ASSERT_TRUE(QMetaObject::invokeMethod(&window, "ImageRangeChangedSlot", Q_ARG(ushort, 100),
                                              Q_ARG(ushort, 900)));
        EXPECT_EQ(layers.GetImageWindowLow(), 100);
        EXPECT_EQ(layers.GetImageWindowHigh(), 900);
        window.UpdateActions();
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
        EXPECT_EQ(layers.GetImageWindowLow(), image[0]);
        EXPECT_EQ(layers.GetImageWindowHigh(), image[1]);
        ASSERT_TRUE(QMetaObject::invokeMethod(&window, "VolumeRangeChangedSlot", Q_ARG(ushort, 200),
                                              Q_ARG(ushort, 700)));
        EXPECT_EQ(layers.GetVolumeWindowLow(), 200);
        EXPECT_EQ(layers.GetVolumeWindowHigh(), 700);
        window.UpdateActions();
        ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, undo));
        EXPECT_EQ(layers.GetVolumeWindowLow(), volume[0]);
        EXPECT_EQ(layers.GetVolumeWindowHigh(), volume[1]);
    }
    // The mirrored and restored study counts as changed: its closing question is declined.
    ModalWatcher watcher([](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // No is preferred, then Discard; any other modal widget is closed so that it cannot hold
        // up the test.
        if (box && box->button(QMessageBox::No))
            box->button(QMessageBox::No)->click();
        else if (box && box->button(QMessageBox::Discard))
            box->button(QMessageBox::Discard)->click();
        else
            widget->close();
    });
    // The watcher has to exist by now, since a modal question raised while closing would otherwise
    // wait for an answer.
    window.close();
}

} // namespace
