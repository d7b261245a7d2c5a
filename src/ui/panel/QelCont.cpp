/*
 * A front-panel control bound to one program parameter, drawn as a knob or as a push switch with
 * LEDs. bindToParameter must run first: it sets the parameter index that every table, hub and
 * edit-buffer call reads, and places the control from the layout tables. Mouse and wheel input
 * start from the edit buffer's byte (currentValue), and setValue writes it through the hub,
 * reports it to the processor and sends it as an NRPN. showValue only updates what take stores for
 * painting. Switch bodies and LEDs come from two picture holders that make their pictures for the
 * scale asked for.
 */
#include "ui/panel/QelCont.h"

#include "plugin/KorvexAudioProcessor.h"
#include "resources/PictureStyle.h"
#include "storage/SettingsBlock.h"
#include "ui/panel/PanelLayout.h"

#include <cmath>

namespace
{
// The switch pictures are drawn at twice the size the controls show them.
constexpr float switchPictureRatio = 0.5f;
// The switch body picture is 52 by 70 in picture units; the two half switches take its left or
// right 26 columns.
constexpr int bodyWidth = 52, bodyHeight = 70, halfBodyWidth = 26;
// The LED sheet is a grid of 15-pixel cells: the column at 0 is unlit and the one at 15 is lit,
// and rows pick the colour.
constexpr int ledCell = 15;
constexpr int redRow = 0, amberRow = 1;
// The LED is drawn 7.5 square, 3.5 from the top, in control units at scale 1.0.
constexpr float ledSize = 7.5f, ledY = 3.5f;
// Knobs sit 4 pixels lower than their layout row gives; applied only in bindToParameter.
constexpr int knobYOffset = 4;
// Parameters 43 to 50 inclusive also send an unmarked change message after each setValue.
constexpr int firstEnvelopeParameter = 43, lastEnvelopeParameter = 50;
} // namespace

// Each holder is given a function that makes its picture for a requested scale.
QelCont::QelCont (KorvexAudioProcessor& p)
    : processor (p),
      switchBody ([] (float s) { return switchPicture (SwitchLook::body, s); }),
      ledSheet ([] (float s) { return ledSheetPicture (s); })
{
}

QelCont::~QelCont() = default;

MidiCntrState& QelCont::hub() const
{
    return processor.getHub();
}

const ParameterTable& QelCont::table() const
{
    return processor.getHub().getParameterTable();
}

int QelCont::editBufferByte() const
{
    return hub().getEditBufferByte (parameter);
}

// The position is the section frame's origin plus the row's offset. For example, frame (100, 20)
// and row (10, 30) give (110, 50), or (110, 54) for a knob. The knob frame is reset to 0 and the
// shown value is left as it was until the next take. Bounds are set at scale 1.0, truncated to
// whole pixels.
void QelCont::bindToParameter (int parameterIndex)
{
    parameter = parameterIndex;
    const auto row = controlLayoutTable().row (parameter);
    kind = row.kind;
    displayType = table().getDisplayType (parameter);
    const auto frame = sectionFrameTable().frame (table().getSection (parameter));

    unscaledWidth = row.width;
    unscaledHeight = row.height;
    unscaledBounds = { (float) (frame.getX() + row.x), (float) (frame.getY() + row.y + (kind == ControlKind::knob ? knobYOffset : 0)),
                       (float) row.width, (float) row.height };
    knobFrame = 0;
    setBounds ((int) unscaledBounds.getX(), (int) unscaledBounds.getY(), unscaledWidth, unscaledHeight);
}

void QelCont::setScale (float newScale)
{
    scale = newScale;
}

int QelCont::clampValue (int value) const
{
    return table().clampValue (parameter, value);
}

// This works out to 60 * (value - minimum) / range, rounded and held to 0..60. With minimum 0 and
// maximum 127, value 64 gives (300 - 2.362 * 63) / 5 = 30.24, so frame 30. The range is truncated
// from the float maximum, and a range of zero or less gives frame 0.
int QelCont::knobFrameForValue (int value) const
{
    const auto minimum = table().getMinimum (parameter);
    const auto range = (int) (table().getMaximum (parameter) - (float) minimum);
    if (range <= 0)
        return 0;
    const auto frame = (300.0 - (300.0 / range) * (range - (value - minimum))) / 5.0;
    return (int) std::nearbyint (juce::jlimit (0.0, 60.0, frame));
}

int QelCont::shownValueFor (int byte) const
{
    // The check comes before clamping, so a stored 5 shows as 0, not as the range's top.
    if (kind == ControlKind::threeStateSwitch && ! juce::isPositiveAndNotGreaterThan (byte, 2))
        return 0;
    return clampValue (byte);
}

// Only stores and repaints; the knob frame is recomputed for knobs alone, and nothing reaches the
// hub.
void QelCont::take (int value, const juce::String& text)
{
    shownValue = value;
    if (kind == ControlKind::knob)
        knobFrame = knobFrameForValue (value);
    valueText = text;
    repaint();
}

void QelCont::setValueAndText (int value, const juce::String& text)
{
    // If the clamped value already matches the edit buffer, nothing is written and the shown value
    // and text stay as they were. Otherwise the value shown is the one the hub's
    // setEditBufferParameter returns.
    value = clampValue (value);
    if (value == editBufferByte())
        return;
    take (hub().setEditBufferParameter (parameter, value), text);
}

void QelCont::showValue (int value, const juce::String& text)
{
    // Only shown: the edit buffer is the hub's, and a value queued before a
    // dump replaced the buffer must not write into the new program.
    take (shownValueFor (value), text);
}

void QelCont::setValue (int value)
{
    // The processor report and the NRPN below follow whether or not setValueAndText wrote
    // anything. The order is buffer first, then processor, then synthesizer.
    value = clampValue (value);
    setValueAndText (value, ParameterTable::valueToText (displayType, value));
    processor.onSynthValue (parameter, value);
    hub().sendParameterNrpn (parameter, value);
    if (parameter >= firstEnvelopeParameter && parameter <= lastEnvelopeParameter)
    {
        changeCode = PanelChangeCode::unmarked;
        sendChangeMessage();
    }
}

int QelCont::currentValue() const
{
    return shownValueFor (editBufferByte());
}

void QelCont::toggle()
{
    // Any nonzero byte counts as on and goes to 0; only 0 goes to 1.
    lastValue = currentValue() == 0 ? 1 : 0;
    setValue (lastValue);
}

void QelCont::mouseDown (const juce::MouseEvent& e)
{
    // A right click, or any click while the panel is zoomed below the minimum, becomes a
    // context-click message; no value changes and any knob drag stops.
    if (e.mods.isRightButtonDown() || scale < SettingsBlock::kMinZoom)
    {
        dragging = false;
        changeCode = PanelChangeCode::contextClick;
        sendChangeMessage();
        return;
    }

    dragStart = e.getPosition();
    switch (kind)
    {
        case ControlKind::knob:
            dragging = true;
            // The drag works from this press point and value, not from the previous event.
            dragStartValue = currentValue();
            break;
        case ControlKind::ledSwitch:
            // The pressed shading is cleared in mouseUp.
            pressed = true;
            toggle();
            break;
        case ControlKind::leftHalfSwitch:
        case ControlKind::rightHalfSwitch:
        case ControlKind::twoLedToggle:
            toggle();
            break;
        case ControlKind::threeStateSwitch:
            // Cycles 0, 1, 2, 0; a byte outside 0-2 reads as 0, so it goes to 1.
            lastValue = (currentValue() + 1) % 3;
            setValue (lastValue);
            break;
        default:
            break;
    }
}

void QelCont::mouseDrag (const juce::MouseEvent& e)
{
    if (scale < SettingsBlock::kMinZoom || ! dragging || kind != ControlKind::knob)
        return;

    const auto step = pixelsPerStep (table().getMaximum (parameter));
    const auto p = e.getPosition();
    // Right and up both increase the value, one step per pixelsPerStep pixels. For example,
    // maximum 127 gives a step of 1.5: start 60, 30 right and 15 up gives 60 + 20 + 10 = 90. The
    // int cast truncates toward zero.
    const auto moved = (float) dragStartValue + (float) (p.x - dragStart.x) / step - (float) (p.y - dragStart.y) / step;
    const auto value = clampValue ((int) moved);
    lastValue = value;
    // Repeated drag events that land on the same value send nothing.
    if (value != editBufferByte())
        setValue (value);
}

void QelCont::mouseUp (const juce::MouseEvent& e)
{
    // Switches only clear the shading. The drag flag is set by knobs alone.
    if (ControlKind::isSwitch (kind))
    {
        pressed = false;
        repaint();
        return;
    }
    if (e.mods.isRightButtonDown())
        return;
    dragging = false;
    pressed = false;
}

void QelCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY == 0.0f)
        return;
    // One step per wheel event whatever its size, upward adding. At either end of the range the
    // clamped value equals the current one and is still passed to setValue.
    lastValue = clampValue (currentValue() + (wheel.deltaY > 0.0f ? 1 : -1));
    setValue (lastValue);
}

void QelCont::paint (juce::Graphics& g)
{
    // Kinds that are neither knob nor switch draw nothing.
    if (kind == ControlKind::knob)
        paintKnob (g);
    else if (ControlKind::isSwitch (kind))
        paintSwitch (g);
}

void QelCont::drawKnobBase (juce::Graphics& g) const
{
    if (kind == ControlKind::knob)
        processor.getPictures().drawKnobBase (g, unscaledWidth, knobCap, scale);
}

void QelCont::paintKnob (juce::Graphics& g)
{
    processor.getPictures().drawKnobFrame (g, unscaledWidth, knobFrame, scale);
    g.setFont (PictureStyle::font ("Arial", 11.0f * scale));
    g.setColour (juce::Colour (0xffcccccc));
    // The value text sits in a strip 18 high starting 46 down, as wide as the control, scaled with
    // the panel.
    g.drawText (valueText, juce::Rectangle<float> (0.0f, 46.0f * scale, (float) unscaledWidth * scale, 18.0f * scale),
                juce::Justification::centred, false);
}

void QelCont::paintSwitch (juce::Graphics& g)
{
    // The 0.5 halves the double-size picture, and the device scale keeps it sharp on high-density
    // screens.
    const auto pictureScale = scale * switchPictureRatio * ScaledPicture::deviceScale (g);
    const auto sourceX = kind == ControlKind::rightHalfSwitch ? halfBodyWidth : 0;
    const auto sourceWidth = kind == ControlKind::leftHalfSwitch || kind == ControlKind::rightHalfSwitch ? halfBodyWidth : bodyWidth;
    g.setColour (juce::Colours::black);
    ScaledPicture::drawRegionInto (g, switchBody.get (pictureScale), pictureScale,
                                   { (float) sourceX, 0.0f, (float) sourceWidth, (float) bodyHeight }, getLocalBounds().toFloat());
    if (pressed)
    {
        // A translucent black wash over the body while a LED switch is held.
        g.setColour (juce::Colour (0x22000000));
        g.fillAll();
    }

    g.setColour (juce::Colours::black);
    switch (kind)
    {
        case ControlKind::ledSwitch:
            // Bytes other than 0 and 1 leave this switch with no LED drawn.
            if (shownValue == 0 || shownValue == 1)
                paintLed (g, 10.0f, redRow, shownValue == 1);
            break;
        case ControlKind::leftHalfSwitch:
            paintLed (g, 3.0f, redRow, shownValue == 1);
            break;
        case ControlKind::rightHalfSwitch:
            paintLed (g, 3.0f, amberRow, shownValue == 1);
            break;
        case ControlKind::twoLedToggle:
            // Red is lit for anything but 1, so exactly one of the two LEDs is lit.
            paintLed (g, 3.0f, redRow, shownValue != 1);
            paintLed (g, 15.0f, amberRow, shownValue == 1);
            break;
        case ControlKind::threeStateSwitch:
            paintLed (g, 3.0f, redRow, shownValue == 1);
            paintLed (g, 15.0f, amberRow, shownValue == 2);
            break;
        default:
            break;
    }
}

void QelCont::paintLed (juce::Graphics& g, float x, int row, bool lit)
{
    // The 15-pixel cell is drawn 7.5 wide, hence the factor 0.5. At scale 2 and x 3 the LED fills
    // (6, 7, 15, 15).
    const auto pictureScale = scale * (ledSize / (float) ledCell) * ScaledPicture::deviceScale (g);
    const juce::Rectangle<float> cell ((float) (lit ? ledCell : 0), (float) (row * ledCell), (float) ledCell, (float) ledCell);
    const auto s = (double) scale;
    const juce::Rectangle<float> area ((float) (x * s), (float) (ledY * s), (float) (ledSize * s), (float) (ledSize * s));
    ScaledPicture::drawRegionInto (g, ledSheet.get (pictureScale), pictureScale, cell, area);
}
