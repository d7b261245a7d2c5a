#pragma once

#include "library/KeptLibraryWriter.h"
#include "plugin/HostChangeWorker.h"
#include "resources/Fonts.h"
#include "resources/QelResor.h"
#include "synth/HubListeners.h"
#include "synth/MidiCntrState.h"
#include "synth/SynthValueId.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <optional>
#include <vector>

class HostParameter;

// The object the host loads: passes audio through unchanged and shows the
// synthesizer as 317 host parameters and forty programs. Changes made on the
// panel or on the synthesizer reach the host inside change gestures that end
// 200 ms after the last change.
//
// The host's audio thread never waits: once the processor is prepared, host
// parameter changes made off the message thread are queued for a worker
// thread, which applies them in order (edit buffer, MIDI, message codes); the
// host reads its own values back meanwhile. Blocks take the notes for the
// host only when their lock is free.
class KorvexAudioProcessor : public juce::AudioProcessor,
                             public juce::ChangeListener,
                             public juce::ChangeBroadcaster,
                             public juce::Timer,
                             public Cable_Listener,
                             private stateListener,
                             private juce::AsyncUpdater
{
public:
    static constexpr int kGestureMilliseconds = 200;

    // The hub opens its MIDI ports through `devices` (tests pass a simulated synthesizer).
    explicit KorvexAudioProcessor (MidiDeviceSystem& devices = MidiDeviceSystem::systemDevices());
    ~KorvexAudioProcessor() override;

    MidiCntrState& getHub() { return hub; }
    // Writes library changes kept after a failed write while the plug-in runs.
    KeptLibraryWriter& getKeptLibraryWriter() { return *keptLibraryWriter; }
    // The shared pictures of knobs, envelope grid and piano keys; made, with
    // the embedded fonts, when the first editor opens (message thread).
    QelResor& getPictures();

    // ---- identity and buses ---------------------------------------------------
    const juce::String getName() const override { return "Prophet 5 Korvex"; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    bool isMidiEffect() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool isBusesLayoutSupported (const BusesLayout&) const override { return true; }
    bool hasEditor() const override;
    juce::AudioProcessorEditor* createEditor() override;

    // ---- host parameters ----------------------------------------------------------
    int getNumParameters() override { return SynthValueId::kNumHostParameters; }
    const juce::String getParameterName (int h) override;
    float getParameter (int h) override;
    const juce::String getParameterText (int h) override;
    void setParameter (int h, float x) override;
    // Waits until every host change queued off the message thread has been
    // applied; false on time-out.
    bool waitUntilHostChangesApplied (int timeoutMilliseconds) const;
    // Held while queued host changes are applied, and through every turn
    // taken with them (a state taken or restored, the plug-in's own reads and
    // replacements of the edit buffer): a thread holding it sees none applied
    // meanwhile.
    const juce::CriticalSection& getHostChangeLock() const { return hostChanges.getApplyLock(); }

    // The text of host parameter h at normalised value x.
    juce::String textForValue (int h, float x) const;
    // The normalised value whose text is `text`; -1 when no value has it.
    float valueForText (int h, const juce::String& text) const;
    // x as the value it selects, back in 0-1 (what getParameter then reports).
    float snapToParameter (int h, float x) const;
    float getDefaultParameterValue (int h) const;

    void setSynthParameter (int id, int value);
    void setFromSynth (int id, float x);
    void beginGesture (int h);
    void endGesture (int h);
    bool isGestureOpen (int h) const;

    // ---- Cable_Listener --------------------------------------------------------------
    void onSynthValue (int id, int value) override;
    void flushSynthValues() override;

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;

    // ---- programs and state ------------------------------------------------------------
    int getNumPrograms() override { return kSlotsPerGroup; }
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;
    // The host's state: the bank block, then the values of the host
    // parameters that the block does not hold. Taken with every queued host
    // change applied. Restoring it passes over the changes still queued of
    // what it brings back, so those parameters read back what they read when
    // saved; a queued change of anything else (the program number and MIDI
    // values of an old project's bank block alone, which holds none) is
    // applied before it. The restore itself sends nothing to the synthesizer.
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    // The bank block alone: what a preset bank file holds.
    void getBankBlock (juce::MemoryBlock& destData);
    // The current program's block (a host preset, a library row), taken with
    // every queued host change applied. Restoring it passes over the queued
    // host changes of the program parameters it brings back; the other
    // changes queued before it are applied first.
    void getCurrentProgramStateInformation (juce::MemoryBlock& destData) override;
    void setCurrentProgramStateInformation (const void* data, int sizeInBytes) override;

    // ---- processing --------------------------------------------------------------------
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;

    // Tells the host every program parameter whose value differs from what it
    // last saw: after the edit buffer was replaced wholesale (a program
    // selected, a dump received, a state block read).
    void reportEditBufferToHost();

private:
    static int toNearestInt (float scale, float x);
    float scaleOf (int h) const;
    int midiValue (int id) const;
    // What the host reads back for h: a value it set that is still queued,
    // else the applied value.
    int currentValue (int h, int id) const;
    // The edit-buffer byte, the location or the stored MIDI value.
    int appliedValue (int id) const;
    bool shouldQueueHostChange (int h) const;
    // A host parameter change with its value v: what setParameter does at once
    // on the message thread, and the worker does for the other threads. The
    // program it may select takes no turn of its own against the queued host
    // changes: it is one of them, in the host's order.
    void applyHostValue (int h, int v);
    HostParameter& hostParameter (int h) const;

    // The host parameters whose values the bank block does not hold, saved
    // beside it: the program location, then the MIDI values.
    std::vector<int> savedHostValues() const;
    // The values of a state's second part when each is in its parameter's range.
    std::optional<std::vector<int>> readSavedHostValues (const void* data, int sizeInBytes) const;
    void restoreSavedHostValues (const std::vector<int>& values);
    // Host parameter h is a byte of the edit buffer (what a program block brings back).
    bool isEditBufferParameter (int h) const;

    void stateChanged() override { triggerAsyncUpdate(); }
    void handleAsyncUpdate() override { reportEditBufferToHost(); }

    // Nothing of the screen until the host opens an editor: a host scanning
    // plug-ins creates processors by the dozen. From the first editor on, the
    // embedded typefaces serve "Arial" and "Arial Black" and the pictures are
    // decoded (not inside the hub: it holds no drawing code).
    void prepareScreenResources();
    std::unique_ptr<EmbeddedFonts> fonts;
    MidiCntrState hub;
    std::unique_ptr<QelResor> pictures;
    const ParameterTable& table;
    std::array<juce::uint8, SynthValueId::kNumHostParameters> gestureFlags {};
    juce::Array<int> pendingGestures;
    std::array<std::atomic<int>, SynthValueId::kChannelPressure + 1> midiValues {};
    juce::Array<HostParameter*> hostParameters;
    HostChangeWorker hostChanges;
    // Shared by every processor of the process; the last to go makes its last try.
    const std::shared_ptr<KeptLibraryWriter> keptLibraryWriter = KeptLibraryWriter::shared();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvexAudioProcessor)
};
