/*
 * Builds the outgoing request and dump messages. withHeader puts F0 01 32 before a body, and the
 * dump builders then append the record packed to 152 bytes followed by F7. Bank and program
 * numbers are masked to 7 bits so that no data byte reads as a status byte; bank 130, for example,
 * goes out as 2.
 */
#include "synth/SysexMessages.h"

#include "synth/SevenBitPacking.h"

#include <algorithm>

namespace
{
std::vector<std::uint8_t> withHeader (std::initializer_list<std::uint8_t> body)
{
    std::vector<std::uint8_t> message;
    // Reserving the program dump size covers the longest message built here: 3 header bytes, 3
    // body bytes, 152 packed bytes and F7 make 159.
    message.reserve (Sysex::kProgramDumpSize);
    for (const auto byte : { Sysex::kStart, Sysex::kManufacturer, Sysex::kModel })
        message.push_back (byte);
    for (const auto byte : body)
        message.push_back (byte);
    return message;
}

void appendPackedAndEnd (std::vector<std::uint8_t>& message, const ProgramRecord& record)
{
    const auto packed = packProgram (record);
    message.insert (message.end(), packed.begin(), packed.end());
    message.push_back (Sysex::kEnd);
}
} // namespace

namespace Sysex
{
bool hasOwnHeader (const std::uint8_t* data, std::size_t size)
{
    return data != nullptr && size >= 3 && data[0] == kStart && data[1] == kManufacturer && data[2] == kModel;
}

bool onlyDataBytes (const std::uint8_t* begin, const std::uint8_t* end)
{
    // An empty range counts as all data.
    return std::all_of (begin, end, [] (std::uint8_t byte) { return byte < 0x80; });
}

std::vector<std::uint8_t> programDump (int bank, int prog, const ProgramRecord& record)
{
    auto message = withHeader ({ kProgramDump, (std::uint8_t) (bank & 0x7F), (std::uint8_t) (prog & 0x7F) });
    appendPackedAndEnd (message, record);
    return message;
}

std::vector<std::uint8_t> programRequest (int bank, int prog)
{
    return withHeader ({ kProgramRequest, (std::uint8_t) (bank & 0x7F), (std::uint8_t) (prog & 0x7F), kEnd });
}

std::vector<std::uint8_t> editBufferRequest()
{
    return withHeader ({ kEditBufferRequest, kEnd });
}

std::vector<std::uint8_t> globalsRequest()
{
    return withHeader ({ kGlobalRequest, kEnd });
}
} // namespace Sysex

std::vector<std::uint8_t> packEditBufferDump (const ProgramRecord& record)
{
    // With no bank or program byte, the edit-buffer dump is two bytes shorter: 157.
    auto message = withHeader ({ Sysex::kEditBufferDump });
    appendPackedAndEnd (message, record);
    return message;
}
