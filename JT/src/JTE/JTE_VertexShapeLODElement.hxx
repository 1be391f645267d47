#ifndef _JTE_VertexShapeLODElement_HeaderFile
#define _JTE_VertexShapeLODElement_HeaderFile

#include <JTBase_Buffers.hxx>
#include <JTE_BaseShapeLODElement.hxx>
#include <JTE_QuantizationParameters.hxx>
#include <JTE_VertexBindings.hxx>
#include <JTCodec_CompressedVertexColorArray.hxx>
#include <JTCodec_CompressedVertexCoordinateArray.hxx>
#include <JTCodec_CompressedVertexNormalArray.hxx>
#include <JTCodec_CompressedVertexTextureCoordinateArray.hxx>

#include <memory>
#include <ostream>
#include <vector>

namespace velto {
namespace internal {

//! A shape LOD of vertex data. Its layout differs between 8.x and later
//! files, so the data sit in a per-version object the read driver picks.
//! An element read from a file also keeps its bytes (Body) and is written
//! back from them into a file of the same major version and byte order.
class VELTO_EXPORT JTE_VertexShapeLODElement : public JTE_BaseShapeLODElement
{
public:
    //! Data of one file layout; the element is passed so that a layout can
    //! ask its concrete type.
    class VELTO_EXPORT DataType
    {
    public:
        virtual ~DataType() {}
        virtual void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, const JTE_VertexShapeLODElement& theElement) = 0;
        //! Raises JTBase_WriteError for a layout the formatter's version
        //! would not read back.
        virtual void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTE_VertexShapeLODElement& theElement) = 0;
    };

    //! The quantized vertex arrays of 8.x files: unique values, reached
    //! through the vertex data indices.
    class VELTO_EXPORT LossyQuantizedRawVertexData_type
    {
    public:
        void Parse (binary_memory_ibuffer&     theBuffer,
                    const JTBase_EntityParser& theParser,
                    unsigned char              theNormalBinding,
                    unsigned char              theTextureBinding,
                    unsigned char              theColorBinding);

    public:
        JTCodec_CompressedVertexCoordinateArray        Coordinates;
        JTCodec_CompressedVertexNormalArray            Normals;
        JTCodec_CompressedVertexColorArray             Colors;
        JTCodec_CompressedVertexTextureCoordinateArray TextureCoordinates;
        std::vector<int>                               VertexDataIndices;
    };

    //! Plain float vertex records of 8.x files, one entry per vertex.
    class VELTO_EXPORT LosslessCompressedRawVertexData_type
    {
    public:
        void Parse (binary_memory_ibuffer&     theBuffer,
                    const JTBase_EntityParser& theParser,
                    int                        theVertexCount,
                    unsigned char              theNormalBinding,
                    unsigned char              theTextureBinding,
                    unsigned char              theColorBinding);

    public:
        std::vector<XYZBuffer<float>> Coordinates;
        std::vector<XYZBuffer<float>> Normals;
        std::vector<XYZBuffer<float>> Colors;
        std::vector<float>            TextureCoordinates; //!< two per vertex
    };

    //! The vertex-based representation of 8.x files.
    class VELTO_EXPORT VertexBasedShapeCompressedRepData_type
    {
    public:
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
        //! The first-generation packets are not written (JTBase_WriteError).
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

        bool IsLossy() const { return Quantization.BitsPerVertex != 0; }

    public:
        unsigned char                        NormalBinding  = 0;
        unsigned char                        TextureBinding = 0;
        unsigned char                        ColorBinding   = 0;
        JTE_QuantizationParameters           Quantization;
        std::vector<int>                     PrimitiveListIndices;
        LossyQuantizedRawVertexData_type     Lossy;
        LosslessCompressedRawVertexData_type Lossless;
    };

    //! The vertex records object id of 9.x and 10.x topo-mesh data.
    class VELTO_EXPORT TopoMeshLODData_type
    {
    public:
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

    public:
        int VertexRecordsObjectId = 0;
    };

    //! 8.x files.
    class VELTO_EXPORT DataV8 : public DataType
    {
    public:
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, const JTE_VertexShapeLODElement& theElement) override;
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTE_VertexShapeLODElement& theElement) override;

    public:
        int                                    VertexBinding = 0;
        JTE_QuantizationParameters             Quantization;
        VertexBasedShapeCompressedRepData_type Representation;
    };

    //! 9.x and 10.x files: the bindings, then the concrete type's data.
    class VELTO_EXPORT DataV9 : public DataType
    {
    public:
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, const JTE_VertexShapeLODElement& theElement) override;
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTE_VertexShapeLODElement& theElement) override;

        virtual TopoMeshLODData_type& TopoMeshLODData() = 0;
        const TopoMeshLODData_type&   TopoMeshLODData() const { return const_cast<DataV9*> (this)->TopoMeshLODData(); }

    public:
        JTE_VertexBindings Bindings;
    };

public:
    JTE_VertexShapeLODElement() {}
    explicit JTE_VertexShapeLODElement (int theObjectId) : JTE_BaseShapeLODElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }

    DEFINE_STANDARD_RTTIEXT (JTE_VertexShapeLODElement, JTE_BaseShapeLODElement)

public:
    //! Empty in a new element; an element of the plain vertex shape LOD type
    //! never gets one (its body is kept as read).
    std::shared_ptr<DataType> Data;
};

} // namespace internal
} // namespace velto

#endif
