/*
 * Keeps a copy of every drawing record passed to it, in order of arrival, so that a test can
 * filter or count them afterwards by their what string.
 */
#pragma once
// Collects the scene's drawing decisions for the tests to inspect.
#include "geometry/scenedrawrecorder.h"

#include <string>
#include <vector>

class CollectingDrawRecorder : public Mivo::Geometry::SceneDrawRecorder
{
public:
    void Record(const Mivo::Geometry::SceneDrawRecord& record) override { records.push_back(record); }

    // Returns copies in recorded order, or an empty list when nothing matches.
    std::vector<Mivo::Geometry::SceneDrawRecord> Of(const std::string& what) const
    {
        std::vector<Mivo::Geometry::SceneDrawRecord> found;
        for (const auto& r : records)
            if (r.what == what)
                found.push_back(r);
        return found;
    }
    size_t Count(const std::string& what) const { return Of(what).size(); }
    void Clear() { records.clear(); }

    std::vector<Mivo::Geometry::SceneDrawRecord> records;
};
