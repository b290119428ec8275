#include "utils/threadjob.h"

namespace Mivo {
namespace Utils {

ThreadJob::ThreadJob() = default;

ThreadJob::~ThreadJob() = default;

} // namespace Utils
} // namespace Mivo
