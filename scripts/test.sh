#!/bin/sh
# Builds everything (plug-in, tests, benchmarks) and runs the whole test
# suite; then the thread check: JUCE, the core library and the core and
# thread tests built once more under ThreadSanitizer, which must report nothing.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
(cd build && ctest --output-on-failure --timeout 600)

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEX_THREAD_CHECK=ON
cmake --build build-tsan
(cd build-tsan && ctest --output-on-failure --timeout 600)
