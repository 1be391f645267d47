// Fuzz target of the whole STEP read: any bytes as a file in a fresh empty
// folder, read and transferred with PMI on and every B-rep converted and
// healed, then every property table and PMI table of the model read. The
// first byte turns concurrency on or off. Seeds: the small files of the
// shared STEP test data and the crafted files of step_hostile.py (with the
// mode byte); dictionary: STEP/fuzz/step.dict.
//
//   python3 STEP/fuzz/step_hostile.py seeds <corpus folder> --mode-byte
//   build/fuzz/fuzz/fuzz_STEPRead -timeout=10 -dict=STEP/fuzz/step.dict -max_total_time=600 <corpus folder>

#include <STEP/tests/common/STEPTestModelText.hxx>

#include <Base_Settings.hxx>
#include <STEP_Reader.hxx>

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
        STEPTest::ModelToucher aToucher;
        aModel.Accept (aToucher);
    }
    fs::remove_all (aDir);
    return 0;
}
