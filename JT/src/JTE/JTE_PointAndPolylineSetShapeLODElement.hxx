/*
 * Declares the data classes for point set and polyline set LODs, nested from the outside in:
 * DataV9 holds a TopoMeshCompressedLODData_type, which holds the LOD data, a version number and
 * one representation. The representation has the version 2 type and, through inheritance, also
 * serves version 1. Whether the set is a polyline is not stored; it is found from the element
 * passed to Parse and Format and handed down as a flag.
 */
#ifndef _JTE_PointAndPolylineSetShapeLODElement_HeaderFile
#define _JTE_PointAndPolylineSetShapeLODElement_HeaderFile

#include <JTE_VertexShapeLODElement.hxx>
#include <JTCodec_CompressedAuxiliaryFieldsArray.hxx>
#include <JTCodec_CompressedVertexFlagArray.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

//! What point set and polyline set LODs share: in 9.x and 10.x files,
//! primitives as ranges of a vertex list over a vertex record set.
class VELTO_EXPORT JTE_PointAndPolylineSetShapeLODElement : public JTE_VertexShapeLODElement
{
public:
    // Index lists and vertex arrays as plain public data. Parse and Format are not virtual, so the
    // static type or a qualified call decides which version's layout is used.
    class VELTO_EXPORT TopoMeshCompressedRepDataV1_type
    {
    public:
        //! theIsPolyline: the face group list is there (always in 10.x).
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, bool theIsPolyline);
        // Not const, since it fills in a hash that is still 0.
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, bool theIsPolyline);

        // The flag must say whether the face group list is written, because that list then takes
        // part in the hash.
        uint32_t ComputeFGPVListIndicesHash (bool theWithFaceGroups) const;
        uint32_t ComputeUniqueVertexListMapHash() const;

        // The list holds the bounds of the ranges, one more than there are ranges: {0, 2, 5}
        // describes 2. An empty list gives -1.
        int     NumberOfFaceGroupListIndices() const { return static_cast<int> (FaceGroupListIndices.size()) - 1; }
        int     NumberOfPrimitiveListIndices() const { return static_cast<int> (PrimitiveListIndices.size()) - 1; }
        // These are plain indices and not bounds, so nothing is subtracted.
        int     NumberOfVertexListIndices() const { return static_cast<int> (VertexListIndices.size()); }
        // Sums UniqueVertexListMap in 64 bits, so that Format can compare the total with the
        // 32-bit limit.
        int64_t NumberOfVertexRecords() const;
        size_t  NumberOfUniqueVertexCoordinates() const { return Coordinates.Size(); }

    public:
        std::vector<int32_t>                           FaceGroupListIndices;
        std::vector<int32_t>                           PrimitiveListIndices;
        std::vector<int32_t>                           VertexListIndices;
        // 0 makes Format compute the hash; after a change to the lists, set it back to 0.
        uint32_t                                       FGPVListIndicesHash = 0;
        JTE_VertexBindings                             Bindings;
        JTE_QuantizationParameters                     Quantization;
        // Holds a number of records per entry, not indices; an empty map means that no vertex
        // arrays are written.
        std::vector<int32_t>                           UniqueVertexListMap;
        uint32_t                                       UniqueVertexListMapHash = 0;
        JTCodec_CompressedVertexCoordinateArray        Coordinates;
        JTCodec_CompressedVertexNormalArray            Normals;
        JTCodec_CompressedVertexColorArray             Colors;
        JTCodec_CompressedVertexTextureCoordinateArray TextureCoordinates[8];
        JTCodec_CompressedVertexFlagArray              Flags;
        JTCodec_CompressedAuxiliaryFieldsArray         AuxiliaryFields;
    };

    //! Version 1 plus a second bindings word; the auxiliary fields it
    //! announces are read past.
    class VELTO_EXPORT TopoMeshCompressedRepDataV2_type : public TopoMeshCompressedRepDataV1_type
    {
    public:
        // Hides the version 1 method and calls it first, then reads the version 2 tail.
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, bool theIsPolyline);
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, bool theIsPolyline);

    public:
        // Separate from Bindings, which alone goes to the vertex record helpers.
        JTE_VertexBindings SecondBindings;
    };

    // Chooses the representation's layout by VersionNumber, which Parse takes from the file.
    class VELTO_EXPORT TopoMeshCompressedLODData_type
    {
    public:
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, const JTE_VertexShapeLODElement& theElement);
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTE_VertexShapeLODElement& theElement);
        //! 1 below 905, 2 from 905 on.
        short SetVersionNumber (int theFileVersion);

    public:
        TopoMeshCompressedRepDataV2_type Representation;
        TopoMeshLODData_type             LODData;
        // Starts at 1 and is written as it stands, so call SetVersionNumber before formatting a
        // new element.
        short                            VersionNumber = 1;
    };

    class VELTO_EXPORT DataV9 : public JTE_VertexShapeLODElement::DataV9
    {
    public:
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, const JTE_VertexShapeLODElement& theElement) override;
        //! 9.x files only (JTBase_WriteError otherwise).
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTE_VertexShapeLODElement& theElement) override;
        // Hands out the object that Parse fills and Format writes, so changes made through the
        // reference reach the file.
        TopoMeshLODData_type& TopoMeshLODData() override { return Data.LODData; }
        using JTE_VertexShapeLODElement::DataV9::TopoMeshLODData;

    public:
        TopoMeshCompressedLODData_type Data;
    };

public:
    JTE_PointAndPolylineSetShapeLODElement() {}
    explicit JTE_PointAndPolylineSetShapeLODElement (int theObjectId) : JTE_VertexShapeLODElement (theObjectId) {}

    DEFINE_STANDARD_RTTIEXT (JTE_PointAndPolylineSetShapeLODElement, JTE_VertexShapeLODElement)
};

} // namespace internal
} // namespace velto

#endif
