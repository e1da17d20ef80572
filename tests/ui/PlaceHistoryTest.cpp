/*
 * Checks the History… command of a program row against a collection database kept in a temporary
 * folder. The fixture installs a CollectionFeed and a PickingPresenter and removes them again in
 * reverse order. The presenter waits for the dialog's history to load, records its title, heading
 * and rows, and then selects a row. Receiving the library twice, with the synth's program changed
 * in between, gives two versions of one place to list and put back.
 */
#include "DeviceCommandsFixture.h"
#include "app/DataEditStatus.h"
#include "app/p40716/collection/CollectionFeed.h"
#include "app/p40716/command/CommandIds.h"
#include "app/p40716/command/ProgramEditCommands.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"
#include "ui/command/DialogCommandInteraction.h"
#include "ui/dialog/ModalDialogPresenter.h"
#include "ui/p40716/dialog/PlaceHistoryComponent.h"
#include "ui/p40716/programlist/ProgramListRowMenu.h"

#include <algorithm>

// "History…" of a program's row: what the synth's place held at each receive, read from the
// sound collection, and any version put back into the place as one undoable step.
namespace
{
using namespace devicecommandstest;
using p40716_application::CollectionFeed;
using testsupport::imageOf;

// Waits for the history to arrive, keeps what the dialog showed and picks a row.
class PickingPresenter : public ui::ModalDialogPresenter
{
public:
    // Returns 1 only when the chosen row enables the Put Back button; it returns 0 when closing
    // and when the content is not a history dialog.
    int present(juce::Component& content, const juce::String& title) override
    {
        shownTitle = title;
        auto* history = dynamic_cast<PlaceHistoryComponent*>(&content);
        if (history == nullptr)
            return 0;
        // The heading shown on entry is the loading text; the loop pumps messages in 20 ms steps,
        // for at most 30 seconds, until the heading changes.
        const auto reading = history->getHeading().getText();
        for (int waited = 0; waited < 30000 && history->getHeading().getText() == reading; waited += 20)
            testsupport::pumpMessages(20);
        heading = history->getHeading().getText();
        for (int row = 0; row < history->getList().getModel()->getNumRows(); ++row)
            rows.add(history->rowTexts(row).joinIntoString(" | "));
        // A negative rowToPick closes without choosing, after the rows have already been recorded.
        if (rowToPick < 0)
            return 0;
        history->getList().selectRow(rowToPick);
        return history->getPutBackButton().isEnabled() ? 1 : 0;
    }

    int rowToPick = 0;
    juce::String shownTitle, heading;
    juce::StringArray rows;
};

class PlaceHistory : public DeviceCommandsTest
{
protected:
    PlaceHistory()
    {
        CollectionFeed::install(&feed);
        ui::ModalDialogPresenter::install(&presenter);
    }

    ~PlaceHistory() override
    {
        ui::ModalDialogPresenter::install(nullptr);
        CollectionFeed::install(nullptr);
    }

    // Two receives with program 37 changed on the synth between them.
    void receiveTwiceAroundAChange()
    {
        commands().receiveLibrary();
        // Index 36 is the place shown as 037; the edited flag is cleared so the second receive
        // starts from an unedited document.
        rig.device->setProgram(36, testsupport::distinctProgram(601));
        application::DataEditStatus::getInstance()->clearEdited();
        commands().receiveLibrary();
    }

    void showHistoryOfProgram37()
    {
        // Selects index 36, the place shown as 037, before running the command.
        ui::SelectedProgramStatus::getInstance()->setSelected({36});
        p40716_menu::ProgramEditCommands(dialogs).history();
    }

    CollectionFeed feed{temporary.getFolder().getChildFile("Collection.sqlite")};
    PickingPresenter presenter;
    p40716_menu::DialogCommandInteraction dialogs;
};

TEST_F(PlaceHistory, TheRowMenuOffersIt)
{
    const auto items = p40716_ui::ProgramListRowMenu::itemCommands();
    EXPECT_NE(std::find(items.begin(), items.end(), p40716_menu::editProgramHistory), items.end());
}

TEST_F(PlaceHistory, ListsBothReceivesAndPutsTheOldVersionBackAsOneUndoableStep)
{
    receiveTwiceAroundAChange();
    const auto newer = library().program(36);
    ASSERT_EQ(imageOf(newer), imageOf(testsupport::distinctProgram(601)));

    presenter.rowToPick = 0;
    showHistoryOfProgram37();

    EXPECT_TRUE(presenter.shownTitle.contains("037"));
    ASSERT_EQ(presenter.rows.size(), 2) << presenter.heading;
    // Row 0 holds the name from the first receive; row 1 is marked changed and matches the
    // document, and picking row 0 puts the older version back.
    EXPECT_TRUE(presenter.rows[0].contains(deviceContents.program(36).getName().trim())) << presenter.rows[0];
    EXPECT_TRUE(presenter.rows[1].contains("changed")) << presenter.rows[1];
    EXPECT_TRUE(presenter.rows[1].contains("as in the document")) << presenter.rows[1];
    EXPECT_FALSE(presenter.rows[0].contains("as in the document")) << presenter.rows[0];
    EXPECT_EQ(imageOf(library().program(36)), imageOf(deviceContents.program(36)))
        << "the old version is back";

    // Putting a version back is a single undo step named RestoreVersion, and undoing it brings the
    // newer version back.
    auto& undo = *application::ApplicationUndoManager::getInstance();
    EXPECT_EQ(undo.getUndoDescription(), juce::String("RestoreVersion"));
    undo.undo();
    EXPECT_EQ(imageOf(library().program(36)), imageOf(newer));
}

TEST_F(PlaceHistory, ClosingChangesNothingAndAPlaceNeverReceivedSaysSo)
{
    // Closing without picking a row, before any receive: there are no rows, the heading still
    // names 037, and no undo step exists.
    presenter.rowToPick = -1;
    showHistoryOfProgram37();
    EXPECT_TRUE(presenter.rows.isEmpty());
    EXPECT_TRUE(presenter.heading.contains("037")) << presenter.heading;
    EXPECT_FALSE(application::ApplicationUndoManager::getInstance()->canUndo());
}
} // namespace
