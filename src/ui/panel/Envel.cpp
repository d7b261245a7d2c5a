/*
 * Draws one envelope as a filled outline over a grid and turns drags on its handles into stage
 * edits. updateGeometry turns the four stages into five corner points at scale 1.0, which handleAt
 * tests, and into the scaled path that paint draws. A press copies the stages, and each drag step
 * recomputes them from that copy plus the total pixel offset. Every edit, grab, release or context
 * click is sent through report.
 */
#include "ui/panel/Envel.h"

#include "resources/QelResor.h"
#include "resources/ScaledPicture.h"
#include "ui/panel/PanelLayout.h"

#include <cmath>

namespace
{
// Maximum horizontal pixels per stage unit and the only vertical one, so a stage of 127 spans 58
// pixels.
constexpr float unitWidth = 58.0f / 127.0f;   // pixels per stage unit, both ways
constexpr float leftX = 5.0f, topY = 4.0f, graphHeight = 64.0f;
// The release end stays this far inside the graph's right edge, so a long
// envelope can still be seen whole and grabbed.
constexpr float rightMargin = 5.0f;
constexpr float sustainWidth = 120.0f;
constexpr float stageMaximum = 127.0f;
constexpr float grabThreshold = 0.6f;
constexpr float handleReach = 7.0f;
// A 10-pixel drag is nearbyint(6.67) = 7 stage steps.
constexpr float pixelsPerStep = 1.5f;
constexpr int releaseReportMilliseconds = 100;

// True when b lies strictly within handleReach of a, so a handle answers up to 7 pixels either
// side.
bool near (float a, float b) { return a - handleReach < b && b < a + handleReach; }
} // namespace

Envel::Envel (const QelResor& picturesToUse)
    : pictures (picturesToUse), grid ([] (float s) { return envelopeGridPicture (s); })
{
    setOpaque (true);
    setBufferedToImage (true);
    updateGeometry();
}

Envel::~Envel() = default;

float Envel::getStage (Stage stage) const
{
    return stages[stage];
}

void Envel::setStage (Stage stage, float value)
{
    stages[stage] = value;
    updateGeometry();
    repaint();
}

float Envel::timeUnitWidth() const
{
    // shrinks only when the whole envelope no longer fits the graph
    const auto units = juce::jmax (0.0f, stages[attack]) + juce::jmax (0.0f, stages[decay]) + sustainWidth
                     + juce::jmax (0.0f, stages[release]);
    // With the default stages: 30+30+120+30 = 210 units and 202-5-5 = 192 pixels, so 192/210 ≈
    // 0.91 loses to 58/127 ≈ 0.46. Stages of 127 each give 501 units and 192/501 ≈ 0.38. Negative
    // stages count as 0.
    const auto room = (float) kWidth - leftX - rightMargin;
    return juce::jmin (unitWidth, room / units);
}

void Envel::updateGeometry()
{
    const auto k = timeUnitWidth();
    const auto baseline = topY + graphHeight;
    // Height uses the fixed unit, not k, so a shrunk time axis never flattens the sustain level;
    // sustain 127 sits at 68-58 = 10, six pixels below the attack peak.
    const auto sustainY = baseline - unitWidth * juce::jlimit (0.0f, stageMaximum, stages[sustain]);
    points[0] = { leftX, baseline };
    points[1] = { leftX + k * stages[attack], topY };
    points[2] = { points[1].x + k * stages[decay], sustainY };
    points[3] = { points[2].x + k * sustainWidth, sustainY };
    points[4] = { points[3].x + k * stages[release], baseline };

    // Points stay at scale 1.0 for handleAt and getPoint; only the path is scaled.
    outline.clear();
    outline.startNewSubPath (points[0] * scale);
    for (size_t i = 1; i < points.size(); ++i)
        outline.lineTo (points[i] * scale);
    outline.closeSubPath();
}

int Envel::handleAt (float x, float y) const
{
    const auto at = [this, x, y] (juce::Point<float> p) { return near (p.x * scale, x) && near (p.y * scale, y); };
    // The order decides overlaps: with sustain and release both 0, the sustain end and the release
    // end coincide, and the release end wins.
    if (at (points[1]))
        return attackPeak;
    if (at (points[4]))
        return releaseEnd;
    if (points[2].x * scale - handleReach < x && x < points[3].x * scale + handleReach && near (points[2].y * scale, y))
        return sustainSegment;
    return noHandle;
}

void Envel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    if (pictures.getGridImage().isValid())
    {
        const auto pictureScale = scale * ScaledPicture::deviceScale (g);
        ScaledPicture::drawRegionInto (g, grid.get (pictureScale), pictureScale, { 0.0f, 0.0f, (float) kWidth, (float) kHeight },
                                       { 0.0f, 0.0f, (float) (int) (kWidth * scale), (float) (int) (kHeight * scale) });
    }
    g.setColour (juce::Colour (0x66cdcdcd));
    g.fillPath (outline);
    g.setColour (juce::Colour (0xffcccccc));
    g.strokePath (outline, juce::PathStrokeType (1.1f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void Envel::resized()
{
    updateGeometry();
}

void Envel::mouseMove (const juce::MouseEvent& e)
{
    const auto over = handleAt (e.position.x, e.position.y) != noHandle;
    setMouseCursor (over ? juce::MouseCursor::CrosshairCursor : juce::MouseCursor::NormalCursor);
}

void Envel::mouseDown (const juce::MouseEvent& e)
{
    // Cleared first so that drags after a context click or a miss edit nothing.
    grabbed = false;
    if (e.mods.isRightButtonDown() || scale < grabThreshold)
    {
        report (PanelChangeCode::contextClick);
        return;
    }

    grabbedHandle = handleAt (e.position.x, e.position.y);
    if (grabbedHandle == noHandle)
        return;

    dragStart = previousDrag = e.getPosition();
    // Later drag steps start from this copy, so rounding does not build up over many small moves.
    std::copy (std::begin (stages), std::end (stages), std::begin (startStages));
    grabbed = true;
    report (PanelChangeCode::envelopeGrabbed);
}

void Envel::mouseDrag (const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown() || ! grabbed)
        return;

    const auto stepsOf = [] (int pixels) { return (float) std::nearbyint ((float) pixels / pixelsPerStep); };
    const auto moveTo = [this] (Stage stage, float value) {
        value = juce::jlimit (0.0f, stageMaximum, value);
        // A clamped value equal to the current one is no change, so dragging past 0 or 127 sends
        // nothing.
        if (value == stages[stage])
            return false;
        stages[stage] = value;
        return true;
    };

    bool changed = false;
    const auto p = e.getPosition();
    // Each axis acts only when it moved since the last event; a purely vertical drag on the attack
    // peak changes nothing.
    if (p.x != previousDrag.x)
    {
        previousDrag.x = p.x;
        const auto dx = stepsOf (p.x - dragStart.x);
        // Horizontal movement sets attack for the peak, decay for the sustain segment (shifting
        // its start) and release for the release end.
        const auto stage = grabbedHandle == attackPeak ? attack : grabbedHandle == sustainSegment ? decay : release;
        changed |= moveTo (stage, startStages[stage] + dx);
    }
    if (p.y != previousDrag.y)
    {
        previousDrag.y = p.y;
        // Only the sustain segment moves vertically; dragging up raises sustain because the offset
        // is start y minus current y.
        if (grabbedHandle == sustainSegment)
            changed |= moveTo (sustain, startStages[sustain] + stepsOf (dragStart.y - p.y));
    }

    if (! changed)
        return;
    // Once anything changed, all four stages are cut to whole numbers, including fractional values
    // given through setStage.
    for (auto& s : stages)
        s = std::trunc (s);
    updateGeometry();
    repaint();
    report (PanelChangeCode::envelopeEdited);
}

void Envel::mouseUp (const juce::MouseEvent& e)
{
    // Starts even when nothing was grabbed; the released code follows 100 ms later.
    if (! e.mods.isRightButtonDown())
        startTimer (releaseReportMilliseconds);
}

void Envel::timerCallback()
{
    stopTimer();
    report (PanelChangeCode::envelopeReleased);
}

void Envel::report (int code)
{
    // Set before sending because listeners read getChangeCode when the message arrives; JUCE may
    // merge pending messages, leaving only the latest code.
    changeCode = code;
    sendChangeMessage();
}
