#pragma once

#include "ui/panel/SevenSeg.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class KorvexAudioProcessor;
class EnvPanel;
class Envel;
class QelCont;

// The on-screen front panel: the panel picture with one control per panel
// parameter of the edit buffer and the program number display. Shows values
// from the host and the synthesizer without reporting them back, and keeps
// the two envelope graphs in step with the eight envelope parameters.
//
// The owner sets the scale, then the size: 1764 x 330 times the scale. The
// editor's panel and the bank view's small preview are two surfaces.
class EditSurface : public juce::Component,
                    public juce::ChangeListener
{
public:
    static constexpr int kWidth = 1764, kHeight = 330;

    EditSurface (KorvexAudioProcessor& processor, float scale);
    ~EditSurface() override;

    // Stores the scale and lays the panel out at it (nothing when unchanged).
    void setScale (float newScale);
    float getScale() const { return scale; }

    // The end colour of the shading over the panel (0xaa030403 in the
    // editor, 0x88030403 in the bank view's preview).
    void setShadingColour (juce::Colour colour);
    juce::Colour getShadingColour() const { return shading; }

    // The envelopes panel whose graphs follow the envelope parameters; the
    // frame hands it over once both exist (nullptr: none).
    void setEnvelopePanel (EnvPanel* panel);

    // A value from the host or the synthesizer: shown, never written,
    // reported or sent.
    void showParameterValue (int id, int value);
    // Shows edit-buffer bytes 0 to 99 and the program number.
    void refreshAllControls();
    // Takes the four stages of a graph that reported an edit into the
    // panel's controls of its section, as panel edits.
    void applyEnvelopeEdit (Envel& graph);
    // For the eight envelope parameters: moves the matching graph stage.
    void updateEnvelopeGraph (int id, int value);

    SevenSeg& getProgramDisplay() { return *programDisplay; }
    // The control bound to a parameter, or nullptr.
    QelCont* getControl (int id) const;
    int getNumControls() const { return controls.size(); }
    QelCont& getControlAt (int index) const { return *controls.getUnchecked (index); }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    void layOut();
    // The panel picture with the outline and the shading over it, for the
    // surface's size and scale on a display of `deviceScale`.
    void drawBackground (float deviceScale);

    KorvexAudioProcessor& processor;
    float scale;
    juce::Colour shading { 0xbb030403 };
    juce::OwnedArray<QelCont> controls;
    std::unique_ptr<SevenSeg> programDisplay;
    juce::Component::SafePointer<EnvPanel> envelopePanel;
    // The panel as painted under the controls, for the size and display
    // scale it was last drawn at: one copy per repaint.
    juce::Image background;
    float backgroundDeviceScale = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditSurface)
};
