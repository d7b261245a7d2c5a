#include "plugin/KorvexAudioProcessor.h"

#include "plugin/HostParameter.h"
#include "plugin/HostValuesBlock.h"
#include "plugin/StateBlocks.h"
#include "synth/DSI_Program.h"
#include "synth/ComputerKeyPlayer.h"
#include "synth/LocationText.h"
#include "ui/frame/KorvexAudioProcessorEditor.h"
#include "ui/keyboard/SystemKeys.h"

#include <cmath>

namespace
{
constexpr int kPitchBendHostIndex = 315;
constexpr int kChannelPressureHostIndex = 316;
constexpr int kFirstPolyPressureHostIndex = 187;
constexpr int kFirstControllerHostIndex = 59;
constexpr float kPitchBendScale = 16383.0f;
constexpr float kMidiScale = 127.0f;
// Saved beside the bank block: PROGRAM and host indexes 59-316.
constexpr int kNumSavedHostValues = 1 + SynthValueId::kNumHostParameters - kFirstControllerHostIndex;

// The host index of the n-th value saved beside the bank block.
int hostIndexOfSavedValue (int n)
{
    return n == 0 ? 0 : kFirstControllerHostIndex + n - 1;
}

bool isSavedBesideBank (int h)
{
    return h == 0 || h >= kFirstControllerHostIndex;
}
} // namespace

KorvexAudioProcessor::KorvexAudioProcessor (MidiDeviceSystem& devices)
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      hub (devices),
      table (hub.getParameterTable()),
      hostChanges (SynthValueId::kNumHostParameters, [this] (int h, int v) { applyHostValue (h, v); })
{
    hub.addChangeListener (this);
    hub.addStateListener (this);
    // What the plug-in itself does with the edit buffer takes its turn with
    // the queued host changes, as a restore does.
    hub.setHostChangeOrder ([this] (MidiCntrState::QueuedHostChanges queued, const std::function<void()>& work) {
        const bool replacesEditBuffer = queued == MidiCntrState::QueuedHostChanges::passOverProgramParameters;
        hostChanges.restoreOverPending ([this, replacesEditBuffer] (int h) { return replacesEditBuffer && isEditBufferParameter (h); },
                                        work);
    });
    // Read only when an editor's keys ask, so nothing here touches the screen.
    hub.getComputerKeyPlayer().setKeyDownQuery (SystemKeys::letterIsDown);

    for (auto& value : midiValues)
        value.store (0);

    for (int h = 0; h < SynthValueId::kNumHostParameters; ++h)
    {
        auto* parameter = new HostParameter (*this, h);
        hostParameters.add (parameter);
        addParameter (parameter);
    }
}

KorvexAudioProcessor::~KorvexAudioProcessor()
{
    // What the host set last still reaches the edit buffer and the synthesizer.
    hostChanges.stop();
    hub.setHostChangeOrder (nullptr);
    stopTimer();
    cancelPendingUpdate();
    hub.removeStateListener (this);
    hub.removeChangeListener (this);

    for (int h = 0; h < SynthValueId::kNumHostParameters; ++h)
        endGesture (h);
}

bool KorvexAudioProcessor::hasEditor() const
{
    return true;
}

juce::AudioProcessorEditor* KorvexAudioProcessor::createEditor()
{
    prepareScreenResources();
    return new KorvexAudioProcessorEditor (*this);
}

void KorvexAudioProcessor::prepareScreenResources()
{
    if (fonts == nullptr)
        fonts = std::make_unique<EmbeddedFonts>();
    if (pictures == nullptr)
        pictures = std::make_unique<QelResor>();
}

QelResor& KorvexAudioProcessor::getPictures()
{
    prepareScreenResources();
    return *pictures;
}

// ---- value conversion ------------------------------------------------------------

int KorvexAudioProcessor::toNearestInt (float scale, float x)
{
    // Values from outside are clamped to 0-1 first; the product is formed in
    // single precision and rounded to the nearest integer, ties to even.
    if (! (x >= 0.0f))
        x = 0.0f;
    x = juce::jmin (x, 1.0f);
    const float product = scale * x;
    return (int) std::nearbyint (product);
}

float KorvexAudioProcessor::scaleOf (int h) const
{
    if (h == kPitchBendHostIndex)
        return kPitchBendScale;
    if (h >= kFirstControllerHostIndex)
        return kMidiScale;
    return table.getMaximum (table.getIdOfHostIndex (h));
}

int KorvexAudioProcessor::midiValue (int id) const
{
    return juce::isPositiveAndBelow (id, (int) midiValues.size()) ? midiValues[(size_t) id].load() : 0;
}

HostParameter& KorvexAudioProcessor::hostParameter (int h) const
{
    return *hostParameters.getUnchecked (h);
}

float KorvexAudioProcessor::snapToParameter (int h, float x) const
{
    const float scale = scaleOf (h);
    return scale > 0.0f ? (float) toNearestInt (scale, x) / scale : 0.0f;
}

float KorvexAudioProcessor::getDefaultParameterValue (int h) const
{
    if (h == kPitchBendHostIndex)
        return 8192.0f / kPitchBendScale;

    const int id = table.getIdOfHostIndex (h);
    const float scale = scaleOf (h);
    if (SynthValueId::isProgramParameter (id) && scale > 0.0f)
        return juce::jmin (1.0f, (float) basicProgram()[(size_t) id] / scale);
    return 0.0f;
}

// ---- host parameters ---------------------------------------------------------------

const juce::String KorvexAudioProcessor::getParameterName (int h)
{
    if (h < 0 || h >= SynthValueId::kNumHostParameters)
        return {};
    if (h < SynthValueId::kNumMappedHostParameters)
        return table.getHostName (h);
    if (h < kFirstPolyPressureHostIndex)
        return "CC# " + juce::String (h - kFirstControllerHostIndex);
    if (h < kPitchBendHostIndex)
        return "AT# " + juce::String (h - kFirstPolyPressureHostIndex);
    return h == kPitchBendHostIndex ? "PITCHBEND" : "CHANNELPRESS";
}

float KorvexAudioProcessor::getParameter (int h)
{
    if (h < 0 || h >= SynthValueId::kNumHostParameters)
        return 0.0f;

    const float scale = scaleOf (h);
    if (scale <= 0.0f)
        return 0.0f;

    const int value = currentValue (h, table.getIdOfHostIndex (h));
    return juce::jlimit (0.0f, 1.0f, (float) value / scale);
}

int KorvexAudioProcessor::currentValue (int h, int id) const
{
    // Every read here is a single atomic value: the audio thread reads too.
    int value = 0;
    if (hostChanges.getPending (h, value))
        return value;
    return appliedValue (id);
}

int KorvexAudioProcessor::appliedValue (int id) const
{
    if (SynthValueId::isProgramParameter (id))
        return hub.getEditBufferByte (id);
    if (id == SynthValueId::kProgramNumber)
        return hub.getCurrentLocation();
    return midiValue (id);
}

juce::String KorvexAudioProcessor::textForValue (int h, float x) const
{
    if (h < 0 || h >= SynthValueId::kNumHostParameters)
        return {};

    const int id = table.getIdOfHostIndex (h);
    const int value = toNearestInt (scaleOf (h), x);
    if (SynthValueId::isProgramParameter (id))
        return ParameterTable::valueToText (table.getDisplayType (id), value);
    if (id == SynthValueId::kProgramNumber)
        return programNumberText (value);
    return juce::String (value);
}

float KorvexAudioProcessor::valueForText (int h, const juce::String& text) const
{
    const float scale = scaleOf (h);
    for (int v = 0; v <= (int) scale; ++v)
        if (textForValue (h, (float) v / scale) == text)
            return (float) v / scale;
    return -1.0f;
}

const juce::String KorvexAudioProcessor::getParameterText (int h)
{
    // The byte itself: a stored value above the maximum still shows as it is.
    const int id = table.getIdOfHostIndex (h);
    if (SynthValueId::isProgramParameter (id))
        return ParameterTable::valueToText (table.getDisplayType (id), currentValue (h, id));
    return textForValue (h, getParameter (h));
}

void KorvexAudioProcessor::setParameter (int h, float x)
{
    if (h < 0 || h >= SynthValueId::kNumHostParameters)
        return;

    const int v = toNearestInt (scaleOf (h), x);
    if (shouldQueueHostChange (h))
        hostChanges.append (h, v);
    else
        hostChanges.applyAtOnce (h, v);
}

bool KorvexAudioProcessor::shouldQueueHostChange (int h) const
{
    // Off the message thread (the audio thread above all) every change
    // queues once the worker runs. On the message thread a change applies at
    // once, after every change queued before it, unless the same parameter
    // still has one queued: then it queues behind it, so that no value
    // overtakes an earlier one.
    if (! hostChanges.isRunning())
        return false;
    int queued = 0;
    return ! juce::MessageManager::existsAndIsCurrentThread() || hostChanges.getPending (h, queued);
}

bool KorvexAudioProcessor::waitUntilHostChangesApplied (int timeoutMilliseconds) const
{
    return hostChanges.waitUntilIdle (timeoutMilliseconds);
}

void KorvexAudioProcessor::applyHostValue (int h, int v)
{
    const int id = table.getIdOfHostIndex (h);

    if (SynthValueId::isProgramParameter (id))
    {
        if (v != hub.getEditBufferByte (id))
            setSynthParameter (id, v);
        return;
    }

    if (id == SynthValueId::kProgramNumber)
    {
        if (v != hub.getCurrentLocation())
            setSynthParameter (id, v);
        return;
    }

    // Controllers, pressure and pitch bend go to the synthesizer at once.
    if (v == midiValue (id))
        return;
    midiValues[(size_t) id].store (v);

    auto& ports = hub.getPorts();
    const int channel = hub.getMidiChannel();
    if (h < kFirstPolyPressureHostIndex)
        ports.sendControlChange (channel, h - kFirstControllerHostIndex, v);
    else if (h < kPitchBendHostIndex)
        ports.sendPolyPressure (channel, h - kFirstPolyPressureHostIndex, v);
    else if (h == kPitchBendHostIndex)
        ports.sendPitchBend (channel, v);
    else
        ports.sendChannelPressure (channel, v);
}

void KorvexAudioProcessor::setSynthParameter (int id, int value)
{
    if (SynthValueId::isProgramParameter (id))
    {
        hub.setEditBufferByte (id, value);
        hub.sendParameterNrpn (id, value);
        hub.postMessageCode (MessageCode::parameterChanged (id, value));
        return;
    }

    if (id == SynthValueId::kProgramNumber && juce::isPositiveAndBelow (value, kNumLocations))
    {
        const int group = value / kSlotsPerGroup;
        const int slot = value % kSlotsPerGroup;
        hub.setCurrentLocation (group, slot);
        // the program loaded refreshes every view; a location alone is told
        if (hub.getProgramChangeOption())
            hub.selectProgram (group * kSlotsPerGroup + slot, true, false);
        else
            hub.postMessageCode (MessageCode::locationChanged);
    }
}

// ---- reporting to the host ------------------------------------------------------------

void KorvexAudioProcessor::onSynthValue (int id, int value)
{
    if (SynthValueId::isProgramParameter (id))
    {
        const float maximum = table.getMaximum (id);
        if (maximum <= 0.0f)
            return;
        setFromSynth (id, (float) juce::jlimit (0, (int) maximum, value) / maximum);
        return;
    }

    int h = -1;
    float x = 0.0f;

    if (id == SynthValueId::kProgramNumber)
    {
        h = table.getHostIndexOfId (id);
        x = (float) juce::jlimit (0, kNumLocations - 1, value) / 399.0f;
    }
    else if (SynthValueId::isMidiValue (id))
    {
        h = id - SynthValueId::kHostIndexOffset;
        const float scale = scaleOf (h);
        const int clamped = juce::jlimit (0, (int) scale, value);
        midiValues[(size_t) id].store (clamped);
        x = (float) clamped / scale;
    }

    if (h < 0)
        return;

    beginGesture (h);
    hostParameter (h).setValueNotifyingHost (x);
    endGesture (h);
}

void KorvexAudioProcessor::setFromSynth (int id, float x)
{
    const int h = table.getHostIndexOfId (id);
    if (h < 0)
        return;

    beginGesture (h);
    hostParameter (h).setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, x));
    pendingGestures.add (h);
    startTimer (kGestureMilliseconds);
}

void KorvexAudioProcessor::beginGesture (int h)
{
    if (! juce::isPositiveAndBelow (h, SynthValueId::kNumHostParameters) || gestureFlags[(size_t) h] != 0)
        return;
    gestureFlags[(size_t) h] = 1;
    hostParameter (h).beginChangeGesture();
}

void KorvexAudioProcessor::endGesture (int h)
{
    if (! juce::isPositiveAndBelow (h, SynthValueId::kNumHostParameters) || gestureFlags[(size_t) h] == 0)
        return;
    gestureFlags[(size_t) h] = 0;
    hostParameter (h).endChangeGesture();
}

bool KorvexAudioProcessor::isGestureOpen (int h) const
{
    return juce::isPositiveAndBelow (h, SynthValueId::kNumHostParameters) && gestureFlags[(size_t) h] != 0;
}

void KorvexAudioProcessor::timerCallback()
{
    // Every gesture still open ends here; the timer runs again only with
    // the next value reported to the host.
    for (const int h : pendingGestures)
        endGesture (h);
    pendingGestures.clearQuick();
    stopTimer();
}

void KorvexAudioProcessor::flushSynthValues()
{
    for (const auto& [id, value] : hub.getHostValueQueue().drain())
        if (id < 1000)
            onSynthValue (id, value);
}

void KorvexAudioProcessor::changeListenerCallback (juce::ChangeBroadcaster*)
{
    flushSynthValues();
}

void KorvexAudioProcessor::reportEditBufferToHost()
{
    // PROGRAM (host index 0) is left out: the host follows the location only
    // through its own road, with the program-change option on.
    for (int h = 1; h < SynthValueId::kNumMappedHostParameters; ++h)
    {
        auto& parameter = hostParameter (h);
        const float x = getParameter (h);
        if (x == parameter.getHostSeenValue())
            continue;

        parameter.setHostSeenValue (x);
        const bool ownGesture = ! isGestureOpen (h);
        if (ownGesture)
            parameter.beginChangeGesture();
        parameter.sendValueChangedMessageToListeners (x);
        if (ownGesture)
            parameter.endChangeGesture();
    }
}

// ---- programs and state ------------------------------------------------------------------

int KorvexAudioProcessor::getCurrentProgram()
{
    return hub.resolveCurrentHostProgram();
}

void KorvexAudioProcessor::setCurrentProgram (int index)
{
    if (! juce::isPositiveAndBelow (index, kSlotsPerGroup))
        return;

    // The program replaces the edit buffer as a program block does: queued
    // host changes of program parameters are passed over, every other one
    // reaches the synthesizer before it (a program number selected by a
    // change made before never replaces this one).
    hub.afterQueuedHostChanges (MidiCntrState::QueuedHostChanges::passOverProgramParameters, [&] {
        hub.setCurrentHostProgram (index);
        hub.reloadEditBuffer();
    });
    hub.postMessageCode (MessageCode::hostProgramSelected);

    if (juce::MessageManager::existsAndIsCurrentThread())
    {
        reportEditBufferToHost();
        updateHostDisplay (ChangeDetails().withProgramChanged (true));
    }
}

const juce::String KorvexAudioProcessor::getProgramName (int index)
{
    if (! juce::isPositiveAndBelow (index, kSlotsPerGroup))
        return {};

    ProgramRecord record;
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        record = hub.getProgramGroup().getSlot (index);
    }
    return ProgramName::readRaw (record.data() + kNameOffset).trimEnd();
}

void KorvexAudioProcessor::changeProgramName (int index, const juce::String& newName)
{
    if (! juce::isPositiveAndBelow (index, kSlotsPerGroup))
        return;

    // Reloading the current program replaces the edit buffer, as selecting it does.
    hub.afterQueuedHostChanges (MidiCntrState::QueuedHostChanges::passOverProgramParameters, [&] {
        {
            const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
            hub.getProgramGroup().setProgramName (index, newName);
        }
        hub.reloadEditBuffer();
    });

    if (juce::MessageManager::existsAndIsCurrentThread())
        reportEditBufferToHost();
}

void KorvexAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // No change is applied while the state is taken, so its two parts agree.
    const juce::ScopedLock sl (hostChanges.getApplyLock());
    getBankBlock (destData);
    HostValuesBlock::append (savedHostValues(), destData);
}

void KorvexAudioProcessor::getBankBlock (juce::MemoryBlock& destData)
{
    // What the host reads is what is saved: its queued changes are applied first.
    hostChanges.applyPendingNow();
    StateBlocks::appendBank (hub, destData);
}

void KorvexAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Refused data leaves the queued host changes to the worker.
    if (! StateBlocks::isReadableBank (data, sizeInBytes))
        return;

    // The state replaces the edit buffer when its data reaches that far, and
    // the values saved beside it when they are there: the host changes of
    // those queued before it are passed over, every other one (an old
    // project's block holds no controllers) reaches the synthesizer before
    // it lands.
    const auto savedValues = readSavedHostValues (data, sizeInBytes);
    const bool replacesEditBuffer = StateBlocks::bankReplacesEditBuffer (sizeInBytes);
    hostChanges.restoreOverPending (
        [&] (int h) {
            return (replacesEditBuffer && isEditBufferParameter (h)) || (savedValues.has_value() && isSavedBesideBank (h));
        },
        [&] {
            StateBlocks::readBank (hub, data, sizeInBytes);
            if (savedValues.has_value())
                restoreSavedHostValues (*savedValues);
        });

    // Off the message thread the edit-buffer code's asynchronous update tells the host.
    if (juce::MessageManager::existsAndIsCurrentThread())
        reportEditBufferToHost();
    updateHostDisplay (ChangeDetails().withProgramChanged (true));
}

bool KorvexAudioProcessor::isEditBufferParameter (int h) const
{
    return SynthValueId::isProgramParameter (table.getIdOfHostIndex (h));
}

std::vector<int> KorvexAudioProcessor::savedHostValues() const
{
    std::vector<int> values;
    for (int n = 0; n < kNumSavedHostValues; ++n)
        values.push_back (appliedValue (table.getIdOfHostIndex (hostIndexOfSavedValue (n))));
    return values;
}

std::optional<std::vector<int>> KorvexAudioProcessor::readSavedHostValues (const void* data, int sizeInBytes) const
{
    auto values = HostValuesBlock::read (data, sizeInBytes, StateBlocks::kBankSize, kNumSavedHostValues);
    if (! values.has_value())
        return std::nullopt;

    for (int n = 0; n < kNumSavedHostValues; ++n)
        if ((*values)[(size_t) n] > (int) scaleOf (hostIndexOfSavedValue (n)))
            return std::nullopt;
    return values;
}

void KorvexAudioProcessor::restoreSavedHostValues (const std::vector<int>& values)
{
    // Stored only: the synthesizer hears nothing of a restore.
    for (int n = 0; n < kNumSavedHostValues; ++n)
    {
        const int h = hostIndexOfSavedValue (n);
        const int id = table.getIdOfHostIndex (h);
        const int value = values[(size_t) n];
        if (id == SynthValueId::kProgramNumber)
            hub.setCurrentLocation (value / kSlotsPerGroup, value % kSlotsPerGroup);
        else
            midiValues[(size_t) id].store (value);
    }
}

void KorvexAudioProcessor::getCurrentProgramStateInformation (juce::MemoryBlock& destData)
{
    // What the host reads is what is saved, as for the bank block.
    hostChanges.applyPendingNow();
    StateBlocks::appendCurrentProgram (hub, destData);
}

void KorvexAudioProcessor::setCurrentProgramStateInformation (const void* data, int sizeInBytes)
{
    // Refused data leaves the queued host changes to the worker.
    if (! StateBlocks::isReadableCurrentProgram (data, sizeInBytes))
        return;

    // The block replaces the edit buffer only: the program number,
    // controllers, pressures and pitch bend queued before it reach the
    // synthesizer before it lands (a program selected by a change made
    // before never replaces the block's).
    hub.afterQueuedHostChanges (MidiCntrState::QueuedHostChanges::passOverProgramParameters,
                                [&] { StateBlocks::readCurrentProgram (hub, data, sizeInBytes); });
    if (juce::MessageManager::existsAndIsCurrentThread())
        reportEditBufferToHost();
}

// ---- processing -----------------------------------------------------------------------------

void KorvexAudioProcessor::prepareToPlay (double, int)
{
    hub.clearQueuedNotes();
    // From here on the host may process: its changes off the message thread queue.
    hostChanges.start();
}

void KorvexAudioProcessor::releaseResources()
{
    hub.clearQueuedNotes();
}

void KorvexAudioProcessor::processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi)
{
    // The host gets only the notes queued for it (none today); its own MIDI
    // is discarded. Audio passes through unchanged.
    hub.moveQueuedNotesInto (midi, audio.getNumSamples());

    for (int channel = getTotalNumInputChannels(); channel < audio.getNumChannels(); ++channel)
        audio.clear (channel, 0, audio.getNumSamples());
}
