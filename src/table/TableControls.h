#pragma once
// The action buttons, the bet buttons and the table's hot keys.

#include <cstdint>

namespace vd {

class Game;

class TableControls {
public:
    explicit TableControls(Game& game);

private:
    Game& game_;
};

}  // namespace vd
