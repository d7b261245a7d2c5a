/*
 * Paints the close face of a shared window-button picture, and sends the close command on mouse
 * release once a press has armed it.
 */
#include "library/WinMovCan.h"

#include "resources/PanelPictures.h"

#include <utility>

WinMovCan::WinMovCan() : picture (windowButtonsPicture())
{
}

void WinMovCan::sendCommand (int code)
{
    listeners.call ([this, code] (winToolListener& l) { l.windowToolCommand (this, code); });
}

void WinMovCan::mouseUp (const juce::MouseEvent&)
{
    // The exchange clears the armed command before sending, so a release with no prior press sends
    // nothing.
    const int command = std::exchange (armedCommand, 0);
    if (command != 0)
        sendCommand (command);
}

void WinMovCan::paint (juce::Graphics& g)
{
    // The close face of the window-button strip, at its own size.
    using namespace PictureLayout;
    constexpr int closeFace = 2;
    g.setOpacity (1.0f);
    g.drawImage (picture, 0, 0, windowButtonWidth, windowButtonHeight,
                 closeFace * windowButtonPitch, 0, windowButtonWidth, windowButtonHeight);
}
