#include "ui/controls/EditorVeil.h"

EditorVeil::EditorVeil()
{
    setWantsKeyboardFocus (true);
    // Over every window of the frame, the always-on-top ones included.
    setAlwaysOnTop (true);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

EditorVeil::~EditorVeil()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    returnKeys();
}

EditorVeil::Place EditorVeil::placeOf (juce::Component* c) const
{
    auto* frame = getParentComponent();
    if (c == nullptr || frame == nullptr || ! frame->isParentOf (c))
        return Place::outside;

    // The child of the frame that holds c.
    while (c->getParentComponent() != frame)
        c = c->getParentComponent();
    if (c == this)
        return Place::onThis;

    const auto* veil = dynamic_cast<const EditorVeil*> (c);
    const bool inFront = veil != nullptr && veil->isVisible()
                         && frame->getIndexOfChildComponent (c) > frame->getIndexOfChildComponent (this);
    return inFront ? Place::inFront : Place::beneath;
}

void EditorVeil::takeKeys()
{
    if (! isShowing())
        return;
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    switch (placeOf (focused))
    {
        case Place::onThis:
        case Place::inFront:
            return;
        case Place::beneath:
            keysBefore = focused;
            break;
        case Place::outside:
            // Keys in another window (another instance's editor) stay there;
            // the veil takes them when its own window gets them.
            if (focused != nullptr || getPeer() == nullptr || ! getPeer()->isFocused())
                return;
            break;
    }
    grabKeyboardFocus();
}

void EditorVeil::returnKeys()
{
    const auto place = placeOf (juce::Component::getCurrentlyFocusedComponent());
    if (place != Place::onThis && place != Place::beneath)
        return;
    if (keysBefore != nullptr && keysBefore->isShowing() && placeOf (keysBefore) == Place::beneath)
        keysBefore->grabKeyboardFocus();
}

void EditorVeil::parentHierarchyChanged()
{
    takeKeys();
}

void EditorVeil::visibilityChanged()
{
    if (isVisible())
        takeKeys();
    else
        returnKeys();
}

void EditorVeil::globalFocusChanged (juce::Component* focused)
{
    // Called a moment after the change: the veil may be hidden by now.
    if (isShowing() && placeOf (focused) == Place::beneath)
        takeKeys();
}
