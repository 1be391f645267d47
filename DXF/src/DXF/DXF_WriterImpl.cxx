#include <DXF_WriterImpl.hxx>

#include <FBXBase_Model.hxx>
#include <FBX_WriterImpl.hxx>
#include <ModelG_ExpansionBound.hxx>
#include <ModelG_WriterHelper.hxx>

namespace velto {
namespace internal {

DXF_WriterImpl::DXF_WriterImpl()
{}

DXF_WriterImpl::~DXF_WriterImpl()
{}

namespace {

//! The memory the writer holds for each triangle it writes: the drawing is
//! made whole before it is written (591 bytes a triangle measured over 1.4
//! to 2.8 million triangles of one mesh placed 1,000 and 2,000 times).
const ModelG_ExpansionBound::Cost THE_DXF_COST { 600, false };

} // namespace

bool DXF_WriterImpl::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    // The bodies a reader left to convert on demand, which the counts below
    // read, break off with an interrupted write.
    if (!ModelG_WriterHelper::ConvertOnDemand (theModel, theFilter, myProgressStatus)) {
        return false;
    }
    // The drawing repeats a shared part once per path.
    if (!ModelG_ExpansionBound::Check (theModel, myParameters.Impl()->myRepresentationSelector, "DXF", myParameters.Impl()->myConcurrency,
                                       THE_DXF_COST, &myProgressStatus)) {
        return false;
    }
    const std::shared_ptr<FBXBase_Model> aScene = FBX_WriterImpl::MakeScene (myParameters, myProgressStatus, theModel, theFilter, "DXF");
    if (!aScene) {
        return false;
    }
    // The drawing's layers are its parts', one per placed mesh: the model's
    // own layers have no place in it.
    ModelG_WriterHelper::ReportLostLayers (theModel, "DXF writer", "the file's layers are named after its parts");
    myScene = aScene;
    return true;
}

bool DXF_WriterImpl::WriteFile (const Base_UTF16String& thePath)
{
    return myScene && FBX_WriterImpl::WriteScene (thePath, *myScene, myParameters, myProgressStatus, FBXWM_Formatter::DXF);
}

} // namespace internal
} // namespace velto
