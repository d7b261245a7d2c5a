/*
 * Encodes each value as two bytes of seven bits, high then low, after the fixed header. A block
 * reads back only when it fills the rest of the data exactly and every byte fits in seven bits.
 */
#include "plugin/HostValuesBlock.h"

#include <cstring>

namespace HostValuesBlock
{
void append (const std::vector<int>& values, juce::MemoryBlock& block)
{
    block.append (kHeader, (size_t) kHeaderSize);
    for (const int value : values)
    {
        // 300 gives 2 and 44; read returns 2 * 128 + 44 = 300.
        const juce::uint8 bytes[] = { (juce::uint8) ((value >> 7) & 0x7F), (juce::uint8) (value & 0x7F) };
        block.append (bytes, sizeof (bytes));
    }
}

std::optional<std::vector<int>> read (const void* data, int size, int offset, int numValues)
{
    if (data == nullptr || offset < 0 || size - offset != sizeFor (numValues))
        return std::nullopt;

    const auto* bytes = static_cast<const juce::uint8*> (data) + offset;
    if (std::memcmp (bytes, kHeader, (size_t) kHeaderSize) != 0)
        return std::nullopt;

    std::vector<int> values;
    values.reserve ((size_t) numValues);
    for (const auto* pair = bytes + kHeaderSize; pair < bytes + sizeFor (numValues); pair += kBytesPerValue)
    {
        if (pair[0] > 0x7F || pair[1] > 0x7F)
            return std::nullopt;
        values.push_back (pair[0] * 128 + pair[1]);
    }
    return values;
}
} // namespace HostValuesBlock
