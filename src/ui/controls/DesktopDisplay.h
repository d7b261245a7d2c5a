#pragma once

// Whether there is a display to show windows, menus and dialogs on. With
// none (a host running without a screen) the editor shows no desktop
// window, menu or dialog at all. Tests can make that situation on any
// machine, a desktop with a display included, from the message thread.
namespace DesktopDisplay
{
bool isAvailable();

// While one exists, isAvailable() answers false.
class ScopedAbsence
{
public:
    ScopedAbsence();
    ~ScopedAbsence();
    ScopedAbsence (const ScopedAbsence&) = delete;
    ScopedAbsence& operator= (const ScopedAbsence&) = delete;
};
} // namespace DesktopDisplay
