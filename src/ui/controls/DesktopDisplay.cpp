#include "ui/controls/DesktopDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace DesktopDisplay
{
namespace
{
int absences = 0;
}

bool isAvailable()
{
    return absences == 0 && juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

ScopedAbsence::ScopedAbsence()
{
    ++absences;
}

ScopedAbsence::~ScopedAbsence()
{
    --absences;
}
} // namespace DesktopDisplay
