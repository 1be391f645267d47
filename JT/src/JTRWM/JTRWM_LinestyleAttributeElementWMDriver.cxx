/*
 * Writes a line style attribute as base attribute data, version number, data flags and line width,
 * the same sequence the line style reader takes them in.
 */
#include <JTRWM_LinestyleAttributeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_LinestyleAttributeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_LinestyleAttributeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BaseAttributeDataWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_LinestyleAttributeElement& anElement = JTRWM_WriteCast<JTE_LinestyleAttributeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber (theFormatter, theStream);
    // The flags go out as stored and are not checked against the width, so a caller who changes
    // one is responsible for keeping the other in step.
    aFormatter.Format (anElement.DataFlags, theStream);
    aFormatter.Format (anElement.LineWidth, theStream);
}

} // namespace internal
} // namespace velto
