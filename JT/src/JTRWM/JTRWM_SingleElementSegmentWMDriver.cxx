#include <JTRWM_SingleElementSegmentWMDriver.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_Formatter.hxx>
#include <JTDS_SingleElementSegment.hxx>
#include <JTE_EndOfElements.hxx>

namespace velto {
namespace internal {

void JTRWM_SingleElementSegmentWMDriver::Paste (const opencascade::handle<JTBase_DataSegment>& theSegment,
                                                const JTBase_Formatter&                        theFormatter,
                                                std::ostream&                                  theStream) const
{
    const opencascade::handle<JTDS_SingleElementSegment> aSegment = opencascade::handle<JTDS_SingleElementSegment>::DownCast (theSegment);
    if (aSegment.IsNull()) {
        throw JTBase_WriteError ("a segment of another kind under a single-element segment type");
    }
    if (aSegment->IsLoaded()) {
        if (aSegment->CurrentState() == JTDS_SingleElementSegment::State_OneElement) {
            theFormatter.FormatElement (aSegment->Element(), theStream);
        } else {
            for (const opencascade::handle<JTBase_Element>& anElement : aSegment->Elements()) {
                theFormatter.FormatElement (anElement, theStream);
            }
        }
    }
    if (theFormatter.Version() > 899) {
        theFormatter.FormatElement (JTE_EndOfElements::GlobalInstance(), theStream);
        theFormatter.DataFormatter().Format (static_cast<short> (1), theStream);
        theFormatter.DataFormatter().Format (0, theStream);
    }
}

} // namespace internal
} // namespace velto
