#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>
#include <string>
#include <vector>

// Records what a host would hear from a processor: gestures and values. The
// processor may report from any thread, so both sides take the lock.
class HostEventRecorder : public juce::AudioProcessorListener
{
public:
    struct Event
    {
        char kind;   // 'b' begin, 'v' value, 'e' end
        int index;
        float value;
    };

    explicit HostEventRecorder (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
    ~HostEventRecorder() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override { add ('v', index, value); }
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { add ('b', index, 0); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { add ('e', index, 0); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        const juce::ScopedLock sl (lock);
        if (details.programChanged)
            ++programChanges;
    }

    std::vector<Event> getEvents() const
    {
        const juce::ScopedLock sl (lock);
        return events;
    }

    int getProgramChanges() const
    {
        const juce::ScopedLock sl (lock);
        return programChanges;
    }

    // "b19 v19 v19 e19": the kinds and indexes in order.
    std::string summary() const { return summaryOf ("bve"); }

    // The same without the ends. A gesture ends 200 ms after its last value,
    // so on a busy machine the end may be in before a test looks: tests of
    // what a gesture carried read this one.
    std::string beginsAndValues() const { return summaryOf ("bv"); }

    // The value of the last 'v' event (of that parameter, when one is
    // given), or -1 when there is none.
    float lastValue (std::optional<int> index = std::nullopt) const
    {
        const auto all = getEvents();
        for (auto e = all.rbegin(); e != all.rend(); ++e)
            if (e->kind == 'v' && (! index.has_value() || e->index == *index))
                return e->value;
        return -1.0f;
    }

private:
    std::string summaryOf (const std::string& kinds) const
    {
        std::string text;
        for (const auto& e : getEvents())
            if (kinds.find (e.kind) != std::string::npos)
                text += (text.empty() ? "" : " ") + std::string (1, e.kind) + std::to_string (e.index);
        return text;
    }

    void add (char kind, int index, float value)
    {
        const juce::ScopedLock sl (lock);
        events.push_back ({ kind, index, value });
    }

    juce::AudioProcessor& processor;
    juce::CriticalSection lock;
    std::vector<Event> events;
    int programChanges = 0;
};
