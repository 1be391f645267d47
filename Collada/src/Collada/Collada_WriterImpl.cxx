#include <Collada_WriterImpl.hxx>

#include <FBXBase_Model.hxx>
#include <FBX_WriterImpl.hxx>
#include <ModelG_ExpansionBound.hxx>

namespace velto {
namespace internal {

Collada_WriterImpl::Collada_WriterImpl()
{}

Collada_WriterImpl::~Collada_WriterImpl()
{}

bool Collada_WriterImpl::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    // The scene is the FBX writer's node tree, which repeats a shared
    // element once per path.
    if (!ModelG_ExpansionBound::Check (theModel, myParameters.Impl()->myRepresentationSelector, "Collada",
                                        myParameters.Impl()->myConcurrency)) {
        return false;
    }
    const std::shared_ptr<FBXBase_Model> aScene = FBX_WriterImpl::MakeScene (myParameters, myProgressStatus, theModel, theFilter, "Collada");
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
