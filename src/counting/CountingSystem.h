#pragma once
// Counting systems: a count value for each card value and a start count,
// kept in *.VDC files.

#include <array>
#include <cstdint>
#include <string>

namespace vd {

class Game;

struct CountingSystemValues {
    int16_t StartCount = 0;
    std::array<int16_t, 11> Values{};  // by card value 1 (ace) to 10; [0] unused
};

// Reads a *.VDC file (a full path); missing values read as 0.
CountingSystemValues LoadCountingSystemFile(const std::string& fullPath);
// Puts the values in use and switches counting mode on.
void UseCountingSystem(Game& game, const CountingSystemValues& system);

}  // namespace vd
