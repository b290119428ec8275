/*
 * Builds an analysis definition over five pages: name, points, lines, functions and help pictures.
 * The pages share one Cephalometry object owned by the wizard, and the list widgets and pickers
 * are views refilled from it. OnNext prepares the coming page while the old one is still current,
 * OnBack turns the page first and then refills it, and RefreshPage sets the title and the Next
 * button. On the pictures page, landmark positions travel through marker 0 of the picture widget
 * and must be stored before another landmark is shown. References between objects are list
 * indices, so the helpers at the end rewrite them through an index map.
 */
#include "components/cephalometry/cephalometrywizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QWizardPage>

#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "components/cephalometry/cephalometryhelppicture.h"
#include "components/dialogs/savefiledialog.h"
#include "components/widgets/colorpickwidget.h"
#include "components/widgets/createicon.h"
#include "components/widgets/groupbutton.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"

// The built-in help pictures live in the model library's resources.
static void InitWizardResources()
{
    // The static makes the registration run once. Q_INIT_RESOURCE declares a function of its own
    // and cannot be used inside a namespace, which is why this helper stands outside Mivo.
    static const bool done = [] {
        Q_INIT_RESOURCE(cephalometry);
        return true;
    }();
    (void)done;
}

namespace Mivo {
namespace Components {

using Cephalometry::CephalometryFunction;
using Cephalometry::CephalometryLine;
using Cephalometry::CephalometryPoint;

CephalometryWizardDialogs& GetCephalometryWizardDialogs()
{
    // One set of hooks is shared by the whole process. Where a hook is set it replaces the real
    // dialog; where it is empty, the callers below open the Qt or application dialog.
    static CephalometryWizardDialogs dialogs;
    return dialogs;
}

namespace {

QComboBox* NewPicker(QWidget* parent)
{
    auto* picker = new QComboBox(parent);
    picker->setMaxVisibleItems(40);
    return picker;
}

// The theme's arrow picture; the style's own arrow where the theme has none, so that the
// move buttons never show blank.
QIcon CephalometryWizardArrowIcon(const wchar_t* file, QStyle::StandardPixmap fallback, const QWidget* widget)
{
    const QString path =
        QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetLayoutPath(file));
    if (QFile::exists(path))
        return CreateIcon(path);
    return widget->style()->standardIcon(fallback);
}

QString CephalometryWizardItemText(const std::wstring& name, const std::wstring& sign, bool blankBeforeBracket)
{
    // Name "Sella" with sign "S" gives "Sella [ S ]" with the blank and "Sella[ S ]" without it.
    return QString::fromStdWString(name) +
           (blankBeforeBracket ? QStringLiteral(" [ ") : QStringLiteral("[ ")) +
           QString::fromStdWString(sign) + QStringLiteral(" ]");
}

} // namespace

CephalometryWizard::CephalometryWizard(const QString& title, QWidget* parent) : QWizard(parent)
{
    setWindowTitle(title);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(600, 600);
    setMinimumSize(600, 600);
    setWindowModality(Qt::ApplicationModal);
    setWizardStyle(QWizard::ClassicStyle);

    // The wizard owns this object and deletes it in the destructor; the page widgets belong to
    // their Qt parents instead.
    cephalometry = new Cephalometry::Cephalometry(nullptr);
    namePage = new QWizardPage(this);
    pointsPage = new QWizardPage(this);
    linesPage = new QWizardPage(this);
    functionsPage = new QWizardPage(this);
    picturesPage = new QWizardPage(this);

    // The builders create the widgets that the code below and RefreshPage use, such as nameEdit
    // and pointsList, so they must run before the signals are connected and a page is shown.
    CreateNamePage();
    CreatePointsPage();
    CreateLinesPage();
    CreateFunctionsPage();
    CreateHelpPicturesPage();

    setPage(NamePage, namePage);
    setPage(PointsPage, pointsPage);
    setPage(LinesPage, linesPage);
    setPage(FunctionsPage, functionsPage);
    setPage(HelpPicturesPage, picturesPage);

    nextPointId = 0;
    previousFinalRow = 0;

    // pressed comes before clicked. OnNext therefore fills the coming page first, and the wizard's
    // own reaction to the click turns the page afterwards.
    connect(button(QWizard::NextButton), &QAbstractButton::pressed, this, &CephalometryWizard::OnNext);
    connect(button(QWizard::FinishButton), &QAbstractButton::pressed, this, &CephalometryWizard::OnFinish);
    // Back moves the wizard itself (OnBack), so the wizard's own reaction to the click is
    // taken away: one press is one page.
    QAbstractButton* back = button(QWizard::BackButton);
    disconnect(back, SIGNAL(clicked()), this, SLOT(back()));
    connect(back, &QAbstractButton::pressed, this, &CephalometryWizard::OnBack);
    // The wizard enables Next by itself whenever a page is shown; the page rule decides.
    connect(this, &QWizard::currentIdChanged, this, [this](int) { RefreshPage(); });

    // Next is off until the first page appears; currentIdChanged then runs RefreshPage, which
    // enables it for the name page.
    button(QWizard::NextButton)->setEnabled(false);
    setTabOrder(nameEdit, button(QWizard::NextButton));
}

CephalometryWizard::~CephalometryWizard()
{
    delete cephalometry;
    // The images are held as raw pointers in helpPictures, which owns them. The picture widget
    // keeps its own implicitly shared QImage.
    for (QImage* image : helpPictures)
        delete image;
}

QString CephalometryWizard::GetAnalysisName() const
{
    return nameEdit->text();
}

QString CephalometryWizard::CleanPointText(const QString& text)
{
    // simplified trims the ends and turns runs of whitespace, tabs included, into one blank, which
    // is then removed: "  Point  A " becomes "PointA".
    return text.simplified().remove(QLatin1Char(' '));
}

QString CephalometryWizard::CleanText(const QString& text)
{
    // Runs of whitespace shrink to one blank before the replacement, so "  SNA   angle " becomes
    // "SNA_angle" with a single underscore.
    return text.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
}

void CephalometryWizard::Critical(const QString& title, const QString& text)
{
    const CephalometryWizardDialogs& dialogs = GetCephalometryWizardDialogs();
    if (dialogs.critical)
        dialogs.critical(this, title, text);
    else
        QMessageBox::critical(this, title, text, QMessageBox::Ok);
}

void CephalometryWizard::FillPointPicker(QComboBox* picker, const QString& placeholder,
                                         bool blankBeforeBracket) const
{
    picker->clear();
    // The placeholder takes entry 0, which shifts the landmarks by one: landmark 0 is entry 1,
    // landmark 4 is entry 5. Code that turns a selection into a landmark index must subtract one,
    // and entry 0 means nothing chosen.
    picker->addItem(placeholder);
    for (const CephalometryPoint* p : cephalometry->landmarks)
        picker->addItem(CephalometryWizardItemText(p->name, p->sign, blankBeforeBracket));
}

void CephalometryWizard::FillLinePicker(QComboBox* picker, const QString& placeholder,
                                        bool blankBeforeBracket) const
{
    picker->clear();
    picker->addItem(placeholder);
    for (const CephalometryLine* l : cephalometry->lines)
        picker->addItem(CephalometryWizardItemText(l->name, l->sign, blankBeforeBracket));
}

void CephalometryWizard::FillFunctionPicker(QComboBox* picker, const QString& placeholder) const
{
    picker->clear();
    picker->addItem(placeholder);
    // Headers are listed too, although they have no value, so that an entry stays the function's
    // index plus one.
    for (const CephalometryFunction* f : cephalometry->functions)
        picker->addItem(CephalometryWizardItemText(f->name, f->sign, true));
}

void CephalometryWizard::FillLinePointPickers()
{
    firstPointPicker->clear();
    lastPointPicker->clear();
    // Both pickers list the landmarks in the same order with the same offset of one. The refill
    // drops an earlier choice and puts both back on their placeholder.
    firstPointPicker->addItem(tr("Choose first point"));
    lastPointPicker->addItem(tr("Choose second point"));
    for (const CephalometryPoint* p : cephalometry->landmarks) {
        firstPointPicker->addItem(CephalometryWizardItemText(p->name, p->sign, false));
        lastPointPicker->addItem(CephalometryWizardItemText(p->name, p->sign, false));
    }
}

QString CephalometryWizard::LineListText(const CephalometryLine& line) const
{
    // A reference that finds no landmark leaves the name after "P1:" or "P2:" blank instead of
    // failing.
    const CephalometryPoint* first = cephalometry->GetPoint(line.p1);
    const CephalometryPoint* second = cephalometry->GetPoint(line.p2);
    return CephalometryWizardItemText(line.name, line.sign, true) + QStringLiteral("\tP1:") +
           (first ? QString::fromStdWString(first->name) : QString()) + QStringLiteral("\tP2:") +
           (second ? QString::fromStdWString(second->name) : QString());
}

void CephalometryWizard::SetNextEnabled(bool enabled)
{
    button(QWizard::NextButton)->setEnabled(enabled);
}

void CephalometryWizard::FillFunctionKinds()
{
    // The order of these entries is a contract: the entry index is the function kind used by
    // FunctionArgumentKinds and the live table, with 0 as the placeholder. "Angle with 3 points"
    // is entry 4 and kind 4, "Sum of functions" is 13. A new kind must go at the end. Clearing and
    // refilling also changes the current index, so FunctionIDChangedSlot runs during this method.
    kindPicker->clear();
    kindPicker->addItem(tr("Choose type function"));
    kindPicker->addItem(tr("Distance point-point"));
    kindPicker->addItem(tr("Distance point-line"));
    kindPicker->addItem(tr("Distance line-line"));
    kindPicker->addItem(tr("Angle with 3 points"));
    kindPicker->addItem(tr("Angle with 2 lines"));
    kindPicker->addItem(tr("Distance point-point on plane"));
    kindPicker->addItem(tr("Header"));
    kindPicker->addItem(tr("Proportion"));
    kindPicker->addItem(tr("Signed distance point-point on plane with ref point"));
    kindPicker->addItem(tr("Signed angle with 3 points"));
    kindPicker->addItem(tr("Signed distance point to line"));
    kindPicker->addItem(tr("Difference in the length of the sections"));
    kindPicker->addItem(tr("Sum of functions"));
}

// --- Page builders ---

void CephalometryWizard::CreateNamePage()
{
    namePage->setMouseTracking(true);
    auto* grid = new QGridLayout(namePage);
    grid->addWidget(new QLabel(tr("Name:"), namePage), 0, 0);
    nameEdit = new QLineEdit(namePage);
    grid->addWidget(nameEdit, 0, 1);
    // The empty row below takes the spare height and keeps the name field at the top.
    grid->setRowStretch(1, 1);
}

void CephalometryWizard::CreatePointsPage()
{
    QWidget* page = pointsPage;
    page->setMouseTracking(true);
    auto* grid = new QGridLayout(page);
    int row = 0;
    // row is captured by reference and advanced by each call, so the order of the calls is the
    // order on the page.
    const auto captioned = [&](const QString& caption, QWidget* field) {
        grid->addWidget(new QLabel(caption, page), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    pointNameEdit = new QLineEdit(page);
    captioned(tr("Point name"), pointNameEdit);
    pointSignEdit = new QLineEdit(page);
    captioned(tr("Symbol"), pointSignEdit);
    pointDescEdit = new QLineEdit(page);
    captioned(tr("Description"), pointDescEdit);
    pointColor = new ColorPickWidget(page, true);
    pointColor->SetColor(0, 255, 0);
    pointColor->setMinimumHeight(20);
    captioned(tr("Color"), pointColor);

    projectBox = new QCheckBox(tr("Project point on line"), page);
    midPointBox = new QCheckBox(tr("Mid point"), page);
    crossLineBox = new QCheckBox(tr("Cross line"), page);
    rotateBox = new QCheckBox(tr("Rotate point"), page);
    constructionGroup = new GroupButton(page);
    for (QCheckBox* box : {projectBox, midPointBox, crossLineBox, rotateBox})
        constructionGroup->addButton(box);
    auto* boxes = new QHBoxLayout;
    for (QCheckBox* box : {projectBox, midPointBox, crossLineBox, rotateBox})
        boxes->addWidget(box);
    grid->addLayout(boxes, row++, 0, 1, 2);
    connect(projectBox, &QCheckBox::stateChanged, this, &CephalometryWizard::DoThrowChangedSlot);
    connect(midPointBox, &QCheckBox::stateChanged, this, &CephalometryWizard::MidPointChangedSlot);
    connect(crossLineBox, &QCheckBox::stateChanged, this, &CephalometryWizard::CrosLineChangedSlot);
    connect(rotateBox, &QCheckBox::stateChanged, this, &CephalometryWizard::DoRotateChangedSlot);
    // stateChanged also fires when code sets a box, while buttonClicked fires for clicks by the
    // user; the two sets of slots therefore do not see the same events.
    connect(constructionGroup, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            &CephalometryWizard::ButtonChanged);

    linePicker = NewPicker(page);
    pointPicker = NewPicker(page);
    secondPointPicker = NewPicker(page);
    secondLinePicker = NewPicker(page);
    rotatePointPicker = NewPicker(page);
    centrePicker = NewPicker(page);
    angleSpin = new QSpinBox(page);
    angleSpin->setRange(-180, 180);
    angleSpin->setValue(0);
    auto* pointRow = new QHBoxLayout;
    pointRow->addWidget(pointPicker);
    pointRow->addWidget(secondPointPicker);
    grid->addLayout(pointRow, row++, 0, 1, 2);
    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(linePicker);
    lineRow->addWidget(secondLinePicker);
    grid->addLayout(lineRow, row++, 0, 1, 2);
    auto* rotateRow = new QHBoxLayout;
    rotateRow->addWidget(centrePicker);
    rotateRow->addWidget(rotatePointPicker);
    rotateRow->addWidget(angleSpin);
    grid->addLayout(rotateRow, row++, 0, 1, 2);
    // The construction fields start hidden. An explicit hide lasts when the page itself is shown,
    // so they stay out of sight until something shows them again.
    for (QWidget* w :
         std::initializer_list<QWidget*>{linePicker, pointPicker, secondPointPicker, secondLinePicker,
                                         rotatePointPicker, centrePicker, angleSpin})
        w->hide();

    hidePointBox = new QCheckBox(tr("Hide this point"), page);
    grid->addWidget(hidePointBox, row++, 0, 1, 2);
    addPointButton = new QPushButton(tr("Add point"), page);
    // The arrow buttons beside the list are placed from this row: the up button spans the Add and
    // Save rows, the down button the list and Remove rows. A row inserted between them would shift
    // that match.
    const int listTop = row;
    grid->addWidget(addPointButton, row++, 0, 1, 2);
    savePointButton = new QPushButton(tr("Save point"), page);
    savePointButton->hide();
    grid->addWidget(savePointButton, row++, 0, 1, 2);
    pointsList = new QListWidget(page);
    grid->addWidget(pointsList, row++, 0, 1, 2);
    removePointButton = new QPushButton(tr("Remove selected point"), page);
    grid->addWidget(removePointButton, row++, 0, 1, 2);
    pointUpButton = new QPushButton(page);
    pointUpButton->setIcon(CephalometryWizardArrowIcon(L"arrow_up.png", QStyle::SP_ArrowUp, this));
    pointDownButton = new QPushButton(page);
    pointDownButton->setIcon(CephalometryWizardArrowIcon(L"arrow_down.png", QStyle::SP_ArrowDown, this));
    grid->addWidget(pointUpButton, listTop, 2, 2, 1, Qt::AlignTop);
    grid->addWidget(pointDownButton, listTop + 2, 2, 2, 1, Qt::AlignBottom);

    connect(addPointButton, &QPushButton::clicked, this, &CephalometryWizard::AddPointClickedSlot);
    connect(savePointButton, &QPushButton::clicked, this, &CephalometryWizard::SavePointClickedSlot);
    // currentRowChanged fires for changes made by code as well as by clicks, which is why
    // OpenDefinition blocks the list while refilling it.
    connect(pointsList, &QListWidget::currentRowChanged, this, &CephalometryWizard::SelectPointOnClick);
    connect(removePointButton, &QPushButton::clicked, this, &CephalometryWizard::RemovePointClickedSlot);
    connect(pointUpButton, &QPushButton::clicked, this, &CephalometryWizard::MovePointUpClickedSlot);
    connect(pointDownButton, &QPushButton::clicked, this, &CephalometryWizard::MovePointDownClickedSlot);

    // Each call places its second widget after its first, so every line continues from the widget
    // where the line before it ended. Reordering the calls breaks the chain.
    setTabOrder(pointDownButton, addPointButton);
    setTabOrder(addPointButton, pointNameEdit);
    setTabOrder(pointNameEdit, pointSignEdit);
    setTabOrder(pointSignEdit, projectBox);
    setTabOrder(projectBox, pointPicker);
    setTabOrder(pointPicker, linePicker);
}

void CephalometryWizard::CreateLinesPage()
{
    QWidget* page = linesPage;
    page->setMouseTracking(true);
    auto* grid = new QGridLayout(page);
    int row = 0;
    const auto captioned = [&](const QString& caption, QWidget* field) {
        grid->addWidget(new QLabel(caption, page), row, 0);
        grid->addWidget(field, row, 1, 1, 3);
        ++row;
    };
    lineNameEdit = new QLineEdit(page);
    captioned(tr("Line name:"), lineNameEdit);
    lineSignEdit = new QLineEdit(page);
    captioned(tr("Symbol:"), lineSignEdit);
    lineColor = new ColorPickWidget(page, true);
    lineColor->SetColor(0, 0, 255);
    lineColor->setMinimumHeight(20);
    captioned(tr("Color"), lineColor);

    firstPointPicker = NewPicker(page);
    lastPointPicker = NewPicker(page);
    grid->addWidget(firstPointPicker, row, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(lastPointPicker, row++, 2, 1, 2, Qt::AlignRight);

    perpendicularFirstBox = new QCheckBox(tr("Perpendicular to first point"), page);
    endFirstBox = new QCheckBox(tr("Do not end line on first point"), page);
    perpendicularSecondBox = new QCheckBox(tr("Perpendicular to second point"), page);
    endSecondBox = new QCheckBox(tr("Do not end line on second point"), page);
    parallelXBox = new QCheckBox(tr("Parallel to X"), page);
    parallelYBox = new QCheckBox(tr("Parallel to Y"), page);
    hideLineBox = new QCheckBox(tr("Hide this line"), page);
    // row advances with the right-hand cell, so two boxes share a line of the four-column grid.
    grid->addWidget(perpendicularFirstBox, row, 0, 1, 2);
    grid->addWidget(endFirstBox, row++, 2, 1, 2);
    grid->addWidget(perpendicularSecondBox, row, 0, 1, 2);
    grid->addWidget(endSecondBox, row++, 2, 1, 2);
    grid->addWidget(parallelXBox, row, 0, 1, 2);
    grid->addWidget(parallelYBox, row++, 2, 1, 2);
    grid->addWidget(hideLineBox, row++, 2, 1, 2, Qt::AlignRight);
    connect(perpendicularFirstBox, &QCheckBox::stateChanged, this,
            &CephalometryWizard::PararelToFirstChangedSlot);
    connect(perpendicularSecondBox, &QCheckBox::stateChanged, this,
            &CephalometryWizard::PararelToSecondChangedSlot);

    addLineButton = new QPushButton(tr("Add line"), page);
    grid->addWidget(addLineButton, row++, 0, 1, 4);
    saveLineButton = new QPushButton(tr("Save line"), page);
    saveLineButton->hide();
    grid->addWidget(saveLineButton, row++, 0, 1, 4);
    linesList = new QListWidget(page);
    grid->addWidget(linesList, row++, 0, 1, 4);
    removeLineButton = new QPushButton(tr("Remove selected line"), page);
    grid->addWidget(removeLineButton, row++, 0, 1, 4);

    connect(addLineButton, &QPushButton::clicked, this, &CephalometryWizard::AddLineClickedSlot);
    connect(saveLineButton, &QPushButton::clicked, this, &CephalometryWizard::SaveLineClickedSlot);
    connect(linesList, &QListWidget::currentRowChanged, this, &CephalometryWizard::SelectLineOnClick);
    connect(removeLineButton, &QPushButton::clicked, this, &CephalometryWizard::RemoveLineClickedSlot);

    setTabOrder(removeLineButton, addLineButton);
    setTabOrder(addLineButton, lineNameEdit);
    setTabOrder(lineNameEdit, lineSignEdit);
    setTabOrder(lineSignEdit, firstPointPicker);
    setTabOrder(firstPointPicker, lastPointPicker);
}

void CephalometryWizard::CreateFunctionsPage()
{
    QWidget* page = functionsPage;
    page->setMouseTracking(true);
    auto* grid = new QGridLayout(page);
    int row = 0;
    kindPicker = NewPicker(page);
    grid->addWidget(kindPicker, row++, 0, 1, 2);
    // Connected while the picker is still empty. The first FillFunctionKinds, called from OnNext,
    // already triggers the slot, and by then the widgets created further down exist.
    connect(kindPicker, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CephalometryWizard::FunctionIDChangedSlot);

    functionNameLabel = new QLabel(tr("Function name"), page);
    functionNameEdit = new QLineEdit(page);
    grid->addWidget(functionNameLabel, row, 0);
    grid->addWidget(functionNameEdit, row++, 1);
    functionSignLabel = new QLabel(tr("Symbol"), page);
    functionSignEdit = new QLineEdit(page);
    grid->addWidget(functionSignLabel, row, 0);
    grid->addWidget(functionSignEdit, row++, 1);
    const QString captions[4] = {tr("Choose first arg"), tr("Choose second arg"), tr("Choose third arg"),
                                 tr("Choose fourth arg")};
    // Four is the largest number of arguments a function kind takes, as FunctionArgumentKinds
    // shows. Slot i here stands for argument i + 1.
    for (int i = 0; i < 4; ++i) {
        argLabels[i] = new QLabel(captions[i], page);
        argPickers[i] = NewPicker(page);
        grid->addWidget(argLabels[i], row, 0);
        grid->addWidget(argPickers[i], row++, 1);
    }
    expLabel = new QLabel(tr("Standart value"), page);
    expSpin = new QDoubleSpinBox(page);
    expSpin->setSingleStep(1.0);
    expSpin->setDecimals(2);
    expSpin->setRange(-10000000.0, 10000000.0);
    expSpin->setValue(0.0);
    grid->addWidget(expLabel, row, 0);
    grid->addWidget(expSpin, row++, 1);
    devLabel = new QLabel(tr("Standart deviation"), page);
    devSpin = new QDoubleSpinBox(page);
    devSpin->setSingleStep(1.0);
    devSpin->setDecimals(2);
    // The lower limit keeps a deviation of zero from being entered; the live table divides by the
    // deviation and gives no grade for zero. QDoubleSpinBox rounds its limits to the current
    // decimals, so setDecimals comes before this call.
    devSpin->setRange(0.01, 10000000.0);
    devSpin->setValue(1.0);
    grid->addWidget(devLabel, row, 0);
    grid->addWidget(devSpin, row++, 1);
    angleBox = new QCheckBox(tr("Right angle direction"), page);
    angleBox->setChecked(true);
    grid->addWidget(angleBox, row++, 0, 1, 2);

    addFunctionButton = new QPushButton(tr("Add function"), page);
    grid->addWidget(addFunctionButton, row++, 0, 1, 2);
    saveFunctionButton = new QPushButton(tr("Save function"), page);
    saveFunctionButton->hide();
    grid->addWidget(saveFunctionButton, row++, 0, 1, 2);
    functionsList = new QListWidget(page);
    const int listRow = row;
    grid->addWidget(functionsList, row++, 0, 1, 2);
    removeFunctionButton = new QPushButton(tr("Remove selected function"), page);
    grid->addWidget(removeFunctionButton, row++, 0, 1, 2);
    functionUpButton = new QPushButton(page);
    functionUpButton->setIcon(CephalometryWizardArrowIcon(L"arrow_up.png", QStyle::SP_ArrowUp, this));
    functionDownButton = new QPushButton(page);
    functionDownButton->setIcon(CephalometryWizardArrowIcon(L"arrow_down.png", QStyle::SP_ArrowDown, this));
    // Both arrows share one cell beside the list and are kept apart by their alignment.
    grid->addWidget(functionUpButton, listRow, 2, Qt::AlignTop);
    grid->addWidget(functionDownButton, listRow, 2, Qt::AlignBottom);

    connect(addFunctionButton, &QPushButton::clicked, this, &CephalometryWizard::AddFunctionClickedSlot);
    connect(saveFunctionButton, &QPushButton::clicked, this, &CephalometryWizard::SaveFunctionClickedSlot);
    connect(functionsList, &QListWidget::currentRowChanged, this, &CephalometryWizard::SelectFunctionOnClick);
    connect(removeFunctionButton, &QPushButton::clicked, this,
            &CephalometryWizard::RemoveFunctionClickedSlot);
    connect(functionUpButton, &QPushButton::clicked, this, &CephalometryWizard::MoveFunctionUpClickedSlot);
    connect(functionDownButton, &QPushButton::clicked, this,
            &CephalometryWizard::MoveFunctionDownClickedSlot);

    setTabOrder(functionUpButton, addFunctionButton);
    setTabOrder(addFunctionButton, kindPicker);
    setTabOrder(kindPicker, functionNameEdit);
    setTabOrder(functionNameEdit, functionSignEdit);
    setTabOrder(functionSignEdit, argPickers[0]);
    for (int i = 0; i < 3; ++i)
        setTabOrder(argPickers[i], argPickers[i + 1]);
    setTabOrder(argPickers[3], expSpin);
    setTabOrder(expSpin, devSpin);
    setTabOrder(devSpin, angleBox);
}

void CephalometryWizard::CreateHelpPicturesPage()
{
    QWidget* page = picturesPage;
    page->setMouseTracking(true);
    auto* grid = new QGridLayout(page);
    showAllButton = new QPushButton(tr("Show all points"), page);
    addHelpPictureButton = new QPushButton(tr("Add help picture"), page);
    helpPictureChooser = NewPicker(page);
    finalListLabel = new QLabel(tr("List of points:"), page);
    finalList = new QListWidget(page);
    pictureScroll = new QScrollArea(page);
    pictureScroll->setFrameShape(QFrame::NoFrame);
    helpPicture = new CephalometryHelpPicture(pictureScroll);
    // The picture widget fixes its own size to the image, so a picture larger than the page is
    // scrolled and not scaled.
    pictureScroll->setWidget(helpPicture);
    prevPointButton = new QPushButton(tr("Prev point"), page);
    nextPointButton = new QPushButton(tr("Next point"), page);

    grid->addWidget(showAllButton, 0, 1);
    grid->addWidget(addHelpPictureButton, 1, 1);
    grid->addWidget(finalListLabel, 2, 0);
    grid->addWidget(helpPictureChooser, 2, 1);
    grid->addWidget(finalList, 3, 0);
    grid->addWidget(pictureScroll, 3, 1);
    grid->addWidget(prevPointButton, 4, 0);
    grid->addWidget(nextPointButton, 4, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);

    // Sized once from the desktop, as the landmark list and the picture share the page.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the width is 0 and the minimums below vanish. On a desktop 1920 wide the
    // list and the picture get at least 384, the chooser and buttons 480.
    const int desktop = screen ? screen->geometry().width() : 0;
    finalList->setMinimumWidth(int(desktop * 0.2));
    pictureScroll->setMinimumWidth(int(desktop * 0.2));
    for (QWidget* w : std::initializer_list<QWidget*>{helpPictureChooser, addHelpPictureButton,
                                                      prevPointButton, nextPointButton})
        w->setMinimumWidth(int(desktop * 0.25));

    addHelpPictureButton->hide();
    prevPointButton->hide();
    nextPointButton->hide();

    connect(showAllButton, &QPushButton::clicked, this, &CephalometryWizard::FinalShowAllPointsClicked);
    connect(addHelpPictureButton, &QPushButton::clicked, this,
            &CephalometryWizard::AddHelpPictureButtonClicked);
    connect(helpPictureChooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CephalometryWizard::HelpPictureChangedSlot);
    connect(finalList, &QListWidget::currentRowChanged, this, &CephalometryWizard::SelectFinalOnClick);
    connect(prevPointButton, &QPushButton::clicked, this, &CephalometryWizard::PrevPointButtonClicked);
    connect(nextPointButton, &QPushButton::clicked, this, &CephalometryWizard::NextPointButtonClicked);
}

// --- Navigation ---

bool CephalometryWizard::CanLeaveCurrentPage() const
{
    // Three points or one function are the least that let their pages go; the others can be left
    // at any time.
    switch (currentId()) {
    case PointsPage:
        return pointsList->count() >= 3;
    case FunctionsPage:
        return !cephalometry->functions.empty();
    default:
        return true;
    }
}

bool CephalometryWizard::validateCurrentPage()
{
    // QWizard asks this before it turns to the next page or finishes. The page rule thus holds
    // even at a moment when the wizard has enabled the Next button by itself.
    return CanLeaveCurrentPage() && QWizard::validateCurrentPage();
}

void CephalometryWizard::OnNext()
{
    const int page = currentId();
    // The press arrives before QWizard validates the page, so the rule is tested here as well.
    // Otherwise the coming page would be prepared although the wizard then stays where it is.
    if ((page == PointsPage && cephalometry->landmarks.size() < 3) ||
        (page == FunctionsPage && cephalometry->functions.empty()))
        return;
    switch (page) {
    case PointsPage:
        // Landmarks may have been added, moved or removed on the points page, so the line pickers
        // are rebuilt from the current list.
        FillLinePointPickers();
        break;
    case LinesPage:
        for (int i = 0; i < 4; ++i) {
            argPickers[i]->hide();
            argLabels[i]->hide();
        }
        devLabel->hide();
        devSpin->hide();
        expLabel->hide();
        expSpin->hide();
        FillFunctionKinds();
        functionNameEdit->clear();
        functionSignEdit->clear();
        break;
    case FunctionsPage:
        PreparePicturesPage();
        break;
    default:
        break;
    }
    // The page has not turned yet, so this refreshes the page being left. The new one is refreshed
    // through currentIdChanged.
    RefreshPage();
}

void CephalometryWizard::OnBack()
{
    // Turning the page comes first, so currentId below names the page arrived at, whereas in
    // OnNext it names the page being left.
    back();
    switch (currentId()) {
    case LinesPage:
        FillLinePointPickers();
        FillLinePicker(linePicker, tr("None"), true);
        break;
    case FunctionsPage: {
        for (int i = 0; i < 4; ++i) {
            argPickers[i]->hide();
            argLabels[i]->hide();
        }
        // The refill moves the kind picker, whose change would hide the norm fields; they
        // keep their state when coming back.
        const bool expShown = !expSpin->isHidden();
        // isHidden reports the widget's own hidden flag. isVisible would also be false while the
        // page or the wizard is not on screen, and the fields would then be hidden for good.
        const bool devShown = !devSpin->isHidden();
        const bool signShown = !functionSignEdit->isHidden();
        FillFunctionKinds();
        // The refill runs the kind picker's slot, which can change what is shown, so the argument
        // fields are hidden once more after it.
        for (int i = 0; i < 4; ++i) {
            argPickers[i]->hide();
            argLabels[i]->hide();
        }
        expSpin->setVisible(expShown);
        expLabel->setVisible(expShown);
        devSpin->setVisible(devShown);
        devLabel->setVisible(devShown);
        functionSignEdit->setVisible(signShown);
        functionSignLabel->setVisible(signShown);
        break;
    }
    default:
        break;
    }
    RefreshPage();
}

void CephalometryWizard::OnFinish()
{
    // Deselecting triggers SelectFinalOnClick with row -1, which stores marker 0 in the landmark
    // shown last. Without this the position set just before Finish would be lost. pressed precedes
    // clicked, so it happens before the wizard closes.
    finalList->setCurrentRow(-1);
}

void CephalometryWizard::RefreshPage()
{
    // This method can run at any time and repeatedly, on page changes, pointer moves and after the
    // slots, so nothing in it may discard what the user has entered.
    bool next = true;
    switch (currentId()) {
    case NamePage:
        setWindowTitle(tr("Edit analyse name"));
        break;
    case PointsPage:
        setWindowTitle(tr("Edit points"));
        next = pointsList->count() >= 3;
        break;
    case LinesPage:
        setWindowTitle(tr("Edit lines"));
        break;
    case FunctionsPage:
        setWindowTitle(tr("Edit functions"));
        next = !cephalometry->functions.empty();
        break;
    case HelpPicturesPage: {
        setWindowTitle(tr("Edit help pictures"));
        const int index = helpPictureChooser->currentIndex();
        if (index > 0) {
            const int row = finalList->currentRow();
            prevPointButton->setEnabled(row != 0);
            nextPointButton->setEnabled(row != finalList->count() - 1);
            helpPicture->setEnabled(true);
            // GivePicture returns early when this picture is already shown, so the frequent
            // refreshes do not reset the marker being placed.
            GivePicture(index);
        }
        break;
    }
    default:
        // Before the wizard has started there is no current page, and the Next button is left as
        // it is.
        return;
    }
    SetNextEnabled(next);
}

void CephalometryWizard::mouseMoveEvent(QMouseEvent* event)
{
    QWizard::mouseMoveEvent(event);
    // Checking again on pointer moves lets the Next button follow the lists whatever slot changed
    // them. Moves without a pressed button arrive because the wizard and its pages turn mouse
    // tracking on.
    RefreshPage();
}

void CephalometryWizard::enterEvent(QEvent* event)
{
    QWizard::enterEvent(event);
    RefreshPage();
}

// --- Help pictures page ---

void CephalometryWizard::GivePicture(int index)
{
    // The chooser's index is -1 while it is empty, which this also rejects.
    if (index < 0 || index >= int(helpPictures.size()))
        return;
    const QImage* image = helpPictures[size_t(index)];
    const qint64 key = image->cacheKey();
    // Giving a picture puts marker 0 back to the corner; the landmark being shown keeps its
    // marker until the picture itself changes.
    if (key == shownPictureKey && helpPicture->picture.cacheKey() == key)
        return;
    helpPicture->SetImage(*image);
    // SetImage stores an implicitly shared copy, which keeps the cacheKey of its source. That is
    // what makes the comparison above succeed on the next call.
    shownPictureKey = helpPicture->picture.cacheKey();
}

CephalometryPoint* CephalometryWizard::PointOfFinalRow(int row) const
{
    if (row < 0)
        return nullptr;
    // r counts just the landmarks that finalList shows, those with function below 1. For function
    // values 0, 1, 0, 3, 0, row 1 is landmark 2, row 2 is landmark 4 and row 3 gives null. The
    // test must match the filter in PreparePicturesPage, or positions would go to the wrong
    // landmark.
    int r = 0;
    for (CephalometryPoint* p : cephalometry->landmarks) {
        if (p->function >= 1)
            continue;
        if (r == row)
            return p;
        ++r;
    }
    return nullptr;
}

void CephalometryWizard::StoreFinalRow(int row)
{
    // Row -1 or a row past the end yields null, so callers can pass the current row unchecked.
    CephalometryPoint* p = PointOfFinalRow(row);
    if (!p)
        return;
    p->helpPictureId = helpPictureChooser->currentIndex();
    // The marker list is empty after showing all points when there was none to show; the position
    // then falls back to the corner.
    const QPoint marker = helpPicture->markers.empty() ? QPoint(0, 0) : helpPicture->markers[0];
    p->pictureX = marker.x();
    p->pictureY = marker.y();
}

void CephalometryWizard::ShowFinalRow(int row)
{
    CephalometryPoint* p = PointOfFinalRow(row);
    if (!p)
        return;
    const int index = helpPictureChooser->currentIndex();
    if (index >= 0 && index < int(helpPictures.size())) {
        // SetImage moves marker 0 to (0, 0), so it must come before the landmark's stored position
        // is written below. The picture is the chooser's current one, not one looked up from the
        // landmark's helpPictureId.
        helpPicture->SetImage(*helpPictures[size_t(index)]);
        shownPictureKey = helpPicture->picture.cacheKey();
    }
    const QPoint marker(p->pictureX, p->pictureY);
    if (helpPicture->markers.empty())
        helpPicture->markers.push_back(marker);
    else
        helpPicture->markers[0] = marker;
    helpPicture->SetLabel(QString::fromStdWString(p->sign));
    helpPicture->repaint();
    helpPicture->showAll = false;
}

void CephalometryWizard::PreparePicturesPage()
{
    // An empty chooser marks the first visit. Later visits keep the pictures the user has added.
    if (helpPictureChooser->count() == 0) {
        InitWizardResources();
        // The first addItem changes the chooser's index while helpPictures is still empty. Without
        // this flag HelpPictureChangedSlot would take its branch for a missing image and set the
        // stored positions of all landmarks to zero.
        fillingHelpPictures = true;
        helpPictureChooser->addItem(tr("Default right"));
        helpPictureChooser->addItem(tr("Default left"));
        helpPictureChooser->addItem(tr("Default rus"));
        helpPictureChooser->addItem(tr("SWIP"));
        // The images are loaded in the order of the entries above, because a chooser index is used
        // directly as an index into helpPictures.
        for (const char* resource : {":/resources/cephalometry/cephalometry_right.png",
                                     ":/resources/cephalometry/cephalometry_left.png",
                                     ":/resources/cephalometry/cephalometry_rus.png",
                                     ":/resources/cephalometry/cephalometry_SWIP.png"})
            helpPictures.push_back(new QImage(QString::fromLatin1(resource)));
        fillingHelpPictures = false;
        helpPicture->setEnabled(true);
        // The page's minimum widths follow the desktop; the wizard grows to show it whole.
        resize(size().expandedTo(picturesPage->minimumSizeHint() + QSize(40, 120)));
    }
    RefreshPage();
    {
        // The list is rebuilt; its row changes are not landmark selections yet.
        const QSignalBlocker blocker(finalList);
        finalList->clear();
    }
    // Constructed landmarks are left out: their position follows from other objects.
    // PointOfFinalRow repeats this filter when it turns a row back into a landmark.
    for (const CephalometryPoint* p : cephalometry->landmarks)
        if (p->function < 1)
            finalList->addItem(QString::fromStdWString(p->name));
    {
        const QSignalBlocker blocker(finalList);
        finalList->setCurrentRow(-1);
    }
    const int index = helpPictureChooser->currentIndex();
    if (index >= 0 && index < int(helpPictures.size())) {
        helpPicture->SetImage(*helpPictures[size_t(index)]);
        shownPictureKey = helpPicture->picture.cacheKey();
    }
    helpPicture->setEnabled(true);
    // With -1 the selection below takes the branch of SelectFinalOnClick that shows a landmark
    // without storing one first. Any other value would save the marker just reset by SetImage over
    // a landmark's real position.
    previousFinalRow = -1;
    finalList->setCurrentRow(0);
    RefreshPage();
}

void CephalometryWizard::SelectFinalOnClick(int)
{
    const int row = finalList->currentRow();
    // A negative value means no landmark is being edited, as on entering the page or after showing
    // all points, so there is nothing to store.
    if (previousFinalRow < 0) {
        helpPicture->showAll = false;
        previousFinalRow = row;
        const int index = helpPictureChooser->currentIndex();
        if (index >= 0 && index < int(helpPictures.size())) {
            helpPicture->SetImage(*helpPictures[size_t(index)]);
            shownPictureKey = helpPicture->picture.cacheKey();
        }
        if (row >= 0)
            ShowFinalRow(row);
        helpPicture->repaint();
    } else {
        // Going from row 2 to row 5 stores marker 0 in landmark row 2, shows row 5 and remembers
        // 5. Storing must come first, since ShowFinalRow overwrites the marker. With row -1 the
        // old landmark is still stored and no new one is shown.
        StoreFinalRow(previousFinalRow);
        if (row >= 0)
            ShowFinalRow(row);
        previousFinalRow = row;
    }
    RefreshPage();
}

void CephalometryWizard::NextPointButtonClicked()
{
    const int row = finalList->currentRow();
    StoreFinalRow(row);
    if (row >= 0 && row + 1 < finalList->count()) {
        // This also runs SelectFinalOnClick, which stores the old row and shows the new one before
        // the next line executes.
        finalList->setCurrentRow(row + 1);
        CephalometryPoint* p = PointOfFinalRow(row + 1);
        const CephalometryPoint* before = PointOfFinalRow(row);
        // A landmark still on picture 0 takes over the picture of the one before it; any other
        // choice is kept.
        if (p && before && p->helpPictureId == 0)
            p->helpPictureId = before->helpPictureId;
        ShowFinalRow(row + 1);
    }
    RefreshPage();
}

void CephalometryWizard::PrevPointButtonClicked()
{
    const int row = finalList->currentRow();
    StoreFinalRow(row);
    // Excludes the first row as well as -1, when nothing is selected.
    if (row >= 1) {
        finalList->setCurrentRow(row - 1);
        ShowFinalRow(row - 1);
    }
    RefreshPage();
}

void CephalometryWizard::HelpPictureChangedSlot(int index)
{
    // While PreparePicturesPage fills the chooser, index changes are not choices by the user and
    // must not touch the landmarks.
    if (fillingHelpPictures)
        return;
    if (index >= 0 && index < int(helpPictures.size())) {
        helpPicture->setEnabled(true);
        helpPicture->show();
        helpPicture->SetImage(*helpPictures[size_t(index)]);
        shownPictureKey = helpPicture->picture.cacheKey();
        for (CephalometryPoint* p : cephalometry->landmarks) {
            // A stored position belongs to the picture it was made on. Landmarks that move to
            // another picture start again at (0, 0); those already on this one keep their
            // position.
            if (p->helpPictureId != index) {
                p->helpPictureId = index;
                p->pictureX = 0;
                p->pictureY = 0;
            }
        }
    } else {
        // No image exists for this index, for instance -1, so no stored position has a picture to
        // refer to. The key is set to 0 because that is the cacheKey of a null QImage.
        for (CephalometryPoint* p : cephalometry->landmarks) {
            p->helpPictureId = index;
            p->pictureX = 0;
            p->pictureY = 0;
        }
        helpPicture->SetImage(QImage());
        helpPicture->SetLabel(QString());
        shownPictureKey = 0;
    }
    helpPicture->update();
    helpPicture->repaint();
    RefreshPage();
}

void CephalometryWizard::FinalShowAllPointsClicked()
{
    // Must come before the lists are cleared: deselecting stores marker 0 in the landmark being
    // edited, so the overview below includes its latest position.
    finalList->setCurrentRow(-1);
    helpPicture->markers.clear();
    helpPicture->labels.clear();
    for (const CephalometryPoint* p : cephalometry->landmarks) {
        if (p->function >= 1)
            continue;
        // A marker and its label are appended in pairs, because the picture widget matches them by
        // index.
        helpPicture->markers.push_back(QPoint(p->pictureX, p->pictureY));
        helpPicture->labels.push_back(QString::fromStdWString(p->sign));
    }
    // From here the picture widget ignores the mouse. Selecting a row again clears the flag in
    // SelectFinalOnClick.
    helpPicture->showAll = true;
    helpPicture->repaint();
    RefreshPage();
}

void CephalometryWizard::AddHelpPictureButtonClicked()
{
    const QString caption = tr("Add help picture");
    const QString folder = ApplicationSettings::ApplicationSettings::Instance().GetImagePath();
    const QString filter = tr("Image files (*.jpg)");
    const CephalometryWizardDialogs& dialogs = GetCephalometryWizardDialogs();
    const QString path = dialogs.openPath ? dialogs.openPath(this, caption, folder, filter)
                                          : QFileDialog::getOpenFileName(this, caption, folder, filter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // The image must be in helpPictures before the chooser selects its entry. setCurrentIndex runs
    // HelpPictureChangedSlot at once, which would otherwise find no image and take its reset
    // branch. With the image found, the landmarks move to the new picture.
    helpPictures.push_back(new QImage(path));
    helpPictureChooser->addItem(path);
    helpPictureChooser->setCurrentIndex(helpPictureChooser->count() - 1);
}

// --- Definition files ---

void CephalometryWizard::OpenDefinition(const std::wstring& path)
{
    cephalometry->LoadDefinition(path);
    const QString file = QString::fromStdWString(Utils::ExtractFileName(path));
    // Cuts the last four characters, the length of ".xml": "basic.xml" becomes "basic". A name
    // shorter than that gives an empty string instead of a negative length.
    nameEdit->setText(file.left(std::max(0, int(file.size()) - 4)));
    {
        // Clearing and filling the lists could change their current row and run the selection
        // slots while the lists and the definition do not match yet.
        const QSignalBlocker points(pointsList);
        const QSignalBlocker lines(linesList);
        const QSignalBlocker functions(functionsList);
        pointsList->clear();
        linesList->clear();
        functionsList->clear();
        for (const CephalometryPoint* p : cephalometry->landmarks)
            pointsList->addItem(CephalometryWizardItemText(p->name, p->sign, true));
        for (const CephalometryLine* l : cephalometry->lines)
            linesList->addItem(LineListText(*l));
        for (const CephalometryFunction* f : cephalometry->functions)
            functionsList->addItem(CephalometryWizardItemText(f->name, f->sign, true));
    }
    // Ids equal list positions, so with 12 landmarks, numbered 0 to 11, the next one gets 12.
    nextPointId = int32_t(cephalometry->landmarks.size());
}

void CephalometryWizard::SaveDefinition()
{
    const QString proposed =
        QString::fromStdWString(
            ApplicationSettings::ApplicationSettings::Instance().GetCephalometryFolder()) +
        QStringLiteral("/") + nameEdit->text();
    const QString caption = tr("Save cephalometry XML as");
    const QString filter = tr("XML files (*.xml)");
    const CephalometryWizardDialogs& dialogs = GetCephalometryWizardDialogs();
    const QString path =
        dialogs.savePath ? dialogs.savePath(this, caption, proposed, filter)
                         : GetSaveFileNameWithSuffix(this, caption, proposed, filter, QStringLiteral("xml"));
    if (path.isEmpty())
        return;
    // Written through a temporary file, so a failed write leaves an older definition whole.
    QString error;
    // The name passed along is the text of the name field, even when the user picked a different
    // file name in the dialog.
    if (!cephalometry->WriteDefinition(path.toStdWString(), nameEdit->text().toStdWString(), &error))
        Utils::Log("CephalometryWizard::SaveDefinition write failed [%s]", error.toUtf8().constData());
}

// --- Renumbering ---

namespace {

// The kind of each argument of a function kind: 'P' landmark, 'L' line, 'F' function.
const char* FunctionArgumentKinds(int32_t task)
{
    // Position i of the string describes argument i + 1, so "PPL-" means two landmarks, a line and
    // an unused fourth argument. '-' matches no kind, so RemapKind leaves such an argument alone.
    // A new function kind needs a case here, or its references would go stale when objects are
    // moved or removed.
    switch (task) {
    case 1:
        return "PP--";
    case 2:
    case 11:
        return "PL--";
    case 3:
    case 5:
        return "LL--";
    case 4:
    case 10:
        return "PPP-";
    case 6:
        return "PPL-";
    case 8:
    case 12:
        return "PPPP";
    case 9:
        return "LPPP";
    case 13:
        // Kind 13 is the one kind that refers to other functions, so moving or removing a function
        // affects these entries.
        return "FFFF";
    default:
        return "----";
    }
}

// The kinds of a constructed landmark's two references.
const char* ConstructionArgumentKinds(int32_t function)
{
    // Landmarks can depend on lines and on other landmarks, so a change to either list can reach
    // them. For function 1 the first reference is a line and the second a landmark.
    switch (function) {
    case 1:
        return "LP";
    case 2:
    case 4:
        return "PP";
    case 3:
        return "LL";
    default:
        return "--";
    }
}

void Remap(int32_t* reference, const std::vector<int>& map)
{
    // map[old] holds the new index, or -1 for a removed object. Removing index 1 of three gives
    // {0, -1, 1}: reference 2 becomes 1, 1 becomes -1 and 0 stays. A negative reference already
    // means none and is kept; one past the end of the map becomes -1.
    if (*reference < 0)
        return;
    *reference = *reference < int32_t(map.size()) ? map[size_t(*reference)] : -1;
}

void RemapKind(Cephalometry::Cephalometry* c, char kind, const std::vector<int>& map)
{
    // Lines refer to landmarks and nothing else, so the other two kinds skip them.
    if (kind == 'P')
        for (CephalometryLine* l : c->lines) {
            Remap(&l->p1, map);
            Remap(&l->p2, map);
        }
    for (CephalometryPoint* p : c->landmarks) {
        const char* kinds = ConstructionArgumentKinds(p->function);
        if (kinds[0] == kind)
            Remap(&p->arg1, map);
        if (kinds[1] == kind)
            Remap(&p->arg2, map);
    }
    for (CephalometryFunction* f : c->functions) {
        const char* kinds = FunctionArgumentKinds(f->task);
        // Pointers let the loop rewrite the four fields in place. A map may be applied once per
        // change: running {0, -1, 1} twice would take reference 2 to 1 and then to -1.
        int32_t* args[4] = {&f->arg1, &f->arg2, &f->arg3, &f->arg4};
        for (int i = 0; i < 4; ++i)
            if (kinds[i] == kind)
                Remap(args[i], map);
    }
}

} // namespace

void CephalometryWizard::RemapPoints(const std::vector<int>& map)
{
    // The map is indexed by the positions the landmarks had before the change, and reaches lines,
    // constructed landmarks and functions alike.
    RemapKind(cephalometry, 'P', map);
}

void CephalometryWizard::RemapLines(const std::vector<int>& map)
{
    RemapKind(cephalometry, 'L', map);
}

void CephalometryWizard::RemapFunctions(const std::vector<int>& map)
{
    RemapKind(cephalometry, 'F', map);
}

void CephalometryWizard::RenumberIds()
{
    // Makes ids equal list positions again after a move or removal. It does not touch references
    // between objects; those are rewritten by the Remap methods with a map of the same change.
    for (size_t i = 0; i < cephalometry->landmarks.size(); ++i)
        cephalometry->landmarks[i]->id = int32_t(i);
    for (size_t i = 0; i < cephalometry->lines.size(); ++i)
        cephalometry->lines[i]->id = int32_t(i);
    for (size_t i = 0; i < cephalometry->functions.size(); ++i)
        cephalometry->functions[i]->id = int32_t(i);
    nextPointId = int32_t(cephalometry->landmarks.size());
}

} // namespace Components
} // namespace Mivo
