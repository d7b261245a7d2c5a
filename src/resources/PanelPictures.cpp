#include "resources/PanelPictures.h"
#include "resources/PictureCatalog.h"

// The panel, keyboard, frame and library pictures.
std::vector<PictureEntry> panelAndKeyboardPictureEntries()
{
    return {
        { "knob strip", 3655, 55, knobStripPicture },
        { "knob cap 0", 80, 80, knobCap0Picture },
        { "knob cap 1", 80, 80, knobCap1Picture },
        { "knob cap 2", 80, 80, knobCap2Picture },
        { "envelope grid", 202, 76, envelopeGridPicture },
        { "switch body", 52, 70, switchBodyPicture },
        { "red button", 52, 70, redButtonPicture },
        { "grey button", 52, 70, greyButtonPicture },
        { "LED sheet", 30, 30, ledSheetPicture },
        { "digit strip", 24, 349, digitStripPicture },
        { "digit field", 160, 79, digitFieldPicture },
        { "white key up", 25, 152, whiteKeyUpPicture },
        { "white key down", 25, 152, whiteKeyDownPicture },
        { "black key up", 16, 100, blackKeyUpPicture },
        { "black key down", 16, 100, blackKeyDownPicture },
        { "wheel well", 81, 206, wheelWellPicture },
        { "wheel strip", 1891, 200, wheelStripPicture },
        { "octave strip", 269, 18, octaveStripPicture },
        { "velocity box", 27, 13, velocityBoxPicture },
        { "tool bar", 2180, 184, toolBarPicture },
        { "Prophet-5 plate", 300, 60, prophet5PlatePicture },
        { "Prophet-10 plate", 300, 60, prophet10PlatePicture },
        { "computer keys", 375, 107, computerKeyPicture },
        { "Prophet-5 about", 512, 400, prophet5AboutPicture },
        { "Prophet-10 about", 512, 400, prophet10AboutPicture },
        { "list thumb", 25, 43, listThumbPicture },
        { "library button body", 200, 48, libButtonBodyPicture },
        { "library button end", 10, 48, libButtonEndPicture },
        { "window buttons", 54, 30, windowButtonsPicture },
        { "grid row", 240, 62, gridRowPicture },
        { "grid thumb", 14, 31, gridThumbPicture },
    };
}
