#!/bin/sh
# Installs what is needed, builds the plug-in (Release), installs it into
# ~/.vst3 and loads the installed bundle the way a host does.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target Korvex_VST3 korvex_host_print
mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Velmarine.vst3"
cp -R build/src/Korvex_artefacts/Release/VST3/Velmarine.vst3 "$HOME/.vst3/"
echo "Installed $HOME/.vst3/Velmarine.vst3; what a host sees:"
build/tests/host/korvex_host_print "$HOME/.vst3/Velmarine.vst3"
