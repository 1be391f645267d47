// Fuzz target of the whole VRML read: any bytes as a file in a fresh empty
// folder, read, transferred into a model, and every part's triangles and
// polylines visited. The size chooses the length unit and whether a
// second Transfer in inches follows, so that seeds stay plain files.
//
//   build/fuzz/fuzz/fuzz_VRMLRead -max_len=65536 -dict=VRML/fuzz/vrml.dict -max_total_time=600 <corpus folder>

#include <Base_LengthUnit.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <VRML_Reader.hxx>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace VRMLReadFuzz {

struct RepToucher : velto::ModelData_Part::VoidRepresentationVisitor
{
    void operator() (const velto::ModelData_PolyRepresentation& theRep) override
    {
        const velto::ModelData_PolyShapeList& aList = theRep.Get();
        for (size_t i = 0; i < aList.Size(); ++i) {
            aList.Element (i);
        }
    }
};

struct Toucher : velto::ModelData_Model::VoidElementVisitor
{
    void operator() (const velto::ModelData_Part& thePart) override
    {
        thePart.Name();
        RepToucher aToucher;
        thePart.Accept (aToucher);
    }
};

} // namespace VRMLReadFuzz

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    namespace fs = std::filesystem;
    const fs::path aDir = fs::temp_directory_path() / ("velto-fuzz-vrml-" + std::to_string (::getpid()));
    fs::remove_all (aDir);
    fs::create_directories (aDir);
    const fs::path aFile = aDir / "input.wrl";
    std::ofstream (aFile, std::ios::binary).write (reinterpret_cast<const char*> (theData), static_cast<std::streamsize> (theSize));

    velto::VRML_Reader aReader;
    aReader.Parameters().SetLengthUnit (static_cast<velto::Base_LengthUnit> ((theSize / 2) % 11));
    if (aReader.ReadFile (velto::Base_UTF16String (aFile.string().c_str()))) {
        velto::ModelData_Model aModel;
        if (aReader.Transfer (aModel)) {
            VRMLReadFuzz::Toucher aToucher;
            aModel.Accept (aToucher);
            if (theSize % 2 != 0) {
                aReader.Parameters().SetLengthUnit (velto::Base_LU_Inch);
                velto::ModelData_Model aSecond;
                aReader.Transfer (aSecond);
                aSecond.Accept (aToucher);
            }
        }
    }
    fs::remove_all (aDir);
    return 0;
}
