#include "components/widgets/listitemdelegate.h"

namespace Mivo {
namespace Components {

ListItemDelegate::ListItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

} // namespace Components
} // namespace Mivo
