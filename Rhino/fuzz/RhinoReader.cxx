// Fuzz target of the 3dm reader end to end: any bytes written to a file in
// a fresh folder, read, converted into a model with every part's geometry
// (options, serially or in parallel, by the first byte), then every
// element's name and every layer read.
//
//   python3 Rhino/fuzz/rhino_seeds.py <corpus folder>
// ASAN_OPTIONS=fast_unwind_on_malloc=0 LSAN_OPTIONS=suppressions=Rhino/fuzz/RhinoReader.lsan.supp:fast_unwind_on_malloc=0 build/fuzz/fuzz/fuzz_RhinoReader -rss_limit_mb=2048 -timeout=10 -max_total_time=600 <corpus folder>

#include <Rhino_Reader.hxx>

#include "Velto/fuzz/common/VeltoFuzz_WholeRead.hxx"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    return VeltoFuzz::WholeRead<velto::Rhino_Reader> (
        theData, theSize, ".3dm", [] (velto::Rhino_Reader& theReader, uint8_t theOptions) {
            theReader.Parameters().ImportMeshType()      = theOptions & 3;
            theReader.Parameters().ImportHiddenObjects() = (theOptions & 4) != 0;
            theReader.Parameters().ReadPCurves()         = (theOptions & 8) == 0;
            theReader.Parameters().Impl()->myConcurrency = (theOptions & 16) != 0;
        });
}
