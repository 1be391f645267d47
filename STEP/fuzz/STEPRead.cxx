// Fuzz target of the whole STEP read: any bytes as a file in a fresh empty
// folder, read and transferred with PMI on and every B-rep converted and
// healed, then every property table and PMI table of the model read. The
// first byte turns concurrency on or off. Seeds: the small files of the
// shared STEP test data; dictionary: STEP/fuzz/step.dict.
//
//   build/fuzz/fuzz/fuzz_STEPRead -timeout=10 -dict=STEP/fuzz/step.dict -max_total_time=600 <corpus folder>

#include <Base_Settings.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PMICamera.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIDatumComponent.hxx>
#include <ModelData_PMIDimensionComponent.hxx>
#include <ModelData_PMIGeometricToleranceComponent.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_PMISemanticElement.hxx>
#include <ModelData_PMISemanticElementComponentVisitor.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>
#include <STEP_Reader.hxx>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace STEPReadFuzz {

//! Reads every component and attribute of a PMI table.
struct PMIToucher : velto::ModelData_PMISemanticElementComponentVisitor
{
    void operator() (const velto::ModelData_PMIDimensionComponent& theComponent) override { Touch (theComponent); }
    void operator() (const velto::ModelData_PMIGeometricToleranceComponent& theComponent) override { Touch (theComponent); }
    void operator() (const velto::ModelData_PMIDatumComponent& theComponent) override { Touch (theComponent); }

    static void Touch (const velto::ModelData_PMISemanticElementComponent& theComponent)
    {
        velto::ModelData_PMISemanticAttributeVoidVisitor aVisitor;
        theComponent.Accept (aVisitor);
    }

    void Table (const velto::ModelData_PMITable& theTable)
    {
        for (velto::ModelData_PMITable::PMIDataIterator anIt (theTable); anIt.HasNext();) {
            const velto::ModelData_PMIData& aData = anIt.Next();
            if (!aData.SemanticElement().IsNull()) {
                aData.SemanticElement().Accept (*this);
            }
            if (!aData.GraphicalElement().IsNull()) {
                velto::ModelData_PMIGraphicalElementComponentVoidVisitor aVisitor;
                aData.GraphicalElement().Accept (aVisitor);
            }
        }
        for (velto::ModelData_PMITable::PlaneIterator anIt (theTable); anIt.HasNext();) {
            anIt.Next().Plane();
        }
        for (velto::ModelData_PMITable::SavedViewIterator anIt (theTable); anIt.HasNext();) {
            anIt.Next().Camera();
        }
    }
};

struct Toucher : velto::ModelData_Model::CombinedElementVisitor
{
    bool VisitEnter (const velto::ModelData_SceneGraphElement& theElement) override
    {
        theElement.Name();
        theElement.Appearance();
        const velto::ModelData_PropertyTable aTable = theElement.Properties();
        if (!aTable.IsNull()) {
            velto::ModelData_PropertyTable::VoidVisitor aVisitor;
            aTable.Accept (aVisitor);
        }
        const velto::ModelData_PMITable aPMI = theElement.PMI();
        if (!aPMI.IsNull()) {
            PMIToucher().Table (aPMI);
        }
        return true;
    }
    void operator() (const velto::ModelData_Part& thePart) override
    {
        VisitEnter (thePart);
        const velto::ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
        if (!aRep.IsNull()) {
            aRep.Get();
            for (velto::ModelData_BRepRepresentation::SubshapeIterator anIt (aRep); anIt.HasNext();) {
                const velto::ModelData_Shape& aShape = anIt.Next();
                aRep.Name (aShape);
                aRep.Appearance (aShape);
                for (velto::ModelData_BRepRepresentation::PMIDataIterator aPMI (aShape, aRep); aPMI.HasNext();) {
                    aPMI.Next();
                }
            }
        }
    }
};

} // namespace STEPReadFuzz

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    namespace fs = std::filesystem;
    if (theSize == 0) {
        return 0;
    }
    velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, (theData[0] & 1) != 0);
    const fs::path aDir = fs::temp_directory_path() / ("velto-fuzz-step-" + std::to_string (::getpid()));
    fs::remove_all (aDir);
    fs::create_directories (aDir);
    const fs::path aFile = aDir / "input.stp";
    std::ofstream (aFile, std::ios::binary).write (reinterpret_cast<const char*> (theData) + 1, static_cast<std::streamsize> (theSize - 1));

    velto::STEP_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    aReader.Parameters().ReadPMI()           = true;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    if (aReader.ReadFile (velto::Base_UTF16String (aFile.string().c_str())) && aReader.Transfer (aModel)) {
        STEPReadFuzz::Toucher aToucher;
        aModel.Accept (aToucher);
    }
    fs::remove_all (aDir);
    return 0;
}
