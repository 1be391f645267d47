/*
 * Reads the common element data and then lets the property atom parse its own fields, so their
 * order and version rules lie in JTE_BasePropertyAtomData and not in this driver.
 */
#include <JTRWM_BasePropertyAtomDataRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_BasePropertyAtomData.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_BasePropertyAtomDataRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTRWM_Cast<JTE_BasePropertyAtomData> (theElement).Parse (theBuffer, theParser);
}

} // namespace internal
} // namespace velto
