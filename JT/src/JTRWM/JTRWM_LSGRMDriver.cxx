/*
 * Reads the scene graph segment by filling two element lists in turn, each closed by an end
 * marker, and then parsing the property table. Each element kept is also registered with the
 * segment through InsertElement.
 */
#include <JTRWM_LSGRMDriver.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_IStream.hxx>
#include <JTDS_LSG.hxx>
#include <JTE_EndOfElements.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_DataSegment> JTRWM_LSGRMDriver::NewEmpty() const
{
    return new JTDS_LSG();
}

void JTRWM_LSGRMDriver::Paste (JTBase_IStream&                                theStream,
                               const JTBase_EntityParser&                     theParser,
                               const opencascade::handle<JTBase_DataSegment>& theSegment) const
{
    const opencascade::handle<JTDS_LSG> anLSG = opencascade::handle<JTDS_LSG>::DownCast (theSegment);
    if (anLSG.IsNull()) {
        throw JTBase_DataError ("a segment of another kind under the scene graph type");
    }
    const bool isCompressed = anLSG->IsCompressionSupported();
    // Declared outside both loops, so it is true for just the first element of the segment; the
    // first property atom is parsed with false.
    bool       isFirst      = true;
    for (JTDS_LSG::ElementList* aList : {&anLSG->GraphElements, &anLSG->PropertyAtoms}) {
        for (;;) {
            opencascade::handle<JTBase_Element> anElement;
            const bool isRecognized = theParser.ParseElement (theStream, anElement, isCompressed, isFirst);
            isFirst = false;
            // This test comes before the one for unknown types, so an unknown element must still
            // arrive as a non-null handle to be skipped.
            if (anElement.IsNull()) {
                throw JTBase_DataError ("a damaged element in the scene graph");
            }
            if (!isRecognized) {
                continue;
            }
            if (anElement->TypeId() == JTE_EndOfElements::GetTypeId()) {
                break;
            }
            // The marker has left the loop by now, so it is not stored. The list holds a handle to
            // the element before InsertElement gets the raw pointer.
            aList->push_back (anElement);
            anLSG->InsertElement (anElement.get());
        }
    }
    anLSG->PropertyTable.Parse (theStream.MemoryBuffer(), theParser);
}

} // namespace internal
} // namespace velto
