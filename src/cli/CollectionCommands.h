#pragma once

#include "cli/Command.h"

#include <functional>
#include <memory>

namespace p40716_collection
{
class SoundCollection;
}

namespace cli
{
// What every `collection` command shares: --db FILE and --json, and opening the store.
class CollectionCommand : public Command
{
public:
    std::vector<OptionSpec> getOptions() const override;

protected:
    // This command's own options, besides --db and --json.
    virtual std::vector<OptionSpec> getOwnOptions() const { return {}; }
    static juce::String getStoreOptionsHelp();

    using Work = std::function<int(p40716_collection::SoundCollection&)>;
    static int withCollection(const Arguments& arguments, Console& console, const Work& work);
};

// The `collection` commands, in the order of the tool's usage.
std::vector<std::unique_ptr<Command>> makeCollectionCommands();
} // namespace cli
