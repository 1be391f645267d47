// Fuzz target of the whole IFC read: any bytes as a file in a fresh empty
// folder, read and transferred with every B-rep converted (the bodies of the
// lazy provider through the model's first access), then every name, layer
// and property table of the model read. The first byte turns concurrency on
// or off. Seeds: OUT/read of IFC/fuzz/ifc_fuzz_seeds.py (cuts of the shared
// files and the geometry fixtures, with the mode byte).
//
//   python3 IFC/fuzz/ifc_fuzz_seeds.py <corpus folder>
//   build/fuzz/fuzz/fuzz_IFCRead -timeout=10 -dict=IFC/fuzz/ifc.dict -max_total_time=600 <corpus folder>/read

#include <STEP/tests/common/STEPTestModelText.hxx>

#include <IFC_Reader.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    namespace fs = std::filesystem;
    if (theSize == 0) {
        return 0;
    }
    const fs::path aDir = fs::temp_directory_path() / ("velto-fuzz-ifc-" + std::to_string (::getpid()));
    fs::remove_all (aDir);
    fs::create_directories (aDir);
    const fs::path aFile = aDir / "input.ifc";
    std::ofstream (aFile, std::ios::binary).write (reinterpret_cast<const char*> (theData) + 1, static_cast<std::streamsize> (theSize - 1));

    velto::IFC_Reader aReader;
    aReader.Parameters().DelayedConversion()    = false;
    aReader.Parameters().Impl()->myConcurrency = (theData[0] & 1) != 0;
    velto::ModelData_Model aModel;
    if (aReader.ReadFile (velto::Base_UTF16String (aFile.string().c_str())) && aReader.Transfer (aModel)) {
        // Maps shared level by level make paths without number: each
        // element is read once.
        STEPTest::ModelToucher aToucher;
        aToucher.OncePerElement = true;
        aModel.Accept (aToucher);
        for (velto::ModelData_Model::LayerIterator anIt (aModel); anIt.HasNext();) {
            anIt.Next().Name();
        }
    }
    fs::remove_all (aDir);
    return 0;
}
