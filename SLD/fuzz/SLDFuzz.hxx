#ifndef _SLDFuzz_HeaderFile
#define _SLDFuzz_HeaderFile

// What the SolidWorks fuzz targets share: a fresh folder of their own per
// process, files written into it, and a storage held in memory.

#include <SLDUtils_Storage.hxx>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace SLDFuzz {

namespace vi = velto::internal;

//! A folder below the temporary one, made once per process.
inline const std::string& Folder()
{
    static const std::string THE_FOLDER = [] {
        const char* aTmp  = std::getenv ("TMPDIR");
        std::string aPath = std::string (aTmp && *aTmp ? aTmp : "/tmp") + "/sld_fuzz_XXXXXX";
        return std::string (mkdtemp (&aPath[0]) ? aPath : std::string ("/tmp"));
    }();
    return THE_FOLDER;
}

inline std::string Write (const std::string& theName, const uint8_t* theData, size_t theSize)
{
    const std::string aPath = Folder() + "/" + theName;
    std::ofstream     aFile (aPath, std::ios::binary | std::ios::trunc);
    aFile.write (reinterpret_cast<const char*> (theData), static_cast<std::streamsize> (theSize));
    return aPath;
}

//! Entries by name, in memory.
class MemoryStorage : public vi::SLDUtils_Storage
{
public:
    std::map<std::string, vi::SLDUtils_Bytes> myEntries;

    vi::SLDUtils_Bytes GetEntry (const std::string& theName) const override
    {
        const auto anEntry = myEntries.find (theName);
        return anEntry == myEntries.end() ? vi::SLDUtils_Bytes() : anEntry->second;
    }
    bool DoesExist (const std::string& theName) const override { return myEntries.count (theName) != 0; }
};

} // namespace SLDFuzz

#endif
