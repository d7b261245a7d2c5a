#pragma once

#include <juce_core/juce_core.h>

// "prophet5plports.dat": input name 0F output name 10 third name 11
// SysEx-size choice (decimal) 12. Names are written as UTF-8, so a device
// whose name has characters beyond ASCII reopens by the same name.
namespace PortsFile
{
constexpr juce::uint8 kInputEnd = 0x0F;
constexpr juce::uint8 kOutputEnd = 0x10;
constexpr juce::uint8 kThirdEnd = 0x11;
constexpr juce::uint8 kChoiceEnd = 0x12;

constexpr size_t kMaxBytes = 64 * 1024;

// The four stored strings: input name, output name, third name, choice text.
juce::StringArray defaultNames();

// The file's bytes; the choice text is the given choice's decimal text.
juce::MemoryBlock build (const juce::StringArray& stored, int sysexSizeChoice);

// Reads the fields whose marks stand in order into `stored` (a field whose
// marks are missing or out of order keeps what it held). The choice text
// becomes "0" unless a number is read. Returns that number: a SysEx-size
// choice to take over when it is not 0.
int parse (const void* data, size_t numBytes, juce::StringArray& stored);
}
