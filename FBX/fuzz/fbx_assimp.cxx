// Bytes of any content as Collada or DXF (the first byte chooses) through
// assimp's importer, our adapter and the conversion into a model: a model
// or a logged error, never a crash in our code. Inputs that are neither
// get the head of the chosen format.

#include <Base_Logger.hxx>
#include <FBXBase_Model.hxx>
#include <FBXRM_Parser.hxx>
#include <FBX_ReaderImpl.hxx>
#include <ModelData_Model.hxx>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    velto::Base_Logger::GlobalInstance().SetLevel (velto::Base_Logger::FATAL);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    if (theSize == 0) {
        return 0;
    }
    const bool  isCollada = (theData[0] & 1) != 0;
    std::string aBytes (reinterpret_cast<const char*> (theData + 1), theSize - 1);
    if (isCollada && aBytes.find ("<COLLADA") == std::string::npos) {
        aBytes.insert (0, "<?xml version=\"1.0\"?>\n<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n");
    } else if (!isCollada && aBytes.rfind ("0\nSECTION", 0) != 0) {
        aBytes.insert (0, "0\nSECTION\n2\nENTITIES\n");
    }
    velto::internal::FBXRM_Parser                          aParser (velto::Base_ProgressStatus(), false);
    const std::shared_ptr<velto::internal::FBXBase_Model> aScene = aParser.Parse (aBytes.data(), aBytes.size());
    if (aScene) {
        velto::ModelData_Model aModel;
        velto::internal::FBX_ReaderImpl::TransferScene (*aScene, velto::FBX_ReaderParameters(), velto::Base_UTF16String(), aModel);
    }
    return 0;
}
