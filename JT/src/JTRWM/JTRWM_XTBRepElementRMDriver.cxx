/*
 * Reads an XT B-rep element: a short header, a length, and a block of XT data that the XT reader
 * parses in place. A JT 10 element may instead hold body ids that refer to geometry, and then
 * nothing else is read. A failed XT read is logged rather than raised, and leaves the element
 * without a model. Face and edge id lists have no marker of their own, so they are read after the
 * model, whose entities tell whether they follow.
 */
#include <JTRWM_XTBRepElementRMDriver.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressStatus.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTCodec_CDP2.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTE_XTBRepElement.hxx>
#include <JTRWM_Cast.hxx>
#include <ParaBase_Model.hxx>
#include <Para_Reader_Private.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_FACE.hxx>

#include <Standard_Failure.hxx>

#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/stream.hpp>

#include <string>

namespace velto {
namespace internal {

namespace {

// Decodes one packet of ids into a new list owned by the caller. The caller assigns its field only
// on return, so an exception from Parse frees the list and leaves the field as it was.
std::unique_ptr<JTE_XTBRepElement::IdList> JTRWM_XTBRepElementRMDriver_ReadIds (binary_memory_ibuffer&     theBuffer,
                                                                                const JTBase_EntityParser& theParser)
{
    std::unique_ptr<JTE_XTBRepElement::IdList> aList (new JTE_XTBRepElement::IdList());
    JTCodec_CDP2Int32                          aPacket (true);
    aPacket.Parse (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, *aList);
    return aList;
}

} // namespace

opencascade::handle<JTBase_Element> JTRWM_XTBRepElementRMDriver::NewEmpty() const
{
    return new JTE_XTBRepElement();
}

void JTRWM_XTBRepElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                                         const JTBase_EntityParser&                 theParser,
                                         const opencascade::handle<JTBase_Element>& theElement) const
{
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    DoRead (theBuffer, theParser, JTRWM_Cast<JTE_XTBRepElement> (theElement), false);
}

void JTRWM_XTBRepElementRMDriver::DoRead (binary_memory_ibuffer&     theBuffer,
                                          const JTBase_EntityParser& theParser,
                                          JTE_XTBRepElement&         theElement,
                                          bool                       theIsSecondVariant)
{
    const int aVersion = theParser.Version();
    // The leading value is 32 bits wide before version 1000 and one byte from there on. It is not
    // kept, but reading the wrong width would shift everything after it.
    if (aVersion < 1000) {
        int32_t aSkipped = 0;
        theParser.Parse (theBuffer, aSkipped);
    } else {
        unsigned char aSkipped = 0;
        theParser.Parse (theBuffer, aSkipped);
        if (!theIsSecondVariant) {
            unsigned char aReference = 0;
            theParser.Parse (theBuffer, aReference);
            // A non-zero flag means that body ids stand in place of the XT data. aCount is read
            // only to reach the packet, and the version numbers and XTModel are not touched on
            // this path.
            if (aReference != 0) {
                uint32_t aCount = 0;
                theParser.Parse (theBuffer, aCount);
                theElement.BodyIds = JTRWM_XTBRepElementRMDriver_ReadIds (theBuffer, theParser);
                return;
            }
        }
    }
    theParser.Parse (theBuffer, theElement.ParasolidMajorVersion);
    theParser.Parse (theBuffer, theElement.ParasolidMinorVersion);
    if (aVersion >= 900) {
        theParser.Parse (theBuffer, theElement.ParasolidBuildNumber);
    }
    if (aVersion >= 1000) {
        theBuffer.Skip (1);
    }
    int32_t aLength = 0;
    theParser.Parse (theBuffer, aLength);
    // Must come before the casts to size_t below, where a length of -1 would become the largest
    // size there is.
    if (aLength < 0) {
        throw JTBase_DataError ("XT data of negative length " + std::to_string (aLength));
    }
    // Comes before the stream is built, because that stream reads aLength bytes directly from the
    // buffer's memory.
    theBuffer.Require (static_cast<size_t> (aLength));
    const char* aData = theBuffer.Position();

    // The array source copies nothing, so the buffer's memory must outlive aStream. Reading from
    // aStream does not move theBuffer either, which is why the block is skipped explicitly
    // afterwards.
    boost::iostreams::stream<boost::iostreams::array_source> aStream (aData, static_cast<size_t> (aLength));
    std::shared_ptr<ParaBase_Model>                          aModel;
    bool                                                     isRead = false;
    // Both handlers leave isRead false, just as a reader that returns false does, so the three
    // kinds of failure share the path below.
    try {
        isRead = Para_Reader_Private::ReadFile (aStream, aModel, true, Base_ProgressStatus());
    } catch (const std::exception& anError) {
        VELTO_LOG_WARNING ("XT B-rep element: the XT reader failed: " << anError.what());
    } catch (const Standard_Failure& anError) {
        VELTO_LOG_WARNING ("XT B-rep element: the XT reader failed: " << anError.GetMessageString());
    }
    if (isRead) {
        theElement.XTModel = aModel;
    } else {
        // A partly read model would later convert as if it were whole.
        theElement.XTModel.reset();
        VELTO_LOG_WARNING ("XT B-rep element: its " << aLength << " bytes of XT data do not read; the element keeps no model");
    }
    // Whatever the XT reader consumed, the JT data go on after the stated length.
    theBuffer.Skip (static_cast<size_t> (aLength));

    // The model test also covers a reader that reports success but hands back a null model, which
    // the loop below would dereference.
    if (aVersion < 1000 || theIsSecondVariant || !theElement.XTModel) {
        // Without a model nothing tells whether face or edge lists follow;
        // the element's own length covers them either way.
        return;
    }
    bool hasFace = false;
    bool hasEdge = false;
    const ParaBase_Model::EntityTable& anEntities = theElement.XTModel->Entities();
    // Stops as soon as both kinds have been seen. Slots of the entity table can be null, hence the
    // test before IsKind.
    for (int i = 0; i < anEntities.Length() && !(hasFace && hasEdge); ++i) {
        const opencascade::handle<ParaBase_Entity>& aNode = anEntities.Value (i);
        if (aNode.IsNull()) {
            continue;
        }
        hasFace = hasFace || aNode->IsKind (FACE::get_type_descriptor());
        hasEdge = hasEdge || aNode->IsKind (EDGE::get_type_descriptor());
    }
    // Faces come before edges. A model with edges but no faces has just the edge list here, so
    // reading a face list anyway would consume the edge ids.
    if (hasFace) {
        theElement.FaceIds = JTRWM_XTBRepElementRMDriver_ReadIds (theBuffer, theParser);
    }
    if (hasEdge) {
        theElement.EdgeIds = JTRWM_XTBRepElementRMDriver_ReadIds (theBuffer, theParser);
    }
}

} // namespace internal
} // namespace velto
