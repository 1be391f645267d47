/*
 * Writes a PMI table element as base data followed by a body that the element formats itself, and
 * refuses targets of version 1000 or later.
 */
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
    const JTE_PMITableMetaDataElement& anElement = JTRWM_WriteCast<JTE_PMITableMetaDataElement> (theElement);
    // The check comes before the first write, so a refused element leaves no partial bytes in the
    // stream: version 999 passes, 1000 throws.
    if (theFormatter.Version() >= 1000) {
        throw JTBase_WriteError ("PMI tables are not written into JT 10 files");
    }
    JTBase_ElementWMDriver::Paste (theElement, theFormatter, theStream);
    anElement.FormatBody (theFormatter, theStream);
}

} // namespace internal
} // namespace velto
