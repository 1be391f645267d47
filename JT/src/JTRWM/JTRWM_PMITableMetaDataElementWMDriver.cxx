#include <JTRWM_PMITableMetaDataElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_PMITableMetaDataElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_PMITableMetaDataElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTBase_ElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_PMITableMetaDataElement& anElement = JTRWM_WriteCast<JTE_PMITableMetaDataElement> (theElement);
    anElement.Body.Format (theFormatter, theStream, anElement.TypeId());
}

} // namespace internal
} // namespace velto
