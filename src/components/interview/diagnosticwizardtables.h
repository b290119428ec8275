#pragma once
// The decision tree of the diagnostic wizard as data: the topic tree, the question pages with
// their options, record fields, tree items and next pages, the check-box pages and the
// DIAGNOSIS boxes. The wizard's builders and answer slots only interpret these tables.

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Interview {
class Diagnostic;
}

namespace Components {
namespace DiagnosticTables {

// Leaf pages that close a path.
constexpr const char* kTreat = "DiagnosisTreat";
constexpr const char* kNoTreat = "DiagnosisNoTreat";
constexpr const char* kNoDevice = "DiagnosisNoTreatDevice";
constexpr const char* kNoTemporary = "DiagnosisNoTreatTemporary";

// The special pages built by hand.
constexpr const char* kProblems = "Problems";
constexpr const char* kAge = "Age";
constexpr const char* kItem5 = "Item5";

struct TreeEntry
{
    int parent; // 0 for a top-level item
    const char* text;
};

// Items 1 to 125 in creation order; entry i is item i + 1.
const std::vector<TreeEntry>& Tree();

struct Option
{
    const char* text;
    int32_t code;
    bool translated; // the device list is shown in its own language everywhere
};

struct QuestionPage
{
    const char* stem; // builder "Create" + stem + "Page"
    const char* question;
    std::vector<Option> options;
    int32_t Interview::Diagnostic::*field;
    bool vertical;
    // By code - 1: the tree items the answer shows and the page that follows (null: none).
    std::vector<std::vector<int>> items;
    std::vector<const char*> next;
};

const std::vector<QuestionPage>& QuestionPages();

struct CheckBoxEntry
{
    const char* text;
    bool Interview::Diagnostic::*flag;
};

// The first rule with any of its flags set closes the path with its leaf and shows its item.
struct CheckRule
{
    std::vector<bool Interview::Diagnostic::*> flags;
    const char* leaf;
    int item;
};

struct CheckPage
{
    const char* stem;
    const char* question;
    std::vector<CheckBoxEntry> boxes;
    // The family pages hold a nested box "If patient end growth" with boxes of its own.
    std::vector<CheckBoxEntry> innerBoxes;
    std::vector<CheckRule> rules;
};

const std::vector<CheckPage>& CheckPages();

struct DiagnosisPage
{
    const char* stem;
    const char* title;
    const char* label;
};

const std::vector<DiagnosisPage>& DiagnosisPages();

const QuestionPage* FindQuestion(const char* stem);
const CheckPage* FindCheckPage(const char* stem);
const DiagnosisPage* FindDiagnosis(const char* stem);

// The page that follows the given one for the record's answers; null when the path ends there.
const char* NextPage(const Interview::Diagnostic& record, const char* stem);

// The pages of the summary for the record: "Problems", "Age" and the path they open.
std::vector<const char*> Path(const Interview::Diagnostic& record);

// The "płytka Schwarza, Twin Block, aparat Haasa" option text.
extern const wchar_t* const kDeviceList;

} // namespace DiagnosticTables
} // namespace Components
} // namespace Mivo
