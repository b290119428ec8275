// The analysis panel's construction: the selector, the pages with their measurement fields
// and value displays, the symmetry controls, the PAR index page with its pop-ups.
#include "components/tabwidgets/analisystabwidget.h"

#include "components/widgets/keptsourcetexts.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/tipdialog.h"
#include "components/measurements/measurementedit.h"
#include "components/measurements/parindexbuccalocclusionwidget.h"
#include "components/measurements/parindexcenterlinewidget.h"
#include "components/measurements/parindexoverbitewidget.h"
#include "components/measurements/parindexoverjetwidget.h"
#include "components/measurements/parindexsegmentsumwidget.h"
#include "components/widgets/labelwidget.h"
#include "measurements/anterioanalyse.h"
#include "measurements/boltonanalyse.h"
#include "measurements/korkhausanalyse.h"
#include "measurements/lundstromanalyse.h"
#include "measurements/modellanalyse.h"
#include "measurements/parindexanalyse.h"
#include "measurements/pontanalyse.h"
#include "measurements/popovithanalyse.h"
#include "measurements/rusiananalyse.h"
#include "measurements/teethheightsanalyse.h"
#include "measurements/tonnanalyse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

// FDI number of tooth index 0-31.
int AnalisysTabWidgetToothNumber(int index)
{
    // Each block of eight indices is one quadrant, counted from the midline outwards: 0 gives 11,
    // 7 gives 18, and 13 gives (1 + 1) * 10 + 5 + 1 = 26. The last index, 31, gives 48.
    return (index / 8 + 1) * 10 + index % 8 + 1;
}

} // namespace

// The layout setting is read on each call, so a caller gets the colour of the layout in force at
// that moment and has to ask again after a change. In the style text the background shorthand
// stands first, because a shorthand placed after the colour would reset it.
QString AnalisysTabWidget::HighlightStyle()
{
    return ApplicationSettings::ApplicationSettings::Instance().GetLayout() == 0
               ? QStringLiteral(
                     "background:none;background-color: rgb(204, 51, 130);background-image: none;")
               : QStringLiteral(
                     "background:none;background-color: rgb(255, 125, 12);background-image: none;");
}

// A plain vertical layout in which all pages but one are hidden. A hidden widget takes no room in
// a Qt layout, so the stack is only as tall as the page being shown, not as tall as its tallest
// page. The margins and spacing are zero so that the stack adds nothing around the page.
AnalysisPageStack::AnalysisPageStack(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

// Takes the page over as a child and gives it the next index. Indices follow the order of the
// calls and are what setCurrentIndex expects.
void AnalysisPageStack::AddPage(QWidget* page)
{
    page->setParent(this);
    layout()->addWidget(page);
    pageList.push_back(page);
    // The page is already in the list, so size minus one is its own index. Only the page that
    // matches the current index stays visible; the others are hidden as they are added, which
    // keeps the stack to one page while it is being filled.
    page->setVisible(int(pageList.size()) - 1 == current);
}

// An index outside the pages is ignored and the page shown before stays, so a call made before the
// pages exist has no effect.
void AnalysisPageStack::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    current = index;
    // Hide first, so that the stack never holds two pages at once.
    for (int i = 0; i < count(); ++i)
        if (i != index)
            pageList[size_t(i)]->hide();
    pageList[size_t(index)]->show();
}

// Builds the panel from top to bottom: selector, picking label, scroll area with the common fields
// and the two page stacks, report button. The order matters in two places: the common fields are
// created before the pages, so they come first in measurementEdits, and the pages exist before an
// index is set on the stacks. No study is read here; the values come later through SetStudy.
AnalisysTabWidget::AnalisysTabWidget(QWidget* parent) : TabVisibility(parent)
{
    setObjectName(QStringLiteral("AnalisysTabWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    analysisSelector = new QComboBox(this);
    analysisSelector->setObjectName(QStringLiteral("AnalysisSelector"));
    layout->addWidget(analysisSelector);
    pickingLabel = new QLabel(this);
    pickingLabel->setObjectName(QStringLiteral("PickingLabel"));
    layout->addWidget(pickingLabel);

    auto* scroll = new QScrollArea(this);
    // The content follows the width of the scroll area, so the fields are laid out to the panel's
    // width and scrolling is needed mainly for the height.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    // The tooth widths, arch segments and arch widths that several analyses read: one field
    // each, above the pages; the refresh shows those the current analysis reads.
    commonFields = new QWidget(content);
    commonFields->setObjectName(QStringLiteral("CommonFields"));
    auto* common = new QGridLayout(commonFields);
    common->setContentsMargins(0, 0, 0, 0);
    common->setSpacing(LayoutSpacing());
    for (int32_t code = 0; code <= 53; ++code)
        AddField(common, code);
    contentLayout->addWidget(commonFields);
    pages = new AnalysisPageStack(content);
    pages->setObjectName(QStringLiteral("AnalysisPages"));
    resultsArea = new AnalysisPageStack(content);
    resultsArea->setObjectName(QStringLiteral("AnalysisResults"));
    contentLayout->addWidget(pages);
    contentLayout->addWidget(resultsArea);
    // The stretch takes the height left over, which keeps the fields, page and results together at
    // the top when a page is short.
    contentLayout->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    // The PAR pop-ups open over the pages, in the panel's coordinates.
    parAnchor = scroll;

    CreatePages();
    // The two stacks are a pair: page i of one holds the input fields and page i of the other the
    // results of the same analysis. Whoever changes one index must change the other as well.
    pages->setCurrentIndex(TonnPage);
    resultsArea->setCurrentIndex(TonnPage);

    reportButton = new QPushButton(tr("Create report"), this);
    reportButton->setObjectName(QStringLiteral("CreateJuxtapositionButton"));
    layout->addWidget(reportButton);
    connect(reportButton, &QPushButton::clicked, this, &AnalisysTabWidget::CreateJuxtapositionClicked);

    // The tip is placed relative to the selector until another anchor is set. It is hidden
    // explicitly, as a child widget would otherwise appear together with the panel.
    tipAnchor = analysisSelector;
    tip = new TipDialog(this, this);
    tip->hide();

    // Connected last, so that the slot cannot run while pages, fields or the tip are still
    // missing. The overload is named because currentIndexChanged has more than one signature in
    // some Qt versions.
    connect(analysisSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AnalisysTabWidget::AnalysisIndexChangedSlot);
}

AnalisysTabWidget::~AnalisysTabWidget() = default;

// The flag is set first, so that SetStudy and visibilityChangedSlot already see the new state.
// Activation passes the stored study in again, which brings the panel up to date with what
// happened while it was hidden; visibilityChangedSlot runs in both directions.
void AnalisysTabWidget::SetTabActive(bool value)
{
    active = value;
    // While hidden the panel only keeps the study (see the main window); shown, it computes.
    if (value)
        SetStudy(study, false);
    visibilityChangedSlot(value);
}

// Searches in creation order and returns the first field with the code, or null. Codes can occur
// twice: 32 to 43 are among the common fields and, at first, on the Lundström page too, and then
// the common field is the one found. Displays made by AddValue are not in this list.
MeasurementEdit* AnalisysTabWidget::FindMeasurementEdit(int32_t code) const
{
    for (MeasurementEdit* edit : measurementEdits)
        if (edit->GetCode() == code)
            return edit;
    return nullptr;
}

// The name is the one given to AddValue, for example "TonnMeasuredIndex", in its exact spelling.
// An unknown name gives null and adds no entry, so callers have to check the result.
MeasurementEdit* AnalisysTabWidget::GetValueDisplay(const QString& name) const
{
    auto it = valueDisplays.find(name);
    return it == valueDisplays.end() ? nullptr : it->second;
}

// Adds one page to each stack, so that both keep the same indices, and hands out their grids. Each
// grid is installed on its page widget, which AddField and AddValue rely on when they take
// grid->parentWidget() as the parent of what they create. Both pages are made even if an analysis
// fills only one of them. The returned widget is the fields page.
QWidget* AnalisysTabWidget::NewPage(Page page, QGridLayout** fields, QGridLayout** values)
{
    // Pages are made in the order of Page.
    Q_ASSERT(pages->count() == page);
    // Q_ASSERT disappears from release builds, and the parameter would then be reported as unused.
    // The order check therefore works in debug builds only.
    Q_UNUSED(page);
    auto* widget = new QWidget(pages);
    *fields = new QGridLayout(widget);
    (*fields)->setContentsMargins(0, 0, 0, 0);
    (*fields)->setSpacing(LayoutSpacing());
    pages->AddPage(widget);
    auto* results = new QWidget(resultsArea);
    *values = new QGridLayout(results);
    (*values)->setContentsMargins(0, 4, 0, 0);
    (*values)->setSpacing(LayoutSpacing());
    resultsArea->AddPage(results);
    return widget;
}

// The field's caption names the measured thing: the catalogue's source text and the
// untranslated argument put in it (none when it is empty).
struct FieldCaptionParts
{
    // Null marks a caption that is not translated: FieldCaption then shows plain as it is, and
    // AddField registers no source text for it.
    const char* source = nullptr;
    // Replaces %1 after the translation, so a number or segment name never has to be in the
    // catalogue.
    QString argument;
    QString plain;
};

// Maps a measurement code to its caption by ranges, and in each range the offset from its first
// code is the index into a table. It returns the untranslated parts rather than a finished text,
// because AddField needs them to renew the caption after a change of language. A new range needs a
// table with exactly one entry per code, as the index is not checked again.
static FieldCaptionParts CaptionPartsOf(int32_t code)
{
    // Used for two ranges, 32 to 43 and 136 to 147, so the order of the twelve entries is bound to
    // both.
    static const char* const kSegments[] = {"15_16", "13_14", "11_12", "21_22", "23_24", "25_26",
                                            "35_36", "33_34", "31_32", "41_42", "43_44", "45_46"};
    static const char* const kLongSegments[] = {"13_14_15", "23_24_25", "33_34_35", "43_44_45"};
    static const char* const kWidths[] = {"16_TO_26", "14_TO_24", "34_TO_44", "36_TO_46"};
    // Twenty-two entries for the codes 54 to 75, the upper arch first: 64 is entry 10, "25-26",
    // and 65 starts the lower arch with "35-36".
    static const char* const kContacts[] = {
        "15-16", "14-15", "13-14", "12-13", "11-12", "21-11", "21-22", "22-23", "23-24", "24-25", "25-26",
        "35-36", "34-35", "33-34", "32-33", "31-32", "41-31", "41-42", "42-43", "43-44", "44-45", "45-46"};
    static const char* const kModell[] = {"TPW",         "TD 16-26", "36/46 BC", "Angle 16-23",
                                          "Angle 26-13", "TD",       "16/26 MP"};
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and yields it unchanged; the
    // translation itself happens in FieldCaption. Code 9 becomes "Tooth 22".
    if (code >= 0 && code <= 31)
        return {QT_TRANSLATE_NOOP("Mivo::Components::AnalisysTabWidget", "Tooth %1"), QString::number(AnalisysTabWidgetToothNumber(code)), QString()};
    // Code 32 shows "15_16" and code 43 shows "45_46".
    if (code >= 32 && code <= 43)
        return {QT_TRANSLATE_NOOP("Mivo::Components::AnalisysTabWidget", "Segment %1"), QLatin1String(kSegments[code - 32]), QString()};
    if (code >= 44 && code <= 47)
        return {QT_TRANSLATE_NOOP("Mivo::Components::AnalisysTabWidget", "Segment %1"), QLatin1String(kLongSegments[code - 44]), QString()};
    if (code >= 48 && code <= 51)
        return {QT_TRANSLATE_NOOP("Mivo::Components::AnalisysTabWidget", "Width %1"), QLatin1String(kWidths[code - 48]), QString()};
    if (code == 52)
        return {QT_TRANSLATE_NOOP("Mivo::Components::AnalisysTabWidget", "Lu lower"), QString(), QString()};
    if (code == 53)
        return {QT_TRANSLATE_NOOP("Mivo::Components::AnalisysTabWidget", "Lu upper"), QString(), QString()};
    if (code >= 54 && code <= 75)
        return {QT_TRANSLATE_NOOP("Mivo::Components::AnalisysTabWidget", "Segment (%1)"), QLatin1String(kContacts[code - 54]), QString()};
    // The same 32 teeth again, shifted by 76: code 76 is the height of tooth 11 and code 107 that
    // of tooth 48.
    if (code >= 76 && code <= 107)
        return {QT_TRANSLATE_NOOP("Mivo::Components::AnalisysTabWidget", "Height %1"), QString::number(AnalisysTabWidgetToothNumber(code - 76)), QString()};
    // These captions are shown alike in every language, so they go into plain and the source stays
    // null.
    if (code >= 128 && code <= 134)
        return {nullptr, QString(), QLatin1String(kModell[code - 128])};
    // Shows the same captions as 32 to 43: code 141 is entry 5, "25_26", just like code 37.
    if (code >= 136 && code <= 147)
        return {QT_TRANSLATE_NOOP("Mivo::Components::AnalisysTabWidget", "Segment %1"), QLatin1String(kSegments[code - 136]), QString()};
    // Codes outside the ranges, such as 108 to 127 or 135, show their number, so a field never has
    // an empty caption.
    return {nullptr, QString(), QString::number(code)};
}

// Translates at the moment of the call, so the result is in the current language and does not
// follow a later change by itself.
static QString FieldCaption(int32_t code)
{
    const FieldCaptionParts parts = CaptionPartsOf(code);
    if (!parts.source)
        return parts.plain;
    // The context is the class name with its namespaces, the same text that QT_TRANSLATE_NOOP
    // carries above. If the two differed, the lookup would fail and the source text would be
    // shown.
    const QString text = QCoreApplication::translate(AnalisysTabWidget::staticMetaObject.className(), parts.source);
    // arg is skipped for captions without a placeholder, such as "Lu lower", because Qt warns when
    // there is no %1 to replace.
    return parts.argument.isEmpty() ? text : text.arg(parts.argument);
}

MeasurementEdit* AnalisysTabWidget::AddField(QGridLayout* grid, int32_t code)
{
    // Two fields a row, each with its caption.
    const int n = grid->count() / 2;
    auto* label = new QLabel(FieldCaption(code), grid->parentWidget());
    // The caption follows a change of language.
    const FieldCaptionParts parts = CaptionPartsOf(code);
    // Source and argument are passed separately, so that the text can be translated anew and the
    // argument put in again. Captions without a source have nothing to renew.
    if (parts.source)
        KeepSourceText(label, staticMetaObject.className(), parts.source,
                       parts.argument.isEmpty() ? QStringList() : QStringList{parts.argument});
    auto* edit = new MeasurementEdit(grid->parentWidget());
    // The code given here is what FindMeasurementEdit compares; the caption goes along as the
    // field's type text.
    edit->SetType(label->text(), code);
    edit->setObjectName(QStringLiteral("Field%1").arg(code));
    // A value of a few digits: narrow fields keep the panel no wider than the others.
    edit->setMinimumWidth(50);
    edit->setMaximumWidth(90);
    // Field n goes to row n / 2, in columns 0 and 1 if n is even and 2 and 3 if it is odd: n = 5
    // has its caption at row 2, column 2 and its edit at column 3. As n is half the number of
    // items in the grid, the grid must hold nothing but such pairs while fields are being added.
    grid->addWidget(label, n / 2, (n % 2) * 2);
    grid->addWidget(edit, n / 2, (n % 2) * 2 + 1);
    // The position in this list decides which field is found when two share a code, so the order
    // in which fields are created is part of the behaviour.
    measurementEdits.push_back(edit);
    fieldCaptions[edit] = label;
    // SetBackgroundColor is overloaded, and the cast picks the version that takes the edit,
    // matching the argument of HoverEnter.
    connect(
        edit, &MeasurementEdit::HoverEnter, this,
        static_cast<void (AnalisysTabWidget::*)(MeasurementEdit*)>(&AnalisysTabWidget::SetBackgroundColor));
    connect(edit, &MeasurementEdit::HoverLeave, this, &AnalisysTabWidget::HoverLeaveInSlot);
    connect(edit, &MeasurementEdit::FocusIn, this, &AnalisysTabWidget::MeasurementFocusInSlot);
    connect(edit, &MeasurementEdit::DoubleClick, this, &AnalisysTabWidget::MeasurementDoubleClickSlot);
    return edit;
}

// Asks the analysis about each code from 0 to 147, the highest one with a caption, and adds a
// field for those it uses, in ascending order. The analysis serves only to answer this question:
// the callers pass a temporary made with a null pointer, and nothing keeps a reference to it.
void AnalisysTabWidget::AddFieldsOf(QGridLayout* grid, const Measurements::Analyse& analyse)
{
    for (int32_t code = 0; code <= 147; ++code)
        if (analyse.UsesToothMeasurement(code))
            AddField(grid, code);
}

// Adds a result row: a caption and a MeasurementEdit used as a display. It is registered under its
// name in valueDisplays, not in measurementEdits, so lookups by measurement code never meet it. A
// null hover slot leaves the display without any reaction to the mouse.
MeasurementEdit* AnalisysTabWidget::AddValue(QGridLayout* grid, const QString& caption, const char* name,
                                             HoverSlot hover)
{
    // An empty QGridLayout already reports one row, so the first value lands in row 1. The unused
    // row 0 takes no height, and every further call goes below the last row.
    const int row = grid->rowCount();
    auto* label = new QLabel(caption, grid->parentWidget());
    label->setWordWrap(true);
    auto* edit = new MeasurementEdit(grid->parentWidget());
    // The code -1 belongs to no measurement and so marks an edit that stands for a computed value.
    edit->SetType(caption, -1);
    edit->setObjectName(QString::fromLatin1(name));
    // Keeps the display out of the tab order and stops a click from starting an input; the focus
    // and double-click signals that AddField connects are left out here for the same edit class.
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setMaximumWidth(80);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    // The name is both the object name and the key. It has to be unique over all pages, since a
    // second use would replace the earlier entry and leave that display unreachable by name.
    valueDisplays[QString::fromLatin1(name)] = edit;
    // Entering and leaving are connected as a pair, so whatever the enter slot does has its
    // counterpart when the mouse moves away.
    if (hover) {
        connect(edit, &MeasurementEdit::HoverEnter, this, hover);
        connect(edit, &MeasurementEdit::HoverLeave, this, &AnalisysTabWidget::HoverLeaveInSlot);
    }
    return edit;
}

// Creates the pages in one fixed order, which must be that of the Page enumeration, because page
// numbers are used directly as stack indices. Each NewPage call points fields and values at the
// new page, so the calls that follow belong to it until the next NewPage. The names passed to
// AddValue are the keys under which the results are later looked up.
void AnalisysTabWidget::CreatePages()
{
    using A = AnalisysTabWidget;
    QGridLayout* fields = nullptr;
    QGridLayout* values = nullptr;

    // No fields are added to this page, as the widths it can use are among the common fields. Only
    // the two measured sums have a hover slot; indices, expected values and deviations pass none.
    NewPage(TonnPage, &fields, &values);
    AddValue(values, tr("Measured index"), "TonnMeasuredIndex");
    AddValue(values, tr("Expected index"), "TonnExpectedIndex");
    AddValue(values, tr("Upper incisors measured"), "TonnMaxillaMeasured",
             &A::TonnMaxillaMeasuredHoverEnterInSlot);
    AddValue(values, tr("Upper incisors expected"), "TonnMaxillaExpected");
    AddValue(values, tr("Upper incisors deviation"), "TonnMaxillaDeviation");
    AddValue(values, tr("Lower incisors measured"), "TonnMandibleMeasured",
             &A::TonnMandibleMeasuredHoverEnterInSlot);
    AddValue(values, tr("Lower incisors expected"), "TonnMandibleExpected");
    AddValue(values, tr("Lower incisors deviation"), "TonnMandibleDeviation");

    // Two blocks of nine values with the same structure, first partial, then entire: index,
    // expected index and deviation, then each jaw's sum followed by the expected value and excess
    // of the opposite jaw. Hover slots go to the index and the two sums of each block.
    NewPage(BoltonPage, &fields, &values);
    AddValue(values, tr("Partial index"), "BoltonPartialIndex", &A::BoltonPartialIndexHoverEnterInSlot);
    AddValue(values, tr("Partial expected index"), "BoltonPartialExpectedIndex");
    AddValue(values, tr("Partial deviation"), "BoltonPartialDeviation");
    AddValue(values, tr("Upper six sum"), "BoltonPartialMaxillaSum",
             &A::BoltonPartialMaxillaIndexHoverEnterInSlot);
    AddValue(values, tr("Lower six expected"), "BoltonPartialMandibleExpected");
    AddValue(values, tr("Lower six excess"), "BoltonPartialMandibleExcess");
    AddValue(values, tr("Lower six sum"), "BoltonPartialMandibleSum",
             &A::BoltonPartialMandibleIndexHoverEnterInSlot);
    AddValue(values, tr("Upper six expected"), "BoltonPartialMaxillaExpected");
    AddValue(values, tr("Upper six excess"), "BoltonPartialMaxillaExcess");
    AddValue(values, tr("Entire index"), "BoltonEntireIndex", &A::BoltonEntireIndexHoverEnterInSlot);
    AddValue(values, tr("Entire expected index"), "BoltonEntireExpectedIndex");
    AddValue(values, tr("Entire deviation"), "BoltonEntireDeviation");
    AddValue(values, tr("Upper twelve sum"), "BoltonEntireMaxillaSum",
             &A::BoltonEntireMaxillaIndexHoverEnterInSlot);
    AddValue(values, tr("Lower twelve expected"), "BoltonEntireMandibleExpected");
    AddValue(values, tr("Lower twelve excess"), "BoltonEntireMandibleExcess");
    AddValue(values, tr("Lower twelve sum"), "BoltonEntireMandibleSum",
             &A::BoltonEntireMandibleIndexHoverEnterInSlot);
    AddValue(values, tr("Upper twelve expected"), "BoltonEntireMaxillaExpected");
    AddValue(values, tr("Upper twelve excess"), "BoltonEntireMaxillaExcess");
    boltonVerdictView = new QTextEdit(values->parentWidget());
    boltonVerdictView->setObjectName(QStringLiteral("BoltonVerdictView"));
    boltonVerdictView->setReadOnly(true);
    boltonVerdictView->setMinimumHeight(220);
    // Placed below the last value and across both the caption and the value column. It is not a
    // named display: GetValueDisplay does not find it, and it is reached through its member.
    values->addWidget(boltonVerdictView, values->rowCount(), 0, 1, 2);

    // Both jaws repeat the same pattern: space, then leeway, each as PC, I, CP and total, then one
    // build-up / stripping value. The teeth widths of both jaws follow in the same four parts. The
    // single parts of space and width have a hover slot, while totals, leeways and the ratio have
    // none.
    NewPage(AnterioPage, &fields, &values);
    AddValue(values, tr("Anterior ratio"), "AnterioRatio");
    AddValue(values, tr("Maxilla space PC"), "AnterioMaxillaSpacePC",
             &A::AnterioMaxillaSpacePCHoverEnterInSlot);
    AddValue(values, tr("Maxilla space I"), "AnterioMaxillaSpaceI", &A::AnterioMaxillaSpaceIHoverEnterInSlot);
    AddValue(values, tr("Maxilla space CP"), "AnterioMaxillaSpaceCP",
             &A::AnterioMaxillaSpaceCPHoverEnterInSlot);
    AddValue(values, tr("Maxilla space total"), "AnterioMaxillaSpaceTotal");
    AddValue(values, tr("Maxilla leeway PC"), "AnterioMaxillaLeewayPC");
    AddValue(values, tr("Maxilla leeway I"), "AnterioMaxillaLeewayI");
    AddValue(values, tr("Maxilla leeway CP"), "AnterioMaxillaLeewayCP");
    AddValue(values, tr("Maxilla leeway total"), "AnterioMaxillaLeewayTotal");
    AddValue(values, tr("Maxilla build-up / stripping"), "AnterioMaxillaBuildUpStripping");
    AddValue(values, tr("Mandible space PC"), "AnterioMandibleSpacePC",
             &A::AnterioMandibleSpacePCHoverEnterInSlot);
    AddValue(values, tr("Mandible space I"), "AnterioMandibleSpaceI",
             &A::AnterioMandibleSpaceIHoverEnterInSlot);
    AddValue(values, tr("Mandible space CP"), "AnterioMandibleSpaceCP",
             &A::AnterioMandibleSpaceCPHoverEnterInSlot);
    AddValue(values, tr("Mandible space total"), "AnterioMandibleSpaceTotal");
    AddValue(values, tr("Mandible leeway PC"), "AnterioMandibleLeewayPC");
    AddValue(values, tr("Mandible leeway I"), "AnterioMandibleLeewayI");
    AddValue(values, tr("Mandible leeway CP"), "AnterioMandibleLeewayCP");
    AddValue(values, tr("Mandible leeway total"), "AnterioMandibleLeewayTotal");
    AddValue(values, tr("Mandible build-up / stripping"), "AnterioMandibleBuildUpStripping");
    AddValue(values, tr("Maxilla teeth width PC"), "AnterioMaxillaWidthPC",
             &A::AnterioMaxillaWidthPCHoverEnterInSlot);
    AddValue(values, tr("Maxilla teeth width I"), "AnterioMaxillaWidthI",
             &A::AnterioMaxillaWidthIHoverEnterInSlot);
    AddValue(values, tr("Maxilla teeth width CP"), "AnterioMaxillaWidthCP",
             &A::AnterioMaxillaWidthCPHoverEnterInSlot);
    AddValue(values, tr("Maxilla teeth width total"), "AnterioMaxillaWidthTotal");
    AddValue(values, tr("Mandible teeth width PC"), "AnterioMandibleWidthPC",
             &A::AnterioMandibleWidthPCHoverEnterInSlot);
    AddValue(values, tr("Mandible teeth width I"), "AnterioMandibleWidthI",
             &A::AnterioMandibleWidthIHoverEnterInSlot);
    AddValue(values, tr("Mandible teeth width CP"), "AnterioMandibleWidthCP",
             &A::AnterioMandibleWidthCPHoverEnterInSlot);
    AddValue(values, tr("Mandible teeth width total"), "AnterioMandibleWidthTotal");

    // The twelve fields added here start with the codes 32 to 43, which the common fields have
    // too. They are kept in lundstromSegmentEdits because a lookup by code would return the common
    // field instead.
    NewPage(LundstromPage, &fields, &values);
    // The segment fields carry the arch segment codes until Lundström is current.
    for (int i = 0; i < 12; ++i)
        lundstromSegmentEdits.push_back(AddField(fields, 32 + i));
    // Six slots per jaw, upper jaw first, to match the index jaw * 6 + s below.
    const HoverSlot lundstromSlots[12] = {
        &A::LundstromMaxillaS1HoverEnterInSlot,  &A::LundstromMaxillaS2HoverEnterInSlot,
        &A::LundstromMaxillaS3HoverEnterInSlot,  &A::LundstromMaxillaS4HoverEnterInSlot,
        &A::LundstromMaxillaS5HoverEnterInSlot,  &A::LundstromMaxillaS6HoverEnterInSlot,
        &A::LundstromMandibleS1HoverEnterInSlot, &A::LundstromMandibleS2HoverEnterInSlot,
        &A::LundstromMandibleS3HoverEnterInSlot, &A::LundstromMandibleS4HoverEnterInSlot,
        &A::LundstromMandibleS5HoverEnterInSlot, &A::LundstromMandibleS6HoverEnterInSlot};
    // Nine names per jaw: six segments, two sums and the discrepancy. The index below is therefore
    // jaw * 9 + s, with 6, 7 and 8 for the last three.
    static const char* const kLundstromNames[18] = {
        "LundstromMaxillaS1",      "LundstromMaxillaS2",      "LundstromMaxillaS3",
        "LundstromMaxillaS4",      "LundstromMaxillaS5",      "LundstromMaxillaS6",
        "LundstromMaxillaSum123",  "LundstromMaxillaSum456",  "LundstromMaxillaDiscrepancy",
        "LundstromMandibleS1",     "LundstromMandibleS2",     "LundstromMandibleS3",
        "LundstromMandibleS4",     "LundstromMandibleS5",     "LundstromMandibleS6",
        "LundstromMandibleSum123", "LundstromMandibleSum456", "LundstromMandibleDiscrepancy"};
    // Names and slots advance by different steps per jaw. For jaw = 1 and s = 2 the name is entry
    // 9 + 2 = 11, "LundstromMandibleS3", and the slot is entry 6 + 2 = 8, the one for the same
    // segment.
    for (int jaw = 0; jaw < 2; ++jaw) {
        const QString prefix = jaw == 0 ? tr("Maxilla") : tr("Mandible");
        for (int s = 0; s < 6; ++s)
            AddValue(values, QStringLiteral("%1 S%2").arg(prefix).arg(s + 1), kLundstromNames[jaw * 9 + s],
                     lundstromSlots[jaw * 6 + s]);
        // The jaw is put into a translated phrase, not joined to it, so that a language can place
        // it where its grammar needs it.
        AddValue(values, tr("%1 sum S1-S3").arg(prefix), kLundstromNames[jaw * 9 + 6]);
        AddValue(values, tr("%1 sum S4-S6").arg(prefix), kLundstromNames[jaw * 9 + 7]);
        AddValue(values, tr("%1 discrepancy").arg(prefix), kLundstromNames[jaw * 9 + 8]);
    }

    // The captions for the expected widths are the same for both jaws, so only the names tell
    // these displays apart; a lookup by caption would be ambiguous.
    NewPage(PontPage, &fields, &values);
    AddValue(values, tr("Upper incisors sum (SI)"), "PontUperIncisorsSum",
             &A::PontUperIncisorsSimHoverEnterInSlot);
    AddValue(values, tr("Maxilla anterior measured"), "PontMaxillaAnterioMeasured",
             &A::PontMaxillaAnterioMeasuredHoverEnterInSlot);
    AddValue(values, tr("Expected anterior width"), "PontMaxillaAnterioExpected");
    AddValue(values, tr("Maxilla anterior deviation"), "PontMaxillaAnterioDeviation");
    AddValue(values, tr("Maxilla posterior measured"), "PontMaxillaPosteriorMeasured",
             &A::PontMaxillaPosteriorMeasuredHoverEnterInSlot);
    AddValue(values, tr("Expected posterior width"), "PontMaxillaPosteriorExpected");
    AddValue(values, tr("Maxilla posterior deviation"), "PontMaxillaPosteriorDeviation");
    AddValue(values, tr("Mandible anterior measured"), "PontMandibleAnterioMeasured",
             &A::PontMandibleAnterioMeasuredHoverEnterInSlot);
    AddValue(values, tr("Expected anterior width"), "PontMandibleAnterioExpected");
    AddValue(values, tr("Mandible anterior deviation"), "PontMandibleAnterioDeviation");
    AddValue(values, tr("Mandible posterior measured"), "PontMandiblePosteriorMeasured",
             &A::PontMandiblePosteriorMeasuredHoverEnterInSlot);
    AddValue(values, tr("Expected posterior width"), "PontMandiblePosteriorExpected");
    AddValue(values, tr("Mandible posterior deviation"), "PontMandiblePosteriorDeviation");

    // The displays are named "Popovith...", unlike the page constant, and have to be looked up in
    // that spelling. The slots given here are hover slots too, although their names do not say so.
    NewPage(PopovichPage, &fields, &values);
    AddValue(values, tr("Maxilla right measured"), "PopovithMaxillaRightMeasured",
             &A::PopovithMaxillaRightMeasured);
    AddValue(values, tr("Maxilla right deviation"), "PopovithMaxillaRightDeviation");
    AddValue(values, tr("Maxilla left measured"), "PopovithMaxillaLeftMeasured",
             &A::PopovithMaxillaLeftMeasured);
    AddValue(values, tr("Maxilla left deviation"), "PopovithMaxillaLeftDeviation");
    AddValue(values, tr("Upper expected (right)"), "PopovithMaxillaRightExpected");
    AddValue(values, tr("Upper expected (left)"), "PopovithMaxillaLeftExpected");
    AddValue(values, tr("Mandible right measured"), "PopovithMandibleRightMeasured",
             &A::PopovithMandibleRightMeasured);
    AddValue(values, tr("Mandible right deviation"), "PopovithMandibleRightDeviation");
    AddValue(values, tr("Mandible left measured"), "PopovithMandibleLeftMeasured",
             &A::PopovithMandibleLeftMeasured);
    AddValue(values, tr("Mandible left deviation"), "PopovithMandibleLeftDeviation");
    AddValue(values, tr("Lower expected (right)"), "PopovithMandibleRightExpected");
    AddValue(values, tr("Lower expected (left)"), "PopovithMandibleLeftExpected");
    AddValue(values, tr("Lower incisors sum"), "PopovithLowerIncisorsSum", &A::PopovithLowerIncisorsSum);
    // The upper incisors' slot has no value of its own on this page: the sum is Pont's SI.

    NewPage(TeethHeightsPage, &fields, &values);
    // This page has input fields only. Its results page stays empty but still exists, which keeps
    // the indices of the two stacks aligned for the pages after it.
    AddFieldsOf(fields, Measurements::TeethHeightsAnalyse(nullptr));

    // The sum of the upper incisors and the two measured values have hover slots; the expected
    // values and deviations have none.
    NewPage(KorkhausPage, &fields, &values);
    AddValue(values, tr("Upper incisors sum (SI)"), "KorkhausUperIncisorsSum",
             &A::KorkhausUperIncisorsSimHoverEnterInSlot);
    AddValue(values, tr("Maxilla expected"), "KorkhausMaxillaExpected");
    AddValue(values, tr("Maxilla deviation"), "KorkhausMaxillaDeviation");
    AddValue(values, tr("Maxilla measured"), "KorkhausMaxillaMeasured",
             &A::KorkhausMaxillaMeasuredHoverEnterInSlot);
    AddValue(values, tr("Mandible expected"), "KorkhausMandibleExpected");
    AddValue(values, tr("Mandible deviation"), "KorkhausMandibleDeviation");
    AddValue(values, tr("Mandible measured"), "KorkhausMandibleMeasured",
             &A::KorkhausMandibleMeasuredHoverEnterInSlot);

    // Both functions call NewPage themselves, so their place in this sequence fixes their page
    // index. Moving either call would shift the pages behind it.
    CreateSymetryPage();
    CreatePARIndexPage();

    // The codes and their order come from the analysis itself, and rusianEdits keeps the fields in
    // that same order, so entry i belongs to kMeasurements[i]. No result displays are made.
    NewPage(RusianPage, &fields, &values);
    for (int code : Measurements::RusianAnalyse::kMeasurements)
        rusianEdits.push_back(AddField(fields, code));

    NewPage(ModellPage, &fields, &values);
    AddFieldsOf(fields, Measurements::ModellAnalyse(nullptr));
    // Names, captions and slots are three parallel tables joined by the row number, so an entry
    // added to one needs its partner in the other two and a higher loop limit.
    static const char* const kModellRows[5] = {"TPW", "TD", "Angle16_23", "Angle26_13", "Difference3646"};
    const QString modellCaptions[5] = {tr("TPW"), tr("TD"), tr("Angle 16-23"), tr("Angle 26-13"),
                                       tr("Difference 36/46 BC to 16/26 MP")};
    const HoverSlot modellSlots[5] = {&A::ModellTPWHoverEnterInSlot, &A::ModellTDHoverEnterInSlot,
                                      &A::ModellAngleOneSixTwoThreeHoverEnterInSlot,
                                      &A::ModellAngleTwoSxiOneThreeHoverEnterInSlot,
                                      &A::ModellDifference3646BCAnd1626MPHoverEnterInSlot};
    // Each row gives three displays: row 2 makes "ModellAngle16_23", "ModellAngle16_23Norm" and
    // "ModellAngle16_23Tolerance". Only the first has a hover slot.
    for (int row = 0; row < 5; ++row) {
        const QByteArray base = QByteArray("Modell") + kModellRows[row];
        AddValue(values, modellCaptions[row], base.constData(), modellSlots[row]);
        // The joined name is a temporary that lives until the call is over. That is enough, as
        // AddValue makes its own QString from it.
        AddValue(values, tr("%1 norm").arg(modellCaptions[row]), (base + "Norm").constData());
        AddValue(values, tr("%1 tolerance").arg(modellCaptions[row]), (base + "Tolerance").constData());
    }
}

// Puts all its controls into the fields page and leaves the results page empty. The tables start
// without rows, neither jaw is chosen here, and the signals are connected only once all the
// controls exist.
void AnalisysTabWidget::CreateSymetryPage()
{
    QGridLayout* fields = nullptr;
    QGridLayout* values = nullptr;
    NewPage(SymetryPage, &fields, &values);
    // The two radio buttons share this parent, which makes them exclude each other without a
    // button group.
    QWidget* page = fields->parentWidget();
    symetryMaxilla = new QRadioButton(tr("Maxilla"), page);
    symetryMaxilla->setObjectName(QStringLiteral("SymetryMaxilla"));
    symetryMandible = new QRadioButton(tr("Mandible"), page);
    symetryMandible->setObjectName(QStringLiteral("SymetryMandible"));
    symetryShowAll = new QCheckBox(tr("Show all"), page);
    symetryShowAll->setObjectName(QStringLiteral("SymetryShowAll"));
    auto* axisFromGrid = new QPushButton(tr("Axis from grid"), page);
    axisFromGrid->setObjectName(QStringLiteral("SymetryAxisFromGrid"));
    auto* newAxis = new QPushButton(tr("New axis"), page);
    newAxis->setObjectName(QStringLiteral("SymetryNewAxis"));
    fields->addWidget(symetryMaxilla, 0, 0);
    fields->addWidget(symetryMandible, 0, 1);
    fields->addWidget(symetryShowAll, 1, 0, 1, 2);
    fields->addWidget(axisFromGrid, 2, 0);
    fields->addWidget(newAxis, 2, 1);

    symetryTabs = new QTabWidget(page);
    symetryTabs->setObjectName(QStringLiteral("SymetryTabs"));
    // The spatial table has two columns more than the grid table, z1 and z2, because points along
    // the grid are given by x and y only. Code that fills or reads the rows has to use the column
    // positions of the right table.
    symetrySpatialTable = new QTableWidget(0, 8, symetryTabs);
    symetrySpatialTable->setHorizontalHeaderLabels(
        {tr("dx"), tr("dy"), tr("x1"), tr("y1"), tr("z1"), tr("x2"), tr("y2"), tr("z2")});
    symetryGridTable = new QTableWidget(0, 6, symetryTabs);
    symetryGridTable->setHorizontalHeaderLabels({tr("dx"), tr("dy"), tr("x1"), tr("y1"), tr("x2"), tr("y2")});
    // Both tables report to the same slot, whose arguments are only cell positions, so the slot
    // has to find out by other means which table was meant.
    for (QTableWidget* table : {symetryGridTable, symetrySpatialTable}) {
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->horizontalHeader()->setDefaultSectionSize(44);
        table->setMinimumHeight(220);
        connect(table, &QTableWidget::currentCellChanged, this,
                &AnalisysTabWidget::SymetryTableCurrentCellChangedSlot);
    }
    // The order of these calls fixes the tab indices: 0 is spatial and 1 is along the grid.
    symetryTabs->addTab(symetrySpatialTable, tr("Spatial"));
    symetryTabs->addTab(symetryGridTable, tr("Along grid"));
    fields->addWidget(symetryTabs, 3, 0, 1, 2);

    // clicked is sent for a user's click but not for setChecked, so the jaw can be preset from
    // code without starting the slot.
    connect(symetryMaxilla, &QRadioButton::clicked, this,
            &AnalisysTabWidget::SymetryMaxillaMandibleClickedSlot);
    connect(symetryMandible, &QRadioButton::clicked, this,
            &AnalisysTabWidget::SymetryMaxillaMandibleClickedSlot);
    // Unlike clicked, stateChanged is also sent when the box is set from code, so such a change
    // runs the slot as well.
    connect(symetryShowAll, &QCheckBox::stateChanged, this,
            &AnalisysTabWidget::SymetryShowAllStateChangedSlot);
    // Connected after the tabs were added, because adding the first tab to an empty QTabWidget
    // already sends currentChanged.
    connect(symetryTabs, &QTabWidget::currentChanged, this, &AnalisysTabWidget::SymetryTabCurrentChangedSlot);
    connect(axisFromGrid, &QPushButton::clicked, this, &AnalisysTabWidget::SymetryAxisFromGridClickedSlot);
    connect(newAxis, &QPushButton::clicked, this, &AnalisysTabWidget::SymetryNewAxisClickedSlot);
}

// Builds the fields of the index, eleven rows of button and score label, the total, and the
// pop-ups. Rows, captions, slots, parButtons and parLabels all use the same index n, so a change
// in the order has to be made in all of them.
void AnalisysTabWidget::CreatePARIndexPage()
{
    using A = AnalisysTabWidget;
    QGridLayout* fields = nullptr;
    QGridLayout* values = nullptr;
    NewPage(PARIndexPage, &fields, &values);
    AddFieldsOf(fields, Measurements::PARIndexAnalyse(nullptr));

    QWidget* results = values->parentWidget();
    const QString captions[11] = {tr("Upper right segment"),
                                  tr("Upper anterior segment"),
                                  tr("Upper left segment"),
                                  tr("Lower right segment"),
                                  tr("Lower anterior segment"),
                                  tr("Lower left segment"),
                                  tr("Right buccal occlusion"),
                                  tr("Overjet"),
                                  tr("Overbite"),
                                  tr("Centreline"),
                                  tr("Left buccal occlusion")};
    // Entry n handles button n + 1. The slots take no argument, which Qt allows for clicked(bool);
    // the checked state is dropped.
    const std::vector<void (A::*)()> buttonSlots = {
        &A::PARIndex1ClickedSlot,  &A::PARIndex2ClickedSlot, &A::PARIndex3ClickedSlot,
        &A::PARIndex4ClickedSlot,  &A::PARIndex5ClickedSlot, &A::PARIndex6ClickedSlot,
        &A::PARIndex7ClickedSlot,  &A::PARIndex8ClickedSlot, &A::PARIndex9ClickedSlot,
        &A::PARIndex10ClickedSlot, &A::PARIndex11ClickedSlot};
    // Labels 0-5 show the segments (buttons 1-6); 6-10 the components in the order buccal
    // occlusion of the first side, overjet, overbite, centreline, second side (buttons 7-11).
    for (int n = 0; n < 11; ++n) {
        auto* button = new QPushButton(captions[n], results);
        // Button names count from 1 and label names from 0: the row n = 6, right buccal occlusion,
        // has "PARIndexButton7" and "PARIndexLabel6".
        button->setObjectName(QStringLiteral("PARIndexButton%1").arg(n + 1));
        connect(button, &QPushButton::clicked, this, buttonSlots[size_t(n)]);
        parButtons[n] = button;
        auto* label = new LabelWidget();
        label->setParent(results);
        // The label only shows the score; the button beside it is what reacts to a click. The dash
        // stands until a score is written.
        label->SetClickable(false);
        label->SetText(QStringLiteral("-"));
        label->setObjectName(QStringLiteral("PARIndexLabel%1").arg(n));
        parLabels[n] = label;
        values->addWidget(button, n, 0);
        values->addWidget(label, n, 1);
    }
    auto* totalCaption = new QLabel(tr("Total"), results);
    // The total is the twelfth label, index 11, and sits in the row below the eleven components.
    // It starts at 0 instead of a dash and has no button.
    parLabels[11] = new LabelWidget();
    parLabels[11]->setParent(results);
    parLabels[11]->SetClickable(false);
    parLabels[11]->SetText(QStringLiteral("0"));
    parLabels[11]->setObjectName(QStringLiteral("PARIndexTotal"));
    values->addWidget(totalCaption, 11, 0);
    values->addWidget(parLabels[11], 11, 1);

    // The pop-ups float over the panel, in the anchor's parent's coordinates.
    QWidget* host = this;
    // The pop-ups are children of the panel but in none of its layouts, so they can be positioned
    // freely. They are created after the scroll area and are therefore stacked above it.
    segmentSumWidget = new PARIndexSegmentSumWidget(host);
    buccalOcclusionWidget = new PARIndexBuccalOcclusionWidget(host);
    overjetWidget = new PARIndexOverjetWidget(host);
    overbiteWidget = new PARIndexOverbiteWidget(host);
    centerlineWidget = new PARIndexCenterlineWidget(host);
    // Hidden explicitly, or they would appear with the panel when it is first shown. As no layout
    // sizes them, adjustSize gives each the size its content needs.
    for (QWidget* popup : std::initializer_list<QWidget*>{segmentSumWidget, buccalOcclusionWidget,
                                                          overjetWidget, overbiteWidget, centerlineWidget}) {
        popup->hide();
        popup->adjustSize();
    }
    // A pop-up hands its input back through applyChanges, and each of these four has a slot of its
    // own. The segment sum widget gets no such connection here.
    connect(buccalOcclusionWidget, &PARIndexBuccalOcclusionWidget::applyChanges, this,
            &A::PARIndexBuccalOcclusionWidgetApplyChangesSlot);
    connect(centerlineWidget, &PARIndexCenterlineWidget::applyChanges, this,
            &A::PARIndexCenterlineWidgetApplyChangesSlot);
    connect(overjetWidget, &PARIndexOverjetWidget::applyChanges, this,
            &A::PARIndexOverjetWidgetApplyChangesSlot);
    connect(overbiteWidget, &PARIndexOverbiteWidget::applyChanges, this,
            &A::PARIndexOverbiteWidgetApplyChangesSlot);
}

} // namespace Components
} // namespace Mivo
