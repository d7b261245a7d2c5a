#include "resources/PictureCatalog.h"

// The panel, keyboard, frame and library pictures.
std::vector<PictureEntry> panelAndKeyboardPictureEntries()
{
    return {};
}
