// Fuzz target of the two decompressors: every input inflated (with the
// zlib wrapper when it starts with 'x', raw otherwise) and decoded as
// imploded data, the input also handed over in two pieces.
//
//   build/fuzz/fuzz/fuzz_SLDDecompress -rss_limit_mb=4096 -timeout=30 \
//       -max_total_time=600 -fork=2 <corpus folder>

#include <Base_Exception.hxx>
#include <SLDUtils_Blast.hxx>
#include <SLDUtils_BlastDecompressor.hxx>
#include <SLDUtils_Decompressor.hxx>

#include <cstdint>
#include <exception>

namespace {

struct SLDDecompressInput
{
    const uint8_t* myData;
    size_t         mySize;
};

unsigned SLDDecompressRead (void* theHow, unsigned char** theBuffer)
{
    SLDDecompressInput& anInput = *static_cast<SLDDecompressInput*> (theHow);
    *theBuffer                  = const_cast<unsigned char*> (anInput.myData);
    const size_t aCount         = anInput.mySize;
    anInput.myData += aCount;
    anInput.mySize = 0;
    return static_cast<unsigned> (aCount);
}

int SLDDecompressWrite (void* theHow, unsigned char*, unsigned theLength)
{
    size_t& aTotal = *static_cast<size_t*> (theHow);
    aTotal += theLength;
    return aTotal > (size_t (64) << 20) ? 1 : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    namespace vi = velto::internal;
    const vi::Base_ByteView aView (theData, theData + theSize);
    try {
        vi::SLDUtils_Bytes anOutput;
        vi::SLDUtils_Decompressor::Decompress (aView, anOutput, size_t (64) << 20);
    } catch (const velto::Base_Exception&) {
    } catch (const std::exception&) {
    }
    try {
        vi::SLDUtils_Bytes anOutput;
        vi::SLDUtils_BlastDecompressor::Decompress (aView, anOutput, size_t (64) << 20);
    } catch (const velto::Base_Exception&) {
    }
    // The first half handed in advance, the rest through the input function.
    size_t             aTotal  = 0;
    unsigned           aLeft   = static_cast<unsigned> (theSize / 2);
    unsigned char*     aNext   = const_cast<unsigned char*> (theData);
    SLDDecompressInput anInput = { theData + aLeft, theSize - aLeft };
    vi::blast (SLDDecompressRead, &anInput, SLDDecompressWrite, &aTotal, &aLeft, &aNext);
    return 0;
}
