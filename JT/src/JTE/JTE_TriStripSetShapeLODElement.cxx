/*
 * Reads, writes, decodes and encodes the topologically compressed mesh of a tri-strip shape.
 * DataV9 handles the outermost layer and passes control through the LOD data to the
 * representation, which holds the symbol streams, their hash and the vertex records. ToDualVFMesh
 * runs the mesh coder over the streams and keeps the mesh, and FromDualVFMesh refills the streams
 * from a mesh. IsJT10 decides how the 64-bit masks of context 7 are split over streams, so it must
 * be right before streams are parsed, encoded or hashed.
 */
#include <JTE_TriStripSetShapeLODElement.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_ElementRMDriver.hxx>
#include <JTBase_ElementWMDriver.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTBase_Hash.hxx>
#include <JTCodec_CDP2.hxx>
#include <JTCodec_DualVFMesh.hxx>
#include <JTCodec_IndexStreams.hxx>
#include <JTCodec_MeshCoderDriver.hxx>
#include <JTCodec_MeshEncoder.hxx>
#include <JTRWM_VertexShapeLODElementRMDriverHelper.hxx>
#include <JTRWM_VertexShapeLODElementWMDriverHelper.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_TriStripSetShapeLODElement, velto::internal::JTE_VertexShapeLODElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_TriStripSetShapeLODElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd10ab-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

int JTE_TriStripSetShapeLODElement::PolygonCount() const
{
    // The cast gives null both for missing data and for data of another kind, and the count is 0
    // in either case.
    const DataV9* aData = dynamic_cast<const DataV9*> (Data.get());
    return aData ? aData->Data.Representation.PolygonCount : 0;
}

void JTE_TriStripSetShapeLODElement::TopologicallyCompressedVertexRecords_type::Parse (binary_memory_ibuffer&     theBuffer,
                                                                                      const JTBase_EntityParser& theParser)
{
    // The bindings come first because they are needed to read the compressed vertex records at the
    // end.
    Bindings.Parse (theBuffer, theParser);
    Quantization.Parse (theBuffer, theParser);
    theParser.Parse (theBuffer, NumberOfTopologicalVertices);
    // A count of zero or less ends the record here: neither the attribute count nor any vertex
    // array follows, and those members keep their earlier values. Format stops at the same point,
    // so the two stay in step.
    if (NumberOfTopologicalVertices <= 0) {
        return;
    }
    theParser.Parse (theBuffer, NumberOfVertexAttributes);
    JTRWM_VertexShapeLODElementRMDriverHelper::ParseCompressedVertexRecords (theBuffer, theParser, Bindings, Coordinates, Normals, Colors,
                                                                             TextureCoordinates, Flags, AuxiliaryFields);
}

void JTE_TriStripSetShapeLODElement::TopologicallyCompressedVertexRecords_type::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream)
{
    Bindings.Format (theFormatter, theStream);
    if (theFormatter.Version() < 1000) {
        Quantization.Format (theFormatter, theStream);
    }
    theFormatter.DataFormatter().Format (NumberOfTopologicalVertices, theStream);
    // Must match the early return in Parse; anything written after a zero count would be taken for
    // the next structure.
    if (NumberOfTopologicalVertices <= 0) {
        return;
    }
    theFormatter.DataFormatter().Format (NumberOfVertexAttributes, theStream);
    JTRWM_VertexShapeLODElementWMDriverHelper::FormatCompressedVertexRecords (Bindings, Coordinates, Normals, Colors, TextureCoordinates, Flags,
                                                                              AuxiliaryFields, theFormatter, theStream);
}

void JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type::Parse (binary_memory_ibuffer&     theBuffer,
                                                                                const JTBase_EntityParser& theParser)
{
    // The streams follow each other without tags, so order and predictor must agree with Format.
    // VertexFlags and SplitFaces use PredLag1, and the other streams use PredNULL. A wrong
    // predictor would yield wrong symbols, not just a different size.
    for (std::vector<int32_t>& aStream : FaceDegrees) {
        JTCodec_IndexStreams::Parse (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, aStream);
    }
    JTCodec_IndexStreams::Parse (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, VertexValences);
    JTCodec_IndexStreams::Parse (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, VertexGroups);
    JTCodec_IndexStreams::Parse (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, VertexFlags);
    for (std::vector<int32_t>& aStream : AttributeMasks) {
        JTCodec_IndexStreams::Parse (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, aStream);
    }
    JTCodec_IndexStreams::Parse (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, AttributeMask8_30);
    // Before JT 10 a context-7 mask is stored as 30 + 30 + 4 bits and needs this third stream; JT
    // 10 stores it as 32 + 32 bits in two.
    if (!IsJT10) {
        JTCodec_IndexStreams::Parse (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, AttributeMask8_4);
    }
    int32_t aCount = 0;
    theParser.Parse (theBuffer, aCount);
    // Cast to size_t, a negative count would become a huge size in the resize below.
    if (aCount < 0) {
        throw JTBase_DataError ("a negative count of wide mask words");
    }
    // Each word takes four bytes, so the count can be held against the buffer before memory is
    // reserved for it.
    JTBase_DataParser::CheckCount (theBuffer, aCount, 4);
    WideMaskWords.resize (static_cast<size_t> (aCount));
    for (uint32_t& aWord : WideMaskWords) {
        theParser.Parse (theBuffer, aWord);
    }
    JTCodec_IndexStreams::Parse (theBuffer, theParser, JTCodec_CodecDriver::PredLag1, SplitFaces);
    JTCodec_IndexStreams::Parse (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, SplitPositions);
    // The hash is kept as read, and Format writes it back as long as it is not 0 and the mask form
    // does not change. Code that edits the streams directly must set it to 0 to have it computed
    // again.
    theParser.Parse (theBuffer, HashValue);
    VertexRecords.Parse (theBuffer, theParser);
}

// Joins the parts of each context-7 mask into one 64-bit value, by the split that IsJT10 names.
// AttributeMasks[7] sets the number of masks, and a shorter upper stream counts as zeros. In the
// older form, parts 5, 1 and 2 give 5 + (1 << 30) + (2 << 60), which is 0x2000000040000005.
std::vector<uint64_t> JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type::WideContextMasks() const
{
    const std::vector<int32_t>& aLow = AttributeMasks[7];
    std::vector<uint64_t>       aMasks (aLow.size());
    for (size_t i = 0; i < aLow.size(); ++i) {
        // The step through uint32_t prevents sign extension: a stored -1 gives 0x00000000FFFFFFFF
        // and leaves the upper half free for the next part.
        uint64_t aMask = static_cast<uint32_t> (aLow[i]);
        if (IsJT10) {
            aMask |= i < AttributeMask8_30.size() ? uint64_t (static_cast<uint32_t> (AttributeMask8_30[i])) << 32 : 0;
        } else {
            aMask |= i < AttributeMask8_30.size() ? static_cast<uint64_t> (static_cast<int64_t> (AttributeMask8_30[i])) << 30 : 0;
            aMask |= i < AttributeMask8_4.size() ? uint64_t (static_cast<uint32_t> (AttributeMask8_4[i])) << 60 : 0;
        }
        aMasks[i] = aMask;
    }
    return aMasks;
}

void JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream)
{
    // Converts the stored masks when the target uses the other form. This changes the object
    // itself, so after the call IsJT10 and the mask streams describe the form last written.
    if (IsJT10 != (theFormatter.Version() >= 1000)) {
        // the context-7 masks are split differently in the two forms
        const std::vector<uint64_t> aMasks = WideContextMasks();
        // The masks must be joined before this line, since WideContextMasks reads IsJT10 to know
        // how the present streams are split.
        IsJT10                            = theFormatter.Version() >= 1000;
        AttributeMask8_30.assign (aMasks.size(), 0);
        // The JT 10 form has no third stream, so it is left empty there.
        AttributeMask8_4.assign (IsJT10 ? 0 : aMasks.size(), 0);
        for (size_t i = 0; i < aMasks.size(); ++i) {
            // A mask with only bit 31 set shows the difference: JT 10 stores 0x80000000 and 0,
            // while the older form stores 0, 2 and 0, because bit 31 is bit 1 of the middle part.
            if (IsJT10) {
                AttributeMasks[7][i] = static_cast<int32_t> (static_cast<uint32_t> (aMasks[i]));
                AttributeMask8_30[i] = static_cast<int32_t> (static_cast<uint32_t> (aMasks[i] >> 32));
            } else {
                AttributeMasks[7][i] = static_cast<int32_t> (aMasks[i] & 0x3FFFFFFFu);
                AttributeMask8_30[i] = static_cast<int32_t> ((aMasks[i] >> 30) & 0x3FFFFFFFu);
                AttributeMask8_4[i]  = static_cast<int32_t> (aMasks[i] >> 60);
            }
        }
        // The hash covers the split streams, so the old value no longer fits; 0 makes the code
        // below compute a new one.
        HashValue = 0;
    }
    for (const std::vector<int32_t>& aStream : FaceDegrees) {
        JTCodec_IndexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, aStream, "a symbol stream of a compressed mesh could not be written");
    }
    JTCodec_IndexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, VertexValences, "a symbol stream of a compressed mesh could not be written");
    JTCodec_IndexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, VertexGroups, "a symbol stream of a compressed mesh could not be written");
    JTCodec_IndexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredLag1, VertexFlags, "a symbol stream of a compressed mesh could not be written");
    for (const std::vector<int32_t>& aStream : AttributeMasks) {
        JTCodec_IndexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, aStream, "a symbol stream of a compressed mesh could not be written");
    }
    JTCodec_IndexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, AttributeMask8_30, "a symbol stream of a compressed mesh could not be written");
    // Tests the flag after the conversion above, so the number of streams fits the target and not
    // the form the data came in.
    if (!IsJT10) {
        JTCodec_IndexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, AttributeMask8_4, "a symbol stream of a compressed mesh could not be written");
    }
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    // The wide mask words are written plainly, as a count and then the words, and not through the
    // index stream codec.
    aFormatter.Format (static_cast<int> (WideMaskWords.size()), theStream);
    for (uint32_t aWord : WideMaskWords) {
        aFormatter.Format (aWord, theStream);
    }
    JTCodec_IndexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredLag1, SplitFaces, "a symbol stream of a compressed mesh could not be written");
    JTCodec_IndexStreams::Format (theFormatter, theStream, JTCodec_CodecDriver::PredNULL, SplitPositions, "a symbol stream of a compressed mesh could not be written");
    // 0 stands for a hash not yet known. It is computed here, after any conversion, from the
    // streams in the form just written.
    if (HashValue == 0) {
        HashValue = Hash();
    }
    aFormatter.Format (HashValue, theStream);
    VertexRecords.Format (theFormatter, theStream);
}

// Chains one hash through the streams, each result being the seed of the next, so the order is
// part of the value. It is the order in which Parse and Format handle them. The vertex records are
// not included.
uint32_t JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type::Hash() const
{
    uint32_t aHash = 0;
    for (const std::vector<int32_t>& aStream : FaceDegrees) {
        aHash = JTCodec_IndexStreams::Hash (aStream, aHash);
    }
    aHash = JTCodec_IndexStreams::Hash (VertexValences, aHash);
    aHash = JTCodec_IndexStreams::Hash (VertexGroups, aHash);
    // The flags are held as 32-bit integers but hashed as 16-bit values, so a narrowed copy is
    // needed.
    const std::vector<unsigned short> aFlags (VertexFlags.begin(), VertexFlags.end());
    aHash                                  = hash3 (aFlags.data(), aFlags.size(), aHash);
    // The mask matches the width of a stored part: 32 bits in JT 10, 30 bits before. The third
    // part has four bits, hence 0xF below.
    const uint32_t aMask                   = IsJT10 ? 0xFFFFFFFFu : 0x3FFFFFFFu;
    for (const std::vector<int32_t>& aStream : AttributeMasks) {
        aHash = JTCodec_IndexStreams::Hash (aStream, aHash, aMask);
    }
    aHash = JTCodec_IndexStreams::Hash (AttributeMask8_30, aHash, aMask);
    if (!IsJT10) {
        aHash = JTCodec_IndexStreams::Hash (AttributeMask8_4, aHash, 0xFu);
    }
    aHash = hash2 (WideMaskWords.data(), WideMaskWords.size(), aHash);
    aHash = JTCodec_IndexStreams::Hash (SplitFaces, aHash);
    return JTCodec_IndexStreams::Hash (SplitPositions, aHash);
}

namespace {

//! Empties a stream and gives its memory back.
template <typename T>
void JTE_TriStripSetShapeLODElement_Release (std::vector<T>& theStream)
{
    // Swapping with a temporary hands the old storage to it, to be freed at once; clear() alone
    // would keep the capacity.
    std::vector<T>().swap (theStream);
}

} // namespace

// Releases only the symbol streams. The hash, the vertex records, IsJT10 and a mesh already
// decoded stay, so ToDualVFMesh must run before this call if the mesh is still wanted from the
// streams.
void JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type::Clear()
{
    for (int i = 0; i < 8; ++i) {
        JTE_TriStripSetShapeLODElement_Release (FaceDegrees[i]);
        JTE_TriStripSetShapeLODElement_Release (AttributeMasks[i]);
    }
    JTE_TriStripSetShapeLODElement_Release (VertexValences);
    JTE_TriStripSetShapeLODElement_Release (VertexGroups);
    JTE_TriStripSetShapeLODElement_Release (VertexFlags);
    JTE_TriStripSetShapeLODElement_Release (AttributeMask8_30);
    JTE_TriStripSetShapeLODElement_Release (AttributeMask8_4);
    JTE_TriStripSetShapeLODElement_Release (WideMaskWords);
    JTE_TriStripSetShapeLODElement_Release (SplitFaces);
    JTE_TriStripSetShapeLODElement_Release (SplitPositions);
}

namespace {

//! The streams the mesh coder reads in another type than the file's.
void JTE_TriStripSetShapeLODElement_WidenedStreams (const JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type& theData,
                                                     std::vector<uint16_t>&                                                   theFlags,
                                                     std::vector<uint64_t>                                                    theMasks[8])
{
    // The coder takes flags as 16-bit values, so only the low 16 bits of each survive.
    theFlags.assign (theData.VertexFlags.begin(), theData.VertexFlags.end());
    // Contexts 0 to 6 have one stream each and only change type; context 7 is spread over several
    // streams and is joined separately below.
    for (int c = 0; c < 7; ++c) {
        theMasks[c].reserve (theData.AttributeMasks[c].size());
        for (int32_t aValue : theData.AttributeMasks[c]) {
            // Goes through int64_t and so extends the sign: a stored -1 becomes 64 set bits,
            // unlike the low part of a context-7 mask.
            theMasks[c].push_back (static_cast<uint64_t> (static_cast<int64_t> (aValue)));
        }
    }
    theMasks[7] = theData.WideContextMasks();
}

} // namespace

// Decodes anew on each call and leaves the object and its kept mesh alone, at the price of holding
// extra copies of the streams. The result is null when decoding fails.
std::shared_ptr<jtspec::DualVFMesh> JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type::ConvertToDualVFMesh() const
{
    jtspec::MeshCoderDriver aDriver;
    std::vector<uint16_t>   aFlags;
    std::vector<uint64_t>   aMasks[8];
    JTE_TriStripSetShapeLODElement_WidenedStreams (*this, aFlags, aMasks);
    // Negative counts are raised to 0 first, since -1 cast to uint64_t would be
    // 18446744073709551615.
    aDriver.setInputData (FaceDegrees, VertexValences, VertexGroups, aFlags, aMasks, WideMaskWords, SplitFaces, SplitPositions,
                          static_cast<uint64_t> (VertexRecords.NumberOfTopologicalVertices < 0 ? 0 : VertexRecords.NumberOfTopologicalVertices),
                          static_cast<uint64_t> (VertexRecords.NumberOfVertexAttributes < 0 ? 0 : VertexRecords.NumberOfVertexAttributes));
    return aDriver.decode() ? aDriver.mesh() : std::shared_ptr<jtspec::DualVFMesh>();
}

// Decodes on the first call and returns the kept mesh afterwards. A failed decode is remembered as
// well: the result is then null, and later calls do not try again. The reference is to a member,
// so it lives no longer than this object and changes with FromDualVFMesh.
const std::shared_ptr<jtspec::DualVFMesh>& JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type::ToDualVFMesh()
{
    if (!DualMesh && !myIsDecoded) {
        // the driver reads the streams of the file's types where they are
        // instead of copies (they come back unchanged after decoding), so
        // that a large mesh's streams are not held twice
        jtspec::MeshCoderDriver     aDriver;
        // Empty streams are passed here, so that setInputData only brings in the two counts; the
        // real streams are put into the driver below.
        const std::vector<int32_t>  aNoInts[8];
        const std::vector<uint64_t> aNoMasks[8];
        aDriver.setInputData (aNoInts, aNoInts[0], aNoInts[0], std::vector<uint16_t>(), aNoMasks, std::vector<uint32_t>(), aNoInts[0], aNoInts[0],
                              static_cast<uint64_t> (VertexRecords.NumberOfTopologicalVertices < 0 ? 0 : VertexRecords.NumberOfTopologicalVertices),
                              static_cast<uint64_t> (VertexRecords.NumberOfVertexAttributes < 0 ? 0 : VertexRecords.NumberOfVertexAttributes));
        // Flags and masks need another element type and cannot be swapped in, so they are
        // converted straight into the driver's own vectors.
        JTE_TriStripSetShapeLODElement_WidenedStreams (*this, aDriver.FlagSymbols, aDriver.MaskSymbols);
        // A swap undoes itself, so the same function lends the streams to the driver and takes
        // them back. It must be called an even number of times, or this object would be left with
        // the driver's empty streams.
        auto aSwap = [&] {
            for (int c = 0; c < 8; ++c) {
                aDriver.DegreeSymbols[c].swap (FaceDegrees[c]);
            }
            aDriver.ValenceSymbols.swap (VertexValences);
            aDriver.GroupSymbols.swap (VertexGroups);
            aDriver.WideMaskWords.swap (WideMaskWords);
            aDriver.SplitFaceSymbols.swap (SplitFaces);
            aDriver.SplitPosSymbols.swap (SplitPositions);
        };
        // Takes the streams back on leaving the block, even when decode throws.
        struct SwapBack
        {
            const decltype (aSwap)& Swap;
            ~SwapBack() { Swap(); }
        };
        bool isDecoded = false;
        {
            // The swap comes before the guard is built, so there is exactly one swap in and one
            // swap out.
            aSwap();
            const SwapBack aGuard {aSwap};
            // Has to follow the swap, since the valence stream is in the driver only from then on.
            aDriver.SizeHints[0] = aDriver.ValenceSymbols.size();
            isDecoded            = aDriver.decode();
        }
        // The streams are already back in this object here, as the block above has ended. Because
        // the flag is set last, a decode that throws leaves it unset, and the next call tries
        // again.
        DualMesh    = isDecoded ? aDriver.mesh() : std::shared_ptr<jtspec::DualVFMesh>();
        myIsDecoded = true;
    }
    return DualMesh;
}

// Encodes theMesh into the streams in the form given by IsJT10, which the caller must have set.
// The mesh is kept, so ToDualVFMesh returns it without decoding. On failure the result is false
// and the streams are empty, while the mesh is still kept. VertexRecords is not filled here.
bool JTE_TriStripSetShapeLODElement::TopologicallyCompressedRepData_type::FromDualVFMesh (const std::shared_ptr<jtspec::DualVFMesh>& theMesh,
                                                                                         std::shared_ptr<jtspec::MeshEncoder>&      theEncoder)
{
    DualMesh    = theMesh;
    myIsDecoded = true;
    jtspec::MeshCoderDriver aDriver;
    aDriver.setInputData (theMesh);
    const bool isEncoded = aDriver.encode();
    // Handed out before the result is tested, so the caller receives the driver's encoder on
    // failure too.
    theEncoder           = aDriver.encoder();
    // The mask streams are filled with push_back below, so without this call new symbols would be
    // added after old ones.
    Clear();
    if (!isEncoded) {
        return false;
    }
    for (int c = 0; c < 8; ++c) {
        FaceDegrees[c] = aDriver.DegreeSymbols[c];
    }
    VertexValences.assign (aDriver.ValenceSymbols.begin(), aDriver.ValenceSymbols.end());
    VertexGroups.assign (aDriver.GroupSymbols.begin(), aDriver.GroupSymbols.end());
    VertexFlags.assign (aDriver.FlagSymbols.begin(), aDriver.FlagSymbols.end());
    for (int c = 0; c < 7; ++c) {
        for (uint64_t aMask : aDriver.MaskSymbols[c]) {
            // Contexts 0 to 6 keep only the low 32 bits of a mask.
            AttributeMasks[c].push_back (static_cast<int32_t> (static_cast<uint32_t> (aMask)));
        }
    }
    for (uint64_t aMask : aDriver.MaskSymbols[7]) {
        // The same split as in Format, and the reverse of WideContextMasks. In the older form a
        // mask of 0x2000000040000005 is stored as 5, 1 and 2.
        if (IsJT10) {
            AttributeMasks[7].push_back (static_cast<int32_t> (static_cast<uint32_t> (aMask)));
            AttributeMask8_30.push_back (static_cast<int32_t> (static_cast<uint32_t> (aMask >> 32)));
        } else {
            AttributeMasks[7].push_back (static_cast<int32_t> (aMask & 0x3FFFFFFFu));
            AttributeMask8_30.push_back (static_cast<int32_t> ((aMask >> 30) & 0x3FFFFFFFu));
            AttributeMask8_4.push_back (static_cast<int32_t> (aMask >> 60));
        }
    }
    WideMaskWords = aDriver.WideMaskWords;
    SplitFaces    = aDriver.SplitFaceSymbols;
    SplitPositions = aDriver.SplitPosSymbols;
    // Comes last because it reads the streams filled above.
    HashValue     = Hash();
    return true;
}

void JTE_TriStripSetShapeLODElement::TopoMeshTopologicallyCompressedLODData_type::Parse (binary_memory_ibuffer&     theBuffer,
                                                                                        const JTBase_EntityParser& theParser)
{
    LODData.Parse (theBuffer, theParser);
    short aVersion = 1;
    // In 10.x an extra integer and a version number of another form precede the representation.
    // Both are read only to move past them, and aVersion stays 1.
    if (theParser.Version() >= 1000) {
        int32_t anIgnored = 0;
        theParser.Parse (theBuffer, anIgnored);
        JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser);
    } else {
        theParser.Parse (theBuffer, aVersion);
    }
    Representation.Parse (theBuffer, theParser);
    // Version 2 of the older form ends with a short and a second copy of the bindings. The values
    // are dropped, since the representation has its own, but they must be read so that the buffer
    // stands at the next structure.
    if (theParser.Version() < 1000 && aVersion == 2) {
        short         anIgnored = 0;
        unsigned long aBindings = 0;
        theParser.Parse (theBuffer, anIgnored);
        theParser.Parse (theBuffer, aBindings);
    }
}

void JTE_TriStripSetShapeLODElement::TopoMeshTopologicallyCompressedLODData_type::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream)
{
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    LODData.Format (theFormatter, theStream);
    // Targets from 905 up get version 2 with its trailer, which Parse expects after reading that
    // number; 904 and below get version 1 and no trailer. The version number and the trailer must
    // change together.
    if (theFormatter.Version() >= 905) {
        aFormatter.Format (static_cast<short> (2), theStream);
        Representation.Format (theFormatter, theStream);
        aFormatter.Format (static_cast<short> (1), theStream);
        Representation.VertexRecords.Bindings.Format (theFormatter, theStream);
    } else {
        aFormatter.Format (static_cast<short> (1), theStream);
        Representation.Format (theFormatter, theStream);
    }
}

void JTE_TriStripSetShapeLODElement::DataV9::Parse (binary_memory_ibuffer&           theBuffer,
                                                    const JTBase_EntityParser&       theParser,
                                                    const JTE_VertexShapeLODElement& theElement)
{
    JTE_VertexShapeLODElement::DataV9::Parse (theBuffer, theParser, theElement);
    // Must be set before Data.Parse, which uses it to decide whether a third mask stream is
    // present.
    Data.Representation.IsJT10 = theParser.Version() >= 1000;
    if (Data.Representation.IsJT10) {
        // a nested element header: length, type, base type
        theBuffer.Skip (21);
    }
    Data.Parse (theBuffer, theParser);
    // This version number follows the mesh data, so it can be read only after Data.Parse has
    // consumed all of it.
    JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser, true);
}

void JTE_TriStripSetShapeLODElement::DataV9::Format (const JTBase_Formatter&          theFormatter,
                                                     std::ostream&                    theStream,
                                                     const JTE_VertexShapeLODElement& theElement)
{
    // Tested before anything is written, so a refused version leaves the stream untouched.
    if (theFormatter.Version() >= 1000) {
        // the 10.x layout is read but never made here: refuse rather than
        // write one that 10.x reading would misread
        throw JTBase_WriteError ("tri-strip shape data cannot be written in version " + std::to_string (theFormatter.Version()));
    }
    // Base data, mesh data and closing version number go out in the order in which Parse reads
    // them.
    JTE_VertexShapeLODElement::DataV9::Format (theFormatter, theStream, theElement);
    Data.Format (theFormatter, theStream);
    JTBase_ElementWMDriver::FormatVersionNumber (theFormatter, theStream, true);
}

} // namespace internal
} // namespace velto
