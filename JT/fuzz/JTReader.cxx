// Fuzz target of the JT reader, end to end: the input is written into a
// fresh folder (with a second copy, so that names of external files can
// resolve), read, transferred with the geometry converted at once, PMI on
// and the two layer conversions by turns, and then every name, property,
// PMI item and triangle of the model is read.
//
//   JT/fuzz/jt_seeds.py --raw <corpus folder>
//   build/fuzz/fuzz/fuzz_JTReader -dict=JT/fuzz/JTParse.dict -rss_limit_mb=2048 \
//       -timeout=10 -max_total_time=600 -fork=2 <corpus folder>

#include <JT_Reader.hxx>

#include <JTFuzz_ModelReader.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string& JTFuzz_FolderName()
{
    static std::string THE_FOLDER;
    return THE_FOLDER;
}

//! Takes the folder away when the process ends, so that the many processes
//! of a forking run leave none behind.
void JTFuzz_RemoveFolder()
{
    const std::string& aFolder = JTFuzz_FolderName();
    if (!aFolder.empty()) {
        std::remove ((aFolder + "/a.jt").c_str());
        std::remove ((aFolder + "/b.jt").c_str());
        ::rmdir (aFolder.c_str());
    }
}

std::string JTFuzz_Folder()
{
    std::string& aName = JTFuzz_FolderName();
    if (aName.empty()) {
        char aTemplate[] = "/tmp/fuzz_JTReader_XXXXXX";
        if (const char* aFolder = mkdtemp (aTemplate)) {
            aName = aFolder;
            std::atexit (JTFuzz_RemoveFolder);
        } else {
            aName = "/tmp";
        }
    }
    return aName;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    JTFuzz::Quiet();
    static unsigned aRun = 0;
    ++aRun;
    const std::string aFolder = JTFuzz_Folder();
    const std::string aPath   = aFolder + "/a.jt";
    for (const char* aName : {"/a.jt", "/b.jt"}) {
        std::ofstream aFile (aFolder + aName, std::ios::binary | std::ios::trunc);
        aFile.write (reinterpret_cast<const char*> (theData), static_cast<std::streamsize> (theSize));
    }
    JTFuzz::ReadWhole (aPath, static_cast<int> (aRun % 2) + 1);
    return 0;
}
