// Fuzz target of the ACIS parser: any bytes, SAT or SAB, through the
// parser's byte-range entry, every body walked with the unique visitor,
// the model written as SAT to nowhere.
//
//   python3 ACIS/fuzz/acis_seeds.py <corpus folder> [testdata] [build/dev/test-tmp]
//   build/fuzz/fuzz/fuzz_ACISParse -dict=ACIS/fuzz/ACISParse.dict \
//       -rss_limit_mb=2048 -timeout=10 -max_total_time=600 <corpus folder>

#include <ACISFuzz.hxx>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    return ACISFuzz::ParseWalkAndWrite (reinterpret_cast<const char*> (theData), theSize) == static_cast<size_t> (-1)
             ? 1
             : 0;
}
