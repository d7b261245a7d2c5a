/*
 * Turns arbitrary bytes into MIDI-safe 7-bit data and back, in groups of seven bytes carried as
 * eight. packProgram and unpackSevenBit apply this to the fixed 128-byte program and its 152-byte
 * form.
 */
#include "synth/SevenBitPacking.h"

namespace SevenBitPacking
{
std::size_t packedSize (std::size_t size)
{
    // Rounds up to whole groups: 128 bytes give 134 / 7 = 19 groups, which is 152 bytes.
    return (size + 6) / 7 * 8;
}

void pack (const std::uint8_t* data, std::size_t size, std::uint8_t* out)
{
    for (std::size_t group = 0; group * 7 < size; ++group)
    {
        std::uint8_t* header = out + group * 8;
        *header = 0;

        for (std::size_t k = 0; k < 7; ++k)
        {
            const std::size_t index = group * 7 + k;
            // Past the end the group is padded with zeros, so for 128 bytes the last group holds 2
            // real bytes and 5 zeros.
            const std::uint8_t byte = index < size ? data[index] : 0;
            *header = (std::uint8_t) (*header | ((byte >> 7) << k));
            header[1 + k] = (std::uint8_t) (byte & 0x7F);
        }
    }
}

void unpack (const std::uint8_t* packed, std::size_t packedSize, std::uint8_t* out, std::size_t outCapacity)
{
    std::size_t written = 0;

    for (std::size_t group = 0; group * 8 < packedSize; ++group)
    {
        const std::uint8_t header = packed[group * 8];

        for (std::size_t k = 0; k < 7 && group * 8 + 1 + k < packedSize; ++k)
        {
            // Stopping at outCapacity is how the padding is dropped: 152 packed bytes would
            // otherwise yield 133.
            if (written == outCapacity)
                return;

            const std::uint8_t low = packed[group * 8 + 1 + k] & 0x7F;
            out[written++] = (std::uint8_t) (low | (((header >> k) & 1) << 7));
        }
    }
}
} // namespace SevenBitPacking

std::array<std::uint8_t, SevenBitPacking::kPackedProgramBytes> packProgram (const ProgramRecord& record)
{
    std::array<std::uint8_t, SevenBitPacking::kPackedProgramBytes> packed {};
    SevenBitPacking::pack (record.data(), record.size(), packed.data());
    return packed;
}

ProgramRecord unpackSevenBit (const std::uint8_t* packed152)
{
    ProgramRecord record {};
    SevenBitPacking::unpack (packed152, SevenBitPacking::kPackedProgramBytes, record.data(), record.size());
    return record;
}
