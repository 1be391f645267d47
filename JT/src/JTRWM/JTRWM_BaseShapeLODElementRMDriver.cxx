/*
 * Creates an empty shape LOD element and fills it from the buffer, with a body that is not split
 * into fields here. The writing driver later uses the body's SourceByteOrder to choose how to
 * write it.
 */
#include <JTRWM_BaseShapeLODElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_BaseShapeLODElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_BaseShapeLODElementRMDriver::NewEmpty() const
{
    return new JTE_BaseShapeLODElement();
}

void JTRWM_BaseShapeLODElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                                               const JTBase_EntityParser&                 theParser,
                                               const opencascade::handle<JTBase_Element>& theElement) const
{
    // The common part must be consumed first, or its bytes would end up in the body.
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    // the version number and whatever follows, kept as read
    JTRWM_Cast<JTE_BaseShapeLODElement> (theElement).Body.Parse (theBuffer, theParser);
}

} // namespace internal
} // namespace velto
