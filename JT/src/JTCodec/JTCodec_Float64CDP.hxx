#ifndef _JTCodec_Float64CDP_HeaderFile
#define _JTCodec_Float64CDP_HeaderFile

#include <JTBase_MemoryBuffer.hxx>
#include <JTCodec_ProbContext.hxx>

#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;

//! The packet of double arrays in files before 10.0: Huffman or arithmetic
//! code with explicit tables. Read only; a damaged packet raises
//! JTBase_DataError.
class VELTO_EXPORT JTCodec_Float64CDP
{
public:
    typedef std::vector<jtspec::ProbContext2<double>> Tables;

    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, Tables& theTables) const;
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, std::vector<double>& theValues) const;

    //! Then the predictor is undone on the doubles.
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, int thePredictor, std::vector<double>& theValues) const;

    //! A double array: this packet before 10.0; from 10.0 a 64-bit
    //! second-generation packet whose values are the doubles' bit patterns
    //! (an empty packet leaves theValues as they were).
    static void ParseVecF64 (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, int thePredictor, std::vector<double>& theValues);

    //! I32 count and plain F64 values in 10.x files; nothing before.
    static void ParseUncompressedVecF64 (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, std::vector<double>& theValues);
};

} // namespace internal
} // namespace velto

#endif
