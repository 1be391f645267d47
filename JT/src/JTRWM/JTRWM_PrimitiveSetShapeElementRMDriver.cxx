/*
 * Reads a primitive set shape element: the base driver takes its part of the buffer, then the
 * element's Data member parses what follows.
 */
#include <JTRWM_PrimitiveSetShapeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PrimitiveSetShapeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_PrimitiveSetShapeElementRMDriver::NewEmpty() const
{
    return new JTE_PrimitiveSetShapeElement();
}

void JTRWM_PrimitiveSetShapeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                                                    const JTBase_EntityParser&                 theParser,
                                                    const opencascade::handle<JTBase_Element>& theElement) const
{
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    // The cast gives access to Data, so theElement has to be a JTE_PrimitiveSetShapeElement, as
    // NewEmpty returns.
    JTRWM_Cast<JTE_PrimitiveSetShapeElement> (theElement).Data.Parse (theBuffer, theParser);
}

} // namespace internal
} // namespace velto
