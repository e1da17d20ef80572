/*
 * Turns a user scale into Scala scale text and map text through TextScalaFileWriter, and saves
 * each through the inherited saver.
 */
#include "file/p40716/ScaleScalaFileWriter.h"

#include "file/p40716/ScalaKeyCents.h"
#include "file/p40716/TextScalaFileWriter.h"

namespace p40716_file
{
int ScaleScalaFileWriter::write(const juce::File& target)
{
    // The period is numKeys × 100 cents, so the scale repeats only after all of its keys.
    return getSaver().save(target, TextScalaFileWriter::scaleText(target.getFileName(), scalaKeyCents(scale),
                                                                  scale.numKeys * 100));
}

int ScaleScalaFileWriter::writeMap(const juce::File& target)
{
    return getSaver().save(
        target, TextScalaFileWriter::mapText(target.getFileName(), scale.numKeys, scalaKeyCents(scale)[0]));
}
} // namespace p40716_file
