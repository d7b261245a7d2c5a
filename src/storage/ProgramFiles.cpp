/*
 * Finds SysEx program dumps in arbitrary bytes and builds the bytes of single-program and group
 * files. dumpLengthAt recognises a dump of either kind at one offset; the two scans are built on
 * it, and the write functions hand the built bytes to AtomicFile.
 */
#include "storage/ProgramFiles.h"

#include "storage/AtomicFile.h"
#include "synth/Bank_Program.h"
#include "synth/SysexMessages.h"

namespace
{
bool isDumpOfKind (const juce::uint8* bytes, size_t numBytes, size_t offset, juce::uint8 kind, size_t length)
{
    // Written as a subtraction so that offset + length cannot overflow; an offset at or past the
    // end gives false.
    if (offset >= numBytes || numBytes - offset < length)
        return false;

    const auto* dump = bytes + offset;
    // Byte 3 holds the kind; only the bytes between it and the final end byte must be data bytes.
    return Sysex::hasOwnHeader (dump, length) && dump[3] == kind && dump[length - 1] == Sysex::kEnd
           && Sysex::onlyDataBytes (dump + 4, dump + length - 1);
}

juce::MemoryBlock toBlock (const std::vector<std::uint8_t>& bytes)
{
    return juce::MemoryBlock (bytes.data(), bytes.size());
}
} // namespace

namespace ProgramFiles
{
int dumpLengthAt (const juce::uint8* bytes, size_t numBytes, size_t offset)
{
    if (bytes == nullptr)
        return 0;
    if (isDumpOfKind (bytes, numBytes, offset, Sysex::kProgramDump, (size_t) Sysex::kProgramDumpSize))
        return Sysex::kProgramDumpSize;
    if (isDumpOfKind (bytes, numBytes, offset, Sysex::kEditBufferDump, (size_t) Sysex::kEditBufferDumpSize))
        return Sysex::kEditBufferDumpSize;
    return 0;
}

juce::MemoryBlock findProgramDumps (const void* data, size_t numBytes)
{
    const auto* bytes = static_cast<const juce::uint8*> (data);
    juce::MemoryOutputStream dumps;

    for (size_t i = 0; bytes != nullptr && i < numBytes;)
    {
        // Only full program dumps are kept; everything else, edit-buffer dumps included, is
        // stepped over one byte at a time. After a match the scan jumps past the whole dump, so
        // kept dumps never overlap.
        if (dumpLengthAt (bytes, numBytes, i) == Sysex::kProgramDumpSize)
        {
            dumps.write (bytes + i, (size_t) Sysex::kProgramDumpSize);
            i += (size_t) Sysex::kProgramDumpSize;
        }
        else
        {
            ++i;
        }
    }
    return dumps.getMemoryBlock();
}

juce::MemoryBlock findFirstProgram (const void* data, size_t numBytes)
{
    const auto* bytes = static_cast<const juce::uint8*> (data);
    // Unlike findProgramDumps, either kind is accepted, and the first match wins.
    for (size_t i = 0; bytes != nullptr && i < numBytes; ++i)
        if (const int length = dumpLengthAt (bytes, numBytes, i); length > 0)
            return juce::MemoryBlock (bytes + i, (size_t) length);
    return {};
}

juce::MemoryBlock programFileBytes (const ProgramRecord& record)
{
    return toBlock (packEditBufferDump (record));
}

juce::MemoryBlock groupFileBytes (int groupNumber, const Bank_Program& group)
{
    // Reserves room for one program dump per slot; slots are written in order, so slot n is the
    // n-th dump in the file.
    juce::MemoryOutputStream file ((size_t) (kSlotsPerGroup * Sysex::kProgramDumpSize));
    for (int slot = 0; slot < kSlotsPerGroup; ++slot)
    {
        const auto dump = Sysex::programDump (groupNumber, slot, group.getSlot (slot));
        file.write (dump.data(), dump.size());
    }
    return file.getMemoryBlock();
}

juce::Result writeProgramFile (const juce::File& file, const ProgramRecord& record)
{
    return AtomicFile::write (file, programFileBytes (record));
}

juce::Result writeProgramGroupFile (const juce::File& file, int groupNumber, const Bank_Program& group)
{
    return AtomicFile::write (file, groupFileBytes (groupNumber, group));
}
}
