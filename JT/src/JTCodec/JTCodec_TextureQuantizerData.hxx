#ifndef _JTCodec_TextureQuantizerData_HeaderFile
#define _JTCodec_TextureQuantizerData_HeaderFile

#include <JTCodec_UniformQuantizerData.hxx>

namespace velto {
namespace internal {

//! One quantizer per texture-coordinate component.
class VELTO_EXPORT JTCodec_TextureQuantizerData
{
public:
    //! The first theComponents (at most 4) quantizers.
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, int theComponents);

    //! Every quantizer whose number of bits is not 0, in order.
    bool Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

    void Clear();

public:
    JTCodec_UniformQuantizerData Components[4];
};

} // namespace internal
} // namespace velto

#endif
