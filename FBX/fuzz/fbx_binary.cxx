// Bytes of any content read as a binary FBX file through the record
// reader, the array decoder and the scene builder: a scene or a logged
// error, never a crash, a hang or an allocation the bytes do not justify.
// Inputs without the binary magic get it, so that every run reaches the
// binary reader.

#include <Base_Logger.hxx>
#include <FBXBase_Model.hxx>
#include <FBXRM_Parser.hxx>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    velto::Base_Logger::GlobalInstance().SetLevel (velto::Base_Logger::FATAL);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    std::string aBytes (reinterpret_cast<const char*> (theData), theSize);
    if (aBytes.size() < 23 || aBytes.compare (0, 18, "Kaydara FBX Binary") != 0) {
        aBytes.insert (0, std::string ("Kaydara FBX Binary  \0\x1a\0", 23));
    }
    velto::internal::FBXRM_Parser aParser (velto::Base_ProgressStatus(), theSize % 2 == 0);
    aParser.Parse (aBytes.data(), aBytes.size());
    return 0;
}
