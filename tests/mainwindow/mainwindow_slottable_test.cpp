// The main window's meta-object must list exactly the signals and slots of its
// table, in order: actions and dialogs connect by name and rely on the indices.
#include "mainwindow/mainwindow.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QStringList>

#include "support/testutil.h"

#include <gtest/gtest.h>

namespace {

struct TableEntry
{
    int index;
    QMetaMethod::MethodType type;
    QByteArray signature;
};

QVector<TableEntry> ReadTable()
{
    QVector<TableEntry> entries;
    QFile file(TestUtil::DataPath(QStringLiteral("../mainwindow/mainwindow_slottable.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 3)
            continue;
        entries.push_back({fields[0].toInt(),
                           fields[1] == "signal" ? QMetaMethod::Signal : QMetaMethod::Slot, fields[2]});
    }
    return entries;
}

} // namespace

TEST(MainWindowMetaObject, ListsEverySignalAndSlotOfTheTableInOrder)
{
    const QVector<TableEntry> table = ReadTable();
    ASSERT_EQ(table.size(), 272) << "the table file could not be read completely";

    const QMetaObject& meta = MainWindow::staticMetaObject;
    EXPECT_STREQ(meta.className(), "MainWindow");
    const int offset = meta.methodOffset();
    ASSERT_EQ(meta.methodCount() - offset, 272);

    int signalCount = 0;
    for (const TableEntry& entry : table) {
        const QMetaMethod method = meta.method(offset + entry.index);
        EXPECT_EQ(method.methodSignature(), entry.signature) << "method index " << entry.index;
        EXPECT_EQ(method.methodType(), entry.type) << entry.signature.constData();
        EXPECT_EQ(method.access(), QMetaMethod::Public) << entry.signature.constData();
        if (method.methodType() == QMetaMethod::Signal)
            ++signalCount;
        // Connections by name find the same method.
        const QByteArray normalised = QMetaObject::normalizedSignature(entry.signature.constData());
        const int found = entry.type == QMetaMethod::Signal ? meta.indexOfSignal(normalised)
                                                             : meta.indexOfSlot(normalised);
        EXPECT_EQ(found, offset + entry.index) << entry.signature.constData();
    }
    EXPECT_EQ(signalCount, 5);
}

TEST(MainWindowMetaObject, MisspelledNamesThatConnectionsUseAreKept)
{
    const QMetaObject& meta = MainWindow::staticMetaObject;
    for (const char* slot : {"ImportCefalometryActionTiggered()", "NewModelFileActionTrigered()",
                             "ShowOclussionActionTriggered()", "LoadAttachementCube(int)",
                             "ExportVisibleObjectsSeperatelyTriggered()", "MenageModelsActionTriggered()"})
        EXPECT_GE(meta.indexOfSlot(slot), 0) << slot;
    EXPECT_GE(meta.indexOfSignal("UserTextRespone(QString)"), 0);
}
