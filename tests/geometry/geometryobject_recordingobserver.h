#pragma once
// A GeometryObjectObserver that writes down the callbacks it receives, by name.
#include "geometry/geometryobjectobserver.h"

#include <string>
#include <vector>

namespace TestSupport {

class RecordingObjectObserver : public Mivo::Geometry::GeometryObjectObserver
{
public:
    void Changed0() override { calls.push_back("Changed0"); }
    void Changed1() override { calls.push_back("Changed1"); }
    void Changed2() override { calls.push_back("Changed2"); }
    void Changed3() override { calls.push_back("Changed3"); }
    void Modified() override { calls.push_back("Modified"); }
    std::vector<std::string> calls;
};

} // namespace TestSupport
