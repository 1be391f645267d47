#include <FBX_WriterImpl.hxx>

#include <Base_Logger.hxx>
#include <FBXBase_Model.hxx>
#include <FBXWM_Formatter.hxx>
#include <ModelData_Model.hxx>

namespace velto {
namespace internal {

FBX_WriterImpl::FBX_WriterImpl()
{}

FBX_WriterImpl::~FBX_WriterImpl()
{}

bool FBX_WriterImpl::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter&)
{
    if (theModel.IsEmpty()) {
        return false;
    }
    VELTO_LOG_ERROR ("FBX: models cannot be converted into FBX scenes yet");
    return false;
}

bool FBX_WriterImpl::WriteFile (const Base_UTF16String& thePath)
{
    if (!myModel) {
        return false;
    }
    FBXWM_Formatter aFormatter (myProgressStatus, &myParameters);
    return aFormatter.Format (thePath, *myModel, FBXWM_Formatter::FBX);
}

} // namespace internal
} // namespace velto
