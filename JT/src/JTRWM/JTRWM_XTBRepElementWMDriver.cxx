/*
 * Writes an XT B-rep element into files below version 1000: header numbers, a length field, then
 * the XT data. The length is known only once the XT writer has run, so a placeholder goes out
 * first and is overwritten afterwards, which needs a stream that can seek.
 */
#include <JTRWM_XTBRepElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_XTBRepElement.hxx>
#include <JTRWM_Cast.hxx>
#include <Para_Writer_Private.hxx>

namespace velto {
namespace internal {

void JTRWM_XTBRepElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                                         const JTBase_Formatter&                    theFormatter,
                                         std::ostream&                              theStream) const
{
    const JTE_XTBRepElement& anElement = JTRWM_WriteCast<JTE_XTBRepElement> (theElement);
    const int                aVersion  = theFormatter.Version();
    // Refused before the first byte goes out, so the stream is unchanged when this raises.
    if (aVersion >= 1000) {
        // JT 10 reading expects a reference flag, an extra byte and face and
        // edge lists whose values this kit does not know how to make.
        throw JTBase_WriteError ("XT B-rep elements are not written into JT 10 files");
    }
    JTBase_ElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTBase_DataFormatter& aData = theFormatter.DataFormatter();
    // The build number is written only from 900 on, because DoRead expects it only there.
    if (aVersion >= 900) {
        aData.Format (static_cast<int> (2), theStream);
        aData.Format (static_cast<int> (anElement.ParasolidMajorVersion), theStream);
        aData.Format (static_cast<int> (anElement.ParasolidMinorVersion), theStream);
        aData.Format (static_cast<int> (anElement.ParasolidBuildNumber), theStream);
    } else {
        aData.Format (static_cast<int> (1), theStream);
        aData.Format (static_cast<int> (anElement.ParasolidMajorVersion), theStream);
        aData.Format (static_cast<int> (anElement.ParasolidMinorVersion), theStream);
    }
    const std::streampos aPlaceholder = theStream.tellp();
    // tellp gives -1 on a failed stream or one without positions.
    if (aPlaceholder < 0) {
        throw JTBase_WriteError ("XT B-rep elements need a seekable stream for their length");
    }
    aData.Format (static_cast<int> (-1), theStream);
    // No model writes an empty XT section: the length then counts nothing.
    Para_Writer_Private::WriteFile (anElement.XTModel, theStream, true, true, false);
    const std::streampos anEnd = theStream.tellp();
    // The 4 is the size of the length field. With the placeholder at 100 and the end at 350, the
    // XT data start at 104 and the length is 246; an end of 104 is accepted as length 0.
    if (!theStream.good() || anEnd < aPlaceholder + std::streamoff (4)) {
        throw JTBase_WriteError ("XT B-rep element: the XT data could not be written");
    }
    const std::streamoff aLength = anEnd - aPlaceholder - 4;
    // DoRead takes the length as a signed 32-bit value, so 2147483647 is the limit.
    if (aLength > 0x7fffffff) {
        throw JTBase_WriteError ("XT B-rep element: XT data longer than a length field holds");
    }
    theStream.seekp (aPlaceholder);
    aData.Format (static_cast<int> (aLength), theStream);
    // Back to the end, or the next output would overwrite the XT data.
    theStream.seekp (anEnd);
    if (!theStream.good()) {
        throw JTBase_WriteError ("XT B-rep element: the length of its XT data could not be written");
    }
}

} // namespace internal
} // namespace velto
