#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// Components can be built and painted into images with no display.
TEST (HeadlessDrawing, ComponentSnapshotNeedsNoDisplay)
{
    juce::Label label ({}, "Korvex");
    label.setBounds (0, 0, 80, 20);
    const auto image = label.createComponentSnapshot (label.getLocalBounds());
    EXPECT_EQ (image.getWidth(), 80);
}
