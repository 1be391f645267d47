#ifndef _JTCodec_PointQuantizerData_HeaderFile
#define _JTCodec_PointQuantizerData_HeaderFile

#include <JTCodec_UniformQuantizerData.hxx>

namespace velto {
namespace internal {

//! Quantizers of x, y and z, stored in that order.
class VELTO_EXPORT JTCodec_PointQuantizerData
{
public:
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
    bool Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

public:
    JTCodec_UniformQuantizerData X, Y, Z;
};

} // namespace internal
} // namespace velto

#endif
