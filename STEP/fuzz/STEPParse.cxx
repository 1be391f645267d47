// Fuzz target of the STEP binding: any bytes, as a whole file or as the
// records of a DATA section, read into the typed STEP model (unknown types
// kept, cycles cut), written to memory and released. Small files of the
// shared STEP test data make good seeds.
//
//   build/fuzz/fuzz/fuzz_STEPParse -max_total_time=600 <corpus folder>

#include <Base_ReaderParameters.hxx>
#include <STEPBase_Helper.hxx>
#include <STEPWM_Formatter.hxx>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    namespace vi = velto::internal;
    if (theSize == 0) {
        return 0;
    }
    vi::STEPBase_Helper::InitStatic();
    // The first byte chooses: a whole file, or records inside a DATA section;
    // serial or parallel.
    const bool isRecords = (theData[0] & 1) != 0;
    std::string aText (reinterpret_cast<const char*> (theData) + 1, theSize - 1);
    if (isRecords) {
        aText = "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n" + aText + "\nENDSEC;\nEND-ISO-10303-21;\n";
    }
    velto::Base_ReaderParameters aParameters;
    aParameters.Impl()->myConcurrency = (theData[0] & 2) != 0;

    std::shared_ptr<vi::STEPBase_Model> aModel = std::make_shared<vi::STEPBase_Model>();
    {
        vi::P21RM_Parser<vi::STEPBase_Model> aParser (aModel, &vi::P21RM_Parser<vi::STEPBase_Model>::GetDrivers(),
                                                      &vi::P21RM_Parser<vi::STEPBase_Model>::GetCombinedBases(),
                                                      aParameters.Impl());
        aParser.SetKeepsUnknown (true);
        aParser.Parse (aText.data(), aText.size());
    }
    vi::STEPBase_Helper::CutCycles (*aModel);

    velto::STEP_WriterParameters aWriterParameters;
    aWriterParameters.Impl()->myDeterministicWrite = true;
    aWriterParameters.Impl()->myConcurrency = false;
    std::ostringstream aStream;
    vi::STEPWM_Formatter (aWriterParameters).Format (*aModel, aStream);
    return 0;
}
