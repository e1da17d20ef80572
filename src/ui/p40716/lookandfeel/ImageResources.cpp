/*
 * Turns each picture role, or a lit key, into the name of its embedded PNG, then finds that name
 * among the generated resources and decodes it through the framework's image cache. Every public
 * getter goes through fileName or a lit-key name and then decodeFile. A name that the resources do
 * not hold gives an invalid image, not an error.
 */
#include "ui/p40716/lookandfeel/ImageResources.h"

#include "QrvlImages.h"

namespace p40716_ui
{
namespace
{
// The generated resource names replace the dot of the file name with an underscore.
juce::Image decodeFile(const juce::String& name)
{
    // getNamedResource reports the found data's byte count through size, which the cache call
    // below needs.
    int size = 0;
    // For example "button_face.png" is looked up as "button_face_png".
    const auto resourceName = name.replaceCharacter('.', '_');
    const auto* data = QrvlImages::getNamedResource(resourceName.toRawUTF8(), size);
    if (data == nullptr)
        return {};
    // The image cache keeps decoded images, so asking again for the same resource returns the
    // stored image instead of decoding it anew.
    return juce::ImageCache::getFromMemory(data, size);
}

// Builds stem, the key as two digits and ".png": key 7 with "mini_keyboard_lit_" gives
// "mini_keyboard_lit_07.png". Keys outside 0 … 11 give an empty name.
juce::String litFileName(const char* stem, int key)
{
    if (key < 0 || key > 11)
        return {};
    return stem + juce::String(key).paddedLeft('0', 2) + ".png";
}
} // namespace

juce::String ImageResources::fileName(EmbeddedImage image)
{
    switch (image)
    {
    case EmbeddedImage::applicationIcon:
        return "application_icon.png";
    case EmbeddedImage::headerLogo:
        return "header_logo.png";
    case EmbeddedImage::headerDisplayFrame:
        return "header_display_frame.png";
    case EmbeddedImage::buttonFace:
        return "button_face.png";
    case EmbeddedImage::buttonFacePressed:
        return "button_face_pressed.png";
    case EmbeddedImage::rightPaneBackground:
        return "right_pane_background.png";
    case EmbeddedImage::tuningEditorBackground:
        return "tuning_editor_background.png";
    case EmbeddedImage::bigKeyboardUnlit:
        return "big_keyboard_unlit.png";
    case EmbeddedImage::miniKeyboardUnlit:
        return "mini_keyboard_unlit.png";
    case EmbeddedImage::miniKeyboardOctave:
        return "mini_keyboard_octave.png";
    case EmbeddedImage::miniKeyboardCToG:
        return "mini_keyboard_c_to_g.png";
    case EmbeddedImage::miniKeyboardNote127Lit:
        return "mini_keyboard_lit_note127.png";
    case EmbeddedImage::aboutPicture:
        return "about_picture.png";
    }
    // Reached only by a value that is none of the listed roles.
    return {};
}

juce::String ImageResources::bigKeyboardLitFileName(int key)
{
    return litFileName("big_keyboard_lit_", key);
}

juce::String ImageResources::miniKeyboardLitFileName(int key)
{
    return litFileName("mini_keyboard_lit_", key);
}

juce::Image ImageResources::get(EmbeddedImage image)
{
    return decodeFile(fileName(image));
}

juce::Image ImageResources::bigKeyboardLit(int key)
{
    return decodeFile(bigKeyboardLitFileName(key));
}

juce::Image ImageResources::miniKeyboardLit(int key)
{
    return decodeFile(miniKeyboardLitFileName(key));
}
} // namespace p40716_ui
