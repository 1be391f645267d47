/*
 * Writes a late loaded property atom: base atom data, version number, segment id and type, then
 * the fields the target version allows. The version tests are the same as in the reader and have
 * to change together with them.
 */
#include <JTRWM_LateLoadedPropertyAtomElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_LateLoadedPropertyAtomElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_LateLoadedPropertyAtomElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BasePropertyAtomDataWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_LateLoadedPropertyAtomElement& anElement = JTRWM_WriteCast<JTE_LateLoadedPropertyAtomElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber2 (theFormatter, theStream);
    aFormatter.Format (anElement.SegmentId, theStream);
    aFormatter.Format (anElement.SegmentType, theStream);
    if (aVersion > 899) {
        aFormatter.Format (anElement.PayloadObjectId, theStream);
    }
    // At 905 both the payload id and this value are written; at 1000 the payload id is written and
    // this value is dropped, whatever the element holds.
    if (aVersion > 899 && aVersion < 1000) {
        aFormatter.Format (anElement.ReservedValue, theStream);
    }
}

} // namespace internal
} // namespace velto
