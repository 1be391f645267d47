// Fuzz target of the whole ACIS read: any bytes through ReadMemory, which
// tells SAT, SAB and DXF group-code pairs apart by their first bytes, then
// Transfer with every body converted and healed at once, and every name,
// colour and property of the model and its sub-shapes read. Concurrency is
// on and off on alternate inputs, so that a finding is replayed with both
// (run it twice). Seeds: those of the parser's target.
//
//   python3 ACIS/fuzz/acis_seeds.py <corpus folder> [testdata] [build/dev/test-tmp]
//   build/fuzz/fuzz/fuzz_ACISRead -dict=ACIS/fuzz/ACISParse.dict \
//       -rss_limit_mb=2048 -timeout=10 -max_total_time=600 -fork=2 <corpus folder>

#include <STEP/tests/common/STEPTestModelText.hxx>

#include <ACIS_Reader.hxx>
#include <BaseError_UnsupportedVersion.hxx>
#include <Base_ReaderParameters.hxx>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    static bool isConcurrent = false;
    isConcurrent             = !isConcurrent;
    velto::ACIS_Reader aReader;
    aReader.Parameters().DelayedConversion()     = false;
    aReader.Parameters().Impl()->myConcurrency = isConcurrent;
    velto::ModelData_Model aModel;
    bool                   isRead = false;
    try {
        isRead = aReader.ReadMemory (reinterpret_cast<const char*> (theData), theSize);
    } catch (const velto::BaseError_UnsupportedVersion&) {
        // The one exception ReadMemory passes on, by design: its callers
        // tell the user which version was refused.
        return 0;
    }
    if (isRead && aReader.Transfer (aModel)) {
        STEPTest::ModelToucher aToucher;
        aModel.Accept (aToucher);
    }
    return 0;
}
