/*
 * Writes the base node part in the layout JTRWM_BaseNodeElementRMDriver reads: a version number or
 * an object id, the node flags, then the attribute references. FormatRefs is static and works on
 * the list it is given, so it is not tied to attributes.
 */
#include <JTRWM_BaseNodeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_BaseNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_BaseNodeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTBase_ElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_BaseNodeElement& anElement = JTRWM_WriteCast<JTE_BaseNodeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    // The limit must stay the same as in the reader, where 899 still takes an object id and 900 a
    // version number.
    if (aVersion > 899) {
        FormatVersionNumber (theFormatter, theStream);
    } else {
        aFormatter.Format (anElement.ObjectId(), theStream);
    }
    aFormatter.Format (anElement.NodeFlags, theStream);
    FormatRefs (theFormatter, theStream, anElement.Attributes);
}

void JTRWM_BaseNodeElementWMDriver::FormatRefs (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTBase_ElementRefs& theRefs)
{
    // An empty list is written as the count 0 alone, which ParseRefs reads back as an empty list.
    theFormatter.DataFormatter().Format (static_cast<int> (theRefs.size()), theStream);
    for (const JTBase_ElementRef& aRef : theRefs) {
        theFormatter.DataFormatter().Format (aRef, theStream);
    }
}

} // namespace internal
} // namespace velto
