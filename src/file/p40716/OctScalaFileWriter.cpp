/*
 * Saves an octave's Scala text through the writer's saver. write gives the scale text with numKeys
 * * 100 as its last argument (1200 for 12 keys). writeMap gives the map text with the key count
 * and the first value from scalaKeyCents.
 */
#include "file/p40716/OctScalaFileWriter.h"

#include "file/p40716/ScalaKeyCents.h"
#include "file/p40716/TextScalaFileWriter.h"

namespace p40716_file
{
int OctScalaFileWriter::write(const juce::File& target)
{
    return getSaver().save(target, TextScalaFileWriter::scaleText(target.getFileName(), scalaKeyCents(octave),
                                                                  octave.numKeys * 100));
}

int OctScalaFileWriter::writeMap(const juce::File& target)
{
    return getSaver().save(
        target, TextScalaFileWriter::mapText(target.getFileName(), octave.numKeys, scalaKeyCents(octave)[0]));
}
} // namespace p40716_file
