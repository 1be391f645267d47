#include <Collada_WriterImpl.hxx>

#include <FBXBase_Model.hxx>
#include <FBX_WriterImpl.hxx>

namespace velto {
namespace internal {

Collada_WriterImpl::Collada_WriterImpl()
{}

Collada_WriterImpl::~Collada_WriterImpl()
{}

bool Collada_WriterImpl::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    const std::shared_ptr<FBXBase_Model> aScene = FBX_WriterImpl::MakeScene (myParameters, myProgressStatus, theModel, theFilter);
    if (!aScene) {
        return false;
    }
    myScene = aScene;
    return true;
}

bool Collada_WriterImpl::WriteFile (const Base_UTF16String& thePath)
{
    return myScene && FBX_WriterImpl::WriteScene (thePath, *myScene, myParameters, myProgressStatus, FBXWM_Formatter::Collada);
}

} // namespace internal
} // namespace velto
