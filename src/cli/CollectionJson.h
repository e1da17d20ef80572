/*
 * Pairs of functions that render each collection answer either as one JSON value or as text lines,
 * both built in CollectionJson.cpp; only duplicates has a JSON form without a text partner here.
 */
#pragma once

#include "collection/p40716/CollectionAdder.h"
#include "collection/p40716/CollectionQuestions.h"

namespace cli
{
// The `collection` commands' answers as JSON (one value) and as text (lines).
juce::String addReportJson(const p40716_collection::AddReport& report);
juce::String addReportText(const p40716_collection::AddReport& report);

juce::String soundsJson(const std::vector<p40716_collection::SoundView>& sounds);
// A narrower form than soundsJson: only the id and the occurrences.
juce::String duplicatesJson(const std::vector<p40716_collection::SoundView>& sounds);
juce::String soundsText(const std::vector<p40716_collection::SoundView>& sounds);

juce::String similarJson(const std::vector<p40716_collection::SimilarSound>& sounds);
juce::String similarText(const std::vector<p40716_collection::SimilarSound>& sounds);

juce::String historyJson(const std::vector<p40716_collection::PlaceVersion>& versions);
juce::String historyText(const std::vector<p40716_collection::PlaceVersion>& versions);
} // namespace cli
