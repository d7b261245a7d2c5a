#pragma once

#include <juce_core/juce_core.h>

#include <initializer_list>
#include <string>
#include <vector>

// Byte buffers as the tests build and compare them: files, dumps, MIDI messages.
using Bytes = std::vector<juce::uint8>;

inline Bytes bytesOf (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const juce::uint8*> (block.getData());
    return Bytes (data, data + block.getSize());
}

inline Bytes bytesOfText (const std::string& text)
{
    return Bytes (text.begin(), text.end());
}

// Bytes [from, to) of `bytes`.
inline Bytes slice (const Bytes& bytes, size_t from, size_t to)
{
    return Bytes (bytes.begin() + (std::ptrdiff_t) from, bytes.begin() + (std::ptrdiff_t) to);
}

inline Bytes firstBytes (const Bytes& bytes, size_t count)
{
    return slice (bytes, 0, count);
}

inline Bytes withByte (Bytes bytes, size_t index, juce::uint8 value)
{
    bytes[index] = value;
    return bytes;
}

// The parts one after another: bytes into one buffer, or messages into one list.
template <typename T>
std::vector<T> join (const std::vector<std::vector<T>>& parts)
{
    std::vector<T> all;
    for (const auto& part : parts)
        all.insert (all.end(), part.begin(), part.end());
    return all;
}

template <typename T>
std::vector<T> join (std::initializer_list<std::vector<T>> parts)
{
    return join (std::vector<std::vector<T>> (parts));
}

// A complete NRPN as four controller messages: number high and low, value high and low.
inline std::vector<Bytes> fullNrpn (int channel, int number, int value)
{
    const auto status = (juce::uint8) (0xB0 | (channel - 1));
    return { { status, 99, (juce::uint8) (number >> 7) },
             { status, 98, (juce::uint8) (number & 0x7F) },
             { status, 6, (juce::uint8) (value >> 7) },
             { status, 38, (juce::uint8) (value & 0x7F) } };
}
