/*
 * Builds treatment schedule records, turns them into bytes for comparison, and finds the wizard's
 * controls by group title and button text. ShowSection makes a section current and returns its
 * page; Group narrows the search to one titled box, and Area, ButtonIn and ListUi look inside it
 * or the page. The pointers found belong to the page that was searched, so look them up again
 * after a page switch.
 */
#pragma once
// Helpers of the treatment schedule wizard's tests: the record's stored chunk, a record with
// every field filled, and the wizard's controls found by the texts the user sees.
#include "components/interview/treatmentschedulewizard.h"
#include "interview/treatmentschedule.h"
#include "interview/treatmentscheduleitem.h"
#include "studies/studyfilewriter.h"
#include "studies/studypatientchunks.h"

#include <QByteArray>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QTextEdit>
#include <QTreeWidget>

#include <string>

namespace ScheduleTest {

using Mivo::Components::TreatmentScheduleWizard;
using Mivo::Interview::TreatmentSchedule;
using Mivo::Interview::TreatmentScheduleItem;

// The record as the study file stores it.
inline QByteArray Chunk(const TreatmentSchedule& record)
{
    // A failed write gives an empty array. Two failures would compare equal, so check one result
    // for emptiness before relying on a comparison.
    Mivo::Studies::StudyFileWriter out;
    out.OpenInMemory();
    if (!Mivo::Studies::PatientChunks::WriteTreatmentSchedule(out, record))
        return QByteArray();
    const std::vector<uint8_t>& data = out.Data();
    // This constructor copies the bytes, so the result outlives the local writer.
    return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
}

inline TreatmentScheduleItem* Item(const std::wstring& name, const std::wstring& description, int weeks)
{
    auto* item = new TreatmentScheduleItem;
    item->Name = name;
    item->Description = description;
    item->Weeks = weeks;
    return item;
}

// Every field filled and distinct; two texts the text areas would take for something else
// (markup, a non-breaking space) and one outside the Basic Multilingual Plane.
inline TreatmentSchedule* FilledRecord()
{
    auto* r = new TreatmentSchedule;
    r->Name = L"Plan \U0001F600";
    r->Date = QDate(2024, 2, 29);
    r->MainProblem = L"<b>crowding</b> in the front";
    // 2 is what the "YES" button stores and 1 is "NO", so the description and teeth below belong
    // to a visible part of the page.
    r->PreTreatment = 2;
    r->PreTreatmentDescription = L"expansion\nfirst";
    for (size_t i = 0; i < r->PreTreatmentTeeth.size(); ++i)
        r->PreTreatmentTeeth[i] = i % 5 == 0;
    // QTextEdit::toPlainText returns an ordinary space for this character, so writing an untouched
    // area back into the record would change the chunk.
    r->TreatmentGoal = L"class\u00a0I";
    r->TreatmentMainDescription = L"fixed appliance";
    // Brackets counts the bracket buttons from 1, so 2 is the second system.
    r->Brackets = 2;
    r->BracketsDescription = L"upper only";
    r->Wires = {Item(L"w1", L"d1", 10), Item(L"w2", L"", 20)};
    r->Devices = {Item(L"dev", L"night", 30)};
    r->VisitFrequency = L"every 6 weeks";
    r->AdditionalTreatments = {Item(L"t1", L"\u0451", 4), Item(L"t2", L"x", 5), Item(L"t3", L"y", 6)};
    r->TreatmentRecommendations = L"hygiene";
    r->RetentionRecommendations = L"retainer";
    r->OtherInfo = 2;
    r->OtherNotes = L"allergy";
    r->Diagnosis = L"Class II \U0001F9B7";
    return r;
}

// The search covers descendants but not root itself, and the title must match exactly. A null root
// gives null, so lookups can be nested.
inline QGroupBox* Group(QWidget* root, const QString& title)
{
    if (!root)
        return nullptr;
    for (QGroupBox* box : root->findChildren<QGroupBox*>())
        if (box->title() == title)
            return box;
    return nullptr;
}

// The first text area inside the group of that title.
inline QTextEdit* Area(QWidget* root, const QString& title)
{
    QGroupBox* box = Group(root, title);
    return box ? box->findChild<QTextEdit*>() : nullptr;
}

// Returns the first exact match. The whole schedule page has "YES" and "NO" in two sections, so
// look for them on a section's own page.
template <class Button> Button* ButtonIn(QWidget* root, const QString& text)
{
    if (!root)
        return nullptr;
    for (Button* button : root->findChildren<Button*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

inline QPushButton* Push(QWidget* root, const QString& text)
{
    return ButtonIn<QPushButton>(root, text);
}

inline QRadioButton* Radio(QWidget* root, const QString& text)
{
    return ButtonIn<QRadioButton>(root, text);
}

// The controls of one list of the schedule page, found inside its group.
struct ListUi
{
    explicit ListUi(QWidget* page, const QString& title) : box(Group(page, title))
    {
        if (!box)
            return;
        const QList<QLineEdit*> edits = box->findChildren<QLineEdit*>();
        // A spin box contains a line edit of its own; skipping it keeps the weeks field from being
        // taken for the name or description. The remaining edits are told apart by child order.
        for (QLineEdit* edit : edits)
            if (!qobject_cast<QSpinBox*>(edit->parentWidget())) {
                if (!name)
                    name = edit;
                else if (!description)
                    description = edit;
            }
        weeks = box->findChild<QSpinBox*>();
        list = box->findChild<QListWidget*>();
        // The two move buttons have no text, so the first one found is up and the second is down.
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (button->text().isEmpty()) {
                if (!up)
                    up = button;
                else if (!down)
                    down = button;
            }
    }
    // Assert this before Enter or a click on a move button, which use the pointers unchecked.
    bool Complete() const { return box && name && description && weeks && list && up && down; }
    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; list && i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    void Enter(const QString& n, const QString& d, int w)
    {
        name->setText(n);
        description->setText(d);
        weeks->setValue(w);
    }

    QGroupBox* box = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* description = nullptr;
    QSpinBox* weeks = nullptr;
    QListWidget* list = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
};

inline std::vector<std::wstring> Names(const std::vector<TreatmentScheduleItem*>& items)
{
    std::vector<std::wstring> names;
    for (const TreatmentScheduleItem* item : items)
        names.push_back(item->Name);
    return names;
}

inline std::vector<int> Weeks(const std::vector<TreatmentScheduleItem*>& items)
{
    std::vector<int> weeks;
    for (const TreatmentScheduleItem* item : items)
        weeks.push_back(item->Weeks);
    return weeks;
}

// Shows a section's page through the tree, as a click on its item does.
inline QWidget* ShowSection(TreatmentScheduleWizard& wizard, int index)
{
    // If the item is already current, the tree emits no change and the page already shown is
    // returned.
    wizard.Tree()->setCurrentItem(wizard.TreeItem(index));
    return wizard.ShownPage();
}

} // namespace ScheduleTest
