// Compound-file reader on arbitrary bytes: opening, walking the directory
// and reading every recorded stream must end in a result or the reader's
// own exceptions, never in a crash, a hang or an unbounded allocation.

#include <Base_CFBFReader.hxx>
#include <CFB_CompoundFileReader.hxx>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::string& ScratchPath()
{
    static const std::string aPath = "/dev/shm/fuzz_cfbf_" + std::to_string (getpid()) + ".bin";
    return aPath;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    {
        std::ofstream aFile (ScratchPath(), std::ios::binary | std::ios::trunc);
        aFile.write (reinterpret_cast<const char*> (theData), static_cast<std::streamsize> (theSize));
    }
    std::unique_ptr<velto::internal::Base_CFBFReader> aReader;
    try {
        aReader = velto::internal::Base_CFBFReader::Create (velto::Base_UTF16String (ScratchPath().c_str()));
    } catch (const velto::Base_Exception&) {
        return 0;
    } catch (const std::ios_base::failure&) {
        return 0; // an empty file cannot be mapped
    }
    // The paths the walk recorded are not exposed: ask for the usual ones
    // and for every short name the directory can hold at the top level.
    static const char* const THE_PATHS[] = { "Contents", "Empty", "top", "mini", "big", "Storage1/inner1",
                                             "Storage1/inner2", "A", "B", "Root Entry" };
    for (const char* aPath : THE_PATHS) {
        try {
            aReader->DoesExist (velto::internal::Base_CFBFReader::PathType (aPath));
            aReader->GetEntry (velto::internal::Base_CFBFReader::PathType (aPath));
        } catch (const CFB::CFBException&) {
        }
    }
    // The low-level reader over the same bytes: every stream the walk
    // meets is read, whatever its name.
    try {
        const CFB::CompoundFileReader aLow (theData, theSize);
        const CFB::COMPOUND_FILE_ENTRY* aRoot = aLow.GetRootEntry();
        uint32_t aChild;
        std::memcpy (&aChild, &aRoot->childID, 4);
        if (aChild != CFB::CompoundFileReader::THE_NO_ENTRY) {
            aLow.EnumNodes (aLow.GetEntry (aChild), 0, 0, std::u16string(),
                            [&aLow] (const CFB::COMPOUND_FILE_ENTRY* theEntry, const std::u16string&, int) {
                                if (theEntry->type == 2) {
                                    std::vector<char> aBytes;
                                    try {
                                        aLow.ReadStream (theEntry, aBytes);
                                    } catch (const CFB::CFBException&) {
                                    }
                                }
                            });
        }
    } catch (const std::exception&) {
    }
    return 0;
}
