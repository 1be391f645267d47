/*
 * Reads the attribute part of an element in two steps, the common element data first and the
 * shared helper second, because the helper reads on from wherever the first step left the buffer.
 */
#include <JTRWM_BaseAttributeDataRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_BaseAttributeData.hxx>
#include <JTRWM_BaseAttributeDataRMDriverHelper.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_BaseAttributeDataRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTRWM_BaseAttributeDataRMDriverHelper::Parse (theBuffer, theParser, theElement);
}

} // namespace internal
} // namespace velto
