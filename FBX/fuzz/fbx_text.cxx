// Text of any content read as a text FBX file through the record reader,
// the array decoder and the scene builder: a scene or a logged error, never
// a crash, a hang or an allocation the text does not justify.

#include <Base_Logger.hxx>
#include <FBXBase_Model.hxx>
#include <FBXRM_Parser.hxx>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    velto::Base_Logger::GlobalInstance().SetLevel (velto::Base_Logger::FATAL);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    // Binary files belong to the other target.
    if (theSize >= 18 && std::memcmp (theData, "Kaydara FBX Binary", 18) == 0) {
        return 0;
    }
    velto::internal::FBXRM_Parser aParser (velto::Base_ProgressStatus(), theSize % 2 == 0);
    aParser.Parse (reinterpret_cast<const char*> (theData), theSize);
    return 0;
}
