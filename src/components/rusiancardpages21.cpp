// The card pages of item 21: the oral soft tissues, the teeth and the dental arches.
#include "components/rusiancardpages.h"

namespace Mivo {
namespace Components {
namespace CardPages {

const std::vector<Page>& PagesOfItem21()
{
    static const std::vector<Page> pages;
    return pages;
}

} // namespace CardPages
} // namespace Components
} // namespace Mivo
