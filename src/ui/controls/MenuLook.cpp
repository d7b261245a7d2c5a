#include "ui/controls/MenuLook.h"

#include "ui/controls/DesktopDisplay.h"

namespace
{
class MenuLook : public juce::LookAndFeel_V2
{
public:
    MenuLook()
    {
        setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff000000));
        setColour (juce::PopupMenu::textColourId, juce::Colour (0xffffffff));
        setColour (juce::PopupMenu::headerTextColourId, juce::Colour (0xffffffff));
        setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff808080));
        setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xffffffff));
    }

    juce::Font getPopupMenuFont() override { return juce::Font ("Arial", 17.0f, juce::Font::plain); }
};
} // namespace

std::unique_ptr<juce::LookAndFeel> createMenuLookAndFeel()
{
    return std::make_unique<MenuLook>();
}

std::function<void (int)> guardedByComponent (juce::Component& owner, std::function<void (int)> onResult)
{
    return [safeOwner = juce::Component::SafePointer<juce::Component> (&owner), onResult = std::move (onResult)] (int result) {
        if (safeOwner != nullptr && onResult)
            onResult (result);
    };
}

void showMenuAsync (juce::PopupMenu menu, juce::Component& owner, MenuPlacement placement,
                    std::function<void (int)> onResult)
{
    auto callback = guardedByComponent (owner, std::move (onResult));
    if (! DesktopDisplay::isAvailable())
    {
        callback (0);
        return;
    }

    // The look lives in the callback, so it outlives the menu window.
    std::shared_ptr<juce::LookAndFeel> look = createMenuLookAndFeel();
    menu.setLookAndFeel (look.get());

    // Inside the window of the owner (the editor, or the Preset Manager's
    // window), whatever its size: a long menu takes columns there rather
    // than reaching past the window. Drawn at the window's own scale, not
    // a scaled-down page's.
    auto options = juce::PopupMenu::Options().withTargetComponent (&owner).withParentComponent (owner.getTopLevelComponent());
    if (placement == MenuPlacement::atMouse)
        options = options.withMousePosition();
    menu.showMenuAsync (options, [look, callback] (int result) { callback (result); });
}
