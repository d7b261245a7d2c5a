#include "BenchRegistry.h"

#include "plugin/KorvexAudioProcessor.h"
#include "support/SimulatedSynth.h"
#include "ui/frame/KorvexAudioProcessorEditor.h"
#include "ui/frame/MainComp.h"

// An open editor taking a burst of edit-buffer loads in one drain (a group
// dump answered program by program, a string of state reads): the message
// thread must stay free, so the burst costs about one refresh.
KORVEX_BENCH ("Editor: a burst of edit-buffer loads")
{
    SimulatedSynth synth;
    KorvexAudioProcessor processor (synth);
    processor.getHub().getFrameState().firstOpeningDone = true;
    std::unique_ptr<KorvexAudioProcessorEditor> editor (static_cast<KorvexAudioProcessorEditor*> (processor.createEditor()));
    auto& frame = editor->getMainComp();
    auto& hub = processor.getHub();

    const auto drainAfter = [&] (int loads) {
        return nanosecondsPerRun (200, [&] {
            for (int i = 0; i < loads; ++i)
                hub.getMessageCodeQueue().post (MessageCode::editBufferLoaded);
            frame.handleAsyncUpdate();
        }) / 1000.0;
    };

    const double one = drainAfter (1);
    printResult ("one load", one, "us");
    printResult ("40 loads in one drain (a group dump)", drainAfter (40), "us", "about one load's time");

    processor.editorBeingDeleted (editor.get());
}
