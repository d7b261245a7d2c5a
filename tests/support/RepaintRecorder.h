#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Records the areas a component and its children ask to have repainted,
// with no display: while it lives, a catcher stands in the component's
// place as its cached image (owned by the component) and notes every
// invalidated area.
class RepaintRecorder
{
public:
    explicit RepaintRecorder (juce::Component& c) : component (c)
    {
        component.setCachedComponentImage (new Catcher (*this));
        wholeComponent = false;   // installing repaints the whole component once
    }
    ~RepaintRecorder() { component.setCachedComponentImage (nullptr); }

    std::vector<juce::Rectangle<int>> areas;
    bool wholeComponent = false;

    // The number of pixels the recorded areas cover (overlaps counted once).
    int pixels() const
    {
        if (wholeComponent)
            return component.getWidth() * component.getHeight();
        juce::RectangleList<int> list;
        for (const auto& a : areas)
            list.add (a);
        int total = 0;
        for (const auto& r : list)
            total += r.getWidth() * r.getHeight();
        return total;
    }

private:
    struct Catcher : juce::CachedComponentImage
    {
        explicit Catcher (RepaintRecorder& r) : recorder (r) {}
        void paint (juce::Graphics&) override {}
        bool invalidateAll() override
        {
            recorder.wholeComponent = true;
            return false;
        }
        bool invalidate (const juce::Rectangle<int>& area) override
        {
            recorder.areas.push_back (area);
            return false;
        }
        void releaseResources() override {}
        RepaintRecorder& recorder;
    };

    juce::Component& component;
    JUCE_DECLARE_NON_COPYABLE (RepaintRecorder)
};
