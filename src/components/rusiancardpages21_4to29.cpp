// The card pages of items 21.4 to 29: occlusion, X-ray examinations, functional tests,
// diagnosis, plan, consent and the doctor's diary.
#include "components/rusiancardpages.h"

namespace Mivo {
namespace Components {
namespace CardPages {

const std::vector<Page>& PagesOfItems21_4To29()
{
    static const std::vector<Page> pages;
    return pages;
}

} // namespace CardPages
} // namespace Components
} // namespace Mivo
