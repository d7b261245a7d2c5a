/*
 * Builds the tool bar once. Every button and the label sit on one content layer laid out for
 * kDesignSize, and resized scales that layer into the bar, so a narrower bar shrinks its controls
 * instead of cutting them. Command buttons come from toolbarCommands in table order and are placed
 * by index. findButton maps a command id back to its button.
 */
#include "ui/frame/AppBar.h"

#include "plugin/KorvexAudioProcessor.h"
#include "resources/PanelPictures.h"
#include "ui/controls/PageFit.h"
#include "ui/frame/BarBackground.h"
#include "ui/frame/FrameCommands.h"

AppSetBarBut::AppSetBarBut()
{
    setSize (36, 36);
}

void AppSetBarBut::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff999999));
    for (const int y : { 4, 10, 16 })
        g.fillRect (4, y, 20, 3);
}

void AppSetBarBut::mouseUp (const juce::MouseEvent&)
{
    sendChangeMessage();
}

AppBar::AppBar (int height, KorvexAudioProcessor& processor)
    : barHeight (height), barPicture (toolBarPicture())
{
    PageFit::makeLayer (content);
    addAndMakeVisible (content);
    content.addAndMakeVisible (presetManagerButton);
    presetManagerButton.setTooltip ("Preset Manager  ( F5 )");
    presetManagerButton.setBounds (4, 0, 36, 36);

    // Button i sits at kFirstButtonX + kButtonPitch * i. The third (i = 2) is at x 148 and is 50
    // wide, leaving a 4-pixel gap before the next one.
    for (int i = 0; i < kToolbarButtons; ++i)
    {
        const auto& row = toolbarCommands[(size_t) i];
        auto* button = buttons.add (new QelBut (row.text, row.id, QelBut::kFlatFace));
        content.addChildComponent (button);
        if (row.tooltip != nullptr)
            button->setTooltip (row.tooltip);
        button->setGeometry (kFirstButtonX + kButtonPitch * i, 3, 50, 16, true);
        button->setFontHeight (11.0f);
        button->setVisible (true);
    }

    // The label starts 18 pixels past the slot after the last button. With nine buttons that slot
    // is 40 + 54 * 9 = 526, so the label spans x 544..614, inside the 620-wide design.
    const int nextX = kFirstButtonX + kButtonPitch * kToolbarButtons;
    channelLabel.setup ({}, "Arial", 12.0f);
    channelLabel.setClickableLook();
    channelLabel.setTooltip ("MIDI Channel");
    channelLabel.setBounds (nextX + 18, 2, 70, 16);
    content.addAndMakeVisible (channelLabel);
    // The label shows the hub's channel from the start; later changes come in through showChannel.
    showChannel (processor.getHub().getMidiChannel());

    setSize (1024, barHeight);
}

QelBut* AppBar::findButton (int commandId) const
{
    for (auto* button : buttons)
        if (button->getId() == commandId)
            return button;
    return nullptr;
}

void AppBar::showChannel (int channel)
{
    channelLabel.setText ("Channel: " + juce::String (channel));
}

void AppBar::resized()
{
    PageFit::fitInto (content, getLocalBounds(), kDesignSize);
}

void AppBar::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    // Both edge lines run along the bar's bottom, at y h - 1 and y h.
    paintBarBackground (g, barPicture, w, h, (float) (h - 1), juce::Colour (0xff050505), (float) h, juce::Colour (0xff010101));
}
