#include "app/ConsoleFrontEnd.h"

int main(int argc, char** argv) { return vd::RunConsole(argc, argv); }
