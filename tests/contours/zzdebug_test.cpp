// TEMPORARY debugging
#include <gtest/gtest.h>
#include <cstdio>
#include <algorithm>
#include <cmath>
#include "brackets/bracket.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "importedwindingfixture.h"
#include "studies/study.h"
#include "utils/log.h"

using namespace ImportedWindingTest;

// Builds tooth contours in two passes, with the last import argument 0 and then 1, and prints how
// the results differ. Each pass makes its own study and scene, picks and creates the contours,
// then stores points and axes in pts and axis by pass and tooth number. The second half pairs the
// passes tooth by tooth. Only the set-up steps are asserted; the measured distances go to stderr
// and do not decide the result.
TEST(ZZDebug, CompareWindings)
{
    Mivo::Contours::ToothContour::SetDefaultRandomSeed(7);
    if (qEnvironmentVariableIsSet("SEG_LOG"))
        Mivo::Utils::SetLogHandler([](const std::string& t) { fprintf(stderr, "LOG %s\n", t.c_str()); });
    WindingPicks pattern{6, 0.5, 0.0};
    std::map<int, std::vector<Point>> pts[2];
    std::map<int, Point> axis[2];
    for (int inv = 0; inv < 2; ++inv) {
        Mivo::History::HistoryManager::Instance().Clear();
        auto study = std::make_unique<Mivo::Studies::Study>(true);
        Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
        WindingJaws jaws;
        ASSERT_TRUE(jaws.Import(scene, true, 60000, false, inv) && jaws.Import(scene, false, 60000, false, inv));
        Mivo::History::HistorySet set;
        ASSERT_TRUE(jaws.PickContours(pattern, &set));
        ASSERT_TRUE(scene.CreateContours(&set));
        for (auto& e : jaws.crowns) {
            auto* c = scene.GetToothContour(e.first);
            for (auto& p : c->points) pts[inv][e.first].push_back(p.point);
            // distance of contour points to the outline (xy)
            const auto& ol = e.second.outline;
            double mx = 0, mean = 0;
            for (auto& p : c->points) {
                double best = 1e9;
                for (size_t i = 0; i < ol.size(); ++i) {
                    const Point& a = ol[i]; const Point& b = ol[(i + 1) % ol.size()];
                    double dx = b.x - a.x, dy = b.y - a.y; double l2 = dx*dx+dy*dy;
                    // Projects the point onto the edge in xy and clamps to its ends; a zero-length
                    // edge takes t = 0, so nothing is divided by zero. With a = (0, 0), b = (10,
                    // 0) and the point (12, 3), t = 1.2 becomes 1 and the distance is about 3.61.
                    double t = l2 > 0 ? std::clamp(((p.point.x - a.x)*dx + (p.point.y - a.y)*dy)/l2, 0.0, 1.0) : 0;
                    best = std::min(best, std::hypot(a.x + t*dx - p.point.x, a.y + t*dy - p.point.y));
                }
                mx = std::max(mx, best); mean += best;
            }
            fprintf(stderr, "inv %d tooth %d: outline dist mean %.2f max %.2f\n", inv, e.first, mean / c->points.size(), mx);
            auto v = scene.GetToothBracket(e.first)->GetSettings().GetAxisLineVector();
            axis[inv][e.first] = Point(v.x, v.y, v.z);
        }
    }
    for (auto& e : pts[0]) {
        auto& a = e.second; auto& b = pts[1][e.first];
        double maxd = 0; 
        // Points are paired by index over the shorter list, so the same contour started at another
        // point gives a large maxd.
        size_t n = std::min(a.size(), b.size());
        for (size_t i = 0; i < n; ++i) maxd = std::max(maxd, double(std::hypot(std::hypot(a[i].x-b[i].x, a[i].y-b[i].y), a[i].z-b[i].z)));
        auto& x0 = axis[0][e.first]; auto& x1 = axis[1][e.first];
        fprintf(stderr, "tooth %d: n %zu %zu maxd %.4f axis0 (%.2f %.2f %.2f) axis1 (%.2f %.2f %.2f)\n", e.first, a.size(), b.size(), maxd, x0.x, x0.y, x0.z, x1.x, x1.y, x1.z);
    }
}
