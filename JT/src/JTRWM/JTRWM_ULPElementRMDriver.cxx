#include <JTRWM_ULPElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_ULPElement.hxx>
#include <JTRWM_MaterialAttributeElementRMDriver.hxx>
#include <JTRWM_MaterialAttributeElementRMDriverHelper.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_ULPElementRMDriver::NewEmpty() const
{
    return new JTE_ULPElement();
}

void JTRWM_ULPElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    ParseVersionNumber (theBuffer, theParser);
    int aCount = 0;
    theParser.Parse (theBuffer, aCount);
    const opencascade::handle<JTRWM_MaterialAttributeElementRMDriver> aDriver = new JTRWM_MaterialAttributeElementRMDriver();
    for (int i = 0; i < aCount; ++i) {
        const opencascade::handle<JTBase_Element> aMaterial = aDriver->NewEmpty();
        JTRWM_MaterialAttributeElementRMDriverHelper::Parse (theBuffer, theParser, aMaterial);
    }
}

} // namespace internal
} // namespace velto
