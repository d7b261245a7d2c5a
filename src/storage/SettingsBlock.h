#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>

// The 400-byte settings record ("p5plugst.dat"). Numbers of more than one
// byte are 32-bit big-endian. Bytes are atomic: the MIDI input thread writes
// the channel byte while the message thread may be saving.
class SettingsBlock
{
public:
    static constexpr int kSize = 400;

    // Field positions.
    static constexpr int kMidiChannel = 6;
    static constexpr int kOptionFlag = 7;
    static constexpr int kProgramChangeOption = 11;
    static constexpr int kEditorX = 12;
    static constexpr int kEditorY = 14;
    static constexpr int kEditorWidth = 20;
    static constexpr int kEditorHeight = 24;
    static constexpr int kZoom = 28;
    static constexpr int kModel = 32;
    static constexpr int kPanelHostWidth = 36;
    static constexpr int kPanelHostHeight = 40;
    static constexpr int kKeyboardX = 44;
    static constexpr int kKeyboardY = 48;
    static constexpr int kKeyboardWidth = 52;
    static constexpr int kKeyboardHeight = 56;
    static constexpr int kKeyboardScale = 60;
    static constexpr int kComputerKeys = 220;
    static constexpr int kBaseNote = 221;
    static constexpr int kVelocity = 222;

    static constexpr int kHighestBaseNote = 120;

    SettingsBlock();   // 400 zero bytes

    // A new 400-byte block holding the defaults.
    void setDefaults();

    // The bytes of a settings file. 400 or more: the block takes them all
    // (spare bytes beyond 400 are carried to the next save) and a velocity
    // above 127 (negative as a signed byte) becomes 100. Fewer: the defaults.
    void loadFrom (const void* data, size_t numBytes);

    // The editor's zoom: the stored value / 1000, limited to 0.38 .. 1.0.
    static constexpr float kMinZoom = 0.38f;
    static constexpr float kMaxZoom = 1.0f;
    float getZoom() const;
    void setZoom (float zoom);

    int getSize() const { return size; }
    juce::uint8 getByte (int position) const;
    void setByte (int position, int value);
    juce::uint32 getInt32 (int position) const;
    void setInt32 (int position, juce::uint32 value);

    juce::MemoryBlock toMemoryBlock() const;
    // Takes the bytes as they are (the block takes their size).
    void assign (const void* data, size_t numBytes);

private:
    void resize (int newSize);

    std::unique_ptr<std::atomic<juce::uint8>[]> bytes;
    int size = 0;
};
