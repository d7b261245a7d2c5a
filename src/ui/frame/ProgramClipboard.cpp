#include "ui/frame/ProgramClipboard.h"

#include "synth/MidiCntrState.h"
#include "synth/SysexMessages.h"

juce::String ProgramClipboard::getName()
{
    return filled ? program.getName() : juce::String();
}

void ProgramClipboard::copyFrom (const MidiCntrState& hub)
{
    program.setRecord (hub.getEditBuffer());
    filled = true;
}

void ProgramClipboard::pasteInto (MidiCntrState& hub, bool toGroup, int group, int slot) const
{
    if (filled)
        hub.storeProgram (toGroup, group, slot, program.getData());
}

bool sendCurrentPreset (MidiCntrState& hub)
{
    // The dump holds every host change queued before it, and goes out before
    // any queued after it: the synthesizer ends with what the edit buffer holds.
    bool sent = false;
    hub.afterQueuedHostChanges (MidiCntrState::QueuedHostChanges::applyFirst, [&] {
        const auto record = hub.getEditBuffer();
        auto& ports = hub.getPorts();
        sent = ports.isOutputOpen();
        if (sent)
        {
            const auto dump = packEditBufferDump (record);
            ports.sendSysex (dump.data(), dump.size());
        }
    });

    // The edit buffer stays as it is (writing back the copy could undo a
    // change that arrived meanwhile); the views refresh from it.
    hub.postMessageCode (MessageCode::editBufferLoaded);
    return sent;
}
