// Fuzz target of the per-part saving of a read JT file: the input is written
// into a fresh folder (with a second copy, so that names of external files
// can resolve), read with delayed parsing, and every part saved into the
// sub-folder "parts" (JT_FileModelTools::SavePerPart); then every file saved
// is read and transferred with its geometry converted and everything in it
// touched. No file may appear anywhere but in "parts": the target aborts
// when one does, or when the structure names a file outside it.
//
//   JT/fuzz/jt_seeds.py --raw --written <corpus folder>
//   build/fuzz/fuzz/fuzz_JTSavers -dict=JT/fuzz/JTParse.dict -rss_limit_mb=2048 \
//       -timeout=20 -max_total_time=600 -fork=2 <corpus folder>

#include <JT_FileModelTools.hxx>
#include <JT_Reader.hxx>

#include <JTFuzz_ModelReader.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_PropertyTable.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

//! The external file names of the saved structure's parts.
class JTFuzz_Names : public velto::ModelData_Model::VoidElementVisitor
{
public:
    std::vector<std::string> Names;

    void operator() (const velto::ModelData_Part& thePart) override
    {
        const velto::ModelData_PropertyTable aTable = thePart.Properties();
        velto::Base_UTF16String              aName;
        if (!aTable.IsNull() && aTable.FindProperty (velto::ModelData_PropertyTable::ExternalFilenamePropertyName(), aName)) {
            Names.push_back (aName.ToUTF8().Data());
        }
    }
};

//! True when thePath, made absolute and normal, lies in theFolder.
bool JTFuzz_IsInside (const fs::path& thePath, const fs::path& theFolder)
{
    const std::string aPath   = thePath.lexically_normal().string();
    const std::string aFolder = theFolder.lexically_normal().string() + "/";
    return aPath.compare (0, aFolder.size(), aFolder) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    JTFuzz::Quiet();
    char aTemplate[] = "/tmp/fuzz_JTSavers_XXXXXX";
    if (!::mkdtemp (aTemplate)) {
        return 0;
    }
    // the input lies one level down, so that a file written next to its
    // folder still lands inside the fresh one and can be seen
    const fs::path aRoot (aTemplate);
    const fs::path aFolder = aRoot / "in";
    const fs::path aParts  = aFolder / "parts";
    std::error_code anError;
    fs::create_directories (aFolder, anError);
    for (const char* aName : {"a.jt", "b.jt"}) {
        std::ofstream aFile (aFolder / aName, std::ios::binary | std::ios::trunc);
        aFile.write (reinterpret_cast<const char*> (theData), static_cast<std::streamsize> (theSize));
    }
    velto::JT_Reader aReader;
    if (aReader.ReadFile (velto::Base_UTF16String ((aFolder / "a.jt").string().c_str()))) {
        const velto::ModelData_Model aStructure = aReader.CreateFileModelTools().SavePerPart (velto::Base_UTF16String (aParts.string().c_str()));
        JTFuzz_Names aNames;
        aStructure.Accept (aNames);
        for (const std::string& aName : aNames.Names) {
            if (!JTFuzz_IsInside (fs::absolute (aName, anError), aParts)) {
                std::fprintf (stderr, "the saved structure names %s, outside %s\n", aName.c_str(), aParts.string().c_str());
                std::abort();
            }
        }
    }
    std::vector<std::string> aSaved;
    for (auto anIt = fs::recursive_directory_iterator (aRoot, anError); !anError && anIt != fs::recursive_directory_iterator(); anIt.increment (anError)) {
        const fs::path& aPath = anIt->path();
        if (anIt->is_directory (anError)) {
            continue;
        }
        if (aPath == aFolder / "a.jt" || aPath == aFolder / "b.jt") {
            continue;
        }
        if (!JTFuzz_IsInside (aPath, aParts)) {
            std::fprintf (stderr, "a file was written outside %s: %s\n", aParts.string().c_str(), aPath.string().c_str());
            std::abort();
        }
        aSaved.push_back (aPath.string());
    }
    for (const std::string& aPath : aSaved) {
        JTFuzz::ReadWhole (aPath);
    }
    fs::remove_all (aRoot, anError);
    return 0;
}
