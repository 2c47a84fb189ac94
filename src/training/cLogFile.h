#pragma once
// The training log of the automatic test run (Test.log).

#include <string>
#include <vector>

namespace vd {

class cLogFile {
public:
    void Add(const std::string& line) { lines_.push_back(line); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace vd
