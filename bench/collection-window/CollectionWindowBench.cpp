// Times of the sound collection's window with 100,000 sounds in the store (bench/support):
//   open:   from asking for the window until its first page of sounds is listed and painted;
//   letter: from a letter typed into the empty search field until the table lists the answer,
//           and one paint of the table.
// Each is measured ROUNDS times (default 21); the median and the largest are printed. The
// store is opened by the feed before the window, as the program's feed does at its start.
// Needs an X display, and a HOME of its own (the window keeps its size and last search):
//   HOME=$(mktemp -d) xvfb-run -a BUILD_DIR/bench/CollectionWindowBench (a window manager running)
#include "app/p40716/collection/CollectionFeed.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "support/FilledCollection.h"
#include "ui/p40716/collection/CollectionComponent.h"
#include "ui/p40716/collection/CollectionWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
using p40716_application::CollectionFeed;
using p40716_ui::CollectionWindowManager;

double nowMs()
{
    return juce::Time::getMillisecondCounterHiRes();
}

// Runs the message loop until `done` holds (at most a minute); false if it never did.
template <typename Condition>
bool runUntil(Condition done)
{
    const auto end = nowMs() + 60000.0;
    while (!done())
    {
        if (nowMs() > end)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil(0);
    }
    return true;
}

// The answer to the field's text is in the table.
bool listsTheAnswer(CollectionComponent& collection)
{
    auto* browser = collection.getBrowser();
    return browser->getQuery().text == collection.getSearchField().getText().trim() && !browser->isAsking();
}

// The time one paint of the component takes, drawn into an image as the window's peer draws
// it (the peer itself paints on its own timer, and not while an earlier paint is on its way to
// the display).
double paintTime(juce::Component& component)
{
    const auto start = nowMs();
    const auto image = component.createComponentSnapshot(component.getLocalBounds());
    juce::ignoreUnused(image);
    return nowMs() - start;
}

struct Figures
{
    std::vector<double> values;

    void print(const char* what) const
    {
        auto sorted = values;
        std::sort(sorted.begin(), sorted.end());
        std::printf("%-34s median %7.2f ms   largest %7.2f ms   (%zu rounds)\n", what,
                    sorted[sorted.size() / 2], sorted.back(), sorted.size());
    }
};

int run(int rounds)
{
    const auto store = benchsupport::filledStoreFile();
    CollectionFeed feed(store);
    CollectionFeed::install(&feed);
    feed.ask([](p40716_collection::SoundCollection*) {});
    feed.waitUntilDone(60000);

    auto& settings = *p40716_preferences::PreferencesData::getInstance();
    settings.setString(p40716_preferences::keys::collectionLastSearch, {});

    Figures open, openPaint, letter, letterPaint;
    std::map<char, Figures> byLetter;
    const char letters[] = {'s', 'm', 'c', '1', 'b', 'x'};
    auto& windows = CollectionWindowManager::getInstance();
    for (int round = 0; round < rounds; ++round)
    {
        const auto start = nowMs();
        windows.openWindow();
        auto& window = *windows.getWindow();
        auto& collection = window.getCollection();
        if (!runUntil(
                [&] { return listsTheAnswer(collection) && !collection.getBrowser()->getSounds().empty(); }))
            return 1;
        const auto listed = nowMs();
        const auto painted = paintTime(window);
        open.values.push_back(listed - start + painted);
        openPaint.values.push_back(painted);

        // A letter typed into the empty field, through the window's peer as a key does.
        collection.getSearchField().grabKeyboardFocus();
        const auto character =
            static_cast<juce::juce_wchar>(letters[round % static_cast<int>(sizeof(letters))]);
        const auto typed = nowMs();
        window.getPeer()->handleKeyPress(juce::KeyPress(static_cast<int>(character), {}, character));
        if (!runUntil(
                [&]
                { return listsTheAnswer(collection) && collection.getSearchField().getText().isNotEmpty(); }))
            return 1;
        const auto answered = nowMs();
        const auto repainted = paintTime(collection.getTable());
        letter.values.push_back(answered - typed + repainted);
        byLetter[static_cast<char>(character)].values.push_back(answered - typed + repainted);
        letterPaint.values.push_back(repainted);

        settings.setString(p40716_preferences::keys::collectionLastSearch, {});
        collection.getSearchField().clear();
        windows.deleteWindow();
    }
    open.print("open, listed and painted");
    openPaint.print("  of which the paint");
    letter.print("letter typed, listed and painted");
    letterPaint.print("  of which the paint");
    for (const auto& [typedLetter, figures] : byLetter)
        figures.print(("  letter '" + std::string(1, typedLetter) + "'").c_str());
    CollectionFeed::install(nullptr);
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    juce::ScopedJuceInitialiser_GUI gui;
    const int rounds = argc > 1 ? juce::jmax(1, juce::String(argv[1]).getIntValue()) : 21;
    return run(rounds);
}
