#include "synth/MidiCntrState.h"

#include "storage/AtomicFile.h"
#include "storage/BanksFile.h"
#include "storage/FactoryData.h"
#include "storage/FileBytes.h"
#include "storage/KeepAside.h"
#include "storage/PortsFile.h"
#include "storage/SettingsFile.h"
#include "storage/SettingsPaths.h"

// The hub's own files in the settings folder. Every write replaces the old
// file only once the new one is complete (AtomicFile). With no settings
// folder nothing is read or written and the defaults stay in memory.

namespace
{
juce::Result writePortsFile (MidiCntrState& hub, const juce::File& path)
{
    const int choice = hub.getPorts().getSysexSizeChoice();
    auto& stored = hub.getStoredPortNames();
    stored.set (3, juce::String (choice));
    return AtomicFile::write (path, PortsFile::build (stored, choice));
}

void readPortsFile (MidiCntrState& hub, const juce::File& path)
{
    const auto bytes = FileBytes::read (path, PortsFile::kMaxBytes);
    if (bytes.getSize() < 3)
    {
        writePortsFile (hub, path);
        return;
    }

    const int choice = PortsFile::parse (bytes.getData(), bytes.getSize(), hub.getStoredPortNames());
    if (choice != 0)
        hub.getPorts().setSysexSizeChoice (choice);
}
} // namespace

void MidiCntrState::loadSaveSettings (int mode)
{
    const auto path = settingsBlockFilePath();
    if (path == juce::File())
    {
        if (mode == 0)
            SettingsFile::load (settings, path);
        return;
    }

    if (mode == 0)
    {
        SettingsFile::load (settings, path);
        settingsOnDisk = FileBytes::read (path, SettingsFile::kMaxBytes);
        return;
    }

    auto image = settings.toMemoryBlock();
    if (image == settingsOnDisk && path.existsAsFile())
        return;
    if (SettingsFile::save (settings, path).wasOk())
        settingsOnDisk = std::move (image);
}

void MidiCntrState::loadSavePorts (int mode)
{
    const auto path = portsFilePath();
    if (path == juce::File())
        return;

    if (mode == 0 && path.existsAsFile())
        readPortsFile (*this, path);
    else
        writePortsFile (*this, path);
}

juce::MemoryBlock MidiCntrState::readBanksFile()
{
    return FileBytes::read (banksFilePath(), BanksFile::kMaxBytes);
}

void MidiCntrState::fillGroupsFromBanksFile (const juce::MemoryBlock& banksFile)
{
    // The groups the file holds complete; the others from the built-in data,
    // groups 5-9 like groups 0-4.
    const auto* bytes = static_cast<const juce::uint8*> (banksFile.getData());
    const int present = BanksFile::countGroups (bytes, banksFile.getSize());

    const ProgramLock::ScopedLockType sl (programLock);
    for (int g = 0; g < kNumGroups; ++g)
    {
        if (g < present)
            groups[g]->setSlotStore (bytes + BanksFile::groupOffset (g), (size_t) kGroupBytes);
        else
            groups[g]->loadFactoryBank (g % FactoryData::kNumGroups);
    }

    banksAsRead = BanksFile::build (groups);
}

void MidiCntrState::saveBanksFile()
{
    const auto path = banksFilePath();
    if (path == juce::File())
        return;

    juce::MemoryBlock image;
    {
        const ProgramLock::ScopedLockType sl (programLock);
        image = BanksFile::build (groups);
    }

    // Unchanged since it was read, with a whole file in place (perhaps
    // another instance's): that file stays.
    const auto found = FileBytes::readTelling (path, BanksFile::kMaxBytes);
    const auto& onDisk = found.bytes;
    const bool wholeOnDisk = BanksFile::isWhole (onDisk.getData(), onDisk.getSize());
    if (wholeOnDisk && (image == banksAsRead || image == onDisk))
        return;

    // A file that could not be opened just now may well be whole: it is not
    // judged, and replaced only by groups that changed here.
    if (found.unreadable)
    {
        if (image != banksAsRead && AtomicFile::write (path, image).wasOk())
            banksAsRead = image;
        return;
    }

    // A banks file that was not whole is kept beside the new one.
    if (! wholeOnDisk && path.existsAsFile() && path.getSize() > 0 && KeepAside::moveAside (path) == juce::File())
        return;   // the bad file could not be kept: it stays where it is

    if (AtomicFile::write (path, image).wasOk())
        banksAsRead = image;
}
