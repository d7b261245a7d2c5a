#pragma once

#include "MenuTestSupport.h"
#include "WidgetTestSupport.h"

#include "plugin/KorvexAudioProcessor.h"
#include "resources/Fonts.h"
#include "support/Bytes.h"
#include "support/FactorySlots.h"
#include "support/ScratchFolder.h"
#include "ui/frame/FileMan.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

// Answers a FileMan's dialogs in place of a person: each dialog gets the next
// file of the queue; once the queue is empty, a save dialog keeps the name it
// offers in `keepOfferedNameIn` when that is set, and everything else is
// cancelled (an empty File).
struct DialogAnswers
{
    struct Asked
    {
        int mode, kind;
        juce::String defaultName;
    };

    explicit DialogAnswers (FileMan& files)
    {
        files.dialogStandIn = [this] (int mode, int kind, const juce::String& name, std::function<void (const juce::File&)> answer) {
            asked.push_back ({ mode, kind, name });
            juce::File file;
            if (! next.empty())
            {
                file = next.front();
                next.pop_front();
            }
            else if (mode == FileMan::kSave && keepOfferedNameIn != juce::File())
            {
                file = keepOfferedNameIn.getChildFile (name);
            }
            answer (file);
        };
    }

    std::deque<juce::File> next;
    juce::File keepOfferedNameIn;
    std::vector<Asked> asked;
};

// The whole file; empty when there is none.
inline Bytes bytesOf (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return bytesOf (block);
}

// A processor as a host makes it, with the faces its pages draw with.
struct PageRig
{
    EmbeddedFonts fonts;
    KorvexAudioProcessor processor;
    MidiCntrState& hub = processor.getHub();

    ProgramRecord slot (int preset) const
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        return hub.getProgramGroup().getSlot (preset);
    }

    juce::File file (const char* name) const { return ScratchFolder::current().getFolder().getChildFile (name); }
};

// What a list told its listeners, in order.
struct ListLog : QelFileListener, PlugFileListener
{
    void qelFileEvent (int code, int value) override { events.emplace_back (code, value); }
    void qelFileDoubleClicked (int, int) override { ++doubleClicks; }
    void plugFileEvent (int code, int value) override { events.emplace_back (code, value); }
    void plugFileDoubleClicked (int, int) override { ++doubleClicks; }

    std::vector<std::pair<int, int>> events;
    int doubleClicks = 0;
};

// The ids of the LibBut clicks it hears.
struct LibButLog : LibButListener
{
    void libButtonClicked (LibBut*, int id) override { ids.push_back (id); }
    void libButtonEntered (LibBut*, int) override {}
    void libButtonExited (LibBut*, int) override {}
    std::vector<int> ids;
};
