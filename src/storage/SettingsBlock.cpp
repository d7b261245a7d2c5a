/*
 * Keeps the settings record as an array of atomic bytes, loaded and stored with relaxed order, so
 * single bytes can be read and written from different threads without a lock. Every access goes
 * through getByte and setByte, which ignore positions outside the current size (reads give 0). The
 * 32-bit fields and the zoom are built on top of them as four big-endian bytes. loadFrom copies a
 * file's bytes and then repairs the velocity and base-note bytes; too little data gives the
 * defaults instead.
 */
#include "storage/SettingsBlock.h"

SettingsBlock::SettingsBlock()
{
    resize (kSize);
}

void SettingsBlock::resize (int newSize)
{
    // A negative size becomes 0: an empty block whose every read gives 0.
    size = juce::jmax (0, newSize);
    bytes = std::make_unique<std::atomic<juce::uint8>[]> ((size_t) size);
    // The explicit stores make each byte 0, whatever the atomics' default construction leaves.
    for (int i = 0; i < size; ++i)
        bytes[(size_t) i].store (0, std::memory_order_relaxed);
}

void SettingsBlock::setDefaults()
{
    resize (kSize);
    setByte (0, 0xFF);
    setByte (1, 0xFF);
    setByte (2, 0xFF);
    setByte (3, 100);
    // A stored 1000 reads back through getZoom as 1.0.
    setInt32 (kZoom, 1000);
    setInt32 (kKeyboardScale, 1);
    setByte (kVelocity, 100);
}

void SettingsBlock::loadFrom (const void* data, size_t numBytes)
{
    // Anything shorter than the 400-byte record, or no data at all, is not read.
    if (data == nullptr || numBytes < (size_t) kSize)
    {
        setDefaults();
        return;
    }

    // assign takes the data's own size, so a 450-byte file keeps all 450 bytes.
    assign (data, numBytes);
    // Every velocity the selector sets (0-127, the click-height modes 0-5
    // among them) survives; only what no selector sets becomes 100.
    if ((juce::int8) getByte (kVelocity) < 0)
        setByte (kVelocity, 100);

    // The keyboard adds up to 64 to the base note, so one that is no octave
    // of 0-120 would play notes no synthesizer has.
    const auto baseNote = (juce::int8) getByte (kBaseNote);
    // 60 stays (a multiple of 12, at most 120); 61 and 132 both become 0, since 132 reads as -124
    // once signed.
    if (baseNote < 0 || baseNote > kHighestBaseNote || baseNote % 12 != 0)
        setByte (kBaseNote, 0);
}

float SettingsBlock::getZoom() const
{
    // A stored 750 gives 0.75; 200 and 0 both give 0.38 after the limit.
    return juce::jlimit (kMinZoom, kMaxZoom, (float) ((double) getInt32 (kZoom) / 1000.0));
}

void SettingsBlock::setZoom (float zoom)
{
    // 0.75 is stored as 750; a negative zoom is stored as 0.
    setInt32 (kZoom, (juce::uint32) juce::jmax (0, juce::roundToInt (zoom * 1000.0f)));
}

juce::uint8 SettingsBlock::getByte (int position) const
{
    return juce::isPositiveAndBelow (position, size) ? bytes[(size_t) position].load (std::memory_order_relaxed) : 0;
}

void SettingsBlock::setByte (int position, int value)
{
    // Only the low 8 bits are kept: 300 is stored as 44.
    if (juce::isPositiveAndBelow (position, size))
        bytes[(size_t) position].store ((juce::uint8) value, std::memory_order_relaxed);
}

juce::uint32 SettingsBlock::getInt32 (int position) const
{
    juce::uint32 value = 0;
    // Big-endian: the bytes 00 00 03 E8 give 1000.
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | getByte (position + i);
    return value;
}

void SettingsBlock::setInt32 (int position, juce::uint32 value)
{
    // The highest byte goes first: 1000 becomes 00 00 03 E8, the inverse of getInt32.
    for (int i = 0; i < 4; ++i)
        setByte (position + i, (int) ((value >> (8 * (3 - i))) & 0xFF));
}

juce::MemoryBlock SettingsBlock::toMemoryBlock() const
{
    // The bytes are copied one at a time through getByte, each with its own atomic load.
    juce::MemoryBlock block ((size_t) size);
    for (int i = 0; i < size; ++i)
        block[(size_t) i] = (char) getByte (i);
    return block;
}

void SettingsBlock::assign (const void* data, size_t numBytes)
{
    // The block takes the data's size first; the loop then copies every byte through setByte.
    resize ((int) numBytes);
    const auto* source = static_cast<const juce::uint8*> (data);
    for (int i = 0; i < size; ++i)
        setByte (i, source[i]);
}
