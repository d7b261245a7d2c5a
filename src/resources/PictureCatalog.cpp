/*
 * Draws each picture once and keeps it in the framework's image cache under a 64-bit hash of its
 * prefixed key, so later calls return the shared image. The scaled overload puts the scale into
 * the key and then calls the unscaled one, with a transform that lets the painter keep working in
 * unscaled units. allPictures joins the two group lists.
 */
#include "resources/PictureCatalog.h"

juce::Image cachedPicture (const juce::String& key, int width, int height, const PicturePainter& paint)
{
    // The hash depends only on the key, never on width or height, so a later call with the same
    // key but another size returns the first image.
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

juce::Image cachedPicture (const juce::String& key, int width, int height, float scale, const PicturePainter& paint)
{
    // The scale is kept in thousandths, so 1.5 gives the key suffix 1500, and any scale that
    // rounds to 1000 reuses the plain picture.
    const auto scaleKey = juce::roundToInt (scale * 1000.0f);
    if (scaleKey == 1000)
        return cachedPicture (key, width, height, paint);

    // Each side is at least one pixel: 52 at scale 0.01 is 0.52, which rounds to 1.
    const auto scaled = [scale] (int v) { return juce::jmax (1, juce::roundToInt ((float) v * scale)); };
    return cachedPicture (key + "@" + juce::String (scaleKey), scaled (width), scaled (height),
                          [&] (juce::Graphics& g, int, int)
                          {
                              g.addTransform (juce::AffineTransform::scale (scale));
                              paint (g, width, height);
                          });
}

std::vector<PictureEntry> allPictures()
{
    auto entries = panelAndKeyboardPictureEntries();
    const auto widgets = widgetPictureEntries();
    entries.insert (entries.end(), widgets.begin(), widgets.end());
    return entries;
}
