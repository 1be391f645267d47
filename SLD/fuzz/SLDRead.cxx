// Fuzz target of the whole reader: the input saved as a part and as an
// assembly in the target's own folder, read and converted with every body
// made at once (delayed conversion off), concurrency on and off on
// alternate inputs.
//
//   python3 SLD/tests/common/sld_fixtures.py seeds <corpus folder> [testdata]
//   build/fuzz/fuzz/fuzz_SLDRead -dict=SLD/fuzz/SLD.dict -rss_limit_mb=4096 \
//       -timeout=30 -max_total_time=600 -fork=2 <corpus folder>

#include <SLDFuzz.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_CFBFReader.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>
#include <SLD_Reader.hxx>

#include <TopoDS_Shape.hxx>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    static bool isConcurrent = false;
    isConcurrent             = !isConcurrent;
    for (const char* aName : { "input.SLDPRT", "input.SLDASM" }) {
        const std::string aPath = SLDFuzz::Write (aName, theData, theSize);
        velto::SLD_Reader aReader;
        aReader.Parameters().DelayedConversion()   = false;
        aReader.Parameters().Impl()->myConcurrency = isConcurrent;
        if (!aReader.ReadFile (velto::Base_UTF16String (aPath))) {
            continue;
        }
        velto::ModelData_Model aModel;
        if (aReader.Transfer (aModel)) {
            const TopoDS_Shape aShape = velto::ModelData_ShapeConverter::Convert (aModel);
            (void) aShape;
        }
    }
    return 0;
}
