#!/bin/sh
# Ardour's VST3 scanner always exits 0: read what it prints.
bundle="$1"
scanner=/usr/lib/ardour7/ardour-vst3-scanner
if [ ! -x "$scanner" ]; then
    echo "Ardour's VST3 scanner is not installed ($scanner)"
    exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
output=$(HOME="$scratch" LD_LIBRARY_PATH=/usr/lib/ardour7 "$scanner" -f -v "$bundle" 2>&1)
echo "$output"
echo "$output" | grep -q "Found Plugin: .*Velmarine"
