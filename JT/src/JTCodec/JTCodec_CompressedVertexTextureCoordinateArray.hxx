#ifndef _JTCodec_CompressedVertexTextureCoordinateArray_HeaderFile
#define _JTCodec_CompressedVertexTextureCoordinateArray_HeaderFile

#include <JTCodec_CompressedVertexChannelArray.hxx>
#include <JTCodec_TextureQuantizerData.hxx>

namespace velto {
namespace internal {

//! Texture coordinates of up to four components, quantized per component
//! or lossless. The 9.x lossless layout stores 0 in its count field.
class VELTO_EXPORT JTCodec_CompressedVertexTextureCoordinateArray : public JTCodec_CompressedVertexChannelArray
{
public:
    JTCodec_CompressedVertexTextureCoordinateArray() { Clear(); }

    void Clear() override;

public:
    JTCodec_TextureQuantizerData Quantizer;

protected:
    void     ParseJT8 (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser) override;
    void     ParseQuantized (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser) override;
    void     FormatQuantized (const JTBase_Formatter& theFormatter, std::ostream& theStream) override;
    bool     DequantizeComponent (int theComponent) override;
    uint32_t HashQuantized() const override;
    int      LosslessCountField() const override { return 0; }
};

} // namespace internal
} // namespace velto

#endif
