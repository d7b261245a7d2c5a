/*
 * Renders the whole edit surface for three pairs of zoom and display density, and writes each
 * snapshot as a PNG into the sheets folder for a person to inspect. The only check on each image
 * is its pixel width.
 */
#include "SheetOutput.h"

#include "support/SynthRig.h"
#include "ui/panel/EditSurface.h"

#include <gtest/gtest.h>

// The whole front panel, for a person to look at: zoom 1 and 0.5, and zoom 1
// on a 2x display.
TEST (PanelSheet, WholePanelAtEachZoom)
{
    // The pictures are loaded once on the shared processor before the loop, so every case paints
    // with the same knob and grid images.
    ProcessorRig rig;
    rig.processor.getPictures().loadKnobImages();
    rig.processor.getPictures().loadGridImage();

    struct Case
    {
        float zoom, device;
        const char* file;
    };
    for (const auto& c : { Case { 1.0f, 1.0f, "panel-x1.png" }, Case { 0.5f, 1.0f, "panel-x0.5.png" },
                           Case { 1.0f, 2.0f, "panel-x1-hidpi.png" } })
    {
        EditSurface surface (rig.processor, c.zoom);
        surface.setShadingColour (juce::Colour (0xaa030403));
        // The base size of 1764 by 330 is scaled by zoom, so the 0.5 case is 882 by 165.
        surface.setBounds (0, 0, (int) (1764 * c.zoom), (int) (330 * c.zoom));
        surface.refreshAllControls();
        // The device scale multiplies the snapshot's pixel size: zoom 1 on a 2x display yields an
        // image 3528 pixels wide, which the next line checks.
        const auto image = surface.createComponentSnapshot (surface.getLocalBounds(), true, c.device);
        EXPECT_EQ (image.getWidth(), (int) (1764 * c.zoom * c.device));
        EXPECT_TRUE (writePng (image, sheetsFolder().getChildFile (c.file)));
    }
}
