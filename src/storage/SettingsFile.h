#pragma once

#include "storage/SettingsBlock.h"

// "p5plugst.dat": the settings block as it stands, byte for byte.
namespace SettingsFile
{
// Larger files are not ours; they read like unreadable ones.
constexpr size_t kMaxBytes = 1 << 20;

// A missing file: the defaults, which are written. A short, unreadable or
// oversize file: the defaults in memory only. No path (no settings folder):
// the defaults in memory, nothing written.
void load (SettingsBlock& block, const juce::File& path);
juce::Result save (const SettingsBlock& block, const juce::File& path);
}
