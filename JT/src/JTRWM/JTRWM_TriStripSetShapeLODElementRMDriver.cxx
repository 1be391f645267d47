#include <JTRWM_TriStripSetShapeLODElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_TriStripSetShapeLODElementRMDriver::NewEmpty() const
{
    return new JTE_TriStripSetShapeLODElement();
}

void JTRWM_TriStripSetShapeLODElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                                                      const JTBase_EntityParser&                 theParser,
                                                      const opencascade::handle<JTBase_Element>& theElement) const
{
    JTE_TriStripSetShapeLODElement& anElement = JTRWM_Cast<JTE_TriStripSetShapeLODElement> (theElement);
    anElement.Data.reset();
    if (theParser.Version() < 900) {
        anElement.Data = std::make_shared<JTE_VertexShapeLODElement::DataV8>();
    } else {
        anElement.Data = std::make_shared<JTE_TriStripSetShapeLODElement::DataV9>();
    }
    JTRWM_VertexShapeLODElementRMDriver::Paste (theBuffer, theParser, theElement);
}

} // namespace internal
} // namespace velto
