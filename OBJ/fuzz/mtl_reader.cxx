// MTL libraries of any content: materials and texture statements, never a
// crash. The library is read from a file, as the reader does.

#include <OBJBase_Parser.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    static const std::string aPath = "/tmp/velto-mtl-fuzz-" + std::to_string (::getpid()) + ".mtl";
    if (FILE* aFile = std::fopen (aPath.c_str(), "wb")) {
        std::fwrite (theData, 1, theSize, aFile);
        std::fclose (aFile);
    } else {
        return 0;
    }
    std::istringstream              anEmpty;
    velto::internal::OBJBase_Parser aParser (anEmpty, velto::Base_UTF16String ("/tmp/"));
    aParser.AddMaterialsFromMtlFile (velto::Base_UTF16String (aPath));
    for (const auto& aMaterial : aParser.Materials()) {
        aParser.FindMaterial (aMaterial.first);
    }
    return 0;
}
