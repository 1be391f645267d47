/*
 * Holds the result of one Parse call: a count, an index list and the weights as doubles.
 */
#ifndef _JTCodec_CompressedControlPointWeightsData_HeaderFile
#define _JTCodec_CompressedControlPointWeightsData_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;

//! Weights of rational control points by index.
class VELTO_EXPORT JTCodec_CompressedControlPointWeightsData
{
public:
    JTCodec_CompressedControlPointWeightsData() : Count (0) {}

    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);

public:
    // Zero until Parse sets it from the stream; loops over the lists should use their own sizes.
    int32_t              Count;
    std::vector<int32_t> Indices;
    std::vector<double>  Weights;
};

} // namespace internal
} // namespace velto

#endif
