/*
 * Builds the front panel: one control for each parameter-table row whose section lies in the
 * panel's controlled range, plus the program number display, placed by truncating their unscaled
 * bounds times the scale. Values from outside go through showParameterValue, which shows the
 * limited text and passes envelope values on to the graphs. Edits made on a graph come back
 * through applyEnvelopeEdit into the controls. Painting copies only the repainted part of a cached
 * background image, which is rebuilt after any change of scale, size, shading or display scale.
 */
#include "ui/panel/EditSurface.h"

#include "plugin/KorvexAudioProcessor.h"
#include "resources/ScaledPicture.h"
#include "ui/panel/EnvPanel.h"
#include "ui/panel/PanelLayout.h"
#include "ui/panel/PanelPicture.h"
#include "ui/panel/QelCont.h"

namespace
{
// refreshAllControls walks parameters 0 to this value, both ends included.
constexpr int lastShownParameter = 99;
// Unscaled place of the program display; layOut scales it like the controls' bounds.
const juce::Rectangle<int> programDisplayPlace { 838, 242, 80, 40 };

// Which graph and stage an envelope parameter moves.
struct EnvelopeStage
{
    int parameter;
    bool filter;
    Envel::Stage stage;
};
// Each envelope parameter once: odd numbers move the filter graph, even ones the amplifier graph,
// in attack, decay, sustain, release order.
constexpr EnvelopeStage envelopeStages[] = {
    { 43, true, Envel::attack },  { 44, false, Envel::attack },  { 45, true, Envel::decay },
    { 46, false, Envel::decay },  { 47, true, Envel::sustain },  { 48, false, Envel::sustain },
    { 49, true, Envel::release }, { 50, false, Envel::release },
};
// The section numbers the two graphs carry, used by applyEnvelopeEdit to tell them apart.
constexpr int filterSection = 12, amplifierSection = 3;
} // namespace

EditSurface::EditSurface (KorvexAudioProcessor& p, float initialScale) : processor (p), scale (initialScale)
{
    const auto& table = processor.getHub().getParameterTable();
    // The control is bound to row i, so its parameter index is the table row; rows outside the
    // controlled sections get no control, and getControl returns nullptr for them.
    for (int i = 0; i < ControlLayoutTable::kRows - 1; ++i)
    {
        const auto section = table.getSection (i);
        if (section < PanelGeometry::firstControlledSection || section > PanelGeometry::lastControlledSection)
            continue;
        auto* control = controls.add (new QelCont (processor));
        addAndMakeVisible (control);
        control->bindToParameter (i);
        // Removed again in the destructor, so no callback reaches a surface that has gone.
        control->addChangeListener (this);
    }

    programDisplay = std::make_unique<SevenSeg> (processor);
    addAndMakeVisible (*programDisplay);
    // A first size: resizing from zero calls resized, which lays the controls out at the initial
    // scale.
    setSize (400, 400);
}

EditSurface::~EditSurface()
{
    for (auto* control : controls)
        control->removeChangeListener (this);
}

void EditSurface::setScale (float newScale)
{
    // the host sets the scale again on every scroll step: only a new one
    // lays the panel out and redraws its background
    if (newScale == scale)
        return;
    scale = newScale;
    layOut();
}

void EditSurface::setShadingColour (juce::Colour colour)
{
    shading = colour;
    // An empty image makes the next paint rebuild the background with the new shading.
    background = {};
    repaint();
}

void EditSurface::setEnvelopePanel (EnvPanel* panel)
{
    envelopePanel = panel;
}

QelCont* EditSurface::getControl (int id) const
{
    // Linear search that returns the first control bound to that parameter.
    for (auto* control : controls)
        if (control->getParameterIndex() == id)
            return control;
    return nullptr;
}

void EditSurface::showParameterValue (int id, int value)
{
    auto* control = getControl (id);
    if (control == nullptr)
        return;
    const auto& table = processor.getHub().getParameterTable();
    // The control receives the raw value, while the text is made from the value limited to the
    // parameter's range.
    control->showValue (value, ParameterTable::valueToText (table.getDisplayType (id), control->clampValue (value)));
    updateEnvelopeGraph (id, control->getShownValue());
}

void EditSurface::refreshAllControls()
{
    auto& hub = processor.getHub();
    const auto record = hub.getEditBuffer();
    for (int i = 0; i <= lastShownParameter; ++i)
        showParameterValue (i, i < (int) record.size() ? record[(size_t) i] : 0);
    // Repainted here because showParameterValue never reaches the program display.
    programDisplay->repaint();
}

void EditSurface::updateEnvelopeGraph (int id, int value)
{
    if (envelopePanel == nullptr)
        return;
    // No break is needed: the table lists each parameter once, so at most one stage moves.
    for (const auto& e : envelopeStages)
        if (e.parameter == id)
        {
            auto& graph = e.filter ? envelopePanel->getFilterGraph() : envelopePanel->getAmplifierGraph();
            graph.setStage (e.stage, (float) value);
        }
}

void EditSurface::applyEnvelopeEdit (Envel& graph)
{
    // Other change codes from a graph change no control.
    if (graph.getChangeCode() != PanelChangeCode::envelopeEdited)
        return;
    // The section picks the four table rows; a graph of any other section is ignored.
    const auto filter = graph.getSection() == filterSection;
    if (! filter && graph.getSection() != amplifierSection)
        return;

    for (const auto& e : envelopeStages)
        if (e.filter == filter)
            if (auto* control = getControl (e.parameter))
            {
                // The stage value is limited to the parameter's range before the control takes it.
                const auto value = control->clampValue ((int) graph.getStage (e.stage));
                control->setLastValue (value);
                control->setValue (value);
            }
}

void EditSurface::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (auto* control : controls)
        if (control == source)
        {
            // Context clicks and LED switches leave the graphs alone; any other change passes the
            // control's last value on to its stage.
            if (control->getChangeCode() != PanelChangeCode::contextClick && control->getKind() != ControlKind::ledSwitch)
                updateEnvelopeGraph (control->getParameterIndex(), control->getLastValue());
            return;
        }
}

void EditSurface::drawBackground (float deviceScale)
{
    // the picture drawn for this zoom on this display, copied pixel for pixel
    // opaque pixels: a repaint copies them without blending
    background = PanelPicture::picture (scale, deviceScale).convertedToFormat (juce::Image::RGB);
    juce::Graphics g (background);
    // Drawing then uses surface coordinates while landing on device pixels.
    g.addTransform (juce::AffineTransform::scale (deviceScale));

    g.setColour (juce::Colour (0xff444444));
    g.drawRect (0, 0, getWidth() - 1, getHeight() - 1, 1);

    // fixed points, whatever the scale
    g.setGradientFill (juce::ColourGradient (juce::Colour (0x1ac3c3c3), 40.0f, 232.0f, shading, 1168.0f, 616.0f, false));
    g.fillAll();

    // under each knob its cap and shadow, which no value changes
    for (auto* control : controls)
    {
        juce::Graphics::ScopedSaveState state (g);
        // Each knob base is drawn relative to its control's top left.
        g.setOrigin (control->getPosition());
        control->drawKnobBase (g);
    }
    // paint compares against this value, so moving to a display of another scale rebuilds the
    // image.
    backgroundDeviceScale = deviceScale;
}

void EditSurface::paint (juce::Graphics& g)
{
    const auto device = ScaledPicture::deviceScale (g);
    if (! background.isValid() || backgroundDeviceScale != device)
        drawBackground (device);

    // only the part being repainted: a small repaint copies a small part
    const auto part = (g.getClipBounds().toFloat() * device).getSmallestIntegerContainer().getIntersection (background.getBounds());
    if (part.isEmpty())
        return;
    g.setColour (juce::Colours::black);
    // The image is already at device resolution, so the source uses scale 1 and the target divides
    // by the device scale.
    ScaledPicture::drawRegionInto (g, background, 1.0f, part.toFloat(), part.toFloat() / device);
}

void EditSurface::resized()
{
    layOut();
}

void EditSurface::layOut()
{
    // Truncates: at scale 0.75 an x of 838 becomes 628.
    const auto scaled = [this] (float v) { return (int) (v * scale); };
    for (auto* control : controls)
    {
        const auto b = control->getUnscaledBounds();
        control->setScale (scale);
        control->setBounds (scaled (b.getX()), scaled (b.getY()), scaled (b.getWidth()), scaled (b.getHeight()));
    }
    programDisplay->setScale (scale);
    programDisplay->setBounds (scaled ((float) programDisplayPlace.getX()), scaled ((float) programDisplayPlace.getY()),
                               scaled ((float) programDisplayPlace.getWidth()), scaled ((float) programDisplayPlace.getHeight()));
    // The old background no longer fits the new size or scale; the next paint redraws it.
    background = {};
    repaint();
}
