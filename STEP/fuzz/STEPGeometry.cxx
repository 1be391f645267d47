// Fuzz target of the geometry share of a STEP read: any bytes as a file,
// read and transferred with every body converted and healed at once (no
// delayed conversion, no PMI), then every body's sub-shapes mapped and its
// properties computed, so that a corrupt shape the drivers let through
// shows. Concurrency alternates from one input to the next, so that both
// the parallel pre-conversion and the sequential path see every mutation;
// every other pair of inputs reads graphical PMI too, whose tessellated
// items go through the same generator.
// Seeds: STEP/fuzz/geometry/ (one small body per driver family: curves,
// B-splines, elementary surfaces with seams, swept and offset surfaces,
// faces and loops, shells and voids, sets), plus the shared test file with
// tessellated PMI and the crafted files of step_hostile.py; dictionary:
// STEP/fuzz/step.dict.
//
//   python3 STEP/fuzz/step_hostile.py seeds <corpus>
//   build/fuzz/fuzz/fuzz_STEPGeometry -timeout=10 -dict=STEP/fuzz/step.dict -max_total_time=600 <corpus> STEP/fuzz/geometry

#include <Base_Settings.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Shape.hxx>
#include <STEP_Reader.hxx>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace STEPGeometryFuzz {

struct Toucher : velto::ModelData_Model::VoidElementVisitor
{
    void operator() (const velto::ModelData_Part& thePart) override
    {
        const velto::ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
        if (!aRep.IsNull()) {
            const velto::ModelData_BodyList& aBodies = aRep.Get();
            if (!aBodies.IsNull()) {
                const TopoDS_Shape         aShape = aBodies.ToOCC();
                TopTools_IndexedMapOfShape aMap;
                TopExp::MapShapes (aShape, aMap);
                GProp_GProps aProps;
                BRepGProp::SurfaceProperties (aShape, aProps);
            }
        }
        const velto::ModelData_PolyRepresentation aPoly = thePart.PolyRepresentation (velto::ModelData_RM_Poly);
        if (!aPoly.IsNull()) {
            aPoly.Get();
        }
    }
};

} // namespace STEPGeometryFuzz

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    namespace fs = std::filesystem;
    static unsigned aCount = 0;
    const bool isConcurrent = (aCount & 1) != 0, isPMI = (aCount & 2) != 0;
    ++aCount;
    velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, isConcurrent);
    const fs::path aDir = fs::temp_directory_path() / ("velto-fuzz-stepg-" + std::to_string (::getpid()));
    fs::remove_all (aDir);
    fs::create_directories (aDir);
    const fs::path aFile = aDir / "input.stp";
    std::ofstream (aFile, std::ios::binary).write (reinterpret_cast<const char*> (theData), static_cast<std::streamsize> (theSize));

    velto::STEP_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    aReader.Parameters().ReadPMI()           = isPMI;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    if (aReader.ReadFile (velto::Base_UTF16String (aFile.string().c_str())) && aReader.Transfer (aModel)) {
        STEPGeometryFuzz::Toucher aToucher;
        aModel.Accept (aToucher);
    }
    fs::remove_all (aDir);
    return 0;
}
