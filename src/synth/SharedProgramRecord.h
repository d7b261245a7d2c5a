#pragma once

#include "synth/ProgramRecord.h"

#include <array>
#include <atomic>
#include <cstddef>

// A program record whose single bytes any thread may read without a lock:
// the host's audio thread reads edit-buffer bytes while other threads copy
// whole records in under the hub's program lock. Every byte is its own
// atomic, so a reader sees each byte either before or after a write, never
// torn; whole-record consistency stays the program lock's business.
class SharedProgramRecord
{
public:
    SharedProgramRecord() = default;
    explicit SharedProgramRecord (const ProgramRecord& record) { store (record); }
    SharedProgramRecord (const SharedProgramRecord& other) { store (other.load()); }
    SharedProgramRecord& operator= (const SharedProgramRecord& other)
    {
        store (other.load());
        return *this;
    }

    ProgramRecord load() const
    {
        ProgramRecord record;
        for (std::size_t i = 0; i < record.size(); ++i)
            record[i] = bytes[i].load (std::memory_order_relaxed);
        return record;
    }

    void store (const ProgramRecord& record)
    {
        for (std::size_t i = 0; i < record.size(); ++i)
            bytes[i].store (record[i], std::memory_order_relaxed);
    }

    std::uint8_t getByte (int i) const { return bytes[(std::size_t) i].load (std::memory_order_relaxed); }
    void setByte (int i, std::uint8_t value) { bytes[(std::size_t) i].store (value, std::memory_order_relaxed); }

private:
    std::array<std::atomic<std::uint8_t>, kProgramBytes> bytes {};
};
