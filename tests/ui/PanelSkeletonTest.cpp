/*
 * Checks that an edit surface at half zoom and an attached envelope panel can be built, refreshed,
 * laid out and snapshotted on a live processor rig.
 */
#include "support/SynthRig.h"
#include "ui/panel/EditSurface.h"
#include "ui/panel/EnvPanel.h"

#include <gtest/gtest.h>

// The panel's parts build, lay out and paint inside a processor's life.
TEST (PanelParts, BuildAndPaint)
{
    ProcessorRig rig;
    EditSurface surface (rig.processor, 0.5f);
    surface.setShadingColour (juce::Colour (0xaa030403));
    surface.setBounds (0, 0, 882, 165);
    EnvPanel envelopes (rig.processor);
    envelopes.setBounds (220, 4, 500, 100);
    surface.setEnvelopePanel (&envelopes);

    surface.refreshAllControls();
    envelopes.refreshFromProgram();
    // The program display's expected rectangle at zoom 0.5 is fixed here, so any shift in layout
    // fails this line.
    EXPECT_EQ (surface.getProgramDisplay().getBounds(), juce::Rectangle<int> (419, 121, 40, 20));
    EXPECT_EQ (envelopes.findGraph (&envelopes.getAmplifierGraph()), &envelopes.getAmplifierGraph());
    EXPECT_TRUE (surface.createComponentSnapshot (surface.getLocalBounds()).isValid());
}
