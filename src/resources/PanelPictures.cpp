/*
 * Lists the panel, keyboard, frame and library pictures as named entries, each holding a function
 * that produces its image. Building the list draws nothing; a picture is drawn only when its
 * function is called, and from then on it comes from the cache. Pictures with no arguments are
 * passed directly. The rest are wrapped in lambdas that fix their argument.
 */
#include "resources/PanelPictures.h"
#include "resources/PictureCatalog.h"

// The panel, keyboard, frame and library pictures.
std::vector<PictureEntry> panelAndKeyboardPictureEntries()
{
    // Pictures that take a scale get the default of 1 here, so every entry gives its picture at
    // its own size. The model pictures pass 0 and 1, one for each model.
    return {
        { "knob strip", [] { return knobStripPicture(); } },
        { "knob cap 0", [] { return knobCapPicture (0); } },
        { "knob cap 1", [] { return knobCapPicture (1); } },
        { "knob cap 2", [] { return knobCapPicture (2); } },
        { "envelope grid", [] { return envelopeGridPicture(); } },
        { "switch body", [] { return switchPicture (SwitchLook::body); } },
        { "red button", [] { return switchPicture (SwitchLook::red); } },
        { "grey button", [] { return switchPicture (SwitchLook::grey); } },
        { "LED sheet", [] { return ledSheetPicture(); } },
        { "digit strip", [] { return digitStripPicture(); } },
        { "digit field", [] { return digitFieldPicture(); } },
        { "white key up", [] { return keyPicture (false, false); } },
        { "white key down", [] { return keyPicture (false, true); } },
        { "black key up", [] { return keyPicture (true, false); } },
        { "black key down", [] { return keyPicture (true, true); } },
        { "wheel well", wheelWellPicture },
        { "wheel strip", wheelStripPicture },
        { "octave strip", octaveStripPicture },
        { "velocity box", velocityBoxPicture },
        { "tool bar", toolBarPicture },
        { "Prophet-5 plate", [] { return modelPlatePicture (0); } },
        { "Prophet-10 plate", [] { return modelPlatePicture (1); } },
        { "computer keys", computerKeyPicture },
        { "Prophet-5 about", [] { return aboutPicture (0); } },
        { "Prophet-10 about", [] { return aboutPicture (1); } },
        { "list thumb", listThumbPicture },
        { "library button body", [] { return libButtonPicture (LibButtonPart::body); } },
        { "library button end", [] { return libButtonPicture (LibButtonPart::end); } },
        { "window buttons", windowButtonsPicture },
        { "grid row", gridRowPicture },
        { "grid thumb", gridThumbPicture },
    };
}
