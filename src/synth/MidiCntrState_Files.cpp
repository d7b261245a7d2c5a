#include "synth/MidiCntrState.h"

// The settings, ports and banks files arrive with the storage layer; until
// then the hub starts from the defaults and the built-in data.
void MidiCntrState::loadSaveSettings (int mode)
{
    if (mode == 0)
        settings.setDefaults();
}

void MidiCntrState::loadSavePorts (int) {}

juce::MemoryBlock MidiCntrState::readBanksFile()
{
    return {};
}

void MidiCntrState::fillGroupsFromBanksFile (const juce::MemoryBlock&)
{
    fillGroupsFromFactory();
}

void MidiCntrState::saveBanksFile() {}
