/*
 * Reads a PMI table element in two steps: the base driver consumes its part of the buffer, then
 * the element parses its own body from the position reached.
 */
#include <JTRWM_PMITableMetaDataElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PMITableMetaDataElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_PMITableMetaDataElementRMDriver::NewEmpty() const
{
    return new JTE_PMITableMetaDataElement();
}

void JTRWM_PMITableMetaDataElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                                                   const JTBase_EntityParser&                 theParser,
                                                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    // The element has to be a JTE_PMITableMetaDataElement, which is what NewEmpty returns.
    JTRWM_Cast<JTE_PMITableMetaDataElement> (theElement).ParseBody (theBuffer, theParser);
}

} // namespace internal
} // namespace velto
