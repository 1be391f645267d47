// Bytes as a Collada file through the reader's whole path: the check of the
// text (and its conversion from UTF-16), assimp's importer and the
// conversion into a model. A model or a logged error, never a crash, a
// hang or an allocation the bytes do not justify. The seeds are crafted
// files that once crashed the importer or made it spend gigabytes.

#include <Base_Logger.hxx>
#include <FBXBase_Model.hxx>
#include <FBXRM_AssimpReader.hxx>
#include <FBX_ReaderImpl.hxx>
#include <ModelData_Model.hxx>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    velto::Base_Logger::GlobalInstance().SetLevel (velto::Base_Logger::FATAL);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    const char* const aText = reinterpret_cast<const char*> (theData);
    if (velto::internal::FBXRM_AssimpReader::Recognize (aText, theSize) != velto::internal::FBXRM_AssimpReader::Collada) {
        return 0;
    }
    const std::shared_ptr<velto::internal::FBXBase_Model> aScene =
        velto::internal::FBXRM_AssimpReader::Read (aText, theSize, velto::internal::FBXRM_AssimpReader::Collada, nullptr);
    if (aScene) {
        velto::ModelData_Model aModel;
        velto::internal::FBX_ReaderImpl::TransferScene (*aScene, velto::FBX_ReaderParameters(), velto::Base_UTF16String(), aModel);
    }
    return 0;
}
