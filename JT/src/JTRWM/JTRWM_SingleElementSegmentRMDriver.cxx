#include <JTRWM_SingleElementSegmentRMDriver.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_IStream.hxx>
#include <JTDS_SingleElementSegment.hxx>
#include <JTE_EndOfElements.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

void JTRWM_SingleElementSegmentRMDriver::Paste (JTBase_IStream&                                theStream,
                                                const JTBase_EntityParser&                     theParser,
                                                const opencascade::handle<JTBase_DataSegment>& theSegment) const
{
    const opencascade::handle<JTDS_SingleElementSegment> aSegment = opencascade::handle<JTDS_SingleElementSegment>::DownCast (theSegment);
    if (aSegment.IsNull()) {
        throw JTBase_DataError ("a segment of another kind under a single-element segment type");
    }
    const bool isCompressed = aSegment->IsCompressionSupported();
    while (theStream.MemoryBuffer().Remaining() > 0) {
        opencascade::handle<JTBase_Element> anElement;
        try {
            theParser.ParseElement (theStream, anElement, isCompressed, true);
        } catch (const JTBase_DataError& anError) {
            VELTO_LOG_WARNING ("Data segment " << theSegment->SegmentId().ToString() << " ends in a damaged element: " << anError.what());
            return;
        }
        if (anElement.IsNull()) {
            continue;
        }
        if (anElement->TypeId() == JTE_EndOfElements::GetTypeId()) {
            break;
        }
        aSegment->AddElement (anElement);
    }
    if (theParser.Version() > 899) {
        // the version and element count of the empty property table behind
        binary_memory_ibuffer& aBuffer = theStream.MemoryBuffer();
        if (aBuffer.Remaining() >= 2) {
            short aVersion = 0;
            theParser.Parse (aBuffer, aVersion);
        }
        if (aBuffer.Remaining() >= 4) {
            int aCount = 0;
            theParser.Parse (aBuffer, aCount);
        }
    }
}

} // namespace internal
} // namespace velto
