#include "ui/frame/KorvexAudioProcessorEditor.h"

#include "plugin/KorvexAudioProcessor.h"
#include "ui/controls/HeldPress.h"
#include "ui/frame/MainComp.h"

KorvexAudioProcessorEditor::KorvexAudioProcessorEditor (KorvexAudioProcessor& processor)
    : juce::AudioProcessorEditor (processor)
{
    setResizable (true, false);   // the host may resize it; the corner is our own
    sizeLimits.setSizeLimits (EditorSize::kMinWidth, EditorSize::kMinHeight, EditorSize::kMaxWidth, EditorSize::kMaxHeight);
    setConstrainer (&sizeLimits);

    mainComp = std::make_unique<MainComp> (processor);
    addAndMakeVisible (*mainComp);
    mainComp->addChangeListener (this);

    resizeCorner = std::make_unique<juce::ResizableCornerComponent> (this, &sizeLimits);
    addAndMakeVisible (*resizeCorner);

    auto& hub = processor.getHub();
    setSize (hub.getEditorWidth(), hub.getEditorHeight());
}

KorvexAudioProcessorEditor::~KorvexAudioProcessorEditor()
{
    // A press held in the editor ends with it, while its parts are all there:
    // the host's window never passes the release on, and the next editor's
    // first click would be taken as part of this press.
    endPressesHeldIn (*this);
    // A menu open over the window goes with it (its answer is already
    // guarded; this takes the menu itself off the screen).
    juce::PopupMenu::dismissAllActiveMenus();
    mainComp->removeChangeListener (this);
    resizeCorner.reset();
    mainComp.reset();
}

void KorvexAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
}

void KorvexAudioProcessorEditor::resized()
{
    mainComp->setBounds (mainComp->getX(), mainComp->getY(), getWidth(), getHeight());
    resizeCorner->setBounds (getWidth() - kCornerSize, getHeight() - kCornerSize, kCornerSize, kCornerSize);
}

void KorvexAudioProcessorEditor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == mainComp.get())
        setBounds (getX(), getY(), mainComp->getWidth(), getHeight());
}
