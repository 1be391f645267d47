/*
 * Makes empty materials and reads them in two stages: DoPaste first, then the shared helper, which
 * parses the material layout.
 */
#include <JTRWM_MaterialAttributeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_MaterialAttributeElement.hxx>
#include <JTRWM_MaterialAttributeElementRMDriverHelper.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_MaterialAttributeElementRMDriver::NewEmpty() const
{
    return new JTE_MaterialAttributeElement();
}

void JTRWM_MaterialAttributeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                                                    const JTBase_EntityParser&                 theParser,
                                                    const opencascade::handle<JTBase_Element>& theElement) const
{
    DoPaste (theBuffer, theParser, theElement);
    // The helper begins with the base attribute data, so this method does not read that part
    // itself. DoPaste has to run before it, since both advance the same buffer.
    JTRWM_MaterialAttributeElementRMDriverHelper::Parse (theBuffer, theParser, theElement);
}

} // namespace internal
} // namespace velto
