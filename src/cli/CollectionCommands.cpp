/*
 * Defines the collection subcommands of the command-line tool and the factory that returns them.
 * Each command states its words, positional counts, options, synopsis and help text; its run
 * checks the arguments first and then does its work inside withCollection, which opens the store,
 * runs a lambda and turns a store failure into an exit status. Output is plain text or, with
 * --json, JSON from the formatting helpers, with a newline added after the JSON. Commands that
 * take several words (PATH..., SOUND..., TAG...) return -1 from getMaxPositionals.
 */
#include "cli/CollectionCommands.h"

#include "app/text/LocalizedText.h"
#include "cli/CollectionJson.h"
#include "cli/CollectionStore.h"
#include "cli/ExitStatus.h"
#include "cli/Failures.h"
#include "cli/FileKind.h"
#include "cli/LoadedFile.h"
#include "collection/p40716/CollectionAdder.h"
#include "collection/p40716/CollectionQuestions.h"
#include "file/FileErrorCodes.h"
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/ProgramFileWriter.h"
#include "file/p40716/SyxFileWriter.h"

namespace cli
{
using p40716_collection::CollectionQuestions;
using p40716_collection::SoundCollection;

// Appends --db and --json to each command's own options, so Arguments.parse accepts both for every
// collection command.
std::vector<OptionSpec> CollectionCommand::getOptions() const
{
    auto options = getOwnOptions();
    options.push_back({"--db", OptionValue::Required});
    options.push_back({"--json", OptionValue::None});
    return options;
}

// Help for the two options that getOptions adds, appended to each collection command's
// description.
juce::String CollectionCommand::getStoreOptionsHelp()
{
    return "  --db FILE               the collection to use (default: the program's own,\n"
           "                          Collection.sqlite beside its settings)\n"
           "  --json                  print JSON instead of text\n";
}

// Opens the store first; when opening fails its status is returned and work never runs. A result
// other than ExitSuccess is passed through unchanged.
int CollectionCommand::withCollection(const Arguments& arguments, Console& console, const Work& work)
{
    // The collection lives only for this call; work receives it by reference and cannot keep it
    // past the return.
    SoundCollection collection;
    const int status = openCollection(arguments, console, collection);
    if (status != ExitSuccess)
        return status;
    const int result = work(collection);
    // A failure the database recorded while work ran is still reported as a store error, even when
    // work itself returned success.
    if (result == ExitSuccess && collection.getDatabase().hasFailed())
        return failStore(console, collection.getDatabase().getFailure(), collectionFileOf(arguments));
    return result;
}

namespace
{
// A whole number from `least` up given to an option; -1 for anything else.
int countOf(const juce::String& text, int least)
{
    // At most nine digits keeps the value inside int, and signs, spaces and decimals are rejected:
    // "007" gives 7, while "-3" or "1e3" gives -1, and "0" with least 1 gives -1.
    if (text.isEmpty() || text.length() > 9 || !text.containsOnly("0123456789"))
        return -1;
    const int value = text.getIntValue();
    return value >= least ? value : -1;
}

class AddCommand : public CollectionCommand
{
public:
    juce::StringArray getWords() const override { return {"collection", "add"}; }
    int getNumPositionals() const override { return 1; }
    int getMaxPositionals() const override { return -1; }
    juce::String getSynopsis() const override { return "collection add PATH... [--db FILE] [--json]"; }
    juce::String getDescription() const override
    {
        return "Adds the programs of files and folders (with every folder inside) to the collection:\n"
               "libraries, programs, presets, legacy all-data files and .syx dumps. A file unchanged\n"
               "since it was last added is not read again; a file that cannot be read is skipped with\n"
               "its error. What the user decided about a sound (tags, favourite, hidden) stays.\n"
               "\n" +
               getStoreOptionsHelp() +
               "           JSON: {\"files\": N, \"unchanged\": N, \"skipped\": [{\"path\": P, \"error\": "
               "TEXT}],\n"
               "                  \"occurrences\": N, \"newSounds\": N}\n"
               "\n"
               "Examples:\n"
               "  qrvl collection add ~/quarvel\n"
               "  qrvl collection add bank.syx old.qrvle_all --json\n";
    }

    int run(const Arguments& arguments, Console& console) override
    {
        return withCollection(
            arguments, console,
            [&](SoundCollection& collection)
            {
                juce::Array<juce::File> paths;
                for (const auto& path : arguments.getPositionals())
                    paths.add(fileFromArgument(path));
                // All paths go to the adder in one call; a failure in the report is a store
                // failure and is reported instead of the report itself.
                const auto report = p40716_collection::CollectionAdder(collection).add(paths);
                if (report.failure.failed())
                    return failStore(console, report.failure, collectionFileOf(arguments));
                console.print(arguments.has("--json") ? addReportJson(report) + "\n" : addReportText(report));
                // The cast gives every return in the lambda the type int, which failStore also
                // returns, so the lambda has one return type.
                return static_cast<int>(ExitSuccess);
            });
    }
};

// Builds a SearchQuery from the positionals and options and checks the numeric options before the
// store is opened.
class SearchCommand : public CollectionCommand
{
public:
    juce::StringArray getWords() const override { return {"collection", "search"}; }
    int getNumPositionals() const override { return 0; }
    int getMaxPositionals() const override { return -1; }
    juce::String getSynopsis() const override
    {
        return "collection search [TEXT...] [--tag T] [--favourite] [--hidden] [--source PATH] [--wave W] "
               "[--slider N] [--tuning N] [--recent] [--limit N] [--db FILE] [--json]";
    }
    std::vector<OptionSpec> getOwnOptions() const override
    {
        return {{"--tag", OptionValue::Required},    {"--favourite", OptionValue::None},
                {"--hidden", OptionValue::None},     {"--source", OptionValue::Required},
                {"--wave", OptionValue::Required},   {"--slider", OptionValue::Required},
                {"--tuning", OptionValue::Required}, {"--recent", OptionValue::None},
                {"--limit", OptionValue::Required}};
    }
    juce::String getDescription() const override
    {
        return "Finds sounds whose names, programmers, comments or tags have words beginning with the\n"
               "words of TEXT (all of them), sorted by name. Without TEXT every sound qualifies.\n"
               "\n"
               "  --tag T                 only sounds tagged T\n"
               "  --favourite             only favourites\n"
               "  --hidden                hidden sounds too\n"
               "  --source PATH           only sounds seen in this file, in a file in this folder, or\n"
               "                          (PATH \"quarvel\") in the synth\n"
               "  --wave W                either oscillator's wave is W (0 to 2)\n"
               "  --slider N              the slider assignment is N (0 to 78)\n"
               "  --tuning N              the microtuning is N (0 to 31)\n"
               "  --recent                last seen first instead of by name\n"
               "  --limit N               at most N sounds (default 100)\n" +
               getStoreOptionsHelp() +
               "           JSON: [{\"sound\": ID, \"names\": [..], \"tags\": [..], \"favourite\": B,\n"
               "                   \"occurrences\": [{\"path\", \"program\", \"name\", \"seen\"}]}]\n"
               "\n"
               "Examples:\n"
               "  qrvl collection search bass --tag dark\n"
               "  qrvl collection search --favourite --recent --limit 10 --json\n";
    }

    int run(const Arguments& arguments, Console& console) override
    {
        p40716_collection::SearchQuery query;
        // Positional words are joined with single spaces, so "dark" and "bass" search for "dark
        // bass"; with no words the text is empty.
        query.text = arguments.getPositionals().joinIntoString(" ");
        query.tag = arguments.getValue("--tag");
        query.favouritesOnly = arguments.has("--favourite");
        query.withHidden = arguments.has("--hidden");
        if (arguments.has("--source"))
        {
            const auto source = arguments.getValue("--source");
            // The synth's own path is passed as it is; any other source is resolved to a full path
            // through fileFromArgument, as add resolves the paths it is given.
            query.source = source == p40716_collection::SoundWriter::synthPath
                               ? source
                               : fileFromArgument(source).getFullPathName();
        }
        query.order = arguments.has("--recent") ? p40716_collection::SearchQuery::Order::LastSeen
                                                : p40716_collection::SearchQuery::Order::Name;
        // Binds each numeric option to its query field by reference, so one loop can check the
        // ranges and fill the fields.
        struct NumberOption
        {
            const char* name;
            int most;
            std::optional<int>& value;
        };
        NumberOption numbers[] = {
            {"--wave", 2, query.wave}, {"--slider", 78, query.slider}, {"--tuning", 31, query.tuning}};
        for (auto& number : numbers)
            if (arguments.has(number.name))
            {
                // countOf with least 0 already rejects non-numbers, so only the upper bound is
                // left to check: --slider 79 fails and --slider 78 is stored.
                const int value = countOf(arguments.getValue(number.name), 0);
                if (value < 0 || value > number.most)
                    return failUsage(console, juce::String(number.name) + " takes a number from 0 to " +
                                                  juce::String(number.most));
                number.value = value;
            }
        if (arguments.has("--limit"))
        {
            // Without --limit the query keeps the SearchQuery default.
            query.limit = countOf(arguments.getValue("--limit"), 1);
            if (query.limit < 0)
                return failUsage(console, "--limit takes a number from 1 up");
        }
        // Every check above runs before the store is opened, so a usage error never opens the
        // collection.
        return withCollection(arguments, console,
                              [&](SoundCollection& collection)
                              {
                                  const auto found = CollectionQuestions(collection).search(query);
                                  console.print(arguments.has("--json") ? soundsJson(found) + "\n"
                                                                        : soundsText(found));
                                  return static_cast<int>(ExitSuccess);
                              });
    }
};

class DuplicatesCommand : public CollectionCommand
{
public:
    juce::StringArray getWords() const override { return {"collection", "duplicates"}; }
    int getNumPositionals() const override { return 0; }
    juce::String getSynopsis() const override { return "collection duplicates [--db FILE] [--json]"; }
    juce::String getDescription() const override
    {
        return "Lists the sounds seen in more than one place (a file's program or the synth's), under\n"
               "whatever names, largest groups first. Two programs are the same sound when their\n"
               "images agree from byte 16 on: name, programmer and comment do not count.\n"
               "\n" +
               getStoreOptionsHelp() +
               "           JSON: [{\"sound\": ID, \"occurrences\": [{\"path\", \"program\", \"name\", "
               "\"seen\"}]}]\n";
    }

    int run(const Arguments& arguments, Console& console) override
    {
        return withCollection(arguments, console,
                              [&](SoundCollection& collection)
                              {
                                  // Duplicates use the same text formatter as search, but have
                                  // their own JSON form.
                                  const auto found = CollectionQuestions(collection).duplicates();
                                  console.print(arguments.has("--json") ? duplicatesJson(found) + "\n"
                                                                        : soundsText(found));
                                  return static_cast<int>(ExitSuccess);
                              });
    }
};

class SimilarCommand : public CollectionCommand
{
public:
    juce::StringArray getWords() const override { return {"collection", "similar"}; }
    int getNumPositionals() const override { return 1; }
    std::vector<OptionSpec> getOwnOptions() const override { return {{"--count", OptionValue::Required}}; }
    juce::String getSynopsis() const override
    {
        return "collection similar FILE[:PROGRAM] [--count N] [--db FILE] [--json]";
    }
    juce::String getDescription() const override
    {
        return "Lists the sounds of the collection nearest to program PROGRAM (default 1) of FILE,\n"
               "nearest first, with the number of sound bytes (16 to 447) in which they differ; the\n"
               "sound itself is left out. Sounds 1 to 4 bytes apart are near duplicates.\n"
               "\n"
               "  --count N               at most N sounds (default 10)\n" +
               getStoreOptionsHelp() +
               "           JSON: [{\"sound\": ID, \"differingBytes\": N, \"occurrences\": [..]}]\n"
               "\n"
               "Example:\n"
               "  qrvl collection similar bank.qrvllib:12 --count 5\n";
    }

    int run(const Arguments& arguments, Console& console) override
    {
        // Without a ":PROGRAM" suffix the first program of the file is used.
        auto path = arguments.getPositionals()[0];
        int program = 1;
        // "FILE:PROGRAM" unless FILE itself is named so.
        const auto tail = path.fromLastOccurrenceOf(":", false, false);
        // The colon is treated as a separator only when the whole argument is not an existing file
        // and the tail is a number from 1 up: "bank.qrvllib:12" gives program 12 of bank.qrvllib,
        // while "a:b" stays a plain path.
        if (path.contains(":") && !fileFromArgument(path).existsAsFile() && countOf(tail, 1) > 0)
        {
            program = countOf(tail, 1);
            path = path.upToLastOccurrenceOf(":", false, false);
        }
        // An invalid --count gives -1, which the next check turns into a usage error.
        const int count = arguments.has("--count") ? countOf(arguments.getValue("--count"), 1) : 10;
        if (count < 0)
            return failUsage(console, "--count takes a number from 1 up");

        LoadedFile loaded;
        // The file is read before the store is opened, so a read error returns without opening the
        // collection.
        const int code = loadFile(fileFromArgument(path), loaded);
        if (code != file::ReadErrorNoError)
            return failRead(console, code);
        // Matches the number field of each loaded program, not its position in the list; when no
        // program has that number, the result is a usage error that names the file.
        const auto found =
            std::find_if(loaded.programs.begin(), loaded.programs.end(),
                         [program](const auto& numbered) { return numbered.number == program; });
        if (found == loaded.programs.end())
            return failUsage(console, "'" + path + "' holds no program " + juce::String(program));

        // The identity is derived from the program image alone, and similar compares the stored
        // sounds against it.
        const auto sound = p40716_collection::SoundIdentity::soundOf(found->record.getImage());
        return withCollection(arguments, console,
                              [&](SoundCollection& collection)
                              {
                                  const auto nearest = CollectionQuestions(collection).similar(sound, count);
                                  console.print(arguments.has("--json") ? similarJson(nearest) + "\n"
                                                                        : similarText(nearest));
                                  return static_cast<int>(ExitSuccess);
                              });
    }
};

// tag, untag, favourite and hide: one sound's decision.
class DecisionCommand : public CollectionCommand
{
public:
    // The order of the kinds indexes the words table in word(), so both must change together.
    enum class Kind
    {
        Tag,
        Untag,
        Favourite,
        Hide,
    };

    explicit DecisionCommand(Kind decisionKind) : kind(decisionKind) {}

    juce::StringArray getWords() const override { return {"collection", word()}; }
    // Tag and untag need SOUND plus at least one TAG, with no upper limit; favourite and hide take
    // exactly SOUND.
    int getNumPositionals() const override { return takesTags() ? 2 : 1; }
    int getMaxPositionals() const override { return takesTags() ? -1 : 1; }
    // Only favourite and hide accept --off; tag and untag have no options of their own.
    std::vector<OptionSpec> getOwnOptions() const override
    {
        if (takesTags())
            return {};
        return {{"--off", OptionValue::None}};
    }
    juce::String getSynopsis() const override
    {
        return "collection " + word() + (takesTags() ? " SOUND TAG..." : " SOUND [--off]") + " [--db FILE]";
    }
    juce::String getDescription() const override
    {
        juce::String what;
        switch (kind)
        {
        case Kind::Tag:
            what = "Gives the sound SOUND (its ID, as search prints it) the tags TAG.\n";
            break;
        case Kind::Untag:
            what = "Takes the tags TAG from the sound SOUND.\n";
            break;
        case Kind::Favourite:
            what = "Makes the sound SOUND a favourite; with --off no longer one.\n";
            break;
        case Kind::Hide:
            what = "Hides the sound SOUND from searches (search --hidden shows it); with --off shows it "
                   "again.\n";
            break;
        }
        return what + "Adding files again never changes this.\n\n" + getStoreOptionsHelp();
    }

    int run(const Arguments& arguments, Console& console) override
    {
        // The first positional is the sound ID and the rest are tags; for favourite and hide the
        // remaining list is empty and goes unused.
        auto tags = arguments.getPositionals();
        const auto sound = tags[0];
        tags.remove(0);
        // Tag and untag cannot be given --off, so on is always true for them and they never read
        // it.
        const bool on = !arguments.has("--off");
        return withCollection(arguments, console,
                              [&](SoundCollection& collection)
                              {
                                  collection::StoreResult result;
                                  // Each kind maps to one collection call; a failed result is
                                  // reported as a store error against the collection file.
                                  switch (kind)
                                  {
                                  case Kind::Tag:
                                      result = collection.tag(sound, tags);
                                      break;
                                  case Kind::Untag:
                                      result = collection.untag(sound, tags);
                                      break;
                                  case Kind::Favourite:
                                      result = collection.setFavourite(sound, on);
                                      break;
                                  case Kind::Hide:
                                      result = collection.setHidden(sound, on);
                                      break;
                                  }
                                  return result.failed()
                                             ? failStore(console, result, collectionFileOf(arguments))
                                             : static_cast<int>(ExitSuccess);
                              });
    }

private:
    bool takesTags() const { return kind == Kind::Tag || kind == Kind::Untag; }
    juce::String word() const
    {
        static const char* const words[] = {"tag", "untag", "favourite", "hide"};
        return words[static_cast<int>(kind)];
    }

    const Kind kind;
};

class HistoryCommand : public CollectionCommand
{
public:
    juce::StringArray getWords() const override { return {"collection", "history"}; }
    int getNumPositionals() const override { return 1; }
    juce::String getSynopsis() const override { return "collection history PROGRAM [--db FILE] [--json]"; }
    juce::String getDescription() const override
    {
        return "Shows what the synth's program PROGRAM (1 to 100) held at each receive the collection\n"
               "kept, oldest first, and whether it changed since the receive before.\n"
               "\n" +
               getStoreOptionsHelp() +
               "           JSON: [{\"seen\": TIME, \"sound\": ID, \"name\": N, \"changed\": B}]\n";
    }

    int run(const Arguments& arguments, Console& console) override
    {
        // countOf with least 1 returns -1 for 0 and for non-numbers, so one range check covers
        // both; "101" passes countOf but fails the upper bound.
        const int program = countOf(arguments.getPositionals()[0], 1);
        if (program < 1 || program > p40716_data::LibraryData::numPrograms)
            return failUsage(console, "PROGRAM must be a number from 1 to 100");
        return withCollection(arguments, console,
                              [&](SoundCollection& collection)
                              {
                                  const auto versions = CollectionQuestions(collection).history(program);
                                  console.print(arguments.has("--json") ? historyJson(versions) + "\n"
                                                                        : historyText(versions));
                                  return static_cast<int>(ExitSuccess);
                              });
    }
};

class ExportCommand : public CollectionCommand
{
public:
    juce::StringArray getWords() const override { return {"collection", "export"}; }
    int getNumPositionals() const override { return 2; }
    int getMaxPositionals() const override { return -1; }
    juce::String getSynopsis() const override { return "collection export SOUND... OUT [--db FILE]"; }
    juce::String getDescription() const override
    {
        return "Writes the sounds SOUND (IDs, as search prints them) to OUT, each under the name and\n"
               "texts it was last seen with: a library (.qrvllib, up to 100 sounds as programs 1 on,\n"
               "the rest initial programs), a program file (.qrvlprog, one sound) or a .syx file (one\n"
               "sound as a current program dump, several as a library's dumps).\n"
               "\n" +
               getStoreOptionsHelp();
    }

    int run(const Arguments& arguments, Console& console) override
    {
        // The last positional is the output file and the rest are sound IDs; the two required
        // positionals guarantee at least one ID.
        auto sounds = arguments.getPositionals();
        const auto out = fileFromArgument(sounds[sounds.size() - 1]);
        sounds.remove(sounds.size() - 1);
        // Only the library, program and syx kinds can be written; anything else is a usage error
        // before the store opens.
        const auto kind = fileKindOf(out);
        if (kind != FileKind::Library && kind != FileKind::Program && kind != FileKind::Syx)
            return failUsage(console, "OUT must be a .qrvllib, .qrvlprog or .syx file");
        // Both count checks also run before the store opens: a program file takes exactly one
        // sound, and no output takes more than the library's program count.
        if (kind == FileKind::Program && sounds.size() != 1)
            return failUsage(console, "a .qrvlprog file holds one sound");
        if (sounds.size() > p40716_data::LibraryData::numPrograms)
            return failUsage(console, "a library holds at most 100 sounds");
        return withCollection(arguments, console,
                              [&](SoundCollection& collection)
                              {
                                  CollectionQuestions questions(collection);
                                  p40716_data::LibraryData library;
                                  // Sounds fill the library's programs in argument order from the
                                  // first one; an unknown ID stops the export with a
                                  // StoreErrorUnknownSound failure before any file is written.
                                  for (int i = 0; i < sounds.size(); ++i)
                                  {
                                      const auto program = questions.programOf(sounds[i]);
                                      if (!program)
                                          return failStore(
                                              console,
                                              {collection::StoreErrorUnknownSound, "no sound " + sounds[i]},
                                              collectionFileOf(arguments));
                                      library.program(i) = *program;
                                  }
                                  const bool one = sounds.size() == 1;
                                  int code = file::WriteErrorNoError;
                                  // A program file or a one-sound .syx writes only the first
                                  // program; several sounds in a .syx, and every library, write
                                  // the whole library, whose unfilled programs stay as LibraryData
                                  // constructed them.
                                  if (kind == FileKind::Program)
                                      code = p40716_file::ProgramFileWriter(library.program(0)).write(out);
                                  else if (kind == FileKind::Syx && one)
                                      code = p40716_file::SyxFileWriter(library.program(0)).write(out);
                                  else if (kind == FileKind::Syx)
                                      code = p40716_file::SyxFileWriter(library).write(out);
                                  else
                                      code = p40716_file::LibraryFileWriter(library).write(out);
                                  return code == file::WriteErrorNoError ? static_cast<int>(ExitSuccess)
                                                                         : failWrite(console, code);
                              });
    }
};
} // namespace

// Returns a fresh instance of each collection command; the four decision commands come from one
// class, each constructed with its own kind.
std::vector<std::unique_ptr<Command>> makeCollectionCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<AddCommand>());
    commands.push_back(std::make_unique<SearchCommand>());
    commands.push_back(std::make_unique<DuplicatesCommand>());
    commands.push_back(std::make_unique<SimilarCommand>());
    for (auto kind : {DecisionCommand::Kind::Tag, DecisionCommand::Kind::Untag,
                      DecisionCommand::Kind::Favourite, DecisionCommand::Kind::Hide})
        commands.push_back(std::make_unique<DecisionCommand>(kind));
    commands.push_back(std::make_unique<HistoryCommand>());
    commands.push_back(std::make_unique<ExportCommand>());
    return commands;
}
} // namespace cli
