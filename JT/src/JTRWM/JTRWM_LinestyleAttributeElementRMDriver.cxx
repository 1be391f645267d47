/*
 * Makes and reads line style attributes: base attribute data, a version number, the data flags and
 * the line width. No field depends on the file version here.
 */
#include <JTRWM_LinestyleAttributeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_LinestyleAttributeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_LinestyleAttributeElementRMDriver::NewEmpty() const
{
    return new JTE_LinestyleAttributeElement();
}

void JTRWM_LinestyleAttributeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BaseAttributeDataRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_LinestyleAttributeElement& anElement = JTRWM_Cast<JTE_LinestyleAttributeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    // The fields carry no names or tags in this code, so the order of the calls alone decides
    // which value lands where; flags come before width.
    theParser.Parse (theBuffer, anElement.DataFlags);
    theParser.Parse (theBuffer, anElement.LineWidth);
}

} // namespace internal
} // namespace velto
