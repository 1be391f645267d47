/*
 * Writes a JTObjectReference property atom as the base property atom data, then a version number,
 * then the id of the object it refers to. The order is the file layout, so a matching reader has
 * to take the parts in the same sequence.
 */
#include <JTRWM_JTObjectReferencePropertyAtomElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_JTObjectReferencePropertyAtomElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_JTObjectReferencePropertyAtomElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BasePropertyAtomDataWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_JTObjectReferencePropertyAtomElement& anElement = JTRWM_WriteCast<JTE_JTObjectReferencePropertyAtomElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber2 (theFormatter, theStream);
    // The id goes out for every file version; aVersion selects nothing in this method.
    aFormatter.Format (anElement.ReferencedObjectId, theStream);
}

} // namespace internal
} // namespace velto
