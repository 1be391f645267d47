// Fuzz target of the IFC binding: any bytes, as a whole file or as the
// records of a DATA section, read into the typed IFC model (serially or in
// parallel), cycles cut, every record written back and visited, and the
// model released.
//
//   build/fuzz/fuzz/fuzz_IFCParse -max_total_time=600 -dict=IFC/fuzz/ifc.dict <corpus folder>
//
// Seeds: IFC/fuzz/ifc_fuzz_seeds.py cuts them from the shared test files.

#include <IFC/tests/common/IFCTestWriter.hxx>

#include <Base_ReaderParameters.hxx>
#include <IFCBase_Helper.hxx>
#include <IFCBase_VoidEntityVisitor.hxx>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    namespace vi = velto::internal;
    if (theSize == 0) {
        return 0;
    }
    vi::IFCBase_Helper::InitStatic();
    // The first byte chooses: a whole file, or records inside a DATA section;
    // serial or parallel.
    const bool isRecords = (theData[0] & 1) != 0;
    std::string aText (reinterpret_cast<const char*> (theData) + 1, theSize - 1);
    if (isRecords) {
        aText = "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n" + aText + "\nENDSEC;\nEND-ISO-10303-21;\n";
    }
    velto::Base_ReaderParameters aParameters;
    aParameters.Impl()->myConcurrency = (theData[0] & 2) != 0;

    std::shared_ptr<vi::IFCBase_Model> aModel = std::make_shared<vi::IFCBase_Model>();
    {
        vi::P21RM_Parser<vi::IFCBase_Model> aParser (aModel, &vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers(),
                                                     &vi::P21RM_Parser<vi::IFCBase_Model>::GetCombinedBases(),
                                                     aParameters.Impl());
        aParser.Parse (aText.data(), aText.size());
    }
    vi::IFCBase_Helper::CutCycles (*aModel);

    vi::IFCBase_VoidEntityVisitor<true> aVisitor;
    for (const vi::P21Base_Model::Entry& anEntry : *aModel) {
        IFCTest::Write (*anEntry.Entity, aModel.get());
        anEntry.Entity->Accept (aVisitor, true);
    }
    return 0;
}
