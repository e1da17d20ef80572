/*
 * Checks the two app-wide document singletons: the edited flag and the last saved file. Changes
 * reach listeners only when messages are pumped, as one notification carrying the final value, and
 * setting a value it already has announces nothing. Each test starts from an unedited, untitled
 * state with earlier notifications already delivered, so a listener made in a test hears only that
 * test's changes.
 */
#include "app/DataEditStatus.h"
#include "app/LastSavedFileStatus.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
// Registers with the singleton for its whole lifetime and records each announced value in order.
struct EditListener : application::DataEditStatusListener
{
    EditListener() { application::DataEditStatus::getInstance()->addListener(this); }
    ~EditListener() override { application::DataEditStatus::getInstance()->removeListener(this); }
    void dataEditStatusChanged(bool edited) override { values.push_back(edited); }
    std::vector<bool> values;
};

struct FileListener : application::LastSavedFileStatusListener
{
    FileListener() { application::LastSavedFileStatus::getInstance()->addListener(this); }
    ~FileListener() override { application::LastSavedFileStatus::getInstance()->removeListener(this); }
    void lastSavedFileChanged(const juce::File& file) override { files.push_back(file); }
    std::vector<juce::File> files;
};

class DocumentStatusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        application::DataEditStatus::getInstance()->clearEdited();
        application::LastSavedFileStatus::getInstance()->setFile({});
        // Delivers the notifications of the reset itself before any test listener exists.
        testsupport::pumpMessages();
    }
};

// Only a path in the temp folder; no file is created.
juce::File someLibraryFile(const char* name)
{
    return juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile(name);
}
} // namespace

TEST_F(DocumentStatusTest, severalEditChangesGiveOneNotificationWithTheFinalValue)
{
    EditListener listener;
    auto* status = application::DataEditStatus::getInstance();
    // Set, clear and set again before pumping: nothing is heard until the pump, then a single
    // true.
    status->setEdited();
    status->clearEdited();
    status->setEdited();
    EXPECT_TRUE(status->isEdited());
    EXPECT_TRUE(listener.values.empty());
    testsupport::pumpMessages();
    EXPECT_EQ((std::vector<bool>{true}), listener.values);
}

TEST_F(DocumentStatusTest, settingAnAlreadyEditedDocumentNotifiesNothing)
{
    auto* status = application::DataEditStatus::getInstance();
    status->setEdited();
    testsupport::pumpMessages();
    // Registered after the first change was delivered, so only the repeated setEdited could notify
    // it.
    EditListener listener;
    status->setEdited();
    testsupport::pumpMessages();
    EXPECT_TRUE(listener.values.empty());
}

TEST_F(DocumentStatusTest, clearingAnUneditedDocumentNotifiesNothing)
{
    EditListener listener;
    application::DataEditStatus::getInstance()->clearEdited();
    testsupport::pumpMessages();
    EXPECT_TRUE(listener.values.empty());
}

TEST_F(DocumentStatusTest, documentStartsUntitled)
{
    auto* status = application::LastSavedFileStatus::getInstance();
    EXPECT_FALSE(status->hasFile());
    EXPECT_EQ(juce::File(), status->getFile());
}

TEST_F(DocumentStatusTest, newFileIsStoredAndAnnouncedOnce)
{
    FileListener listener;
    auto* status = application::LastSavedFileStatus::getInstance();
    const auto file = someLibraryFile("a.qrvllib");
    status->setFile(file);
    // The second call with the same file adds no second announcement.
    status->setFile(file);
    EXPECT_TRUE(status->hasFile());
    EXPECT_EQ(file, status->getFile());
    testsupport::pumpMessages();
    EXPECT_EQ((std::vector<juce::File>{file}), listener.files);
}

TEST_F(DocumentStatusTest, sameFileAgainAnnouncesNothing)
{
    auto* status = application::LastSavedFileStatus::getInstance();
    status->setFile(someLibraryFile("b.qrvllib"));
    testsupport::pumpMessages();
    FileListener listener;
    // A File built again from the same name counts as the same file.
    status->setFile(someLibraryFile("b.qrvllib"));
    testsupport::pumpMessages();
    EXPECT_TRUE(listener.files.empty());
}

TEST_F(DocumentStatusTest, backToUntitledIsAnnouncedWithTheEmptyPath)
{
    auto* status = application::LastSavedFileStatus::getInstance();
    status->setFile(someLibraryFile("c.qrvllib"));
    testsupport::pumpMessages();
    FileListener listener;
    // An empty File means untitled and is announced as juce::File().
    status->setFile({});
    testsupport::pumpMessages();
    EXPECT_FALSE(status->hasFile());
    EXPECT_EQ((std::vector<juce::File>{juce::File()}), listener.files);
}
