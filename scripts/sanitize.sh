#!/usr/bin/env bash
# Builds the engine's tests, the console and one desktop test with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs them there: any
# report of a memory fault, a leak or undefined behaviour fails the run. The
# long property test plays fewer hands in this build (VERDELLE_PROPERTY_HANDS,
# set by CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
# -O1: quick to build, quick enough to run, and the reports keep their lines.
# Of the desktop only the test of plays that pause (closing the window and
# opening a dialog in the middle of a deal) is built and run here.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DVERDELLE_SANITIZE=ON -DVERDELLE_DESKTOP=ON -DVERDELLE_BENCH=OFF > /dev/null
cmake --build build-sanitize --target verdelle_tests verdelle-console verdelle_data tst_PlayPauses -- -j2
cd build-sanitize
# The install and the generated assets need the desktop build, and the help
# pages' check the generator tools, none of which is built here. The MPI run
# is left to the plain build: Open MPI's own allocations, still held at exit,
# are not ours for the leak checker to judge. The simulator's agreement with
# the analysis plays fewer rounds (its bound widens with them).
export VERDELLE_AGREEMENT_ROUNDS=1000000
ctest --output-on-failure -j2 -E '^(install|assets\.|help\.pages$|sim\.mpi$|desktop\.|e2e\.)'
ctest --output-on-failure -R '^desktop\.tst_PlayPauses$'
