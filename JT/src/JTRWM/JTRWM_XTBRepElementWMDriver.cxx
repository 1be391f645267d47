#include <JTRWM_XTBRepElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_XTBRepElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_XTBRepElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTBase_ElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_XTBRepElement& anElement = JTRWM_WriteCast<JTE_XTBRepElement> (theElement);
    anElement.Body.Format (theFormatter, theStream, anElement.TypeId());
}

} // namespace internal
} // namespace velto
