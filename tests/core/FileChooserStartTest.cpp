/*
 * Tests the helpers that choose where a file chooser starts: the name it proposes for a wildcard
 * pattern, the folder it opens from a stored path or a fallback, and the folder it keeps after a
 * file is chosen. The proposed name keeps the document's name, drops only its last extension and
 * adds the pattern's extension, or is Untitled when no document is given.
 */
#include "app/FileChooserStart.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

using application::FileChooserStart;

// One row: the saved document's path, the chooser's wildcard pattern and the name the chooser
// should propose.
struct ProposedNameCase
{
    const char* document; // empty: no document saved yet
    const char* pattern;
    const char* expected;
};

// Lets gtest name a failing row by its inputs rather than printing its raw bytes.
void PrintTo(const ProposedNameCase& row, std::ostream* out)
{
    *out << "document \"" << row.document << "\", pattern " << row.pattern;
}

class ProposedName : public testing::TestWithParam<ProposedNameCase>
{
};

TEST_P(ProposedName, IsTheDocumentsNameOrUntitledWithTheKindsExtension)
{
    // A row whose document text has no characters becomes a default-constructed juce::File, the
    // state of a document never saved.
    const juce::File document = *GetParam().document != 0 ? juce::File(GetParam().document) : juce::File();
    EXPECT_EQ(FileChooserStart::proposedName(document, GetParam().pattern), GetParam().expected);
}

// The last two rows show that only the final extension is replaced and that a bare "*" adds no
// extension at all.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ProposedName,
    testing::Values(ProposedNameCase{"", "*.qrvllib", "Untitled.qrvllib"},
                    ProposedNameCase{"/home/u/My Sounds.qrvllib", "*.qrvllib", "My Sounds.qrvllib"},
                    ProposedNameCase{"/home/u/My Sounds.qrvllib", "*.qrvlprog", "My Sounds.qrvlprog"},
                    ProposedNameCase{"/home/u/a.b.qrvllib", "*.scl", "a.b.scl"},
                    ProposedNameCase{"", "*", "Untitled"}));

TEST(FileChooserStartFolder, IsTheStoredFolderWhileItExistsElseTheFallback)
{
    testsupport::ScopedTemporaryFolder temporary;
    const auto stored = temporary.getFolder().getChildFile("Sounds");
    const auto fallback = temporary.getFolder().getChildFile("Documents");
    ASSERT_TRUE(stored.createDirectory());

    // The stored path is used only while it is absolute and names an existing folder: an empty
    // string, a relative path and a deleted folder all give the fallback.
    EXPECT_EQ(FileChooserStart::folder(stored.getFullPathName(), fallback), stored);
    EXPECT_EQ(FileChooserStart::folder({}, fallback), fallback);
    EXPECT_EQ(FileChooserStart::folder("relative/path", fallback), fallback);
    ASSERT_TRUE(stored.deleteRecursively());
    EXPECT_EQ(FileChooserStart::folder(stored.getFullPathName(), fallback), fallback);
}

// folderToKeep returns a path string, the full path name of the chosen file's parent folder.
TEST(FileChooserStartFolder, KeepsTheFolderThatHoldsTheChosenFile)
{
    // The folder as the system writes it (on Windows with its drive and backslashes).
    EXPECT_EQ(FileChooserStart::folderToKeep(juce::File("/home/u/Sounds/a.qrvllib")),
              juce::File("/home/u/Sounds").getFullPathName());
}
