#ifndef _JTCodec_CompressedVertexColorArray_HeaderFile
#define _JTCodec_CompressedVertexColorArray_HeaderFile

#include <JTCodec_ColorQuantizerData.hxx>
#include <JTCodec_CompressedVertexChannelArray.hxx>

namespace velto {
namespace internal {

//! Vertex colours (RGB or RGBA): quantized channel codes, packed into one
//! code per vertex in 10.x files and one-stream 8.x files, or lossless.
class VELTO_EXPORT JTCodec_CompressedVertexColorArray : public JTCodec_CompressedVertexChannelArray
{
public:
    JTCodec_CompressedVertexColorArray() { Clear(); }

    void Clear() override;

    //! Lossless, in the form of theVersion (10.0 form from 1000).
    void FromData (const std::vector<std::vector<float>>& theValues, unsigned char theComponentCount, int theVersion);

    //! Splits packed codes (stream 0 only) into the four channel streams,
    //! channel 0 in the high bits; nothing when already split.
    void UnpackCodes();

public:
    JTCodec_ColorQuantizerData Quantizer;

protected:
    void     ParseJT8 (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser) override;
    void     ParseQuantized (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser) override;
    void     FormatQuantized (const JTBase_Formatter& theFormatter, std::ostream& theStream) override;
    bool     DequantizeComponent (int theComponent) override;
    uint32_t HashQuantized() const override;

private:
    int ChannelBits (int theChannel) const;
};

} // namespace internal
} // namespace velto

#endif
