#include "ui/FrameworkFontScan.h"

#include <cstdlib>

#if JUCE_LINUX
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <unistd.h>
#endif

namespace ui::frameworkfontscan
{
namespace
{
constexpr const char* fontPathVariable = "JUCE_FONT_PATH";

// The families the framework picks its default sans-serif, serif and monospaced fonts from,
// taking the first one installed (DefaultFontInfo in its Linux fonts). With one of them
// installed, it chooses the same among any set of files that holds them all.
const char* const frameworkSansSerifFamilies[] = {"Verdana",         "Bitstream Vera Sans", "Luxi Sans",
                                                  "Liberation Sans", "DejaVu Sans",         "Sans"};
const char* const frameworkOtherFamilies[] = {"Bitstream Vera Serif",
                                              "Times",
                                              "Nimbus Roman",
                                              "Liberation Serif",
                                              "DejaVu Serif",
                                              "Serif",
                                              "DejaVu Sans Mono",
                                              "Bitstream Vera Sans Mono",
                                              "Sans Mono",
                                              "Liberation Mono",
                                              "Courier",
                                              "DejaVu Mono",
                                              "Mono"};

bool isOneOf(const juce::StringArray& names, const juce::StringArray& families)
{
    for (const auto& name : names)
        if (families.contains(name, true))
            return true;
    return false;
}

#if JUCE_LINUX
// The folders the framework scans: the <dir> entries of the first fonts.conf it finds
// (FTTypefaceList::getDefaultFontDirectories), searched the same way.
juce::Array<juce::File> frameworkFontFolders()
{
    for (const auto* path : {"/etc/fonts/fonts.conf", "/usr/share/fonts/fonts.conf",
                             "/usr/local/etc/fonts/fonts.conf", "/usr/share/defaults/fonts/fonts.conf"})
    {
        const auto xml = juce::parseXML(juce::File(path));
        if (xml == nullptr)
            continue;
        juce::Array<juce::File> folders;
        for (auto* dir : xml->getChildWithTagNameIterator("dir"))
        {
            auto folder = dir->getAllSubText().trim();
            if (folder.isEmpty())
                continue;
            if (dir->getStringAttribute("prefix") == "xdg")
            {
                auto dataHome = juce::SystemStats::getEnvironmentVariable("XDG_DATA_HOME", {});
                if (dataHome.trimStart().isEmpty())
                    dataHome = "~/.local/share";
                folder = juce::File(dataHome).getChildFile(folder).getFullPathName();
            }
            folders.add(juce::File::getCurrentWorkingDirectory().getChildFile(folder));
        }
        return folders;
    }
    return {};
}

bool isInside(const juce::File& file, const juce::Array<juce::File>& folders)
{
    for (const auto& folder : folders)
        if (file.isAChildOf(folder))
            return true;
    return false;
}

// Makes the folder of links named after the files (so the same files give the same folder),
// or finds it made by an earlier start. Folders for other files are removed.
juce::File linkFolder(const juce::StringArray& files, const juce::File& cacheFolder)
{
    const auto name = "framework-fonts-" + juce::String::toHexString(files.joinIntoString("\n").hashCode64());
    const auto folder = cacheFolder.getChildFile(name);
    if (folder.isDirectory())
        return folder;

    // Made aside and renamed into place, so that a start never sees a folder half made.
    const auto making =
        cacheFolder.getChildFile(name + ".making-" + juce::String(static_cast<int>(getpid())));
    if (!making.createDirectory())
        return {};
    for (int i = 0; i < files.size(); ++i)
    {
        const juce::File target(files[i]);
        // Numbered in the files' order, so that where two files give the same family and style
        // the framework, which orders them by path, takes the same one as before.
        const auto number = juce::String(i).paddedLeft('0', juce::String(files.size()).length());
        if (!target.createSymbolicLink(making.getChildFile(number + "-" + target.getFileName()), true))
        {
            making.deleteRecursively(false);
            return {};
        }
    }
    if (std::rename(making.getFullPathName().toRawUTF8(), folder.getFullPathName().toRawUTF8()) != 0)
        making.deleteRecursively(false); // another start made it meanwhile
    if (!folder.isDirectory())
        return {};

    for (const auto& old :
         cacheFolder.findChildFiles(juce::File::findDirectories, false, "framework-fonts-*"))
        if (old != folder && !old.getFileName().contains(".making-"))
            old.deleteRecursively(false); // the links only, never the fonts
    return folder;
}
#endif
} // namespace

juce::StringArray filesToScan(const std::vector<InstalledFace>& faces,
                              const juce::StringArray& wantedFamilies, bool japanese)
{
    const juce::StringArray sansSerif(frameworkSansSerifFamilies);
    juce::StringArray families(wantedFamilies);
    families.addArray(sansSerif);
    families.addArray(juce::StringArray(frameworkOtherFamilies));

    bool frameworkSansSerifInstalled = false;
    juce::StringArray files;
    for (const auto& face : faces)
    {
        frameworkSansSerifInstalled = frameworkSansSerifInstalled || isOneOf(face.families, sansSerif);
        if ((japanese && face.coversJapanese) || isOneOf(face.families, families))
            files.addIfNotAlreadyThere(face.file);
    }
    if (!frameworkSansSerifInstalled)
        return {};
    files.sort(false); // as the framework orders paths
    return files;
}

std::vector<InstalledFace> installedFaces()
{
    std::vector<InstalledFace> faces;
#if JUCE_LINUX
    const auto folders = frameworkFontFolders();
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_FAMILY, FC_LANG, nullptr);
    if (FcFontSet* fonts = FcFontList(nullptr, pattern, objects))
    {
        for (int i = 0; i < fonts->nfont; ++i)
        {
            const auto* font = fonts->fonts[i];
            FcChar8* path = nullptr;
            if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch)
                continue;
            InstalledFace face;
            face.file = juce::String::fromUTF8(reinterpret_cast<const char*>(path));
            // The kinds of files the framework opens (FTTypefaceList::scanFontPaths).
            const juce::File file(face.file);
            if (!file.hasFileExtension("ttf;pfb;pcf;otf") || !isInside(file, folders))
                continue;
            FcChar8* family = nullptr;
            for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n)
                face.families.add(juce::String::fromUTF8(reinterpret_cast<const char*>(family)));
            FcLangSet* languages = nullptr;
            face.coversJapanese =
                FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
                FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) != FcLangDifferentLang;
            faces.push_back(face);
        }
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
#endif
    return faces;
}

juce::File limitToFamilies(const juce::StringArray& wantedFamilies, bool japanese,
                           const juce::File& cacheFolder)
{
#if JUCE_LINUX
    if (juce::String(std::getenv(fontPathVariable)).isNotEmpty())
        return {};
    // The framework splits the variable at these.
    if (cacheFolder == juce::File() || cacheFolder.getFullPathName().containsAnyOf(";,"))
        return {};
    const auto files = filesToScan(installedFaces(), wantedFamilies, japanese);
    if (files.isEmpty() || !cacheFolder.createDirectory())
        return {};
    const auto folder = linkFolder(files, cacheFolder);
    if (folder == juce::File() || setenv(fontPathVariable, folder.getFullPathName().toRawUTF8(), 0) != 0)
        return {};
    return folder;
#else
    juce::ignoreUnused(wantedFamilies, japanese, cacheFolder);
    return {};
#endif
}

juce::File userCacheFolder()
{
    const auto cacheHome = juce::SystemStats::getEnvironmentVariable("XDG_CACHE_HOME", {});
    if (juce::File::isAbsolutePath(cacheHome))
        return juce::File(cacheHome);
    return juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(".cache");
}
} // namespace ui::frameworkfontscan
