#ifndef _JTE_PrimitiveSetShapeElement_HeaderFile
#define _JTE_PrimitiveSetShapeElement_HeaderFile

#include <JTBase_Element.hxx>
#include <JTBase_MemoryBuffer.hxx>
#include <JTE_VertexBindings.hxx>

#include <cstdint>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;

//! A shape LOD of parametric primitives (boxes, cylinders, cones, spheres).
//! Read only.
class VELTO_EXPORT JTE_PrimitiveSetShapeElement : public JTBase_Element
{
public:
    //! One primitive in the uniform form every encoding is turned into.
    struct VELTO_EXPORT PrimitiveParams_type
    {
        float   Position[3] = {0.f, 0.f, 0.f};
        float   Size[3]     = {0.f, 0.f, 0.f};
        //! w, x, y, z
        float   Rotation[4] = {0.f, 0.f, 0.f, 0.f};
        float   Color[3]    = {0.f, 0.f, 0.f};
        int32_t PrimitiveType = 0;
    };

    //! A compressed block of 60-byte primitive records.
    struct VELTO_EXPORT LosslessCompressedPrimitiveSetData_type
    {
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
        static int UncompressedPrimitiveSize() { return 60; }
        int        NbOfPrimitives() const { return UncompressedSize < 0 ? 0 : UncompressedSize / UncompressedPrimitiveSize(); }
        //! Records of the whole 60-byte blocks, converted from the file's byte order.
        void ComputePrimitiveParams (std::vector<PrimitiveParams_type>& theParams) const;

        int32_t           UncompressedSize = 0;
        int32_t           CompressedSize   = 0;
        std::vector<char> Bytes;
        bool              IsBigEndian = false;
    };

    //! Up to four primitives stored plainly.
    struct VELTO_EXPORT UncompressedParamCollection_type
    {
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, bool theWithColor, int theCount);

        std::vector<PrimitiveParams_type> Params;
    };

    //! Five or more primitives as quantized parameter codes, component after component.
    struct VELTO_EXPORT CompressedParamCollection_type
    {
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, bool theWithColor);
        //! False (WARNING) when ranges or codes are too short for theCount primitives.
        bool ComputePrimitiveParams (int theCount, int theBits, std::vector<PrimitiveParams_type>& theParams) const;

        unsigned char        CollectionBits = 0;
        std::vector<float>   PositionRanges;
        std::vector<int32_t> PositionCodes;
        std::vector<float>   RotationRanges;
        std::vector<int32_t> RotationCodes;
        std::vector<float>   SizeRanges;
        std::vector<int32_t> SizeCodes;
        std::vector<float>   ColorRanges;
        std::vector<int32_t> ColorCodes;
        std::vector<int32_t> PrimitiveTypes;
        bool                 HasColors = false;
    };

    struct VELTO_EXPORT LossyQuantizedPrimitiveSetData_type
    {
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, bool theWithColor);

        //! Negative counts read as 0.
        int32_t                                          Count = 0;
        std::unique_ptr<UncompressedParamCollection_type> Plain;
        std::unique_ptr<CompressedParamCollection_type>   Compressed;
    };

    struct VELTO_EXPORT PrimitiveSetShapeElementData_type
    {
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
        bool IsColorBindingPerVertex() const { return (Bindings.Value & 0x30ul) != 0 || ColorBinding == 1; }
        //! One record per primitive; false (WARNING) when the stored
        //! parameters cannot give them (the list is then empty).
        bool ComputePrimitiveParams (std::vector<PrimitiveParams_type>& theParams) const;

        int32_t            TextureCoordBinding  = 0;
        int32_t            ColorBinding         = 0;
        int32_t            TextureCoordGenType  = 0;
        int32_t            Quantization         = 0;
        JTE_VertexBindings Bindings;
        std::unique_ptr<LosslessCompressedPrimitiveSetData_type> Lossless;
        std::unique_ptr<LossyQuantizedPrimitiveSetData_type>     Lossy;
    };

public:
    JTE_PrimitiveSetShapeElement() {}
    explicit JTE_PrimitiveSetShapeElement (int theObjectId) : JTBase_Element (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int                       BaseType() const override { return 4; }

    DEFINE_STANDARD_RTTIEXT (JTE_PrimitiveSetShapeElement, JTBase_Element)

public:
    PrimitiveSetShapeElementData_type Data;
};

} // namespace internal
} // namespace velto

#endif
