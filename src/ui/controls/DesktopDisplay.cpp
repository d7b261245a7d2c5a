#include "ui/controls/DesktopDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

namespace DesktopDisplay
{
namespace
{
// Atomic: the key record may be asked from wherever a key change is handled.
std::atomic<int> absences { 0 };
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
