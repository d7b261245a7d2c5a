/*
 * Paints the programmer section's three-digit location display: the hub's current group and slot
 * become three digits, each cut from a digit strip and drawn over a field picture. A click only
 * broadcasts a change message.
 */
#include "ui/panel/SevenSeg.h"

#include "plugin/KorvexAudioProcessor.h"
#include "resources/PanelPictures.h"
#include "resources/ScaledPicture.h"

namespace
{
// Left edges of the three digits at scale 1.0, 23 apart.
constexpr float digitX[3] = { 2.0f, 25.0f, 48.0f };
constexpr float digitY = 4.0f;
} // namespace

SevenSeg::SevenSeg (KorvexAudioProcessor& p)
    : processor (p),
      digitStrip ([] (float s) { return digitStripPicture (s); }),
      field ([] (float s) { return digitFieldPicture (s); })
{
    setSize (40, 10);
}

SevenSeg::~SevenSeg() = default;

std::array<int, 3> SevenSeg::digitsFor (int group, int program)
{
    // Groups 0-4 show 1-5 and groups 5-9 show 1-5 again. The program splits into bank (program / 8
    // + 1) and place (program % 8 + 1). For example, group 7 and program 19 give 3, 3, 4.
    const auto groupDigit = group + 1 > 5 ? group + 1 - 5 : group + 1;
    return { groupDigit, program / 8 + 1, program % 8 + 1 };
}

void SevenSeg::paint (juce::Graphics& g)
{
    using namespace PictureLayout;
    const auto& hub = processor.getHub();
    // Clamping keeps every digit inside the strip's rows even when the hub holds an out-of-range
    // location.
    const auto digits = digitsFor (juce::jlimit (0, 9, hub.getCurrentGroup()), juce::jlimit (0, 39, hub.getCurrentSlot()));

    // The field is shown at half its size, the digits at their own.
    const auto device = ScaledPicture::deviceScale (g);
    // The field scale follows the component's width rather than scale, so the field always fills
    // the bounds.
    const auto fieldScale = (float) getWidth() / (float) digitFieldShownWidth * device;
    g.setColour (juce::Colours::black);
    ScaledPicture::drawRegionInto (g, field.get (fieldScale), fieldScale,
                                   { 0.0f, 0.0f, (float) digitFieldShownWidth, (float) digitFieldShownHeight },
                                   getLocalBounds().toFloat());

    const auto digitScale = scale * device;
    const auto strip = digitStrip.get (digitScale);
    for (size_t i = 0; i < digits.size(); ++i)
    {
        // Each digit's source row starts one pixel below its multiple of the pitch.
        const juce::Rectangle<float> source (0.0f, (float) (digitPitch * digits[i] + 1), (float) digitWidth, (float) digitHeight);
        // The destination size is truncated to whole pixels at the panel's scale.
        ScaledPicture::drawRegionInto (g, strip, digitScale, source,
                                       { digitX[i] * scale, digitY * scale, (float) (int) (digitWidth * scale),
                                         (float) (int) (digitHeight * scale) });
    }
}

void SevenSeg::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();   // only delivered when someone listens
}
