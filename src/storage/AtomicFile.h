#pragma once

#include <juce_core/juce_core.h>

// Every file the plug-in writes goes through here: the bytes go to a new
// temporary file beside the target, are flushed to the disk, and only then is
// the temporary renamed over the target. A crash, a full disk or a folder that
// cannot be written never leaves a half-written or missing file: until the
// rename the old file stands as it was. A target that is a symbolic link is
// written through: its target file is replaced, and the link stays.
namespace AtomicFile
{
// Creates the target's folder when it is missing. The failure, if any, says
// what went wrong; the old file is untouched and no temporary is left over.
// `systemError`, when given, gets the system's error number of a failure.
juce::Result write (const juce::File& target, const void* data, size_t numBytes, int* systemError = nullptr);
juce::Result write (const juce::File& target, const juce::MemoryBlock& bytes, int* systemError = nullptr);
}
