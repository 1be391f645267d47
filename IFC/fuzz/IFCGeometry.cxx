// Fuzz target of the geometry drivers: any bytes, as a whole file or as the
// records of a DATA section, read into the typed IFC model, then every
// representation item converted through a fresh generator, concurrency
// on or off; reference cycles are left in place for half the inputs so that
// the generator's own cycle detection is exercised.
//
//   build/fuzz/fuzz/fuzz_IFCGeometry -max_total_time=600 -timeout=10 -dict=IFC/fuzz/ifc.dict <corpus folder>
//
// Seeds: IFC/fuzz/ifc_fuzz_seeds.py OUT writes OUT/geometry (the geometry
// fixtures) beside OUT/parse (runs of records of the shared test files).

#include <Base_ReaderParameters.hxx>
#include <Base_RWInfo.hxx>
#include <Base_GeneratorV2.hxx>
#include <IFCBase_Helper.hxx>
#include <IFCG_GeneratorHelper.hxx>
#include <IFCSchema_IfcRepresentationItem.hxx>
#include <P21RM_Parser.hxx>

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
    // The first byte chooses: a whole file or records inside a DATA section;
    // serial or concurrent conversion; cycles cut or left.
    const bool isRecords = (theData[0] & 1) != 0;
    const bool isConcurrent = (theData[0] & 2) != 0;
    const bool toCutCycles = (theData[0] & 4) != 0;
    std::string aText (reinterpret_cast<const char*> (theData) + 1, theSize - 1);
    if (isRecords) {
        aText = "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n" + aText + "\nENDSEC;\nEND-ISO-10303-21;\n";
    }
    velto::Base_ReaderParameters aParameters;
    aParameters.Impl()->myConcurrency = isConcurrent;

    std::shared_ptr<vi::IFCBase_Model> aModel = std::make_shared<vi::IFCBase_Model>();
    {
        vi::P21RM_Parser<vi::IFCBase_Model> aParser (aModel, &vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers(),
                                                     &vi::P21RM_Parser<vi::IFCBase_Model>::GetCombinedBases(),
                                                     aParameters.Impl());
        aParser.Parse (aText.data(), aText.size());
    }
    if (toCutCycles) {
        vi::IFCBase_Helper::CutCycles (*aModel);
    }
    const std::shared_ptr<vi::Base_RWInfo> anInfo = std::make_shared<vi::Base_RWInfo>();
    for (const vi::P21Base_Model::Entry& anEntry : *aModel) {
        if (!dynamic_cast<const vi::IFCSchema_IfcRepresentationItem*> (anEntry.Entity.get())) {
            continue;
        }
        const boost::shared_ptr<vi::Base_GeneratorV2> aGenerator =
            vi::IFCG_GeneratorHelper::Create (velto::Base_UTF16String(), aParameters.Impl(), anInfo, 1.0, 0.0174532925199432);
        opencascade::handle<Standard_Transient> aResult;
        aGenerator->Paste (boost::intrusive_ptr<vi::Base_HandledObject> (anEntry.Entity.get()), aResult, true);
    }
    // Cycles left in place would keep the entities alive past the model.
    if (!toCutCycles) {
        vi::IFCBase_Helper::CutCycles (*aModel);
    }
    return 0;
}
