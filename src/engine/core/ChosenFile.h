#pragma once
// What a file chooser hands back when no file was chosen.

#include <string_view>

namespace vd {

// Nothing, or a folder (a path ending in a separator): no file was chosen.
inline bool NamesNoFile(std::string_view chosenPath) {
    return chosenPath.empty() || chosenPath.back() == '\\' || chosenPath.back() == '/';
}

}  // namespace vd
