/*
 * Tests ui::frameworkfontscan, which picks the installed font files the framework needs to scan
 * and, on Linux, points JUCE_FONT_PATH at a cache folder of symbolic links to those files.
 * filesToScan is checked against a table of made-up faces. The Linux tests then check the real
 * installed faces, what the link folder holds, reuse of the folder on the next start, refusal of
 * folders this program did not make, removal of folders left by ended processes, and leaving a
 * user-set or unusable path alone. They clear JUCE_FONT_PATH through ScopedEnvironment, and unset
 * it between calls so that each call behaves like a fresh start.
 */
#include "ui/FrameworkFontScan.h"
#include "ui/FontFamilies.h"

#include "support/ScopedEnvironment.h"
#include "support/ScopedTemporaryFolder.h"

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#if JUCE_LINUX
#include <sys/wait.h>
#include <unistd.h>
#endif

using ui::frameworkfontscan::InstalledFace;

namespace
{
// Each face has a file, its family names and a flag. The flagged face has two family names, so a
// wanted family can match it by either one, and only that face is added when Japanese is asked
// for.
const std::vector<InstalledFace> someFaces = {
    {"/fonts/LiberationSans-Regular.ttf", {"Liberation Sans"}, false},
    {"/fonts/LiberationSans-Bold.ttf", {"Liberation Sans"}, false},
    {"/fonts/DejaVuSans.ttf", {"DejaVu Sans"}, false},
    {"/fonts/DejaVuSerif.ttf", {"DejaVu Serif"}, false},
    {"/fonts/DejaVuSansMono.ttf", {"DejaVu Sans Mono"}, false},
    {"/fonts/ipagp.ttf",
     {"IPAPGothic",
      juce::String(juce::CharPointer_UTF8("IPA P\xe3\x82\xb4\xe3\x82\xb7\xe3\x83\x83\xe3\x82\xaf"))},
     true},
    {"/fonts/Ornament.otf", {"Ornament Display"}, false},
    {"/fonts/arial.ttf", {"arial"}, false},
};

struct ScanCase
{
    // The row's name, used as the generated test name.
    const char* name;
    std::vector<InstalledFace> faces;
    // The families the program asks for by name.
    juce::StringArray wanted;
    bool japanese;
    // The expected paths, in case-sensitive order; an empty list means no limit, so every folder
    // is scanned.
    juce::StringArray expectedFiles;
};

void PrintTo(const ScanCase& row, std::ostream* out)
{
    *out << row.name;
}

// Reads the variable the scan sets, so tests can compare the path as text.
juce::String fontPath()
{
    return juce::String(std::getenv("JUCE_FONT_PATH"));
}

// Whether one of the chosen files is a face of the family (by any of its names).
bool hasFileOf(const juce::String& family, const juce::StringArray& files,
               const std::vector<InstalledFace>& faces)
{
    // Family names are compared ignoring case, so "arial" in a face matches a wanted "Arial".
    for (const auto& face : faces)
        if (files.contains(face.file) && face.families.contains(family, true))
            return true;
    return false;
}

// The family the framework draws its default sans-serif text in, after scanning every folder.
juce::String frameworkSansSerifFamily()
{
    // Asks the framework which typeface it actually resolves its default sans-serif name to, after
    // it has seen every installed font.
    const juce::Font font(juce::Font::getDefaultSansSerifFontName(), 10.0f, juce::Font::plain);
    return juce::Font::getDefaultTypefaceForFont(font)->getName();
}
} // namespace

class FilesToScan : public testing::TestWithParam<ScanCase>
{
};

TEST_P(FilesToScan, HoldTheWantedAndTheFrameworksDefaultFamilies)
{
    const auto& row = GetParam();
    EXPECT_EQ(ui::frameworkfontscan::filesToScan(row.faces, row.wanted, row.japanese), row.expectedFiles);
}

// In the first two rows two unwanted families' files are still listed, and Ornament.otf never is.
// The third row wants only the flagged face's second name, yet still lists those shared files and
// drops arial.ttf. Those shared files are the ones kept for the framework's defaults.
INSTANTIATE_TEST_SUITE_P(
    Table, FilesToScan,
    testing::Values(
        ScanCase{"english_without_japanese_faces",
                 someFaces,
                 {"Arial", "Liberation Sans", "DejaVu Sans"},
                 false,
                 {"/fonts/DejaVuSans.ttf", "/fonts/DejaVuSansMono.ttf", "/fonts/DejaVuSerif.ttf",
                  "/fonts/LiberationSans-Bold.ttf", "/fonts/LiberationSans-Regular.ttf", "/fonts/arial.ttf"}},
        ScanCase{"japanese_with_every_face_covering_it",
                 someFaces,
                 {"Arial", "Liberation Sans", "DejaVu Sans"},
                 true,
                 {"/fonts/DejaVuSans.ttf", "/fonts/DejaVuSansMono.ttf", "/fonts/DejaVuSerif.ttf",
                  "/fonts/LiberationSans-Bold.ttf", "/fonts/LiberationSans-Regular.ttf", "/fonts/arial.ttf",
                  "/fonts/ipagp.ttf"}},
        ScanCase{
            "a_wanted_family_by_another_name",
            someFaces,
            {juce::String(juce::CharPointer_UTF8("IPA P\xe3\x82\xb4\xe3\x82\xb7\xe3\x83\x83\xe3\x82\xaf"))},
            false,
            {"/fonts/DejaVuSans.ttf", "/fonts/DejaVuSansMono.ttf", "/fonts/DejaVuSerif.ttf",
             "/fonts/LiberationSans-Bold.ttf", "/fonts/LiberationSans-Regular.ttf", "/fonts/ipagp.ttf"}},
        // The framework would pick its default among all families: nothing may be left out.
        ScanCase{"none_of_the_frameworks_sans_serif_families",
                 {{"/fonts/ipagp.ttf", {"IPAPGothic"}, true},
                  {"/fonts/Ornament.otf", {"Ornament Display"}, false}},
                 {"IPAPGothic"},
                 true,
                 {}},
        ScanCase{"no_faces", {}, {"Arial"}, false, {}}),
    [](const testing::TestParamInfo<ScanCase>& row) { return std::string(row.param.name); });

#if JUCE_LINUX
// On this machine, every family the program draws with, as chosen after a scan of every folder,
// has a file among those chosen for the language.
TEST(FrameworkFontScan, ChosenFilesHoldEveryFamilyTheProgramDrawsWith)
{
    // Reads the faces installed on the machine running the test, so this test depends on that
    // machine.
    const auto faces = ui::frameworkfontscan::installedFaces();
    ASSERT_FALSE(faces.empty());
    const auto wanted = ui::fontfamilies::arialCandidates();

    const auto english = ui::frameworkfontscan::filesToScan(faces, wanted, false);
    ASSERT_FALSE(english.isEmpty());
    EXPECT_TRUE(hasFileOf(frameworkSansSerifFamily(), english, faces)) << frameworkSansSerifFamily();
    EXPECT_TRUE(hasFileOf(ui::fontfamilies::arial(), english, faces)) << ui::fontfamilies::arial();

    const auto japanese = ui::frameworkfontscan::filesToScan(faces, wanted, true);
    EXPECT_TRUE(hasFileOf(frameworkSansSerifFamily(), japanese, faces));
    const auto japaneseFamilies = ui::fontfamilies::japanese(juce::Font::findAllTypefaceNames());
    ASSERT_FALSE(japaneseFamilies.isEmpty());
    for (const auto& family : japaneseFamilies)
        EXPECT_TRUE(hasFileOf(family, japanese, faces)) << family;
    // The Japanese choice must add files, not merely hold the same ones.
    EXPECT_LT(english.size(), japanese.size());
}

TEST(FrameworkFontScan, PointsTheFrameworkAtAFolderOfLinksToTheChosenFiles)
{
    // Clears the variable for the test and restores it afterwards, so limitToFamilies is not
    // stopped by a path the user set.
    const testsupport::ScopedEnvironment unset{{{"JUCE_FONT_PATH", ""}}};
    const testsupport::ScopedTemporaryFolder cache;
    const auto wanted = ui::fontfamilies::arialCandidates();

    // Makes the link folder in the cache and sets JUCE_FONT_PATH to its full path.
    const auto folder = ui::frameworkfontscan::limitToFamilies(wanted, false, cache.getFolder());
    ASSERT_TRUE(folder.isDirectory());
    EXPECT_EQ(fontPath(), folder.getFullPathName());

    juce::StringArray linked;
    for (const auto& link : folder.findChildFiles(juce::File::findFiles, false))
    {
        EXPECT_TRUE(link.isSymbolicLink());
        // Each entry is a link to a font file of one of these kinds.
        EXPECT_TRUE(link.hasFileExtension("ttf;pfb;pcf;otf"));
        linked.add(link.getLinkedTarget().getFullPathName());
    }
    // sort(false) sorts case-sensitively, which is the order filesToScan returns.
    linked.sort(false);
    EXPECT_EQ(linked,
              ui::frameworkfontscan::filesToScan(ui::frameworkfontscan::installedFaces(), wanted, false));

    // The next start finds the same folder; Japanese files go to another, which replaces it.
    unsetenv("JUCE_FONT_PATH"); // as at the next start
    // With the same families and language, the next start reuses the existing folder.
    EXPECT_EQ(ui::frameworkfontscan::limitToFamilies(wanted, false, cache.getFolder()), folder);
    unsetenv("JUCE_FONT_PATH"); // as at the next start
    // The Japanese choice needs other files, so it gets a new folder, and the old one is removed.
    const auto japanese = ui::frameworkfontscan::limitToFamilies(wanted, true, cache.getFolder());
    EXPECT_NE(japanese, folder);
    EXPECT_TRUE(japanese.isDirectory());
    EXPECT_FALSE(folder.exists());
    juce::StringArray left;
    for (const auto& entry : cache.getFolder().findChildFiles(juce::File::findFilesAndDirectories, false))
        left.add(entry.getFileName());
    left.sort(false);
    juce::StringArray expectedLeft;
    expectedLeft.add(japanese.getFileName());
    // Only the new folder remains, with its "<folder>.used-by-<pid>" mark naming this process as
    // its user.
    expectedLeft.add(japanese.getFileName() + ".used-by-" + juce::String(getpid()));
    EXPECT_EQ(left, expectedLeft);
}

// What may stand in the cache under the folder's name, or beside it, before a start.
namespace
{
// The number of a process that has ended.
int endedProcess()
{
    // The child exits at once and the parent reaps it, so the number returned belongs to a process
    // that has already ended.
    const auto child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return static_cast<int>(child);
}

class FontLinkFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        // The name the folder of links for these families takes.
        expected = ui::frameworkfontscan::limitToFamilies(wanted, false, cache.getFolder());
        // The expected name is learned first; the cache is then emptied, so each test starts from
        // a cache holding only what it builds.
        ASSERT_TRUE(expected.isDirectory());
        unsetenv("JUCE_FONT_PATH"); // as at the next start
        ASSERT_TRUE(cache.getFolder().deleteRecursively(false));
        ASSERT_TRUE(cache.getFolder().createDirectory().wasOk());
    }

    juce::File start()
    {
        // Runs the step a start would run, records the path it set, then unsets the variable for
        // the next call.
        const auto folder = ui::frameworkfontscan::limitToFamilies(wanted, false, cache.getFolder());
        found = fontPath();
        unsetenv("JUCE_FONT_PATH");
        return folder;
    }

    // A folder of one link, to a file no font folder holds.
    juce::File foreignFolder(const juce::String& name)
    {
        const auto folder = cache.getFolder().getChildFile(name);
        EXPECT_TRUE(folder.createDirectory().wasOk());
        // The link's target lies outside every font folder, so the folder cannot pass as one this
        // program made.
        EXPECT_TRUE(juce::File("/etc/hostname").createSymbolicLink(folder.getChildFile("0-hostname"), true));
        return folder;
    }

    const testsupport::ScopedEnvironment unset{{{"JUCE_FONT_PATH", ""}}};
    const testsupport::ScopedTemporaryFolder cache;
    const juce::StringArray wanted = ui::fontfamilies::arialCandidates();
    juce::File expected;
    juce::String found;
};

// The folder's name is taken by something this program did not make: it is not used, and the
// framework scans all its folders.
struct ForeignFolderCase
{
    const char* name;
    std::function<void(const juce::File& expected, const juce::File& cache)> make;
};

void PrintTo(const ForeignFolderCase& row, std::ostream* out)
{
    *out << row.name;
}

class ForeignLinkFolder : public FontLinkFolder, public testing::WithParamInterface<ForeignFolderCase>
{
};

// The maker may skip or fail an assertion; the test must stop there, before judging start().
TEST_P(ForeignLinkFolder, IsNotUsed)
{
    GetParam().make(expected, cache.getFolder());
    if (IsSkipped() || HasFatalFailure())
        return;

    // An empty File and an empty path mean the folder was refused and the framework scans every
    // folder.
    EXPECT_EQ(start(), juce::File());
    EXPECT_EQ(found, "");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ForeignLinkFolder,
    testing::Values(
        ForeignFolderCase{"LinkToAFolder",
                          [](const juce::File& expected, const juce::File& cache)
                          {
                              // The expected name becomes a symbolic link to a real folder, not a
                              // folder of links.
                              const auto elsewhere = cache.getChildFile("elsewhere");
                              ASSERT_TRUE(elsewhere.createDirectory().wasOk());
                              ASSERT_TRUE(elsewhere.createSymbolicLink(expected, true));
                          }},
        ForeignFolderCase{"LinksOutsideTheFontFolders",
                          [](const juce::File& expected, const juce::File&)
                          {
                              // A link with a font extension whose target is not in any font
                              // folder.
                              ASSERT_TRUE(expected.createDirectory().wasOk());
                              ASSERT_TRUE(
                                  juce::File("/etc/hostname")
                                      .createSymbolicLink(expected.getChildFile("0-hostname.ttf"), true));
                          }},
        ForeignFolderCase{"AFileBesideTheLinks",
                          [](const juce::File& expected, const juce::File&)
                          {
                              // A regular file stands among what should be links only.
                              ASSERT_TRUE(expected.createDirectory().wasOk());
                              ASSERT_TRUE(expected.getChildFile("font.ttf").replaceWithText("not a link"));
                          }},
        ForeignFolderCase{"SomeoneElsesFolder",
                          [](const juce::File& expected, const juce::File&)
                          {
                              // Only root may give a folder to another owner, so other users skip
                              // this row.
                              if (getuid() != 0)
                                  GTEST_SKIP() << "only root can give a folder to another user";
                              ASSERT_TRUE(expected.createDirectory().wasOk());
                              ASSERT_EQ(chown(expected.getFullPathName().toRawUTF8(), 65534, 65534), 0);
                          }}),
    [](const testing::TestParamInfo<ForeignFolderCase>& row) { return std::string(row.param.name); });

TEST_F(FontLinkFolder, TheHalfMadeFolderOfACrashedStartGoes)
{
    // A half-built ".making-<pid>" folder whose process has ended is removed before the start
    // makes its own folder.
    const auto crashed = foreignFolder("framework-fonts-0123.making-" + juce::String(endedProcess()));

    EXPECT_EQ(start(), expected);

    EXPECT_FALSE(crashed.exists());
    // Removing the crashed folder deletes the link, not the file it points to.
    EXPECT_TRUE(juce::File("/etc/hostname").existsAsFile());
}

// Another start, still running, draws through its own folder: it stays. The folder of a start
// that has ended goes, with its mark.
TEST_F(FontLinkFolder, AFolderOfARunningStartStaysAndOneOfAnEndedStartGoes)
{
    const auto running = foreignFolder("framework-fonts-0123");
    // The test's parent process is still running, so its mark keeps folder 0123 in use.
    ASSERT_TRUE(
        cache.getFolder().getChildFile("framework-fonts-0123.used-by-" + juce::String(getppid())).create());
    const auto ended = foreignFolder("framework-fonts-4567");
    // This mark names an ended process, so both it and folder 4567 are removed.
    const auto endedMark =
        cache.getFolder().getChildFile("framework-fonts-4567.used-by-" + juce::String(endedProcess()));
    ASSERT_TRUE(endedMark.create());

    EXPECT_EQ(start(), expected);

    EXPECT_TRUE(running.getChildFile("0-hostname").isSymbolicLink());
    EXPECT_FALSE(ended.exists());
    EXPECT_FALSE(endedMark.exists());
}
} // namespace

// A path the user set is kept: no folder is made, an empty File is returned and the cache stays
// empty.
TEST(FrameworkFontScan, KeepsTheUsersOwnFontPath)
{
    const testsupport::ScopedEnvironment own{{{"JUCE_FONT_PATH", "/usr/share/fonts/truetype/dejavu"}}};
    const testsupport::ScopedTemporaryFolder cache;

    EXPECT_EQ(
        ui::frameworkfontscan::limitToFamilies(ui::fontfamilies::arialCandidates(), false, cache.getFolder()),
        juce::File());
    EXPECT_EQ(fontPath(), "/usr/share/fonts/truetype/dejavu");
    EXPECT_EQ(cache.getFolder().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 0);
}

// The cache path names a plain file, so no link folder can be made. The variable stays empty and
// the framework falls back to a full scan.
TEST(FrameworkFontScan, LeavesTheFullScanWhenNoLinkCanBeMade)
{
    const testsupport::ScopedEnvironment unset{{{"JUCE_FONT_PATH", ""}}};
    const testsupport::ScopedTemporaryFolder cache;
    const auto notAFolder = cache.getFolder().getChildFile("file");
    ASSERT_TRUE(notAFolder.replaceWithText("x"));

    EXPECT_EQ(ui::frameworkfontscan::limitToFamilies(ui::fontfamilies::arialCandidates(), false, notAFolder),
              juce::File());
    EXPECT_EQ(fontPath(), "");
}
#endif
