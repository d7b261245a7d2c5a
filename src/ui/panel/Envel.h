#pragma once

#include "resources/ScaledPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class QelResor;

// One envelope graph: the outline of attack, decay, sustain and release over
// a grid. Its attack peak, sustain segment and release end can be dragged;
// every drag step that changes a value sends a change message with code
// PanelChangeCode::envelopeEdited, and the owner of the panel takes the four
// values into the panel's envelope controls.
class Envel : public juce::Component,
              public juce::ChangeBroadcaster,
              private juce::Timer
{
public:
    static constexpr int kWidth = 202, kHeight = 76;
    enum Stage { attack, decay, sustain, release };
    enum Handle { noHandle = -1, attackPeak = 0, sustainSegment = 1, releaseEnd = 2 };

    explicit Envel (const QelResor& pictures);
    ~Envel() override;

    // 12 for the filter envelope, 3 for the amplifier envelope.
    int getSection() const { return section; }
    void setSection (int panelSection) { section = panelSection; }

    float getStage (Stage stage) const;
    // Sets one stage, recomputes the outline and repaints.
    void setStage (Stage stage, float value);

    // Why the last change message was sent (PanelChangeCode).
    int getChangeCode() const { return changeCode; }

    // The handle under a point in the graph's coordinates, or noHandle.
    int handleAt (float x, float y) const;
    void updateGeometry();

    // The outline's corners at scale 1.0: baseline start, attack peak,
    // sustain start, sustain end, release end.
    juce::Point<float> getPoint (int index) const { return points[(size_t) index]; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    void timerCallback() override;
    void report (int code);
    // Pixels per unit of time: 58/127, less when a long envelope would
    // leave the graph.
    float timeUnitWidth() const;

    const QelResor& pictures;
    ScaledPictureHolder grid;
    float stages[4] { 30.0f, 30.0f, 30.0f, 30.0f };
    int section = 0;
    float scale = 1.0f;
    std::array<juce::Point<float>, 5> points;
    juce::Path outline;
    int grabbedHandle = noHandle;
    bool grabbed = false;
    juce::Point<int> dragStart, previousDrag;
    float startStages[4] {};
    int changeCode = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Envel)
};
