#pragma once

#include <vector>

namespace Mivo {
namespace Studies {

class RegionNote;
class Study;

// The notes of a study: with firstOnly those of model set 0, else with activeOnly those
// of the active model set, otherwise those of every model set in model-set order; within
// a model set in ascending id. Each note is stamped with its id, and in the every-set
// form with its model set's index.
std::vector<RegionNote*> CollectRegionNotes(const Study* study, bool activeOnly, bool firstOnly);
std::vector<RegionNote*> CollectConsultationNotes(const Study* study, bool activeOnly, bool firstOnly);

} // namespace Studies
} // namespace Mivo
