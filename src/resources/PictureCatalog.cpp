#include "resources/PictureCatalog.h"

juce::Image cachedPicture (const juce::String& key, int width, int height, const PicturePainter& paint)
{
    const auto hash = ("korvex.picture." + key).hashCode64();

    auto image = juce::ImageCache::getFromHashCode (hash);
    if (image.isValid())
        return image;

    image = juce::Image (juce::Image::ARGB, width, height, true);
    {
        juce::Graphics g (image);
        paint (g, width, height);
    }
    juce::ImageCache::addImageToCache (image, hash);
    return image;
}

std::vector<PictureEntry> allPictures()
{
    auto entries = panelAndKeyboardPictureEntries();
    const auto widgets = widgetPictureEntries();
    entries.insert (entries.end(), widgets.begin(), widgets.end());
    return entries;
}
