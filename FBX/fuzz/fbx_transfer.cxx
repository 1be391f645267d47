// Bytes of any content read as an FBX file (binary or text), then the
// scene converted into a model as FBX_Reader::Transfer does, and that model
// back into a scene as FBX_Writer::Transfer does: mapping modes, index
// arrays, connections, transformations and property values of hostile
// files reach the converters. A model or nothing, never a crash or a hang.
//
// Seeds: the shared FBX files and the files the FBX model tests write
// (build/<preset>/test-tmp/*.fbx), for instance
//   fuzz_fbx_transfer -dict=FBX/fuzz/fbx_transfer.dict corpus/ seeds/

#include <Base_Logger.hxx>
#include <FBXBase_Model.hxx>
#include <FBXRM_Parser.hxx>
#include <FBX_ReaderImpl.hxx>
#include <FBX_WriterImpl.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

//! A folder with a texture beside the model and one in "textures", so that
//! the texture search runs on every name a file gives.
std::string FBXFuzzTransfer_Folder()
{
    static const std::string THE_FOLDER = [] {
        const std::filesystem::path aFolder = std::filesystem::temp_directory_path() / "velto-fuzz-fbx-transfer";
        std::filesystem::create_directories (aFolder / "textures");
        std::ofstream ((aFolder / "t.png").string()) << "png";
        std::ofstream ((aFolder / "textures" / "t.png").string()) << "png";
        return aFolder.string();
    }();
    return THE_FOLDER;
}

} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    velto::Base_Logger::GlobalInstance().SetLevel (velto::Base_Logger::FATAL);
    FBXFuzzTransfer_Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    using namespace velto;
    using namespace velto::internal;
    const std::shared_ptr<FBXBase_Model> aScene =
        FBXRM_Parser (Base_ProgressStatus(), false).Parse (reinterpret_cast<const char*> (theData), theSize);
    if (!aScene) {
        return 0;
    }
    ModelData_Model aModel;
    FBX_ReaderImpl::TransferScene (*aScene, FBX_ReaderParameters(), Base_UTF16String (FBXFuzzTransfer_Folder().c_str()), aModel);
    FBX_WriterImpl aWriter;
    aWriter.Transfer (aModel, ModelData_SceneGraphElementAnyFilter());
    return 0;
}
