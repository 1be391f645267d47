// Fuzz target of the JT codecs: the first byte picks what the rest is read
// as (a first- or second-generation packet of a version and byte order,
// 32- or 64-bit, with a predictor; a coordinate or normal array of a
// version, its values decoded and written back; a double array, curve
// data or a CAD tag record, the tags written back; a tri-strip, point or
// polyline shape LOD read by its driver, its mesh and arrays decoded and
// written back; the mesh decoder on streams cut from the bytes; a primitive
// set turned into parameter records; a wireframe or JT B-rep element with
// its model; an XT B-rep element with its XT data, written back; a PMI
// table with every entity looked up and converted, written back).
//
//   build/fuzz/fuzz/fuzz_JTCodec -rss_limit_mb=2048 -timeout=20 -max_total_time=600 <corpus folder>

#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_FileHeader.hxx>
#include <JTBase_Formatter.hxx>
#include <JTCodec_CDP2.hxx>
#include <JTCodec_CompressedCADTagData.hxx>
#include <JTCodec_CompressedCurveData.hxx>
#include <JTCodec_CompressedVertexCoordinateArray.hxx>
#include <JTCodec_CompressedVertexNormalArray.hxx>
#include <JTCodec_Float64CDP.hxx>
#include <JTCodec_DualVFMesh.hxx>
#include <JTCodec_Int32CDP.hxx>
#include <JTCodec_MeshCoderDriver.hxx>
#include <JTBRep_Model.hxx>
#include <JTE_JTBRepElement.hxx>
#include <JTE_PMITableMetaDataElement.hxx>
#include <JTE_XTBRepElement.hxx>
#include <JTE_PolylineSetShapeLODElement.hxx>
#include <JTE_PrimitiveSetShapeElement.hxx>
#include <JTE_WireframeRepElement.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>
#include <JTRWM_JTBRepElementRMDriver.hxx>
#include <JTRWM_PMITableMetaDataElementRMDriver.hxx>
#include <JTRWM_PMITableMetaDataElementWMDriver.hxx>
#include <JTRWM_XTBRepElement10V2RMDriver.hxx>
#include <JTRWM_XTBRepElementRMDriver.hxx>
#include <JTRWM_XTBRepElementWMDriver.hxx>
#include <ModelData_PMIOutline.hxx>
#include <JTRWM_PolylineSetShapeLODElementRMDriver.hxx>
#include <JTRWM_PolylineSetShapeLODElementWMDriver.hxx>
#include <JTRWM_PrimitiveSetShapeElementRMDriver.hxx>
#include <JTRWM_WireframeRepElementRMDriver.hxx>
#include <JTRWM_TriStripSetShapeLODElementRMDriver.hxx>
#include <JTRWM_TriStripSetShapeLODElementWMDriver.hxx>

#include <Base_Logger.hxx>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

// Indexed by the low two bits of the options byte, so the table must keep four entries to match
// the & 3 mask. 801 is the one entry below the 900 that the array and tag cases test before they
// write, so inputs with both bits zero are decoded there but not written back.
const int THE_VERSIONS[4] = {801, 905, 1000, 1004};

// The reading packet may be of either generation, but the write below goes through JTCodec_CDP2 in
// each case. Values sets the width for both: its value_type gives the writer its signed type and,
// by make_unsigned, the unsigned one, as int32_t gives uint32_t.
template <typename Packet, typename Values>
void JTCodecFuzz_Packet (Packet& thePacket, velto::internal::binary_memory_ibuffer& theBuffer,
                         const velto::internal::JTBase_EntityParser& theParser, int thePredictor, const velto::internal::JTBase_Formatter& theFormatter)
{
    Values aValues;
    thePacket.Parse (theBuffer, theParser, thePredictor, aValues);
    // A short packet can decode into a very long list, so lists above 1,048,576 values are read
    // but not encoded again, which bounds the time and memory of one run.
    if (aValues.size() <= (1u << 20)) {
        std::ostringstream aStream;
        velto::internal::JTCodec_CDP2<typename Values::value_type, typename std::make_unsigned<typename Values::value_type>::type> aWriter;
        aWriter.Format (aValues, thePredictor, theFormatter, aStream);
    }
}

//! Reads an element with a driver, decodes what it holds and writes it back.
template <typename Reader, typename Writer>
void JTCodecFuzz_Element (velto::internal::binary_memory_ibuffer& theBuffer, const velto::internal::JTBase_EntityParser& theParser,
                          const velto::internal::JTBase_Formatter& theFormatter)
{
    using namespace velto::internal;
    // The driver makes the element it knows how to fill, so Reader alone decides the type and this
    // function needs no type argument. Reader and Writer must be a pair for the same element,
    // since the writer gets whatever the reader left in the handle.
    Reader                              aReader;
    opencascade::handle<JTBase_Element> anElement = aReader.NewEmpty();
    aReader.Paste (theBuffer, theParser, anElement);
    // An element that is no tri-strip LOD fails this cast and goes straight to the writer.
    if (JTE_TriStripSetShapeLODElement* aLOD = dynamic_cast<JTE_TriStripSetShapeLODElement*> (anElement.get())) {
        // The newer layout is tried first, and the older one only if that cast fails; they reach
        // their coordinates and normals by different paths. If Data is null, both casts give null
        // and nothing is decoded.
        if (JTE_TriStripSetShapeLODElement::DataV9* aData = dynamic_cast<JTE_TriStripSetShapeLODElement::DataV9*> (aLOD->Data.get())) {
            // The results are dropped: the calls are made only to run the decoders on what was
            // parsed. An error thrown here leaves the function before the writer starts.
            aData->Data.Representation.ToDualVFMesh();
            aData->Data.Representation.VertexRecords.Coordinates.ToData (0);
            aData->Data.Representation.VertexRecords.Normals.ToData (0);
        } else if (JTE_VertexShapeLODElement::DataV8* anOld = dynamic_cast<JTE_VertexShapeLODElement::DataV8*> (aLOD->Data.get())) {
            anOld->Representation.Lossy.Coordinates.ToData (0);
            anOld->Representation.Lossy.Normals.ToData (0);
        }
    }
    std::ostringstream aStream;
    Writer             aWriter;
    aWriter.Paste (anElement, theFormatter, aStream);
}

//! Symbol streams cut from the bytes, decoded into a mesh.
void JTCodecFuzz_Mesh (const uint8_t* theData, size_t theSize)
{
    using namespace velto::internal::jtspec;
    // The arrays of eight are picked by three bits of the symbol's first byte. Nothing below fills
    // aGroups or aFlags, so the decoder gets these two streams empty for any input.
    std::vector<int32_t>  aDegrees[8], aValences, aGroups, aSplits, aPositions;
    std::vector<uint16_t> aFlags;
    std::vector<uint64_t> aMasks[8];
    std::vector<uint32_t> aWords;
    // two bytes a symbol: which stream, then the value
    for (size_t i = 0; i + 1 < theSize; i += 2) {
        const int32_t aValue = theData[i + 1];
        // One byte gives both the stream and, for degrees and masks, the list within it. For
        // example 26 gives 26 % 6 = 2, a mask, and (26 >> 3) & 7 = 3, so aMasks[3]. The three low
        // bits don't take part in the list index and run through eight values in a row, so each of
        // the six streams can be had with each index.
        switch (theData[i] % 6) {
            // The remainder keeps degrees within 0 to 11, so that random bytes give small counts
            // more often than absurd ones; zero stays possible.
            case 0: aDegrees[(theData[i] >> 3) & 7].push_back (aValue % 12); break;
            case 1: aValences.push_back (aValue % 12); break;
            // The multiplication repeats the byte in all eight bytes of the mask: 0x81 becomes
            // 0x8181818181818181. It can't overflow, as 0xFF gives exactly 64 set bits.
            case 2: aMasks[(theData[i] >> 3) & 7].push_back (static_cast<uint64_t> (aValue) * 0x0101010101010101ull); break;
            case 3: aSplits.push_back (aValue % 20); break;
            case 4: aPositions.push_back (aValue % 8); break;
            default: aWords.push_back (static_cast<uint32_t> (aValue)); break;
        }
    }
    MeshCoderDriver aDriver;
    // The streams have to be handed over before decode(), which takes no arguments and works on
    // what was set here.
    aDriver.setInputData (aDegrees, aValences, aGroups, aFlags, aMasks, aWords, aSplits, aPositions, 1u << 31, 1u << 31);
    aDriver.decode();
}

//! Every entity of a PMI table looked up and converted the way the reader does.
void JTCodecFuzz_PMI (const velto::internal::JTE_PMITableMetaDataElement& theTable)
{
    using namespace velto::internal;
    typedef JTE_PMITableMetaDataElement PMITable;
    // Takes the common base by reference, so one body serves all the entity lists and the dynamic
    // type is kept for the cast to 2D data below.
    auto aConvert = [&theTable] (const PMITable::BasePMIEntity& theEntity) {
        // A fresh outline for each entity; its own polylines and then those of its 2D texts go
        // into the same object, which is dropped at the end.
        velto::ModelData_PMIOutline anOutline;
        theEntity.ConvertPolylineData (anOutline, 2.);
        theTable.GetString (theEntity.GetNameStringID());
        // Only entities that carry 2D data have texts and a frame; for the others the work ends
        // with the name lookup.
        if (const PMITable::TagWithData<PMITable::PMI2DData_type>* a2D = dynamic_cast<const PMITable::TagWithData<PMITable::PMI2DData_type>*> (&theEntity)) {
            for (const PMITable::TextData2D_type& aText : a2D->Data.Texts) {
                PMITable::GenericPMIEntity::ConvertTextPolylineData (aText, anOutline, 2.);
            }
            // The frame is optional in the data, so it is converted only after its own validity
            // test.
            if (a2D->Data.Frame.IsValid()) {
                PMITable::GenericPMIEntity::ConvertFrame (a2D->Data.Frame, 2.);
            }
        }
    };
    // Generic because the lists hold different entity types; each element binds to the base
    // reference of aConvert without being copied or sliced.
    auto aConvertAll = [&aConvert] (const auto& theList) {
        for (const auto& anEntity : theList) {
            aConvert (anEntity);
        }
    };
    const PMITable::PMIEntities_type& anEntities = theTable.Entities;
    aConvertAll (anEntities.Dimension);
    aConvertAll (anEntities.Note);
    aConvertAll (anEntities.DatumFeatureSymbol);
    aConvertAll (anEntities.DatumTarget);
    aConvertAll (anEntities.FeatureControlFrame);
    aConvertAll (anEntities.LineWeld);
    aConvertAll (anEntities.SpotWeld);
    aConvertAll (anEntities.SurfaceFinish);
    aConvertAll (anEntities.MeasurementPoint);
    aConvertAll (anEntities.Locator);
    aConvertAll (anEntities.ReferenceGeometry);
    aConvertAll (anEntities.DesignGroup);
    aConvertAll (anEntities.CoordinateSystem);
    // Model views and generic entities are held by the table itself, not by its Entities member,
    // so they need calls of their own.
    aConvertAll (theTable.ModelViews);
    aConvertAll (theTable.GenericEntities);
    // Both ends are references read from the input, so they may name an entity the table doesn't
    // hold. Each end is looked up in two ways, as the entity and as its ID.
    for (const PMITable::PMIAssociation_type& anAssociation : theTable.Associations) {
        theTable.EntityFromAssociation (anAssociation.Source);
        theTable.EntityFromAssociation (anAssociation.Destination);
        theTable.EntityID (anAssociation.Source);
        theTable.EntityID (anAssociation.Destination);
    }
}

} // namespace

// Called by the fuzzer again and again in one process. Byte 0 picks the case and byte 1 holds the
// options: bits 0 and 1 the version, bit 2 the byte order, bits 3 to 7 the predictor; the payload
// follows. With 0x35 the version is 905, ByteOrder is 1 and the predictor is 6. Changing this
// layout gives saved corpus files another meaning.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    using namespace velto::internal;
    // A static local is initialized on the first call only, so the level of the shared logger is
    // set once and later inputs don't pay for it.
    static const bool THE_QUIET = [] {
        velto::Base_Logger::GlobalInstance().SetLevel (velto::Base_Logger::FATAL);
        return true;
    }();
    (void) THE_QUIET;
    // Both header bytes are needed, and the test also keeps theSize - 2 from wrapping around.
    // Exactly two bytes pass and give an empty payload.
    if (theSize < 2) {
        return 0;
    }
    const uint8_t aSelector = theData[0];
    const uint8_t aOptions  = theData[1];
    JTBase_FileHeader::FormatDataType aFormat;
    aFormat.Version   = THE_VERSIONS[aOptions & 3];
    aFormat.ByteOrder = (aOptions >> 2) & 1;
    JTBase_EntityParser aParser;
    // Parser and formatter get the same format data, so what a case writes back has the version
    // and byte order it was read with.
    aParser.SetFormatData (aFormat);
    JTBase_Formatter aFormatter;
    aFormatter.SetFormatData (aFormat);
    // The shift leaves 0 to 31 and the remainder brings it to 0 to 12. Bit 7 is also the flag of
    // cases 1, 2 and 14, so flag and predictor aren't independent: 0x80 alone sets the flag and
    // gives 16 % 13 = 3.
    const int             aPredictor = (aOptions >> 3) % 13;
    const char*           aBegin     = reinterpret_cast<const char*> (theData + 2);
    binary_memory_ibuffer aBuffer (aBegin, aBegin + (theSize - 2));
    // Data and write errors are the expected end of a malformed input and count as a normal run.
    // Any other exception leaves the function, so the fuzzer reports it as a crash.
    try {
        switch (aSelector % 16) {
            case 0: {
                JTCodec_Int32CDP aPacket;
                JTCodecFuzz_Packet<JTCodec_Int32CDP, std::vector<int32_t>> (aPacket, aBuffer, aParser, aPredictor, aFormatter);
                break;
            }
            case 1: {
                JTCodec_CDP2Int32 aPacket ((aOptions & 0x80) != 0);
                JTCodecFuzz_Packet<JTCodec_CDP2Int32, std::vector<int32_t>> (aPacket, aBuffer, aParser, aPredictor, aFormatter);
                break;
            }
            case 2: {
                JTCodec_CDP2Int64 aPacket ((aOptions & 0x80) != 0);
                // The 64-bit packet is read and written with PredNULL; the predictor from the
                // options byte has no effect here.
                JTCodecFuzz_Packet<JTCodec_CDP2Int64, std::vector<int64_t>> (aPacket, aBuffer, aParser, JTCodec_CodecDriver::PredNULL, aFormatter);
                break;
            }
            case 3: {
                JTCodec_CompressedVertexCoordinateArray anArray;
                anArray.Parse (aBuffer, aParser);
                anArray.ToData (0);
                anArray.Hash();
                // Writing is held to versions from 900 and to about a million elements; outside
                // that the array is only decoded and hashed.
                if (aFormat.Version >= 900 && anArray.Size() <= (1u << 20)) {
                    std::ostringstream aStream;
                    anArray.Format (aFormatter, aStream);
                }
                break;
            }
            case 5: {
                std::vector<double> aValues;
                JTCodec_Float64CDP::ParseVecF64 (aBuffer, aParser, aPredictor, aValues);
                break;
            }
            case 6: {
                JTCodec_CompressedCurveData aCurves;
                aCurves.Parse (aBuffer, aParser, 3);
                break;
            }
            case 7: {
                JTCodec_CompressedCADTagData aTags;
                aTags.Parse (aBuffer, aParser);
                if (aFormat.Version >= 900 && aTags.Values.size() <= (1u << 20)) {
                    std::ostringstream aStream;
                    aTags.Format (aFormatter, aStream);
                }
                break;
            }
            case 8:
                JTCodecFuzz_Element<JTRWM_TriStripSetShapeLODElementRMDriver, JTRWM_TriStripSetShapeLODElementWMDriver> (aBuffer, aParser, aFormatter);
                break;
            case 9:
                JTCodecFuzz_Element<JTRWM_PolylineSetShapeLODElementRMDriver, JTRWM_PolylineSetShapeLODElementWMDriver> (aBuffer, aParser, aFormatter);
                break;
            case 10:
                // The mesh streams are cut from the raw bytes instead of aBuffer, so the options
                // byte doesn't change this case.
                JTCodecFuzz_Mesh (theData + 2, theSize - 2);
                break;
            case 11: {
                JTRWM_PrimitiveSetShapeElementRMDriver aDriver;
                opencascade::handle<JTBase_Element>    anElement = aDriver.NewEmpty();
                aDriver.Paste (aBuffer, aParser, anElement);
                std::vector<JTE_PrimitiveSetShapeElement::PrimitiveParams_type> aParams;
                // DownCast gives a null handle on another type, so this relies on NewEmpty of the
                // driver above returning a primitive set element.
                opencascade::handle<JTE_PrimitiveSetShapeElement>::DownCast (anElement)->Data.ComputePrimitiveParams (aParams);
                break;
            }
            case 13: {
                JTRWM_JTBRepElementRMDriver         aDriver;
                opencascade::handle<JTBase_Element> anElement = aDriver.NewEmpty();
                aDriver.Paste (aBuffer, aParser, anElement);
                opencascade::handle<JTE_JTBRepElement>::DownCast (anElement)->Model->Roots();
                break;
            }
            case 12: {
                JTRWM_WireframeRepElementRMDriver   aDriver;
                opencascade::handle<JTBase_Element> anElement = aDriver.NewEmpty();
                aDriver.Paste (aBuffer, aParser, anElement);
                opencascade::handle<JTE_WireframeRepElement>::DownCast (anElement)->Model->Roots();
                break;
            }
            case 14: {
                // the second reader of JT 10 files shares the element type
                const bool                          isSecond = (aOptions & 0x80) != 0;
                JTRWM_XTBRepElementRMDriver         aPlain;
                JTRWM_XTBRepElement10V2RMDriver     aSecond;
                // Both drivers are built and the reference binds to one of them without a copy, as
                // the second one converts to the type of the first. They must stay declared before
                // the reference and in the same scope.
                const JTRWM_XTBRepElementRMDriver&  aDriver   = isSecond ? aSecond : aPlain;
                opencascade::handle<JTBase_Element> anElement = aDriver.NewEmpty();
                aDriver.Paste (aBuffer, aParser, anElement);
                std::ostringstream          aStream;
                JTRWM_XTBRepElementWMDriver aWriter;
                aWriter.Paste (anElement, aFormatter, aStream);
                break;
            }
            case 15: {
                JTRWM_PMITableMetaDataElementRMDriver aDriver;
                opencascade::handle<JTBase_Element>   anElement = aDriver.NewEmpty();
                aDriver.Paste (aBuffer, aParser, anElement);
                // The lookups run on the parsed table before it is written, so an error thrown by
                // a conversion skips the write.
                JTCodecFuzz_PMI (*opencascade::handle<JTE_PMITableMetaDataElement>::DownCast (anElement));
                std::ostringstream                     aStream;
                JTRWM_PMITableMetaDataElementWMDriver aWriter;
                aWriter.Paste (anElement, aFormatter, aStream);
                break;
            }
            // Only a remainder of 4 gets here, the one value without a label; a new case 4 would
            // leave the normal array unreached.
            default: {
                JTCodec_CompressedVertexNormalArray anArray;
                anArray.Parse (aBuffer, aParser);
                anArray.ToData (2);
                anArray.Hash();
                if (aFormat.Version >= 900 && anArray.Size() <= (1u << 20)) {
                    std::ostringstream aStream;
                    anArray.Format (aFormatter, aStream);
                }
                break;
            }
        }
    } catch (const JTBase_DataError&) {
    } catch (const JTBase_WriteError&) {
    }
    // Reached after a caught error too, so a malformed input can still be kept in the corpus for
    // the coverage it brings.
    return 0;
}
