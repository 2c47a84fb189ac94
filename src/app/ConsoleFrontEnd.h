#pragma once

namespace vd {

// verdelle-console: commands on standard input, events on standard output.
int RunConsole(int argc, char** argv);

}  // namespace vd
