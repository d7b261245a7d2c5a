/*
 * Reads and edits a block of fixed-size program records in place, addressing record n at n times
 * kProgramBytes and checking n against the count of whole records before each access. Name,
 * category, copy and remove calls go through that check, so an index outside the block gives an
 * empty or zero result or changes nothing. Duplicates are found by whole-record comparison: a
 * linear scan for a single append, and a hash set of pointers into the source bytes when an import
 * is reduced to its distinct records.
 */
#include "library/ProgramRecordBlock.h"

#include "synth/DSI_Program.h"

#include <cstring>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace
{
juce::uint8* recordAt (ProgramRecordBlock& block, int n)
{
    // The index is widened to size_t before the multiply so a large n cannot overflow int
    // arithmetic; there is no bounds check here, the accessors below check with isRecord and
    // recordBlockAt leaves it to its caller.
    return static_cast<juce::uint8*> (block.getData()) + (size_t) n * kProgramBytes;
}

const juce::uint8* recordAt (const ProgramRecordBlock& block, int n)
{
    return static_cast<const juce::uint8*> (block.getData()) + (size_t) n * kProgramBytes;
}

bool isRecord (const ProgramRecordBlock& block, int n)
{
    // Counts only whole records, so bytes after the last one can never be addressed.
    return n >= 0 && n < recordBlockCount (block);
}
} // namespace

size_t WholeRecordHash::operator() (const juce::uint8* record) const
{
    // Hashes all kProgramBytes bytes as one string view, so equal records always hash alike,
    // matching WholeRecordEqual.
    return std::hash<std::string_view>() ({ reinterpret_cast<const char*> (record), (size_t) kProgramBytes });
}

bool WholeRecordEqual::operator() (const juce::uint8* a, const juce::uint8* b) const
{
    return std::memcmp (a, b, (size_t) kProgramBytes) == 0;
}

const juce::uint8* recordBlockAt (const ProgramRecordBlock& block, int n)
{
    return recordAt (block, n);
}

int recordBlockCount (const ProgramRecordBlock& block)
{
    return (int) (block.getSize() / (size_t) kProgramBytes);
}

ProgramRecord recordBlockGetRecord (const ProgramRecordBlock& block, int n)
{
    ProgramRecord record {};
    if (isRecord (block, n))
        std::memcpy (record.data(), recordAt (block, n), record.size());
    return record;
}

juce::String recordBlockGetName (const ProgramRecordBlock& block, int n)
{
    if (! isRecord (block, n))
        return {};

    juce::String name;
    const auto* bytes = recordAt (block, n) + kNameOffset;
    for (int i = 0; i < kNameLength; ++i)
    {
        // Read as signed: a byte above 127 becomes negative and fails the test along with control
        // codes, and both show as A.
        const auto value = (juce::int8) bytes[i];
        name << (value >= 32 ? juce::String::charToString ((juce::juce_wchar) value) : juce::String ("A"));
    }
    return name;
}

void recordBlockSetName (ProgramRecordBlock& block, int n, const juce::String& text)
{
    if (isRecord (block, n))
        ProgramName::write (recordAt (block, n) + kNameOffset, text);
}

int recordBlockGetCategory (const ProgramRecordBlock& block, int n)
{
    return isRecord (block, n) ? (int) recordAt (block, n)[kCategoryByte] : 0;
}

void recordBlockSetCategory (ProgramRecordBlock& block, int n, int category)
{
    if (isRecord (block, n))
        recordAt (block, n)[kCategoryByte] = (juce::uint8) category;
}

bool recordBlockContains (const ProgramRecordBlock& block, const juce::uint8* record)
{
    const int count = recordBlockCount (block);
    for (int n = 0; n < count; ++n)
    {
        const auto* candidate = recordAt (block, n);
        // The category and name bytes differ most often: compare them first.
        if (candidate[kCategoryByte] == record[kCategoryByte] && candidate[kNameOffset] == record[kNameOffset]
            && std::memcmp (candidate, record, (size_t) kProgramBytes) == 0)
            return true;
    }
    return false;
}

bool recordBlockContains (const ProgramRecordBlock& block, const ProgramRecord& record)
{
    return recordBlockContains (block, record.data());
}

ProgramRecordBlock recordBlockDistinct (const void* data, size_t numBytes)
{
    // A null pointer gives no records; the integer division drops a trailing partial record.
    const size_t count = data == nullptr ? 0 : numBytes / (size_t) kProgramBytes;
    const auto* bytes = static_cast<const juce::uint8*> (data);

    std::unordered_set<const juce::uint8*, WholeRecordHash, WholeRecordEqual> seen;
    seen.reserve (count);
    std::vector<const juce::uint8*> kept;
    kept.reserve (count);
    for (size_t i = 0; i < count; ++i)
    {
        const auto* record = bytes + i * (size_t) kProgramBytes;
        // The set holds pointers into data, so data must outlive the copy below; insert fails for
        // a record equal to one seen earlier, which keeps the first of equal records in their
        // order.
        if (seen.insert (record).second)
            kept.push_back (record);
    }

    // One allocation for all of them: growing record by record copies the block over and over.
    ProgramRecordBlock block (kept.size() * (size_t) kProgramBytes);
    auto* out = static_cast<juce::uint8*> (block.getData());
    for (const auto* record : kept)
    {
        std::memcpy (out, record, (size_t) kProgramBytes);
        out += kProgramBytes;
    }
    return block;
}

bool recordBlockAppend (ProgramRecordBlock& block, const void* data, size_t size)
{
    // Rejects any size other than one record and any record already present, so this call never
    // adds a duplicate.
    if (data == nullptr || size != (size_t) kProgramBytes
        || recordBlockContains (block, static_cast<const juce::uint8*> (data)))
        return false;

    // Bytes after the last whole record, if any, are dropped first.
    block.setSize ((size_t) recordBlockCount (block) * kProgramBytes);
    block.append (data, size);
    return true;
}

void recordBlockRemove (ProgramRecordBlock& block, int n)
{
    if (isRecord (block, n))
        block.removeSection ((size_t) n * kProgramBytes, (size_t) kProgramBytes);
}
