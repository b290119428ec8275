// The measurements XML of one scene: its zeros and PAR scores without measurements, the
// placement of entries, the document type against hostile file names, the cephalometric
// grading and a target that cannot be written.
#include "reports/geometryjobxmlexport.h"

#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "support/scenewithparts.h"

#include <QDomDocument>
#include <QFile>
#include <QFileDevice>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryJobXmlExport;

namespace {

// Gives each test an empty scene and a fixed number format. A test fills the scene and then calls
// Parse, which lets the job build the text in memory and reads it back as a DOM tree, so most
// checks look at elements and attributes instead of raw text. Only the test of the written file
// goes through the job's parameters and Run.
class XmlExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default locale belongs to the process, so it is saved here and put back in TearDown.
        // Expected values such as "74.00" need the decimal point of the C locale.
        old = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override { QLocale::setDefault(old); }
    // Nothing is written to disk: the target name only ends up inside the text, as the File
    // attribute and possibly as the document type. Text that is not well-formed fails the test
    // here and is printed with the parser's message, but the caller still gets a document and
    // carries on.
    QDomDocument Parse(const QString& targetName)
    {
        GeometryJobXmlExport job(&scene);
        job.SetIncludeOcclusion(false);
        const QString text = job.Document(targetName);
        QDomDocument document;
        QString error;
        EXPECT_TRUE(document.setContent(text, &error)) << error.toStdString() << "\n" << text.toStdString();
        return document;
    }
    // Follows the path one tag at a time and takes the first match at each step. A missing step
    // gives a null element, whose children are null as well, so a wrong path ends in a null result
    // and its attributes read as empty strings.
    static QDomElement Child(const QDomElement& parent, const char* path)
    {
        QDomElement e = parent;
        for (const QString& tag : QString::fromLatin1(path).split(QLatin1Char('/')))
            e = e.firstChildElement(tag);
        return e;
    }
    // Passes when xmllint is not installed, so that the tests do not depend on the tool; otherwise
    // only exit code 0 counts as accepted.
    static bool XmlLintAccepts(const QString& path)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
            return true;
        return QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}) == 0;
    }
    TestUtil::SceneWithParts scene{nullptr};
    QLocale old;
};

} // namespace

TEST_F(XmlExport, SceneWithoutMeasurementsWritesZerosAndMissingContactScores)
{
    const QDomDocument document = Parse(QStringLiteral("case.xml"));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("Measurements"));
    EXPECT_EQ(root.attribute(QStringLiteral("Application")), QStringLiteral("Mivo"));
    const QDomElement model = root.firstChildElement(QStringLiteral("Model"));
    EXPECT_EQ(model.attribute(QStringLiteral("File")), QStringLiteral("case.xml"));
    // The jaw element is written even when it has nothing to hold, so a reader of the file finds
    // it in an empty scene too.
    EXPECT_FALSE(Child(model, "Maxilla").isNull());
    EXPECT_FALSE(Child(model, "Maxilla").hasChildNodes());
    EXPECT_FALSE(Child(model, "Mandible").hasChildNodes());
    const QDomElement analysis = Child(model, "Analysis");
    QStringList sections;
    for (QDomElement e = analysis.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        sections << e.tagName();
    // Comparing the collected list checks the order of the sections as well as their presence.
    EXPECT_EQ(sections, QStringList({"Bolton", "Lundstrom", "Tonn", "Popovith", "Pont", "Korkhaus", "Anterio",
                                     "PARIndex"}));
    for (const char* path : {"Bolton/EntireIndex", "Bolton/PartialIndex"})
        for (const char* attribute : {"Value", "Expected", "Deviation"})
            EXPECT_EQ(Child(analysis, path).attribute(QLatin1String(attribute)), QStringLiteral("0.00"))
                << path << attribute;
    EXPECT_EQ(Child(analysis, "Tonn").attribute(QStringLiteral("Value")), QStringLiteral("0.00"));
    // The expected value is 74.00 although the measured one is 0.00, so it does not fall to zero
    // along with the measurement.
    EXPECT_EQ(Child(analysis, "Tonn").attribute(QStringLiteral("Expected")), QStringLiteral("74.00"));
    EXPECT_EQ(Child(analysis, "Tonn/Maxilla").attribute(QStringLiteral("Measured")), QStringLiteral("0.00"));
    const QDomElement par = Child(analysis, "PARIndex");
    // The first six scores add up to 15 + 25 + 15 + 15 + 25 + 15 = 110. The five scores of -1 mark
    // missing values and must stay out of the Sum, which would otherwise be 105.
    const int expected[11] = {15, 25, 15, 15, 25, 15, -1, -1, -1, -1, -1};
    for (int n = 0; n < 11; ++n)
        EXPECT_EQ(
            par.firstChildElement(QStringLiteral("Item%1").arg(n + 1)).attribute(QStringLiteral("Value")),
            QString::number(expected[n]))
            << n;
    EXPECT_EQ(par.attribute(QStringLiteral("Sum")), QStringLiteral("110"));
    EXPECT_EQ(Child(par, "Item8").attribute(QStringLiteral("Name")), QStringLiteral("Overjet"));
    // Every tooth has its bracket entry, with only the tooth's number.
    const QDomNodeList brackets = Child(model, "Brackets").elementsByTagName(QStringLiteral("Bracket"));
    // The scene holds no bracket at all, so the 32 entries come from the list of teeth, from 11 to
    // 48.
    ASSERT_EQ(brackets.size(), 32);
    EXPECT_EQ(Child(brackets.at(0).toElement(), "Tooth").attribute(QStringLiteral("ID")),
              QStringLiteral("11"));
    EXPECT_EQ(Child(brackets.at(31).toElement(), "Tooth").attribute(QStringLiteral("ID")),
              QStringLiteral("48"));
    // Index 5 is tooth 16; its single child is the Tooth element.
    EXPECT_EQ(brackets.at(5).childNodes().size(), 1);
    EXPECT_FALSE(Child(model, "Cephalometries").isNull());
}

TEST_F(XmlExport, EntriesGoToTheirJaw)
{
    // Height of tooth 12 only; the lower arch length; an upper segment.
    for (int id : {77, 52, 32}) {
        Mivo::Measurements::Measurement* m = Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id);
        ASSERT_NE(m, nullptr);
        // This flag is all that is set on the measurement, and it is enough for an entry to
        // appear; in the test without measurements, where it is not touched, both jaws stay empty.
        // It has to be set before Parse, which builds the document at once.
        m->unavailable = true;
    }
    const QDomElement model =
        Parse(QStringLiteral("x.xml")).documentElement().firstChildElement(QStringLiteral("Model"));
    const QDomElement tooth = Child(model, "Maxilla/Tooth");
    EXPECT_EQ(tooth.attribute(QStringLiteral("Name")), QStringLiteral("12"));
    // A tooth with a height but no other value gets no Value attribute, rather than one of 0.00
    // that would look like a measurement.
    EXPECT_FALSE(tooth.hasAttribute(QStringLiteral("Value")));
    EXPECT_TRUE(tooth.hasAttribute(QStringLiteral("HeightValue")));
    EXPECT_TRUE(tooth.hasAttribute(QStringLiteral("HeightUnit")));
    EXPECT_EQ(Child(model, "Maxilla/Segment").attribute(QStringLiteral("Name")), QStringLiteral("15_16"));
    EXPECT_EQ(Child(model, "Mandible/Measurement").attribute(QStringLiteral("Name")), QStringLiteral("Lu"));
    // The only Measurement entry belongs to the lower jaw, so the upper one must not get a copy.
    EXPECT_TRUE(Child(model, "Maxilla/Measurement").isNull());
}

TEST_F(XmlExport, HostileFileNamesStayWellFormed)
{
    struct Case
    {
        const char* target;
        const char* doctype;
    };
    // A document type must be a valid XML name. "case12.xml" is one and is used as it is; a space,
    // brackets, quotes or markup, a leading digit and an empty name all fall back to
    // "Measurements", the name of the root element.
    const Case cases[] = {{"case12.xml", "case12.xml"}, {"case 12.xml", "Measurements"},
                          {"a[b].xml", "Measurements"}, {"a\"&<b>.xml", "Measurements"},
                          {"12.xml", "Measurements"},   {"", "Measurements"}};
    for (const Case& c : cases) {
        const QDomDocument document = Parse(QString::fromUtf8(c.target));
        EXPECT_EQ(document.doctype().name(), QString::fromLatin1(c.doctype)) << c.target;
        // The File attribute keeps the name unchanged in every case: what was escaped in the text
        // comes back as the original characters after parsing.
        EXPECT_EQ(document.documentElement()
                      .firstChildElement(QStringLiteral("Model"))
                      .attribute(QStringLiteral("File")),
                  QString::fromUtf8(c.target));
    }
}

TEST(XmlExportGrades, DifferenceByWholeStandardDeviations)
{
    struct Case
    {
        float value, norm, deviation;
        const char* grade;
    };
    // The grade counts whole deviations and ignores the sign. 11.9 is 0.95 deviations off and gets
    // nothing; 15 and 5 are both 2.5 off and get two stars; 18 is exactly 4 off and gets four; 24
    // is 7 off and gets the form with the bracketed star. A deviation of zero cannot be divided by
    // and gives an empty grade, even for 50 against 10.
    const Case cases[] = {{10.0f, 10.0f, 2.0f, ""},     {11.9f, 10.0f, 2.0f, ""},
                          {15.0f, 10.0f, 2.0f, "**"},   {5.0f, 10.0f, 2.0f, "**"},
                          {18.0f, 10.0f, 2.0f, "****"}, {24.0f, 10.0f, 2.0f, "****(*)"},
                          {10.0f, 10.0f, 0.0f, ""},     {50.0f, 10.0f, 0.0f, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(GeometryJobXmlExport::DifferenceText(c.value, c.norm, c.deviation),
                  QString::fromLatin1(c.grade))
            << c.value << " " << c.norm << " " << c.deviation;
}

TEST_F(XmlExport, WrittenFileAndAFailureThatKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("case 12.xml"));
    GeometryJobXmlExport job(&scene);
    job.SetIncludeOcclusion(false);
    // The target has to be set before Run, and IsOk tells the outcome only after it.
    job.SetParams(path.toStdWString());
    job.Run(nullptr, L"Generating XML...");
    ASSERT_TRUE(job.IsOk());
    EXPECT_TRUE(XmlLintAccepts(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // The file name contains a space, so the document type is the fallback name here.
    EXPECT_TRUE(before.startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Measurements>\n<Measurements "))
        << before.left(200).toStdString();
    // Root may write regardless of the permission bits, so the failure can only be provoked as
    // another user.
    if (geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // A fresh job makes sure that the result comes from this run and not from the successful
        // one before.
        GeometryJobXmlExport again(&scene);
        again.SetIncludeOcclusion(false);
        again.SetParams(path.toStdWString());
        again.Run(nullptr, L"Generating XML...");
        EXPECT_FALSE(again.IsOk());
        // Write permission returns so that the temporary folder can be removed at the end of the
        // test.
        QFile::setPermissions(dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
    }
}

namespace {

// Landmarks 0 (0,0,0), 1 (0,12.5,0), 2 (0,0,10), 3 (0,17,0) on one picture of the scene.
Mivo::Cephalometry::Cephalometry* AddTracing(Geometry& scene, bool calibrated)
{
    auto* picture = new Mivo::Images::InternalImage(-1);
    picture->name = calibrated ? L"Calibrated" : L"Plain";
    picture->calibrated = calibrated;
    scene.internalImages.push_back(picture);
    auto* tracing = new Mivo::Cephalometry::Cephalometry(&scene);
    picture->SetCephalometry(tracing);
    // Measured from landmark 0, landmark 1 is 12.5 away and landmark 3 is 17 away. Landmarks 1 and
    // 2 lie on different axes, so the angle between them at landmark 0 is 90 degrees.
    const Mivo::Math::Point at[4] = {Mivo::Math::Point(0, 0, 0), Mivo::Math::Point(0, 12.5f, 0),
                                     Mivo::Math::Point(0, 0, 10), Mivo::Math::Point(0, 17, 0)};
    for (int i = 0; i < 4; ++i) {
        auto* p = new Mivo::Cephalometry::CephalometryPoint;
        // The functions below name their landmarks by this id; the highest is 3, which is why 9 in
        // the "Missing" row finds none.
        p->id = i;
        p->position = at[i];
        p->placed = true;
        tracing->AppendPoint(p);
    }
    struct Function
    {
        const wchar_t* name;
        int task, a1, a2, a3;
        float norm, dev;
    };
    // Task 1 measures a distance between two landmarks, task 4 an angle with its vertex at the
    // second landmark, and task 7 only makes a heading. The last two numbers are the norm and the
    // standard deviation, and -1 fills an argument that is not used.
    const Function functions[] = {
        {L"Length", 1, 0, 1, -1, 10.0f, 1.0f},  // 12.5: 2.5 deviations
        {L"Far", 1, 0, 3, -1, 10.0f, 1.0f},     // 17: 7 deviations
        {L"Exact", 1, 0, 1, -1, 12.5f, 1.0f},   // on the norm
        {L"Heading", 7, 0, 0, 0, 0.0f, 0.0f},   // a heading: number and name only
        {L"Missing", 1, 0, 9, -1, 10.0f, 1.0f}, // a landmark that does not exist
        {L"Angle", 4, 1, 0, 2, 80.0f, 5.0f},    // 90 degrees, needs no calibration
    };
    for (const Function& f : functions) {
        auto* function = new Mivo::Cephalometry::CephalometryFunction;
        // The list size before appending serves as the id, so ids run from 0 to 5 in the order of
        // the table.
        function->id = int(tracing->functions.size());
        function->name = f.name;
        function->sign = L"s";
        function->task = f.task;
        function->arg1 = f.a1;
        function->arg2 = f.a2;
        function->arg3 = f.a3;
        function->arg4 = -1;
        function->exp = f.norm;
        function->dev = f.dev;
        tracing->AppendFunction(function);
    }
    // The angle measured on the side that gives 90 degrees here.
    tracing->functions.back()->angle = true;
    return tracing;
}

// Collects one child's value from each Function in document order, so that a whole column can be
// compared at once and a failure shows all rows.
QStringList Column(const QDomElement& cephalometry, const char* child)
{
    QStringList values;
    for (QDomElement f = cephalometry.firstChildElement(QStringLiteral("Function")); !f.isNull();
         f = f.nextSiblingElement(QStringLiteral("Function"))) {
        const QDomElement e = f.firstChildElement(QLatin1String(child));
        values << (e.isNull() ? QStringLiteral("<none>") : e.attribute(QStringLiteral("Value")));
    }
    return values;
}

} // namespace

TEST_F(XmlExport, CephalometricFunctionsGradedAndMissingValuesDashed)
{
    // The calibrated picture goes in first, because the tracings are picked by position below.
    AddTracing(scene, true);
    AddTracing(scene, false);
    // A picture without a tracing is left out.
    scene.internalImages.push_back(new Mivo::Images::InternalImage(-1));
    const QDomElement list = Parse(QStringLiteral("c.xml"))
                                 .documentElement()
                                 .firstChildElement(QStringLiteral("Model"))
                                 .firstChildElement(QStringLiteral("Cephalometries"));
    const QDomNodeList tracings = list.elementsByTagName(QStringLiteral("Cephalometry"));
    // Three pictures are in the scene, but only the two with a tracing give an entry.
    ASSERT_EQ(tracings.size(), 2);
    const QDomElement calibrated = tracings.at(0).toElement();
    const QDomElement plain = tracings.at(1).toElement();
    EXPECT_EQ(calibrated.firstChildElement(QStringLiteral("Picture")).attribute(QStringLiteral("Name")),
              QStringLiteral("Calibrated"));
    // The heading is numbered along with the others, so the numbers have no gap at 4.
    EXPECT_EQ(Column(calibrated, "LP"), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(Column(calibrated, "Value"), QStringList({"12.50", "17.00", "12.50", "<none>", "-", "90.00"}));
    // The grades follow from the table: 2.5 deviations for "Length", 7 for "Far", none for
    // "Exact", and (90 - 80) / 5 = 2 for "Angle". A missing value has a dash here too, unlike the
    // empty grade of a value on its norm.
    EXPECT_EQ(Column(calibrated, "Difference"), QStringList({"**", "****(*)", "", "<none>", "-", "**"}));
    EXPECT_EQ(Column(calibrated, "Name"),
              QStringList({"Length", "Far", "Exact", "Heading", "Missing", "Angle"}));
    // Without calibration only the angles have values.
    EXPECT_EQ(Column(plain, "Value"), QStringList({"-", "-", "-", "<none>", "-", "90.00"}));
    // Where the value is dashed the difference is dashed as well, so an uncalibrated length is
    // never graded; the angle keeps its two stars.
    EXPECT_EQ(Column(plain, "Difference"), QStringList({"-", "-", "-", "<none>", "-", "**"}));
}
