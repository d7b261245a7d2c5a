#include "ui/controls/DesktopDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

namespace DesktopDisplay
{
namespace
{
// Atomic: the key record may be asked from wherever a key change is handled.
std::atomic<int> absences { 0 };
// Message thread only, like the editor that reads it.
std::optional<juce::Rectangle<int>> madeUserArea;
} // namespace

bool isAvailable()
{
    return absences == 0 && juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

std::optional<juce::Rectangle<int>> userAreaFor (juce::Rectangle<int> screenArea)
{
    if (absences != 0)
        return std::nullopt;
    if (madeUserArea.has_value())
        return madeUserArea;
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (screenArea))
        return display->userArea;
    return std::nullopt;
}

ScopedAbsence::ScopedAbsence()
{
    ++absences;
}

ScopedAbsence::~ScopedAbsence()
{
    --absences;
}

ScopedUserArea::ScopedUserArea (juce::Rectangle<int> area) : outer (madeUserArea)
{
    madeUserArea = area;
}

ScopedUserArea::~ScopedUserArea()
{
    madeUserArea = outer;
}
} // namespace DesktopDisplay
