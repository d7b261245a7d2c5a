/*
 * Holds one 128-byte program record that loads from raw bytes, an edit-buffer dump or a program
 * dump, chosen by length. The ProgramName helpers write and read the 16-byte name field at
 * kNameOffset. The cached name is refreshed only by getName, which loadFromBytes calls after each
 * successful load.
 */
#include "synth/DSI_Program.h"

#include "synth/SevenBitPacking.h"
#include "synth/SysexMessages.h"

#include <cstring>

namespace ProgramName
{
juce::String normalised (const juce::String& text)
{
    // "Bass" gets twelve blanks added; a 20-character text keeps its first 16 characters.
    juce::String result = text.substring (0, kNameLength);
    while (result.length() < kNameLength)
        result << ' ';
    return result;
}

void write (juce::uint8* nameBytes, const juce::String& text)
{
    const juce::String name = normalised (text);

    for (int i = 0; i < kNameLength; ++i)
    {
        const auto code = (juce::uint32) name[i];
        // Each character outside codes 20-159, such as code 233, is stored as a blank.
        nameBytes[i] = (code >= 20 && code <= 159) ? (juce::uint8) code : (juce::uint8) ' ';
    }
}

juce::String readRaw (const juce::uint8* nameBytes)
{
    juce::String name;
    for (int i = 0; i < kNameLength; ++i)
        if (nameBytes[i] != 0)
            name << juce::String::charToString ((juce::juce_wchar) nameBytes[i]);
    return name;
}
} // namespace ProgramName

DSI_Program::DSI_Program()
{
    initDefault();
}

void DSI_Program::initDefault()
{
    data = basicProgram();
}

void DSI_Program::setData (const juce::MemoryBlock& block)
{
    // A block of any other size is ignored without notice, leaving the old data.
    if (block.getSize() == (size_t) kProgramBytes)
        std::memcpy (data.data(), block.getData(), (size_t) kProgramBytes);
}

void DSI_Program::setDataFromArray (const juce::Array<juce::uint8>& array)
{
    // Zeroing first means a short array leaves zeros after its bytes.
    data.fill (0);
    const int count = juce::jmin (array.size(), kProgramBytes);
    for (int i = 0; i < count; ++i)
        data[(size_t) i] = array[i];
}

juce::MemoryBlock DSI_Program::getDataBlock() const
{
    return juce::MemoryBlock (data.data(), data.size());
}

void DSI_Program::setName (const juce::String& text)
{
    name = ProgramName::normalised (text);
    // write normalises the text again itself, so the stored bytes match the cached name apart from
    // characters replaced by blanks.
    ProgramName::write (data.data() + kNameOffset, text);
}

juce::String DSI_Program::getName()
{
    juce::String result;
    for (int i = 0; i < kNameLength; ++i)
    {
        const auto byte = data[(size_t) (kNameOffset + i)];
        // Bytes below 32 show as 'A', so the result always has 16 characters, unlike readRaw.
        result << juce::String::charToString (byte < 32 ? (juce::juce_wchar) 'A' : (juce::juce_wchar) byte);
    }
    name = result;
    return name;
}

bool DSI_Program::loadFromBytes (const juce::uint8* bytes, size_t size)
{
    if (bytes == nullptr)
        return false;

    // Only the length picks the branch; the header bytes are not checked here.
    if (size == (size_t) kProgramBytes)
        std::memcpy (data.data(), bytes, (size_t) kProgramBytes);
    else if (size == (size_t) Sysex::kEditBufferDumpSize)
        data = unpackSevenBit (bytes + Sysex::kEditBufferDumpDataOffset);
    else if (size == (size_t) Sysex::kProgramDumpSize)
        data = unpackSevenBit (bytes + Sysex::kProgramDumpDataOffset);
    else
        return false;

    // Brings the cached name up to date with the new data.
    getName();
    return true;
}
