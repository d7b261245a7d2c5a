#pragma once

#include "library/SimpleLabel.h"
#include "ui/controls/AxBut.h"
#include "ui/controls/ListenerArray.h"
#include "ui/controls/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The library's category panel: a button per category with the number of
// library programs of that category under it, and "ALL" with the library
// size. A click reports the button's index: the category, or 27 for all.
class CatContainer : public juce::Component,
                     private juce::ChangeListener
{
public:
    static constexpr int kItems = 28;
    static constexpr int kAll = 27;
    static constexpr int kShownCategories = 20;

    CatContainer();
    ~CatContainer() override;

    void addListener (CatListener* listener) { listeners.add (listener); }

    // Seven rows of four: item i in column i mod 4, row i div 4.
    void layoutButtons();

    AxBut& getButton (int index) { return *buttons[index]; }
    SimpleLabel& getLabel (int index) { return *labels[index]; }

    // categoryChosen (index) to every listener, the last added first.
    void choose (int index);

    void paint (juce::Graphics& g) override { g.fillAll (background); }
    bool keyPressed (const juce::KeyPress&) override { return false; }

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    ListenerArray<CatListener> listeners;
    juce::Colour background { 0xff373535 };
    juce::OwnedArray<SimpleLabel> labels;
    juce::OwnedArray<AxBut> buttons;
};
