// Fuzz target of the IGES reader end to end: any bytes written to a file in
// a fresh folder, read, converted into a model (serially or in parallel, by
// the first byte) with every part's geometry, then every element's name and
// properties and every layer read.
//
//   python3 IGES/fuzz/iges_seeds.py <corpus folder>
// LSAN_OPTIONS=suppressions=IGES/fuzz/IGESReader.lsan.supp build/fuzz/fuzz/fuzz_IGESReader -dict=IGES/fuzz/IGESParse.dict -rss_limit_mb=2048 -timeout=10 -max_total_time=600 <corpus folder>

#include <IGES_Reader.hxx>

#include "Velto/fuzz/common/VeltoFuzz_WholeRead.hxx"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    return VeltoFuzz::WholeRead<velto::IGES_Reader> (
        theData, theSize, ".igs", [] (velto::IGES_Reader& theReader, uint8_t theOptions) {
            theReader.Parameters().Impl()->myConcurrency = (theOptions & 1) != 0;
        });
}
