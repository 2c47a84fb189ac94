#include "app/ConsoleFrontEnd.h"

#include <iostream>

namespace vd {

int RunConsole(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::cout << "verdelle-console: not ready yet\n";
    return 0;
}

}  // namespace vd
