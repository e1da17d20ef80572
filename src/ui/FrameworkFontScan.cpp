#include "ui/FrameworkFontScan.h"

#include <cstdlib>

#if JUCE_LINUX
#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <map>
#include <signal.h>
#include <sys/stat.h>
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

constexpr const char* linkFolderPrefix = "framework-fonts-";
constexpr const char* makingMark = ".making-";
constexpr const char* usedByMark = ".used-by-";

// A folder itself (not a link to one) that belongs to the user running the program.
bool isOwnRealFolder(const juce::File& folder)
{
    struct stat status;
    return lstat(folder.getFullPathName().toRawUTF8(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == getuid();
}

bool isOwnFile(const juce::File& file)
{
    struct stat status;
    return lstat(file.getFullPathName().toRawUTF8(), &status) == 0 && status.st_uid == getuid();
}

// False while the process lives (also when it belongs to someone else) or for no number.
bool processHasEnded(int pid)
{
    return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH;
}

// The link's name for the i-th file: numbered in the files' order, so that where two files give
// the same family and style the framework, which orders them by path, takes the same one.
juce::String linkName(const juce::StringArray& files, int i)
{
    return juce::String(i).paddedLeft('0', juce::String(files.size()).length()) + "-" +
           juce::File(files[i]).getFileName();
}

// Whether the folder is a real folder of the user's holding exactly the links this program makes
// to the files, and nothing else: a folder of that name made by someone else, a link, or one
// holding other files would let another hand choose what the framework opens.
bool holdsExactlyTheLinks(const juce::File& folder, const juce::StringArray& files)
{
    if (!isOwnRealFolder(folder))
        return false;
    std::map<juce::String, juce::String> expected;
    for (int i = 0; i < files.size(); ++i)
        expected[linkName(files, i)] = files[i];
    DIR* listing = opendir(folder.getFullPathName().toRawUTF8());
    if (listing == nullptr)
        return false;
    size_t seen = 0;
    bool exact = true;
    while (const auto* entry = readdir(listing))
    {
        const auto name = juce::String::fromUTF8(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const auto found = expected.find(name);
        const auto path = folder.getChildFile(name).getFullPathName();
        struct stat status;
        char target[PATH_MAX];
        const auto length =
            found != expected.end() && lstat(path.toRawUTF8(), &status) == 0 && S_ISLNK(status.st_mode)
                ? readlink(path.toRawUTF8(), target, sizeof(target))
                : -1;
        if (length < 0 || juce::String::fromUTF8(target, static_cast<int>(length)) != found->second)
        {
            exact = false;
            break;
        }
        ++seen;
    }
    closedir(listing);
    return exact && seen == expected.size();
}

// The number after `mark` in a name of the cache folder, or 0.
int pidAfter(const juce::String& name, const char* mark)
{
    return name.fromLastOccurrenceOf(mark, false, false).getIntValue();
}

// Marks the folder as used by this program for as long as it runs: "<folder>.used-by-<pid>".
juce::File usedByMarkFor(const juce::File& folder)
{
    return folder.getSiblingFile(folder.getFileName() + usedByMark +
                                 juce::String(static_cast<int>(getpid())));
}

// Removes what no running start needs: the half-made folders of starts that ended (crashed) and
// the link folders no running start uses. A link folder stays while a start that still runs
// marked it used, since the framework opens the fonts through it whenever it draws.
void removeUnused(const juce::File& cacheFolder, const juce::File& current)
{
    const int self = static_cast<int>(getpid());
    juce::StringArray inUse;
    const auto entries = cacheFolder.findChildFiles(juce::File::findFilesAndDirectories, false,
                                                    juce::String(linkFolderPrefix) + "*");
    for (const auto& entry : entries)
    {
        const auto name = entry.getFileName();
        if (name.contains(usedByMark))
        {
            const auto pid = pidAfter(name, usedByMark);
            const auto folderName = name.upToFirstOccurrenceOf(usedByMark, false, false);
            // This start's own marks of other folders are left from a start of the same number.
            if ((processHasEnded(pid) || (pid == self && folderName != current.getFileName())) &&
                isOwnFile(entry))
                entry.deleteFile();
            else
                inUse.add(folderName);
        }
        else if (name.contains(makingMark))
        {
            if (processHasEnded(pidAfter(name, makingMark)) && isOwnRealFolder(entry))
                entry.deleteRecursively(false); // the links only, never the fonts
        }
    }
    for (const auto& entry : entries)
        if (!entry.getFileName().contains(".") && entry != current && !inUse.contains(entry.getFileName()) &&
            isOwnRealFolder(entry))
            entry.deleteRecursively(false); // the links only, never the fonts
}

// Makes the folder of links named after the files (so the same files give the same folder),
// or finds it made by an earlier start. Folders no running start uses are removed.
juce::File linkFolder(const juce::StringArray& files, const juce::File& cacheFolder)
{
    const auto folder = cacheFolder.getChildFile(
        linkFolderPrefix + juce::String::toHexString(files.joinIntoString("\n").hashCode64()));
    // Marked before it is made, so that no other start removes it meanwhile.
    const auto mark = usedByMarkFor(folder);
    if (!mark.create())
        return {};

    if (!folder.exists() && !folder.isSymbolicLink())
    {
        // Made aside and renamed into place, so that a start never sees a folder half made.
        const auto making = folder.getSiblingFile(folder.getFileName() + makingMark +
                                                  juce::String(static_cast<int>(getpid())));
        bool made = making.createDirectory();
        for (int i = 0; made && i < files.size(); ++i)
            made = juce::File(files[i]).createSymbolicLink(making.getChildFile(linkName(files, i)), true);
        if (!made ||
            std::rename(making.getFullPathName().toRawUTF8(), folder.getFullPathName().toRawUTF8()) != 0)
            making.deleteRecursively(false); // failed, or another start made it meanwhile
    }

    const bool usable = holdsExactlyTheLinks(folder, files);
    if (!usable)
        mark.deleteFile();
    removeUnused(cacheFolder, usable ? folder : juce::File());
    return usable ? folder : juce::File();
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
