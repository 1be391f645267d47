/*
 * Reads a wireframe element in strict file order: version number, two counts, two edge arrays,
 * curves, then trailing values parsed only to move the buffer on. The entity model is built from
 * the filled element as the last step.
 */
#include <JTRWM_WireframeRepElementRMDriver.hxx>

#include <JTBRep_Model.hxx>
#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTCodec_CDP2.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_CompressedCADTagData.hxx>
#include <JTCodec_Int32CDP.hxx>
#include <JTE_WireframeRepElement.hxx>
#include <JTRWM_Cast.hxx>

#include <string>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_WireframeRepElementRMDriver::NewEmpty() const
{
    return new JTE_WireframeRepElement();
}

void JTRWM_WireframeRepElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                                               const JTBase_EntityParser&                 theParser,
                                               const opencascade::handle<JTBase_Element>& theElement) const
{
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_WireframeRepElement& anElement = JTRWM_Cast<JTE_WireframeRepElement> (theElement);
    const int                aVersion  = theParser.Version();
    ParseVersionNumber (theBuffer, theParser);
    theParser.Parse (theBuffer, anElement.NumberOfEdges);
    theParser.Parse (theBuffer, anElement.NumberOfMCSCurves);
    // Cleared even when the count is zero, so an element that is read again keeps no earlier
    // edges.
    anElement.EdgeArray1.clear();
    anElement.EdgeArray2.clear();
    if (anElement.NumberOfEdges > 0) {
        if (aVersion < 900) {
            JTCodec_Int32CDP aPacket;
            aPacket.Parse (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, anElement.EdgeArray1);
            aPacket.Parse (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, anElement.EdgeArray2);
        } else {
            // The predictor has to be the one the data were packed with, or the values decode
            // wrongly: 9.x files use PredLag1 like the older ones, files from 1000 on use
            // PredNULL.
            const int         aPredictor = aVersion < 1000 ? JTCodec_CodecDriver::PredLag1 : JTCodec_CodecDriver::PredNULL;
            JTCodec_CDP2Int32 aPacket (false);
            aPacket.Parse (theBuffer, theParser, aPredictor, anElement.EdgeArray1);
            aPacket.Parse (theBuffer, theParser, aPredictor, anElement.EdgeArray2);
        }
    }
    // The casts are reached only for a positive count, so a negative one cannot turn into a huge
    // size. With 3 edges, arrays of 3 or 4 entries pass and one of 2 entries raises.
    if (anElement.NumberOfEdges > 0
        && (anElement.EdgeArray1.size() < static_cast<size_t> (anElement.NumberOfEdges)
            || anElement.EdgeArray2.size() < static_cast<size_t> (anElement.NumberOfEdges))) {
        // the model makes one entity per edge: the count must be backed by data
        throw JTBase_DataError ("wireframe edge arrays shorter than its " + std::to_string (anElement.NumberOfEdges) + " edges");
    }
    if (anElement.NumberOfMCSCurves > 0) {
        anElement.MCSCurves.Parse (theBuffer, theParser);
    }
    int32_t aKept = 0;
    theParser.Parse (theBuffer, aKept);
    if (aVersion < 900) {
        unsigned char aSkipped = 0;
        theParser.Parse (theBuffer, aSkipped);
    } else {
        uint32_t aFlag = 0;
        theParser.Parse (theBuffer, aFlag);
        // The tags are parsed for their length alone and dropped at the end of the block.
        if (aFlag == 1) {
            JTCodec_CompressedCADTagData aTags;
            aTags.Parse (theBuffer, theParser);
        }
    }
    // The constructor receives the element itself, so the counts, arrays and curves must be in
    // place by now.
    anElement.Model = std::make_shared<JTBRep_Model> (&anElement, aVersion);
}

} // namespace internal
} // namespace velto
