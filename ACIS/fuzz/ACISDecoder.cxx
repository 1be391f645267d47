// Fuzz target of the decoder of ACIS data embedded in DXF: the bytes decoded
// as group-code/value pairs and as bare lines (the first byte chooses which
// goes first), each output then parsed, walked and written as by the
// parser's target.
//
//   python3 ACIS/fuzz/acis_seeds.py <corpus folder>
//   build/fuzz/fuzz/fuzz_ACISDecoder -dict=ACIS/fuzz/ACISParse.dict \
//       -rss_limit_mb=2048 -timeout=10 -max_total_time=600 <corpus folder>

#include <ACISFuzz.hxx>

#include <ACISBase_Decoder.hxx>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    if (theSize == 0) {
        return 0;
    }
    const std::string anInput (reinterpret_cast<const char*> (theData) + 1, theSize - 1);
    size_t            aCount = 0;
    for (int aPass = 0; aPass < 2; ++aPass) {
        const bool                           isPairs = ((theData[0] & 1) != 0) == (aPass == 0);
        velto::internal::ACISBase_Decoder aDecoder;
        std::istringstream                   aStream (anInput);
        bool                                 isAtEnd = false;
        if (isPairs) {
            while (aDecoder.ParsePair (aStream, isAtEnd) && !isAtEnd) {
            }
        } else {
            while (!isAtEnd) {
                aDecoder.ParseLine (aStream, isAtEnd);
            }
        }
        const std::string& anOutput = aDecoder.Output();
        aCount += ACISFuzz::ParseWalkAndWrite (anOutput.data(), anOutput.size());
    }
    // The automatic choice of the mode as the reader makes it.
    velto::internal::ACISBase_Decoder aDecoder;
    std::istringstream                   aStream (anInput);
    if (aDecoder.Parse (aStream)) {
        aCount += ACISFuzz::ParseWalkAndWrite (aDecoder.Output().data(), aDecoder.Output().size());
    }
    return aCount == static_cast<size_t> (-1) ? 1 : 0;
}
