#include <Collada_WriterImpl.hxx>

#include <FBXBase_Model.hxx>
#include <FBX_WriterImpl.hxx>
#include <ModelG_ExpansionBound.hxx>
#include <ModelG_WriterHelper.hxx>

namespace velto {
namespace internal {

Collada_WriterImpl::Collada_WriterImpl()
{}

Collada_WriterImpl::~Collada_WriterImpl()
{}

namespace {

//! The memory the writer holds for each triangle it writes: the document is
//! made whole before it is written, each placement's mesh in it (783 bytes a
//! triangle measured over 1.4 to 2.8 million triangles of one mesh placed
//! 1,000 and 2,000 times).
const ModelG_ExpansionBound::Cost THE_COLLADA_COST { 800, false };

} // namespace

bool Collada_WriterImpl::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    // The bodies a reader left to convert on demand, which the counts below
    // read, break off with an interrupted write.
    if (!ModelG_WriterHelper::ConvertOnDemand (theModel, theFilter, myProgressStatus)) {
        return false;
    }
    // The scene is the FBX writer's node tree, which repeats a shared
    // element once per path.
    if (!ModelG_ExpansionBound::Check (theModel, myParameters.Impl()->myRepresentationSelector, "Collada",
                                        myParameters.Impl()->myConcurrency, THE_COLLADA_COST, &myProgressStatus)) {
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
