// Fuzz target: payload blobs of the native format (mode letter, level digit,
// raw, zlib or Base64 payload) through the storages that read them.
#include <ModelData_PixMapDataStorage.hxx>
#include <ModelData_StringStorage.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using velto::internal::ModelData_DataStorage;
using velto::internal::ModelData_PixMapDataStorage;
using velto::internal::ModelData_StringStorage;

void WriteSeeds (const char* theDir)
{
    std::string aText;
    for (int i = 0; i < 300; ++i) {
        aText += static_cast<char> ('a' + i % 26);
    }
    for (int aLevel = 0; aLevel <= 2; ++aLevel) {
        ModelData_StringStorage::StreamType aSource;
        aSource << aText;
        ModelData_StringStorage aStorage (aSource, static_cast<ModelData_DataStorage::ProcessingLevel> (aLevel));
        std::string aBlob;
        aStorage.Store (aBlob);
        std::ofstream (std::string (theDir) + "/blob" + std::to_string (aLevel), std::ios::binary) << aBlob;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    if (const char* aDir = std::getenv ("VELTO_FUZZ_SEEDS")) {
        WriteSeeds (aDir);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    const char* aBlob = reinterpret_cast<const char*> (theData);
    {
        ModelData_StringStorage::StreamType aTarget;
        ModelData_StringStorage aStorage (aTarget);
        aStorage.Retrieve (aBlob, theSize, 1);
    }
    {
        ModelData_PixMapDataStorage aStorage;
        if (aStorage.Retrieve (aBlob, theSize, 1)) {
            aStorage.PixMap().PixelDataSize();
        }
    }
    return 0;
}
