#pragma once

#include <juce_core/juce_core.h>

class MidiCntrState;

// The host's two saved-state blocks; byte for byte also the preset bank
// (.fxb) and preset (.fxp) files.
namespace StateBlocks
{
constexpr const char* kBankHeader = "Ph_5KorvexBankVersion100";
constexpr int kBankHeaderSize = 24;
constexpr int kBankSize = 5273;          // header, forty programs, current program, index
constexpr int kBankProgramsEnd = 5144;   // header and forty programs: the least a bank holds
constexpr int kBankCurrentOffset = 5144;
constexpr int kBankIndexOffset = 5272;
constexpr const char* kProgramHeader = "Ph_5KorvexSettingsVersion100";
constexpr int kProgramHeaderSize = 28;
constexpr int kProgramBlockSize = 156;   // header, one program

void appendBank (MidiCntrState& hub, juce::MemoryBlock& block);
// The forty programs, then, as far as the data goes, the program being
// edited and the host's current program (when its index is one of the
// forty). Data without the forty programs changes nothing; returns whether
// it was read.
bool readBank (MidiCntrState& hub, const void* data, int size);
// Whether readBank takes the data, and whether it then replaces the edit buffer.
bool isReadableBank (const void* data, int size);
bool bankReplacesEditBuffer (int size);

void appendCurrentProgram (MidiCntrState& hub, juce::MemoryBlock& block);
// The program into the host's current program and the edit buffer; returns
// whether the data was read (it needs the whole block).
bool readCurrentProgram (MidiCntrState& hub, const void* data, int size);
bool isReadableCurrentProgram (const void* data, int size);
}
