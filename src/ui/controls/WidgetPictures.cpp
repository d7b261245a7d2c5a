#include "resources/PictureCatalog.h"

// The pictures of the drawn controls: buttons, LEDs, lamps, LCD, scroll bars.
std::vector<PictureEntry> widgetPictureEntries()
{
    return {};
}
