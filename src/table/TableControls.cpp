#include "table/TableControls.h"

#include "core/Game.h"

namespace vd {

TableControls::TableControls(Game& game) : game_(game) {}

}  // namespace vd
