/*
 * Runs once from the command line. It renders each catalogue entry into a transparent ARGB image,
 * writes it as a PNG under the images folder, then writes the icon at seven square sizes under the
 * icons folder. A failure is reported for that file and the run carries on; the exit code is 1 if
 * any file failed and 2 on a wrong argument count.
 */
#include "ImageCatalogue.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
bool writePng(const juce::Image& image, const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    // The old file is deleted first so the output stream starts a fresh PNG instead of appending
    // to existing bytes.
    file.deleteFile();
    juce::FileOutputStream stream(file);
    juce::PNGImageFormat png;
    if (!stream.openedOk() || !png.writeImageToStream(image, stream))
    {
        std::cerr << "cannot write " << file.getFullPathName() << "\n";
        return false;
    }
    return true;
}
} // namespace

// Usage: qrvl_image_maker IMAGES_FOLDER ICONS_FOLDER
// Draws every embedded picture into IMAGES_FOLDER and the icon's desktop sizes into
// ICONS_FOLDER/hicolor/NxN/apps.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: qrvl_image_maker IMAGES_FOLDER ICONS_FOLDER\n";
        return 2;
    }
    juce::ScopedJuceInitialiser_GUI framework;
    const juce::File imagesFolder(juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]));
    const juce::File iconsFolder(juce::File::getCurrentWorkingDirectory().getChildFile(argv[2]));

    bool allWritten = true;
    for (const auto& entry : imagemaker::catalogue())
    {
        juce::Image image(juce::Image::ARGB, entry.width, entry.height, true);
        {
            // The inner scope ends the Graphics context before the image is encoded.
            juce::Graphics g(image);
            entry.paint(g);
        }
        // writePng is called first so that an earlier failure never short-circuits the remaining
        // writes.
        allWritten = writePng(image, imagesFolder.getChildFile(entry.fileName)) && allWritten;
    }

    for (const int size : {16, 32, 48, 64, 128, 256, 512})
    {
        const auto folder = juce::String(size) + "x" + juce::String(size);
        const auto file = iconsFolder.getChildFile("hicolor/" + folder + "/apps/quarvel-sound-librarian.png");
        allWritten = writePng(imagemaker::renderIcon(size), file) && allWritten;
    }
    return allWritten ? 0 : 1;
}
