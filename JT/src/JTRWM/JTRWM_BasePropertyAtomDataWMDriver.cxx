/*
 * Writes the common element data and then hands the formatter and the stream to the property atom,
 * whose Format has to produce the layout that its Parse expects.
 */
#include <JTRWM_BasePropertyAtomDataWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_BasePropertyAtomData.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_BasePropertyAtomDataWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTBase_ElementWMDriver::Paste (theElement, theFormatter, theStream);
    JTRWM_WriteCast<JTE_BasePropertyAtomData> (theElement).Format (theFormatter, theStream);
}

} // namespace internal
} // namespace velto
