#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/commandsset.h"

#include <QCoreApplication>

namespace Mivo {
namespace Studies {

namespace {

bool IsFdiTooth(int number)
{
    const int quadrant = number / 10, tooth = number % 10;
    return quadrant >= 1 && quadrant <= 4 && tooth >= 1 && tooth <= 8;
}

bool NameTaken(const Geometry::Geometry& scene, const Geometry::GeometryObject* except,
               const std::wstring& name)
{
    for (const Geometry::GeometryObject* object : scene.GetGeometryObjects())
        if (object && object != except && object->GetParameters().name == name)
            return true;
    return false;
}

} // namespace

bool Study::LoadWaxUpTeeth(const QString& number, const Math::Matrix& placement, float height,
                           int32_t /*value*/)
{
    bool isNumber = false;
    const int fdi = number.toInt(&isNumber, 10);
    if (!isNumber || !IsFdiTooth(fdi) || number != QString::number(fdi))
        return false;
    Geometry::Geometry* scene = GetActiveGeometry();
    if (!scene)
        return false;

    History::CommandsSet set;
    // The tooth value the import takes (lower teeth carry 256 on top of their number) and
    // the code the object gets: value x 256, raised by one while the code is taken.
    const int32_t toothValue = fdi >= 31 ? fdi + 256 : fdi;
    int32_t code = toothValue * 256;
    while (scene->GetGeometryObjectOfType(code))
        ++code;

    ImportSettings options;
    options.translation = Math::Point(0.0f, 0.0f, 0.0f);
    options.flag1 = 1;
    options.flag2 = 0;
    options.scale = 1.0f;
    SetObjectImport(L":/resources/waxup/" + number.toStdWString() + L".stl", options, std::wstring(),
                    nullptr);
    importTypeCode = toothValue;
    const size_t before = scene->GetGeometryObjects().size();
    Load(&set, false, false);
    // The import appends its object with the tooth value's own code; it gets the free one.
    const std::vector<Geometry::GeometryObject*>& objects = scene->GetGeometryObjects();
    if (objects.size() <= before || !objects.back() || objects.back()->GetType() != toothValue * 256)
        return false;
    Geometry::GeometryObject* object = objects.back();
    object->SetTypeCode(code);

    const QString tooth = QCoreApplication::translate("Study", "Tooth");
    std::wstring name = QStringLiteral("%1: %2").arg(tooth, number).toStdWString();
    for (int counter = 1; NameTaken(*scene, object, name); ++counter)
        name = QStringLiteral("%1: %2 (%3)").arg(tooth, number).arg(counter).toStdWString();
    object->GetParameters().name = name;

    // Lower teeth are turned to face up; every tooth is lifted by 8 - height.
    Math::Matrix place = placement;
    if (!number.startsWith(QLatin1Char('1')) && !number.startsWith(QLatin1Char('2')))
        place.RotateZ(180.0f);
    place.Translate(0.0f, 0.0f, 8.0f - height);
    Math::Matrix matrix = scene->GetParameters().sceneMatrix;
    if (!matrix.Invert())
        matrix = Math::Matrix();
    matrix.Multiply(place);
    object->SetMatrix(matrix);
    object->CalculateAxes();
    set.NotifyChange0();
    set.NotifyChange4();
    return true;
}

} // namespace Studies
} // namespace Mivo
