#include <JTRWM_BaseShapeLODElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_BaseShapeLODElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_BaseShapeLODElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTBase_ElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_BaseShapeLODElement& anElement = JTRWM_WriteCast<JTE_BaseShapeLODElement> (theElement);
    // the body was read with its version number: check before writing it
    if (!anElement.Body.CanWrite (theFormatter)) {
        anElement.Body.Format (theFormatter, theStream, anElement.TypeId());
    }
    FormatVersionNumber (theFormatter, theStream, true);
    anElement.Body.Format (theFormatter, theStream, anElement.TypeId());
}

} // namespace internal
} // namespace velto
