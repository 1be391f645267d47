// Fuzz target of the XT writer behind the reader and of the savers that
// work on read XT models: any bytes read by the reader into a model (all
// geometry converted), the model written as text and binary to memory and
// read again, the read model saved part by part into a fresh folder; then,
// on the nodes, every BODY copied without the product structure, written in
// both forms and parsed again, and every FACE cut out as a one-face sheet
// body and written. Hostile rings and chains must end; nothing may leak.
//
//   build/fuzz/fuzz/fuzz_ParaSavers -dict=Para/fuzz/xt.dict \
//       -rss_limit_mb=2048 -timeout=10 -max_total_time=600 <corpus folder>

#include <ParaBase_Helper.hxx>
#include <ParaBase_Model.hxx>
#include <ParaG_Helper.hxx>
#include <ParaModelXDEG_PartSaverHelper.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_FACE.hxx>
#include <ModelData_Model.hxx>
#include <Para_FileModelTools.hxx>
#include <Para_Reader.hxx>
#include <Para_Reader_Private.hxx>
#include <Para_Writer_Private.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using namespace velto::internal;

//! A discarding stream.
class ParaSaversFuzz_NullBuffer : public std::streambuf
{
protected:
    int             overflow (int theChar) override { return theChar == EOF ? 0 : theChar; }
    std::streamsize xsputn (const char*, std::streamsize theCount) override { return theCount; }
};

//! Written in both forms, the bytes read back.
void ParaSaversFuzz_WriteAndRead (const std::shared_ptr<ParaBase_Model>& theModel)
{
    for (const bool isBinary : {false, true}) {
        std::ostringstream aStream;
        if (!Para_Writer_Private::WriteFile (theModel, aStream, isBinary, false, true)) {
            continue;
        }
        std::istringstream              anInput (aStream.str());
        std::shared_ptr<ParaBase_Model> aBack;
        Para_Reader_Private::ReadFile (anInput, aBack, false, velto::Base_ProgressStatus());
    }
}

const int THE_MAX_NODES = 16;

//! The whole road: reader, writer, reader again, parts saved.
void ParaSaversFuzz_RoundTrip (const std::string& theBytes, const std::filesystem::path& theFolder)
{
    velto::Para_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    std::istringstream aStream (theBytes);
    if (!aReader.ReadFile (aStream)) {
        return;
    }
    velto::ModelData_Model aModel;
    if (aReader.Transfer (aModel)) {
        std::shared_ptr<ParaBase_Model> aWritten;
        if (Para_Writer_Private::Transfer (aModel, aWritten, velto::Para_WriterParameters(), Base_RWInfo::Create())) {
            ParaSaversFuzz_WriteAndRead (aWritten);
        }
    }
    aReader.CreateFileModelTools().SavePerPart (velto::Base_UTF16String (theFolder.string().c_str()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    static const bool THE_INIT = (ParaBase_Helper::InitStatic(), true);
    (void) THE_INIT;
    std::istringstream              aStream (std::string (reinterpret_cast<const char*> (theData), theSize));
    std::shared_ptr<ParaBase_Model> aModel;
    Para_Reader_Private::ReadFile (aStream, aModel, false, velto::Base_ProgressStatus());
    if (!aModel) {
        return 0;
    }
    static const std::filesystem::path THE_FOLDER =
        std::filesystem::temp_directory_path() / ("velto-fuzz-savers-" + std::to_string (static_cast<long> (getpid())));
    std::error_code anError;
    std::filesystem::remove_all (THE_FOLDER, anError);
    ParaSaversFuzz_RoundTrip (std::string (reinterpret_cast<const char*> (theData), theSize), THE_FOLDER / "per-part");
    ParaModelXDEG_PartSaverHelper aHelper (aModel, nullptr, velto::Base_UTF16String (THE_FOLDER.string().c_str()));
    int aNbBodies = 0, aNbFaces = 0;
    for (int i = 1; i < aModel->NbSlots() && (aNbBodies < THE_MAX_NODES || aNbFaces < THE_MAX_NODES); ++i) {
        const opencascade::handle<ParaBase_Entity>& aNode = aModel->Entities().Value (i);
        if (const opencascade::handle<BODY> aBody = opencascade::handle<BODY>::DownCast (aNode)) {
            if (aNbBodies++ >= THE_MAX_NODES) {
                continue;
            }
            ParaSaversFuzz_WriteAndRead (ParaModelXDEG_PartSaverHelper::CloneIntoNewModel (*aBody, *aModel));
            if (aNbBodies <= 2) {
                aHelper.SavePart (*aBody, aHelper.GetFileName (*aBody));
            }
        } else if (const opencascade::handle<FACE> aFace = opencascade::handle<FACE>::DownCast (aNode)) {
            if (aNbFaces++ >= THE_MAX_NODES) {
                continue;
            }
            ParaSaversFuzz_WriteAndRead (ParaG_Helper::CreateFileModelFromShape (aFace));
        }
    }
    std::filesystem::remove_all (THE_FOLDER, anError);
    return 0;
}
