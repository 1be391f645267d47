#ifndef _JTCodec_Codec_HeaderFile
#define _JTCodec_Codec_HeaderFile

#include <JTCodec_ProbContext.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

//! A codec over values of T (int32, int64 or double). Codecs keep no state:
//! one instance serves every thread. Decode returns false for code text,
//! tables or counts that cannot describe the values (the packet then fails).
template <typename T>
class JTCodec_Codec
{
public:
    typedef std::vector<T>                      Values;
    typedef std::vector<jtspec::ProbContext2<T>> Tables;

    virtual ~JTCodec_Codec() {}

    virtual bool Decode (const std::vector<uint32_t>& theCodeText,
                         int32_t                      theCodeTextLength,
                         int32_t                      theValueCount,
                         const Tables&                theTables,
                         const Values&                theOOBValues,
                         int32_t                      theSymbolCount,
                         Values&                      theValues,
                         int                          theVersion) const = 0;

    //! False when this codec has no encoder for T.
    virtual bool Encode (const Values&          theValues,
                         int32_t&               theCodeTextLength,
                         Tables&                theTables,
                         Values&                theOOBValues,
                         int32_t&               theValueCount,
                         std::vector<uint32_t>& theCodeText) const
    {
        (void) theValues;
        theCodeTextLength = 0;
        theTables.clear();
        theOOBValues.clear();
        theValueCount = 0;
        theCodeText.clear();
        return false;
    }
};

} // namespace internal
} // namespace velto

#endif
