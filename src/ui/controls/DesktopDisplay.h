#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

// The display the editor lives on. Whether there is one to show windows,
// menus and dialogs on: with none (a host running without a screen) the
// editor shows no desktop window, menu or dialog at all. And the user area
// (the work area without task bars) that the editor's size rules read.
// Tests make both on any machine, a desktop with a display of any size
// included, from the message thread.
namespace DesktopDisplay
{
bool isAvailable();

// The user area of the display that holds screenArea, in logical pixels;
// none when there is no display.
std::optional<juce::Rectangle<int>> userAreaFor (juce::Rectangle<int> screenArea);

// While one exists, isAvailable() answers false and userAreaFor() none.
class ScopedAbsence
{
public:
    ScopedAbsence();
    ~ScopedAbsence();
    ScopedAbsence (const ScopedAbsence&) = delete;
    ScopedAbsence& operator= (const ScopedAbsence&) = delete;
};

// While one exists (the innermost wins), userAreaFor() answers its area,
// whatever screen the machine has or whether it has one; isAvailable() is
// left to the real display.
class ScopedUserArea
{
public:
    explicit ScopedUserArea (juce::Rectangle<int> area);
    ~ScopedUserArea();
    ScopedUserArea (const ScopedUserArea&) = delete;
    ScopedUserArea& operator= (const ScopedUserArea&) = delete;

private:
    std::optional<juce::Rectangle<int>> outer;
};
} // namespace DesktopDisplay
