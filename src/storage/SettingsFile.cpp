/*
 * Loads and saves the settings block as a byte-for-byte file. A missing file gives the defaults,
 * which are then written back. Reads are limited to kMaxBytes, and saves go through AtomicFile.
 */
#include "storage/SettingsFile.h"

#include "storage/AtomicFile.h"
#include "storage/FileBytes.h"

namespace SettingsFile
{
void load (SettingsBlock& block, const juce::File& path)
{
    if (path == juce::File() || ! path.existsAsFile())
    {
        block.setDefaults();
        if (path != juce::File())
            save (block, path);   // a failure leaves the defaults in memory
        return;
    }

    // An empty or short result makes loadFrom fall back to the defaults in memory.
    const auto bytes = FileBytes::read (path, kMaxBytes);
    block.loadFrom (bytes.getData(), bytes.getSize());
}

juce::Result save (const SettingsBlock& block, const juce::File& path)
{
    return AtomicFile::write (path, block.toMemoryBlock());
}
}
