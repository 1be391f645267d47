/*
 * Writes a point style attribute in the order its read driver parses it: base attribute data,
 * version number, data flags, point size.
 */
#include <JTRWM_PointStyleAttributeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_PointStyleAttributeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_PointStyleAttributeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BaseAttributeDataWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_PointStyleAttributeElement& anElement = JTRWM_WriteCast<JTE_PointStyleAttributeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber (theFormatter, theStream);
    // Flags and size are written for every target version, whatever the flags contain, which
    // matches the unconditional reads.
    aFormatter.Format (anElement.DataFlags, theStream);
    aFormatter.Format (anElement.PointSize, theStream);
}

} // namespace internal
} // namespace velto
