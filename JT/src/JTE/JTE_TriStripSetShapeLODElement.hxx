#ifndef _JTE_TriStripSetShapeLODElement_HeaderFile
#define _JTE_TriStripSetShapeLODElement_HeaderFile

#include <JTE_VertexShapeLODElement.hxx>
#include <JTCodec_CompressedAuxiliaryFieldsArray.hxx>
#include <JTCodec_CompressedVertexFlagArray.hxx>

#include <cstdint>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

namespace jtspec {
class DualVFMesh;
class MeshEncoder;
} // namespace jtspec

//! A shape LOD of triangle strips: the 8.x vertex-based data, or in 9.x and
//! 10.x files the symbol streams of a topologically compressed mesh and its
//! vertex records.
class VELTO_EXPORT JTE_TriStripSetShapeLODElement : public JTE_VertexShapeLODElement
{
public:
    //! Vertex arrays of a topologically compressed mesh.
    class VELTO_EXPORT TopologicallyCompressedVertexRecords_type
    {
    public:
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream);

    public:
        JTE_VertexBindings                             Bindings;
        JTE_QuantizationParameters                     Quantization;
        int32_t                                        NumberOfTopologicalVertices = 0;
        int32_t                                        NumberOfVertexAttributes    = 0;
        JTCodec_CompressedVertexCoordinateArray        Coordinates;
        JTCodec_CompressedVertexNormalArray            Normals;
        JTCodec_CompressedVertexColorArray             Colors;
        JTCodec_CompressedVertexTextureCoordinateArray TextureCoordinates[8];
        JTCodec_CompressedVertexFlagArray              Flags;
        JTCodec_CompressedAuxiliaryFieldsArray         AuxiliaryFields;
    };

    //! The symbol streams of the mesh coder as the file holds them.
    class VELTO_EXPORT TopologicallyCompressedRepData_type
    {
    public:
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
        //! 9.x layout; the 10.x form's context-7 masks are split anew.
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream);
        uint32_t Hash() const;
        void     Clear();

        //! Decodes the streams; null (WARNING) when they describe no mesh.
        std::shared_ptr<jtspec::DualVFMesh> ConvertToDualVFMesh() const;
        //! The decoded mesh, made once.
        const std::shared_ptr<jtspec::DualVFMesh>& ToDualVFMesh();
        //! Encodes the mesh into the streams and keeps it as the decoded
        //! one; theEncoder gets the encoder with its correspondences. False
        //! (WARNING) when the mesh cannot be encoded.
        bool FromDualVFMesh (const std::shared_ptr<jtspec::DualVFMesh>& theMesh, std::shared_ptr<jtspec::MeshEncoder>& theEncoder);
        //! Drops the kept mesh (a writer that only formats the streams needs
        //! none); ToDualVFMesh decodes the streams again when asked.
        void ReleaseDualVFMesh()
        {
            DualMesh.reset();
            myIsDecoded = false;
        }

        //! The context-7 masks whole, from the streams of either form.
        std::vector<uint64_t> WideContextMasks() const;

    public:
        std::vector<int32_t>                      FaceDegrees[8];
        std::vector<int32_t>                      VertexValences;
        std::vector<int32_t>                      VertexGroups;
        std::vector<int32_t>                      VertexFlags;
        std::vector<int32_t>                      AttributeMasks[8];
        std::vector<int32_t>                      AttributeMask8_30; //!< 9.x: bits 30-59; 10.x: bits 32-63
        std::vector<int32_t>                      AttributeMask8_4;  //!< 9.x: bits 60-63
        std::vector<uint32_t>                     WideMaskWords;
        std::vector<int32_t>                      SplitFaces;
        std::vector<int32_t>                      SplitPositions;
        uint32_t                                  HashValue = 0;
        TopologicallyCompressedVertexRecords_type VertexRecords;
        int32_t                                   PolygonCount = 0;
        std::shared_ptr<jtspec::DualVFMesh>       DualMesh;
        bool                                      IsJT10 = false;

    private:
        bool myIsDecoded = false;
    };

    class VELTO_EXPORT TopoMeshTopologicallyCompressedLODData_type
    {
    public:
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream);

    public:
        TopologicallyCompressedRepData_type Representation;
        TopoMeshLODData_type                LODData;
    };

    class VELTO_EXPORT DataV9 : public JTE_VertexShapeLODElement::DataV9
    {
    public:
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, const JTE_VertexShapeLODElement& theElement) override;
        //! 9.x files only (JTBase_WriteError otherwise).
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTE_VertexShapeLODElement& theElement) override;
        TopoMeshLODData_type& TopoMeshLODData() override { return Data.LODData; }
        using JTE_VertexShapeLODElement::DataV9::TopoMeshLODData;

    public:
        TopoMeshTopologicallyCompressedLODData_type Data;
    };

public:
    JTE_TriStripSetShapeLODElement() {}
    explicit JTE_TriStripSetShapeLODElement (int theObjectId) : JTE_VertexShapeLODElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }

    //! The triangles the writer stored; 0 for an element read from a file.
    int PolygonCount() const;

    DEFINE_STANDARD_RTTIEXT (JTE_TriStripSetShapeLODElement, JTE_VertexShapeLODElement)
};

} // namespace internal
} // namespace velto

#endif
