#ifndef _JTCodec_CDP2_HeaderFile
#define _JTCodec_CDP2_HeaderFile

#include <JTCodec_CDPBase.hxx>

namespace velto {
namespace internal {

//! The second-generation packet, 32-bit (int32) or 64-bit (int64): read in
//! both layouts (before and from version 10.0) and written in the layout
//! the file's version reads.
template <typename T, typename U>
class VELTO_EXPORT JTCodec_CDP2 : public JTCodec_CDPBase<T, U>
{
public:
    typedef typename JTCodec_CDPBase<T, U>::Values Values;
    typedef typename JTCodec_CDPBase<T, U>::Tables Tables;
    using JTCodec_CDPBase<T, U>::Parse;
    using JTCodec_CDPBase<T, U>::Format;

    //! theRawOOB: out-of-band values of version-10 arithmetic packets are a
    //! plain count and values instead of a nested packet.
    explicit JTCodec_CDP2 (bool theRawOOB = false) : myRawOOB (theRawOOB), myDepth (0) {}

    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, Values& theValues) override;
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, Tables& theTables) override;

    //! Codec 1 (bit length) or 3 (arithmetic; 32-bit packets only, 64-bit
    //! ones take bit length whatever is asked).
    bool Format (const Values& theValues, JTCodec_CodecDriver::CodecType theCodec, const JTBase_Formatter& theFormatter, std::ostream& theStream) override;

    bool IsRawOOB() const { return myRawOOB; }

private:
    void ParseOOBData (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, Values& theValues);

private:
    bool myRawOOB;
    int  myDepth;
};

typedef JTCodec_CDP2<int32_t, uint32_t> JTCodec_CDP2Int32;
typedef JTCodec_CDP2<int64_t, uint64_t> JTCodec_CDP2Int64;

} // namespace internal
} // namespace velto

#endif
