/*
 * Tests the MIDI ports file, which is text holding an input name, an output name, a third name and
 * a SysEx size choice, each closed by its own mark byte. parse overwrites the caller's default
 * names from whatever marks it finds and returns the choice, and build writes the same layout
 * back. The hub writes a fresh file when none exists or the one present is tiny, and otherwise
 * takes the stored choice.
 */
#include "StorageFixture.h"

#include "storage/PortsFile.h"
#include "storage/SettingsPaths.h"
#include "synth/MidiCntrState.h"

using PortsFileTest = StorageTest;

TEST_F (PortsFileTest, MarksDecideWhichFieldsAreRead)
{
    struct Case
    {
        const char* what;
        std::string file;
        // The four fields in file order; the fourth holds the choice as text.
        juce::StringArray expected;   // input, output, third, choice text
        int choice;
    };
    const Case cases[] = {
        { "a fresh file", kFreshPortsFile, { "NONE", "NONE", "NONE", "0" }, 0 },
        { "one device both ways, large SysEx", "D\x0F" "D\x10" "NONE\x11" "1\x12", { "D", "D", "NONE", "1" }, 1 },
        { "no end mark: the choice text is 0", "In\x0F" "Out\x10" "X\x11" "1", { "In", "Out", "X", "0" }, 0 },
        { "input mark only at position 0", "\x0F" "Out\x10" "X\x11" "0\x12", { "NONE", "Out", "X", "0" }, 0 },
        { "empty names", "A\x0F\x10\x11\x12", { "A", "", "", "0" }, 0 },
        { "digits then text", "A\x0F" "B\x10" "C\x11" "12ab\x12", { "A", "B", "C", "12" }, 12 },
        { "no digits", "A\x0F" "B\x10" "C\x11" "ab\x12", { "A", "B", "C", "0" }, 0 },
        { "output mark before input mark: the output keeps its default", "Out\x10" "In\x0F" "X\x11" "1\x12",
          { "Out\x10" "In", "NONE", "In\x0F" "X", "1" }, 1 },
        { "end mark before third mark", "In\x0F" "Out\x10\x12" "X\x11", { "In", "Out", "\x12" "X", "0" }, 0 },
        { "no marks at all", "garbage", { "NONE", "NONE", "NONE", "0" }, 0 },
        { "the last of repeated marks counts", "A\x0F" "B\x0F" "C\x10" "D\x11" "1\x12", { "A\x0F" "B", "C", "D", "1" }, 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto stored = PortsFile::defaultNames();
        // parse only overwrites fields whose marks it finds, so each case starts from the default
        // names. Every expected NONE is a default that was kept.
        const int choice = PortsFile::parse (c.file.data(), c.file.size(), stored);
        EXPECT_EQ (stored, c.expected);
        EXPECT_EQ (choice, c.choice);
    }
}

TEST_F (PortsFileTest, NamesBeyondAsciiReopenByTheSameName)
{
    const juce::String name = juce::CharPointer_UTF8 ("Ger\xc3\xa4t \xce\xa9 MIDI 1");
    const auto file = PortsFile::build ({ name, name, "NONE", "0" }, 0);

    auto stored = PortsFile::defaultNames();
    PortsFile::parse (file.getData(), file.getSize(), stored);
    EXPECT_EQ (stored[0], name);
    EXPECT_EQ (stored[1], name);

    // A file from a writer that kept one byte per character reads as meant.
    const std::string legacy = "Ger\xe4t\x0F" "X\x10" "NONE\x11" "0\x12";
    // The same parse call also accepts a file written with one byte per character, and it gives
    // the same string that the UTF-8 build produced.
    PortsFile::parse (legacy.data(), legacy.size(), stored);
    EXPECT_EQ (stored[0], juce::String (juce::CharPointer_UTF8 ("Ger\xc3\xa4t")));
}

TEST_F (PortsFileTest, TheHubWritesAMissingOrTinyFileAndTakesTheChoice)
{
    const auto path = portsFilePath();
    {
        MidiCntrState hub;
        EXPECT_EQ (readBytes (path), bytesOfText (kFreshPortsFile));
    }

    // A two-byte file counts as too small, so the hub replaces it with the fresh file, just as it
    // does when no file exists.
    writeBytes (path, { 'N', 0x0F });
    {
        MidiCntrState hub;
        EXPECT_EQ (readBytes (path), bytesOfText (kFreshPortsFile));
    }

    writeBytes (path, bytesOfText ("Synth In\x0F" "Synth Out\x10" "NONE\x11" "1\x12"));
    MidiCntrState hub;
    EXPECT_EQ (hub.getStoredPortNames(), juce::StringArray ({ "Synth In", "Synth Out", "NONE", "1" }));
    EXPECT_EQ (hub.getPorts().getSysexSizeChoice(), 1);

    hub.getStoredPortNames().set (0, "Other In");
    hub.getPorts().setSysexSizeChoice (0);
    // loadSavePorts (1) writes the stored names and the current choice. The written choice text is
    // 0, taken from setSysexSizeChoice, even though the fourth stored name still held 1.
    hub.loadSavePorts (1);
    EXPECT_EQ (readBytes (path), bytesOfText ("Other In\x0F" "Synth Out\x10" "NONE\x11" "0\x12"));
}
