#pragma once

#include "studies/rusiancarddata.h"

#include <QDate>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QTextEdit;
class QObject;
class QWidget;

namespace Mivo {
namespace Components {

class PictureWidget;
class RusianCardWizard;

// The card pages as data: each page is a list of nodes (boxes, rows, choices, check boxes,
// spin boxes, text and date fields), each field node bound to one field of the card record.
// One builder makes every page from its table and records the bindings in the order they are
// written back, so the saver of a page is the same table read the other way.
namespace CardPages {

using Card = Studies::RusianCardData;

// A card field a control shows; exactly one accessor is set (none for a control that stores
// nothing).
struct Field
{
    bool& (*flag)(Card&) = nullptr;
    int32_t& (*code)(Card&) = nullptr;
    std::wstring& (*text)(Card&) = nullptr;
    QDate& (*date)(Card&) = nullptr;
    float& (*value)(Card&) = nullptr;
    // A flag that holds the opposite of its control's tick (a section stored as "unticked").
    bool inverted = false;
    bool IsSet() const { return flag || code || text || date || value; }
};

enum class Kind
{
    Check,   // a check box bound to a flag (or to nothing, a box the page does not store)
    Choice,  // check boxes in one GroupButton bound to a code
    Spin,    // an integer spin box between a label and a unit
    Line,    // a label and a one-line field
    Text,    // a multi-line field
    Date,    // a label and a card date field
    Box,     // a RussianGroupBox, checkable when its field is set
    Label,   // a fixed text
    Row,     // children side by side
    Column,  // children one below the other
    Grid,    // children placed by row and column
    Sub,     // the page of another entry, built by that entry's builder
    Icd,     // the ICD-10 code list with its text field
    Photo,   // a face photograph with its pick button
    Drawing, // a reference drawing from the resources
    Value,   // a decimal spin box bound to a value, its label to the right
    Hook,    // a widget the wizard makes itself (pictures that are more than a drawing)
};

struct Node
{
    Kind kind = Kind::Label;
    const char* text = nullptr; // label, title, sub-page key, resource or photo side
    const char* unit = nullptr;
    Field field;
    Field field2;                     // Icd: the code index
    std::vector<const char*> options; // Choice
    std::vector<int> codes;           // Choice: codes of the options (1..n when empty)
    std::vector<int> sections;        // Choice: option counts of titled inner boxes
    std::vector<const char*> sectionTitles;
    int maximum = 99;
    bool vertical = false;                                // Choice: a column instead of a row
    int stretch = 0;                                      // stretch in the enclosing row or column
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1; // Grid cells
    int minimumHeight = 0;
    int insertAfter = 0;      // Choice: its children follow this many boxes
    const char* id = nullptr; // names a control for a page's own wiring
    std::vector<Node> children;
    double upper = 999.0; // Value: the largest value the box takes
    int align = 0;        // the Qt::Alignment in its row, column or grid cell (0: the whole cell)
    QWidget* (*make)(RusianCardWizard& wizard, QWidget* parent) = nullptr; // Hook
};

struct Page
{
    const char* key = nullptr;
    const char* title = nullptr; // the page's box; none: the nodes lie on the page itself
    Field boxFlag;               // checkable box: its tick, set after the nodes are loaded
    Field enabledBy;             // the box is usable only when this flag is set at build time
    std::vector<Node> nodes;     // inside the box
    std::vector<Node> after;     // below the box
};

// The pages of items 1 to 20.
const std::vector<Page>& Pages();
// The pages of item 21 (rusiancardpages21.cpp) and of items 21.4 to 29
// (rusiancardpages21_4to29.cpp).
const std::vector<Page>& PagesOfItem21();
const std::vector<Page>& PagesOfItems21_4To29();
// The page of a tree key among all of them.
const Page* FindPage(const char* key);

} // namespace CardPages

// What the pages of one wizard record while they exist: per entry the bindings of its page in
// write-back order, and the photo views the pick slots update.
struct RusianCardPageState
{
    struct Binding
    {
        QPointer<QObject> control;
        const CardPages::Node* node = nullptr;
        CardPages::Field field;
        int subEntry = -1; // a nested page whose saver runs at this point
    };
    std::vector<std::vector<Binding>> bindings; // by entry
    QPointer<PictureWidget> frontPhotoView;
    QPointer<PictureWidget> profilePhotoView;
    // The ICD-10 list of 17.1 built last and the text field it adds to.
    QPointer<QComboBox> icdCombo;
    QPointer<QTextEdit> icdText;
};

// Builds a page of the tables for a wizard and writes it back.
class RusianCardPageBuilder
{
public:
    explicit RusianCardPageBuilder(RusianCardWizard* wizard);
    QWidget* Build(const char* key, QWidget* parent);
    void Save(const char* key);

private:
    void BuildNodes(const std::vector<CardPages::Node>& nodes, QWidget* parent, QBoxLayout* layout,
                    int entry);
    QWidget* BuildNode(const CardPages::Node& node, QWidget* parent, int entry);
    void Bind(int entry, QObject* control, const CardPages::Node* node, const CardPages::Field& field);
    void SaveEntry(int entry);

    RusianCardWizard* wizard;
    RusianCardPageState& state;
    // Named controls of the page being built, and the boxes that enable one of them.
    std::map<std::string, QWidget*> ids;
    std::vector<std::pair<QCheckBox*, std::string>> links;
};

} // namespace Components
} // namespace Mivo
