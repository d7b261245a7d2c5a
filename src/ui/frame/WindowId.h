#pragma once

// Which window has the keys. The keyboard bar's key strip carries the current
// one and passes it with every key; the frame's window operations set it.
namespace WindowId
{
constexpr int frame = 0;             // the front panel
constexpr int bankView = 103;
constexpr int writeWindow = 105;
constexpr int midiSetup = 107;
constexpr int about = 108;
constexpr int libraryPage = 110;     // Preset Manager, LIBRARY page (its own key strip)
constexpr int presetBankPage = 111;  // Preset Manager, PRESET BANK page (its own key strip)
}
