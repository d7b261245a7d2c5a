#pragma once

#include "support/MessagePump.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Another top-level window on the display, as another program's would be:
// taking the keys moves the window system's focus away from ours, so the key
// releases that follow go here.
struct OtherWindow : juce::Component
{
    OtherWindow()
    {
        setWantsKeyboardFocus (true);
        setBounds (600, 500, 200, 100);
        addToDesktop (0);
        setVisible (true);
    }

    ~OtherWindow() override { removeFromDesktop(); }

    bool takeKeys()
    {
        return pumpMessagesUntil ([this]
        {
            toFront (true);
            grabKeyboardFocus();
            return hasKeyboardFocus (false);
        }, 5000);
    }
};
