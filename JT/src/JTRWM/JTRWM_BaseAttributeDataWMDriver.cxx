/*
 * Writes the attribute part of an element as the mirror of
 * JTRWM_BaseAttributeDataRMDriverHelper::Parse, with the same field order and version limits. A
 * change on one side must be made on the other, or the fields after it are read from the wrong
 * position.
 */
#include <JTRWM_BaseAttributeDataWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_BaseAttributeData.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_BaseAttributeDataWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTBase_ElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_BaseAttributeData& anElement = JTRWM_WriteCast<JTE_BaseAttributeData> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber (theFormatter, theStream);
    // For version 810 the id goes out here and the final flags are left out; for 1050 it is the
    // other way round.
    if (aVersion < 900) {
        aFormatter.Format (anElement.ObjectId(), theStream);
    }
    aFormatter.Format (anElement.StateFlags, theStream);
    aFormatter.Format (anElement.FieldInhibitFlags, theStream);
    if (aVersion > 999) {
        aFormatter.Format (anElement.FieldFinalFlags, theStream);
    }
}

} // namespace internal
} // namespace velto
