/*
 * Chooses between writing a vertex shape element from its kept body and having its data object
 * format it anew.
 */
#include <JTRWM_VertexShapeLODElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_VertexShapeLODElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_VertexShapeLODElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                                                 const JTBase_Formatter&                    theFormatter,
                                                 std::ostream&                              theStream) const
{
    const JTE_VertexShapeLODElement& anElement = JTRWM_WriteCast<JTE_VertexShapeLODElement> (theElement);
    // A negative SourceByteOrder rules out the kept bytes before CanWrite is asked. Without Data
    // the base driver is the only route, so Data is non-null below.
    if (!anElement.Data || (anElement.Body.SourceByteOrder >= 0 && anElement.Body.CanWrite (theFormatter))) {
        JTRWM_BaseShapeLODElementWMDriver::Paste (theElement, theFormatter, theStream);
        return;
    }
    JTBase_ElementWMDriver::Paste (theElement, theFormatter, theStream);
    anElement.Data->Format (theFormatter, theStream, anElement);
}

} // namespace internal
} // namespace velto
