/*
 * Draws and edits the synthesizer's global parameters: each GlbCont holds no value of its own and
 * reads the hub's globals byte for its row on every getValue, so changes made elsewhere show on
 * the next paint. Global_Container makes one control per row, binds each to its row, and paints
 * the panel, every row's label and a close mark behind them. The mouse works by kind: a list box
 * opens its value menu when press and release both fall in its top strip, a switch flips on a
 * press near its left edge, and a knob follows a drag or the wheel. Drags and the wheel go through
 * proposeValue, menus and switches through setValue.
 */
#include "ui/frame/GlobalPage.h"

#include "resources/QelResor.h"
#include "synth/GlobalParameterTable.h"
#include "synth/MidiCntrState.h"
#include "ui/controls/MenuLook.h"
#include "ui/controls/WidgetPictures.h"
#include "ui/frame/GlobalRules.h"

namespace
{
// Only a list box's top 18 pixels open its menu.
constexpr int kListBoxHeight = 18;
// A switch reacts left of this x only.
constexpr int kSwitchWidth = 25;
constexpr int kKnobCapType = 0;

// Where each row's label sits: the row's place moved back by (dx, dy).
struct LabelOffset
{
    int dx, dy;
};
// Indexed by row, so it needs one entry per row; drawLabel subtracts the pair, so a row placed at
// (300, 100) with { 120, 0 } gets its label box at (180, 101).
const LabelOffset kLabelOffsets[GlobalParameters::kNumRows] = {
    { -10, -62 }, { -20, -62 }, { 110, 0 }, { 120, 0 }, { 120, 0 }, { 120, 0 },
    { 120, 0 },   { 166, 0 },   { 120, 0 }, { 120, 0 }, { 148, 0 }, { 130, 0 },
    { 130, 0 },   { 130, 0 },   { 130, 0 }, { 130, 0 }, { 110, 0 }, { 110, 0 },
};

const juce::Colour kPanelFill (0xdd000000);
const juce::Colour kPanelOutline (0xdd457089);
} // namespace

// ---- GlbCont ------------------------------------------------------------------------------

GlbCont::GlbCont (MidiCntrState& h, const QelResor& p) : hub (h), pictures (p) {}

// Row stays -1 until this runs, and every value read and NRPN uses it. Only the picture of the
// control's own kind is loaded; knobs draw through the shared pictures.
void GlbCont::bindGlobal (int r)
{
    row = r;
    const auto bounds = globalBounds (row);
    place = bounds.getPosition();
    // The range always starts at 0, and both clamps and the value menu count from there.
    minimum = 0;
    maximum = globalMaximum (row);
    kind = globalKind (row);
    textId = globalTextId (row);
    setBounds (bounds);

    if (kind == GlobalParameters::kListBox)
        listBoxPicture = WidgetPictures::listBox();
    else if (kind == GlobalParameters::kSwitch)
        switchPicture = WidgetPictures::switchStrip();
}

int GlbCont::getValue() const
{
    return hub.getGlobal (row);
}

void GlbCont::setValue (int pendingValue)
{
    const int value = juce::jlimit (minimum, maximum, pendingValue);
    if (value != getValue())
    {
        hub.setGlobal (row, value);
        repaint();
    }
    hub.sendGlobalNrpn (globalNrpn (row), getValue());
}

// Used by drags and the wheel: unlike setValue, it sends nothing when the clamped value equals the
// stored one, so a wheel turned past either end or a drag within one step sends no NRPN.
void GlbCont::proposeValue (int value)
{
    const int clamped = juce::jlimit (minimum, maximum, value);
    if (clamped != getValue())
        setValue (clamped);
}

juce::String GlbCont::valueText() const
{
    return globalValueText (textId, getValue());
}

void GlbCont::drawLabel (juce::Graphics& g, int dx, int dy) const
{
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    g.drawText (globalLabel (row), juce::Rectangle<int> (place.x - dx, place.y - dy + 1, 200, 18),
                juce::Justification::centredLeft, false);
}

juce::PopupMenu GlbCont::buildValueMenu() const
{
    juce::PopupMenu menu;
    // Ids start at 1 because 0 means a dismissed menu; a maximum of 3 gives items 1 to 4 for
    // values 0 to 3.
    for (int v = 0; v <= maximum; ++v)
        menu.addItem (v + 1, globalValueText (textId, v));
    return menu;
}

void GlbCont::applyValueMenuChoice (int id)
{
    if (id > 0)
        setValue (id - 1);
}

void GlbCont::mouseDown (const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown())
    {
        // A right press is ignored and ends any drag still marked as running.
        dragging = false;
        return;
    }

    pressPosition = e.getPosition();
    if (kind == GlobalParameters::kListBox)
    {
        // mouseUp opens the menu only if the release also lands in this strip, so a press that
        // moves out before release opens nothing.
        menuArmed = e.y < kListBoxHeight;
    }
    else if (kind == GlobalParameters::kSwitch)
    {
        // Flips 0 to 1 and any other value to 0.
        if (e.x < kSwitchWidth)
            setValue (getValue() == 0 ? 1 : 0);
    }
    else
    {
        // Every kind but list box and switch starts a drag here, but mouseDrag acts for knobs
        // only.
        dragging = true;
        dragStartValue = getValue();
    }
}

void GlbCont::mouseDrag (const juce::MouseEvent& e)
{
    if (kind != GlobalParameters::kKnob || ! dragging)
        return;
    // Offsets are measured from the press point and applied to the value at the press, so the
    // value follows the whole drag, not each move.
    proposeValue (GlobalRules::dragValue (dragStartValue, maximum, e.x - pressPosition.x, e.y - pressPosition.y));
}

void GlbCont::mouseUp (const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown())
        return;

    if (kind == GlobalParameters::kListBox && menuArmed && e.y < kListBoxHeight)
        showMenuAsync (buildValueMenu(), *this, MenuPlacement::attachedToOwner,
                       [this] (int id) { applyValueMenuChoice (id); });

    // Cleared on every left release, whether or not a menu opened.
    dragging = false;
    menuArmed = false;
}

void GlbCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Only the wheel's direction counts: one step per event, whatever its size.
    if (wheel.deltaY > 0.0f)
        proposeValue (getValue() + 1);
    else if (wheel.deltaY < 0.0f)
        proposeValue (getValue() - 1);
}

void GlbCont::paint (juce::Graphics& g)
{
    const int value = getValue();
    g.setOpacity (1.0f);
    if (kind == GlobalParameters::kListBox)
    {
        // The first 200 pixels of the picture, then its last 4 columns at the control's right
        // edge, so a box wider than 200 still ends with the picture's end.
        g.drawImage (listBoxPicture, 0, 0, 200, kListBoxHeight, 0, 0, 200, kListBoxHeight);
        g.drawImage (listBoxPicture, getWidth() - 4, 0, 4, kListBoxHeight, 196, 0, 4, kListBoxHeight);
        g.setColour (juce::Colour (0xfff7d8d2));
        g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
        g.drawText (valueText(), juce::Rectangle<int> (0, 0, getWidth(), kListBoxHeight), juce::Justification::centred, true);
    }
    else if (kind == GlobalParameters::kSwitch)
    {
        // The picture holds two 20-pixel frames side by side, picked by the value; any value other
        // than 0 or 1 draws nothing.
        if (value == 0 || value == 1)
            g.drawImage (switchPicture, 4, 4, 20, 12, value * 20, 0, 20, 12);
    }
    else
    {
        pictures.drawKnob (g, getWidth(), GlobalRules::knobStep (value, maximum), kKnobCapType, 1.0f);
        g.setColour (juce::Colour (0xffcccccc));
        g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
        g.drawText (valueText(), juce::Rectangle<int> (0, 48, getWidth(), 18), juce::Justification::centred, true);
    }
}

// ---- Global_Container ------------------------------------------------------------------------

Global_Container::Global_Container (MidiCntrState& hub, const QelResor& pictures)
    : closePicture (WidgetPictures::closeMark())
{
    // Each control is added and shown before bindGlobal gives it its bounds and range.
    for (int row = 0; row < GlobalParameters::kNumRows; ++row)
    {
        auto* control = controls.add (new GlbCont (hub, pictures));
        addAndMakeVisible (control);
        control->bindGlobal (row);
    }
    setSize (600, 400);
    // The panel and the labels change only with the size: kept as an image.
    setBufferedToImage (true);
}

Global_Container::~Global_Container() = default;

void Global_Container::mouseDown (const juce::MouseEvent& e)
{
    const int w = getWidth();
    // With the width of 600 this is x 574 to 589 and y 9 to 24, around the close picture drawn at
    // (575, 10); the listeners are told at once, inside this handler.
    if (e.x > w - 27 && e.x < w - 10 && e.y >= 9 && e.y <= 24)
        listeners.call ([] (Global_Listener& l) { l.globalsCommand (kCloseRequest, 0); });
}

void Global_Container::paint (juce::Graphics& g)
{
    const auto panel = getLocalBounds().toFloat();
    g.setColour (kPanelFill);
    g.fillRoundedRectangle (panel, 10.0f);
    g.setColour (kPanelOutline);
    g.drawRoundedRectangle (panel, 10.0f, 3.0f);

    for (auto* control : controls)
    {
        const auto& offset = kLabelOffsets[control->getRow()];
        control->drawLabel (g, offset.dx, offset.dy);
    }

    g.setOpacity (1.0f);
    // The 30 by 30 picture is drawn at half size.
    g.drawImage (closePicture, getWidth() - 25, 10, 15, 15, 0, 0, 30, 30);
}
