#ifndef _SLDUtils_Decompressor_HeaderFile
#define _SLDUtils_Decompressor_HeaderFile

#include <Base_ByteView.hxx>
#include <Base_DecompressionBudget.hxx>
#include <Base_UTF16String.hxx>
#include <SLDUtils_Types.hxx>

#include <cstddef>
#include <string>

namespace velto {
namespace internal {

//! Inflates the deflate data of SolidWorks containers: with the two-byte
//! zlib wrapper when the data start with 'x', raw deflate otherwise. The
//! stream ends at its own end mark; bytes after it are not read.
class VELTO_EXPORT SLDUtils_Decompressor
{
public:
    //! No output vector grows past this size (1 GiB, some ten times the
    //! largest XT stream real part files hold): a few compressed bytes can
    //! ask for gigabytes.
    static constexpr size_t MaxOutputSize = size_t (1) << 30;

    //! Appends the inflated input to theOutput. A corrupt or truncated
    //! stream raises boost::iostreams::zlib_error (theOutput keeps what
    //! was inflated before); output beyond MaxOutputSize raises
    //! BaseError_UnexpectedFormat. Room the caller reserved is used first.
    static void Decompress (const Base_ByteView& theInput, SLDUtils_Bytes& theOutput);

    //! The same with another bound of theOutput's size.
    static void Decompress (const Base_ByteView& theInput, SLDUtils_Bytes& theOutput, size_t theLimit);

    //! The same within what the file's budget leaves (and MaxOutputSize):
    //! output beyond it raises std::length_error naming theStream and the
    //! sizes; what was inflated is taken from the budget.
    static void Decompress (const Base_ByteView&      theInput,
                            SLDUtils_Bytes&           theOutput,
                            Base_DecompressionBudget& theBudget,
                            const std::string&        theStream);

    //! Maps the file and inflates it after its first 24 bytes (the framing
    //! of the "__ZLB" entries); the mapping's failure passes on.
    static void Decompress (const Base_UTF16String& thePath, SLDUtils_Bytes& theOutput);
};

} // namespace internal
} // namespace velto

#endif
