#include <JTRWM_VertexShapeLODElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_VertexShapeLODElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_VertexShapeLODElementRMDriver::NewEmpty() const
{
    return new JTE_VertexShapeLODElement();
}

void JTRWM_VertexShapeLODElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                                                 const JTBase_EntityParser&                 theParser,
                                                 const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BaseShapeLODElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_VertexShapeLODElement& anElement = JTRWM_Cast<JTE_VertexShapeLODElement> (theElement);
    if (anElement.Data) {
        // the data are read from the kept bytes, so a read element can be
        // written back exactly whatever its data object writes
        binary_memory_ibuffer aBody (anElement.Body.Bytes.data(), anElement.Body.Bytes.data() + anElement.Body.Bytes.size());
        anElement.Data->Parse (aBody, theParser, anElement);
    }
}

} // namespace internal
} // namespace velto
