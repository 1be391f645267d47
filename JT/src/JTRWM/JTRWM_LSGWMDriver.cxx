/*
 * Writes the scene graph segment in the sequence its reader expects: graph elements, marker,
 * property atoms, marker, property table. The markers are not in the lists, so they are added
 * here.
 */
#include <JTRWM_LSGWMDriver.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_Formatter.hxx>
#include <JTDS_LSG.hxx>
#include <JTE_EndOfElements.hxx>

namespace velto {
namespace internal {

void JTRWM_LSGWMDriver::Paste (const opencascade::handle<JTBase_DataSegment>& theSegment,
                               const JTBase_Formatter&                        theFormatter,
                               std::ostream&                                  theStream) const
{
    const opencascade::handle<JTDS_LSG> anLSG = opencascade::handle<JTDS_LSG>::DownCast (theSegment);
    if (anLSG.IsNull()) {
        throw JTBase_WriteError ("a segment of another kind under the scene graph type");
    }
    for (const opencascade::handle<JTBase_Element>& anElement : anLSG->GraphElements) {
        theFormatter.FormatElement (anElement, theStream);
    }
    // The marker is written even after an empty list, because the reader relies on it to change
    // lists. Two graph elements and no atoms give element, element, marker, marker, table.
    theFormatter.FormatElement (JTE_EndOfElements::GlobalInstance(), theStream);
    for (const opencascade::handle<JTBase_Element>& anElement : anLSG->PropertyAtoms) {
        theFormatter.FormatElement (anElement, theStream);
    }
    theFormatter.FormatElement (JTE_EndOfElements::GlobalInstance(), theStream);
    anLSG->PropertyTable.Format (theFormatter, theStream);
}

} // namespace internal
} // namespace velto
