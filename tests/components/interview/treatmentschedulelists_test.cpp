// The three item lists of the treatment schedule page: the checks of a new entry with their
// messages, selecting and saving, moving and removing by the remembered row, and the two wire
// sequences, whose weeks are checked against python3-dateutil's calendar month steps.
#include "components/dialogs/modalrunner.h"
#include "support/testutil.h"
#include "treatmentscheduletestsupport.h"

#include <QMessageBox>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

// The directive stays inside this file's namespace: in a unity batch a file-scope one would
// reach the files compiled beside this one.
namespace TreatmentScheduleListsTests {

using namespace ScheduleTest;
using Mivo::Components::ModalRunner;

namespace {

struct ListCase
{
    TreatmentScheduleWizard::ListKind kind;
    const char* box;
    const char* add;
    const char* save;
    const char* remove;
    const char* title;
    const char* emptyName;
    std::vector<TreatmentScheduleItem*> TreatmentSchedule::*items;
};

const ListCase kLists[] = {
    {TreatmentScheduleWizard::DeviceList, "Used medical devices", "Add device", "Save device",
     "Remove selected device", "Add device info", "Please fill device's name", &TreatmentSchedule::Devices},
    {TreatmentScheduleWizard::WireList, "Wires", "Add Wire", "Save Wire", "Remove selected Wire",
     "Add wire info", "Please fill wire's name", &TreatmentSchedule::Wires},
    {TreatmentScheduleWizard::TreatmentList, "Additional treatments", "Add Treatment", "Save Treatment",
     "Remove selected Treatment", "Add treatment info", "Please fill treatment's name",
     &TreatmentSchedule::AdditionalTreatments}};

// Answers every message box with OK and remembers its title and text.
struct TreatmentScheduleListsTestMessages
{
    TreatmentScheduleListsTestMessages()
    {
        ModalRunner::SetRunner([this](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            shown << dialog.windowTitle() + " / " + (box ? box->text() : QString());
            return static_cast<int>(QMessageBox::Ok);
        });
    }
    ~TreatmentScheduleListsTestMessages() { ModalRunner::SetRunner(nullptr); }
    QStringList shown;
};

struct TreatmentScheduleListsTestClock
{
    explicit TreatmentScheduleListsTestClock(const QDate& today)
    {
        ModalRunner::SetClock([today] { return today; });
    }
    ~TreatmentScheduleListsTestClock() { ModalRunner::SetClock(nullptr); }
};

// A wizard on page 4 of a new record.
struct TreatmentScheduleListsTestSchedulePage
{
    TreatmentScheduleListsTestSchedulePage() : wizard(nullptr, nullptr, false) { page = ShowSection(wizard, 4); }
    ListUi List(const ListCase& c) const { return ListUi(page, c.box); }
    TreatmentScheduleWizard wizard;
    QWidget* page = nullptr;
};

// python3-dateutil's answer: the weeks of spans of these months chained from the date.
std::vector<int> OracleWeeks(const QDate& start, const std::vector<int>& months, QString* error)
{
    const QString script = QStringLiteral("import sys, datetime, math\n"
                                          "from dateutil.relativedelta import relativedelta\n"
                                          "y, m, d = (int(v) for v in sys.argv[1].split('-'))\n"
                                          "start = datetime.date(y, m, d)\n"
                                          "out = []\n"
                                          "for months in sys.argv[2:]:\n"
                                          "    end = start + relativedelta(months=int(months))\n"
                                          "    out.append(str(math.floor((end - start).days / 7 + 0.5)))\n"
                                          "    start = end\n"
                                          "print(' '.join(out))\n");
    QStringList arguments{QStringLiteral("-c"), script, start.toString(Qt::ISODate)};
    for (int m : months)
        arguments << QString::number(m);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    std::vector<int> weeks;
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        *error = QString::fromLocal8Bit(python.readAllStandardError());
        return weeks;
    }
    for (const QString& w :
         QString::fromLatin1(python.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts))
        weeks.push_back(w.trimmed().toInt());
    return weeks;
}

} // namespace

TEST(TreatmentScheduleLists, InvalidEntriesAreRefusedWithTheirMessages)
{
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.box);
        TreatmentScheduleListsTestSchedulePage s;
        ListUi ui = s.List(c);
        ASSERT_TRUE(ui.Complete());
        EXPECT_EQ(ui.weeks->minimum(), 0);
        EXPECT_EQ(ui.weeks->maximum(), 100);
        EXPECT_TRUE(Push(ui.box, c.save)->isHidden());
        TreatmentScheduleListsTestMessages messages;
        Push(ui.box, c.add)->click();
        EXPECT_EQ(messages.shown,
                  QStringList({QString(c.title) + " / " + c.emptyName,
                               QString(c.title) + " / Please enter correct number of weeks"}));
        messages.shown.clear();
        ui.Enter("", "", 3);
        Push(ui.box, c.add)->click();
        EXPECT_EQ(messages.shown, QStringList({QString(c.title) + " / " + c.emptyName}));
        messages.shown.clear();
        ui.Enter("n", "", 0);
        Push(ui.box, c.add)->click();
        EXPECT_EQ(messages.shown,
                  QStringList({QString(c.title) + " / Please enter correct number of weeks"}));
        EXPECT_TRUE((s.wizard.Record()->*c.items).empty());
        EXPECT_EQ(ui.list->count(), 0);

        // Valid: appended, shown, and the fields keep their values.
        messages.shown.clear();
        ui.Enter("Name", "", 100);
        Push(ui.box, c.add)->click();
        EXPECT_TRUE(messages.shown.isEmpty());
        ASSERT_EQ((s.wizard.Record()->*c.items).size(), 1u);
        EXPECT_EQ(ui.Lines(), QStringList({"Name |  - 100 weeks"}));
        EXPECT_EQ(ui.name->text(), "Name");
        EXPECT_EQ(ui.weeks->value(), 100);
        EXPECT_TRUE(Push(ui.box, c.save)->isHidden());
    }
}

TEST(TreatmentScheduleLists, SelectSaveMoveAndRemoveByTheRememberedRow)
{
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.box);
        TreatmentScheduleListsTestSchedulePage s;
        ListUi ui = s.List(c);
        ASSERT_TRUE(ui.Complete());
        QPushButton* save = Push(ui.box, c.save);
        QPushButton* remove = Push(ui.box, c.remove);
        auto& items = s.wizard.Record()->*c.items;

        // Remove and the moves with nothing selected since the wizard opened change nothing.
        for (const char* name : {"A", "B", "C"}) {
            ui.Enter(name, QString(name).toLower(), 2);
            Push(ui.box, c.add)->click();
        }
        remove->click();
        EXPECT_EQ(items.size(), 3u);
        ui.down->click();
        ui.up->click();
        EXPECT_EQ(Names(items), std::vector<std::wstring>({L"A", L"B", L"C"}));

        // Selecting fills the fields and shows the save button; saving replaces that entry.
        ui.list->setCurrentRow(2);
        EXPECT_EQ(ui.name->text(), "C");
        EXPECT_EQ(ui.description->text(), "c");
        EXPECT_FALSE(save->isHidden());
        ui.Enter("C", "", 7);
        save->click();
        EXPECT_EQ(ui.Lines(), QStringList({"A | a - 2 weeks", "B | b - 2 weeks", "C |  - 7 weeks"}));
        EXPECT_FALSE(save->isHidden());
        EXPECT_EQ(s.wizard.RememberedPosition(c.kind), 2);

        // Down on the last and up on the first change nothing and hide the save button.
        ui.down->click();
        EXPECT_EQ(Names(items), std::vector<std::wstring>({L"A", L"B", L"C"}));
        EXPECT_TRUE(save->isHidden());
        ui.list->setCurrentRow(0);
        ui.up->click();
        EXPECT_EQ(Names(items), std::vector<std::wstring>({L"A", L"B", L"C"}));
        EXPECT_TRUE(save->isHidden());

        // Row 1 down gives A, C, B; a second press without a new click moves it back.
        ui.list->setCurrentRow(1);
        ui.down->click();
        EXPECT_EQ(Names(items), std::vector<std::wstring>({L"A", L"C", L"B"}));
        EXPECT_EQ(ui.Lines().at(1), "C |  - 7 weeks");
        EXPECT_EQ(ui.list->currentRow(), -1);
        ui.down->click();
        EXPECT_EQ(Names(items), std::vector<std::wstring>({L"A", L"B", L"C"}));
        ui.up->click();
        EXPECT_EQ(Names(items), std::vector<std::wstring>({L"B", L"A", L"C"}));

        // A row selected before a page switch still applies after it.
        ui.list->setCurrentRow(2);
        ShowSection(s.wizard, 3);
        s.page = ShowSection(s.wizard, 4);
        ui = s.List(c);
        save = Push(ui.box, c.save);
        remove = Push(ui.box, c.remove);
        EXPECT_TRUE(save->isHidden());
        EXPECT_EQ(ui.list->currentRow(), -1);
        ui.up->click();
        EXPECT_EQ(Names(items), std::vector<std::wstring>({L"B", L"C", L"A"}));

        // Remove takes the remembered row once; a second click, with nothing shown selected,
        // removes nothing.
        ui.list->setCurrentRow(0);
        EXPECT_FALSE(save->isHidden());
        remove->click();
        EXPECT_EQ(Names(items), std::vector<std::wstring>({L"C", L"A"}));
        EXPECT_TRUE(save->isHidden());
        remove->click();
        EXPECT_EQ(Names(items), std::vector<std::wstring>({L"C", L"A"}));
        EXPECT_EQ(ui.Lines(), QStringList({"C |  - 7 weeks", "A | a - 2 weeks"}));
        EXPECT_LT(s.wizard.RememberedPosition(c.kind), 0);
    }
}

TEST(TreatmentScheduleLists, WireSequencesFollowTheCalendar)
{
    const std::vector<int> less = {6, 12, 6};
    const std::vector<int> more = {4, 4, 8, 6};
    const std::vector<std::wstring> lessNames = {L"0.016-inch Cu NiTi", L"0.018 x 0.025-inch NiTi",
                                                 L"0.019 x 0.025-inch SS"};
    const std::vector<std::wstring> moreNames = {L"0.014-inch Cu NiTi", L"0.018-inch Cu NiTi",
                                                 L"0.018 x 0.025-inch NiTi", L"0.019 x 0.025-inch SS"};
    // Known answers first: the day clamps at the month's end and the spans chain.
    const struct
    {
        QDate today;
        std::vector<int> more;
    } known[] = {{QDate(2021, 1, 31), {17, 17, 35, 26}}, {QDate(2021, 3, 1), {17, 18, 35, 26}}};
    for (const auto& k : known) {
        SCOPED_TRACE(k.today.toString(Qt::ISODate).toStdString());
        TreatmentScheduleListsTestClock clock(k.today);
        TreatmentScheduleListsTestSchedulePage s;
        ListUi ui = s.List(kLists[1]);
        ASSERT_TRUE(ui.Complete());
        Push(s.page, "Add sequence for crowding < 4 mm")->click();
        EXPECT_EQ(Names(s.wizard.Record()->Wires), lessNames);
        EXPECT_EQ(Weeks(s.wizard.Record()->Wires), std::vector<int>({26, 52, 26}));
        Push(s.page, "Add sequence for crowding < 4 mm")->click();
        EXPECT_EQ(s.wizard.Record()->Wires.size(), 3u);
        EXPECT_EQ(ui.list->count(), 3);
        Push(s.page, "Add sequence for crowding > 4 mm")->click();
        EXPECT_EQ(Names(s.wizard.Record()->Wires), moreNames);
        EXPECT_EQ(Weeks(s.wizard.Record()->Wires), k.more);
        EXPECT_EQ(ui.Lines().at(0), QString("0.014-inch Cu NiTi |  - %1 weeks").arg(k.more[0]));
        EXPECT_TRUE(s.wizard.Record()->Wires[0]->Description.empty());

        // Started with a wire row selected: "Save Wire" hidden, no position remembered.
        ui.list->setCurrentRow(1);
        EXPECT_FALSE(Push(ui.box, "Save Wire")->isHidden());
        Push(s.page, "Add sequence for crowding < 4 mm")->click();
        EXPECT_TRUE(Push(ui.box, "Save Wire")->isHidden());
        EXPECT_LT(s.wizard.RememberedPosition(TreatmentScheduleWizard::WireList), 0);
    }

    // The oracle over dates around month ends and a leap day.
    QString error;
    if (OracleWeeks(QDate(2021, 1, 31), more, &error).empty()) {
        SKIP_OR_FAIL("python3-dateutil is missing: " + error.toStdString());
    }
    for (const QDate today : {QDate(2021, 1, 31), QDate(2021, 3, 1), QDate(2020, 2, 29), QDate(2019, 10, 31),
                              QDate(2023, 8, 30), QDate(2024, 12, 31), QDate(2022, 6, 15)}) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        TreatmentScheduleListsTestClock clock(today);
        TreatmentScheduleListsTestSchedulePage s;
        Push(s.page, "Add sequence for crowding < 4 mm")->click();
        EXPECT_EQ(Weeks(s.wizard.Record()->Wires), OracleWeeks(today, less, &error));
        Push(s.page, "Add sequence for crowding > 4 mm")->click();
        EXPECT_EQ(Weeks(s.wizard.Record()->Wires), OracleWeeks(today, more, &error));
    }
}

} // namespace TreatmentScheduleListsTests
