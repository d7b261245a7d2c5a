#include "ui/controls/HeldPress.h"

namespace
{
bool endingHeldPress = false;   // message thread only
} // namespace

bool isEndingHeldPress()
{
    return endingHeldPress;
}

void endPressesHeldIn (juce::Component& window)
{
    auto* peer = window.getPeer();
    if (peer == nullptr)
        return;

    for (const auto& source : juce::Desktop::getInstance().getMouseSources())
    {
        auto* pressed = source.getComponentUnderMouse();
        if (! source.isDragging() || pressed == nullptr || ! (pressed == &window || window.isParentOf (pressed)))
            continue;

        // The platform layer keeps the buttons here and builds the next
        // event's buttons on them: a later press must be seen as a press.
        const auto released = juce::ModifierKeys::currentModifiers.withoutMouseButtons();
        juce::ModifierKeys::currentModifiers = released;
        // Released nowhere (where the framework puts a mouse that left every
        // window): the pressed part hears its press end, but a button that
        // acts on a release over it does not act on one never made there.
        const juce::ScopedValueSetter<bool> ending (endingHeldPress, true);
        peer->handleMouseEvent (source.getType(), peer->globalToLocal (juce::MouseInputSource::offscreenMousePos), released,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                juce::Time::currentTimeMillis(), {}, source.getIndex());
    }
}
