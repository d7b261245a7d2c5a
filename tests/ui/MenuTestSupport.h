#pragma once

#include "support/Bytes.h"
#include "support/SimulatedSynth.h"
#include "synth/DSI_Program.h"
#include "ui/frame/FrameMenuTarget.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <vector>

// One line per menu entry: "id text", "(off) id text" when disabled, "--" for a separator.
inline std::vector<std::string> menuLines (const juce::PopupMenu& menu)
{
    std::vector<std::string> lines;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.isSeparator)
            lines.push_back ("--");
        else
            lines.push_back ((item.isEnabled ? "" : "(off) ") + std::to_string (item.itemID) + " "
                             + item.text.toStdString() + (item.isTicked ? " (ticked)" : ""));
    }
    return lines;
}

// A record of `fill` bytes with a name and category 3.
inline ProgramRecord namedRecord (const char* name, juce::uint8 fill)
{
    ProgramRecord record;
    record.fill (fill);
    ProgramName::write (record.data() + 65, name);
    record[93] = 3;
    return record;
}

// The edit-buffer dump of a record: F0 01 32 03, the record packed, F7.
inline Bytes editBufferDumpOf (const ProgramRecord& record)
{
    return join<juce::uint8> ({ { 0xF0, 0x01, 0x32, 0x03 }, SimulatedSynth::pack (record), { 0xF7 } });
}

// The frame as the menus see it: every call written down; a file dialog
// answers with `fileProgram` unless told that the user cancels.
struct RecordingFrame : FrameMenuTarget
{
    void loadProgramFile (std::function<void (const ProgramRecord&)> onLoaded) override
    {
        calls.push_back ("load file");
        if (! cancelDialogs)
            onLoaded (fileProgram);
    }
    void saveProgramFile (const ProgramRecord& record, const juce::String& name) override
    {
        calls.push_back ("save file " + name.toStdString());
        savedRecord = record;
    }
    void toggleAbout (int delay) override { calls.push_back ("about " + std::to_string (delay)); }
    void openProgramSearch() override { calls.push_back ("search"); }
    void showPanelSection (int section) override { calls.push_back ("section " + std::to_string (section)); }
    void showMessage (const juce::String& text) override { calls.push_back ("message " + text.toStdString()); }
    void bankGridChanged (bool rebuild) override { calls.push_back (rebuild ? "grid rebuilt" : "grid repainted"); }
    void setWriteWindowCategory (int category) override { calls.push_back ("write category " + std::to_string (category)); }

    std::vector<std::string> take() { return std::exchange (calls, {}); }

    std::vector<std::string> calls;
    ProgramRecord fileProgram {};
    ProgramRecord savedRecord {};
    bool cancelDialogs = false;
};
