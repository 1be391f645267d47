#include <GLTF_WriterImpl.hxx>

#include <Base_Logger.hxx>
#include <GLTFBase_WriterContext.hxx>
#include <GLTFModelWG_Helper.hxx>
#include <GLTFModelWG_SceneGraphConverter.hxx>
#include <GLTFModelWG_SceneGraphVisitorWithConverter.hxx>
#include <GLTFWM_Formatter.hxx>
#include <ModelAlgo_UpAxis.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_WriterHelper.hxx>

namespace velto {
namespace internal {

GLTF_WriterImpl::GLTF_WriterImpl()
{}

GLTF_WriterImpl::~GLTF_WriterImpl()
{}

bool GLTF_WriterImpl::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    if (theModel.IsEmpty()) {
        return false;
    }
    NewRWInfo();
    // A failed conversion leaves no document: writing a half-built or empty
    // glTF after a failure would report success for a useless file.
    myContext.reset();
    // The bodies a reader left to convert on demand, which the counts below
    // read, break off with an interrupted write.
    if (!ModelG_WriterHelper::ConvertOnDemand (theModel, theFilter, myProgressStatus)) {
        return false;
    }
    const auto aContext = std::make_shared<GLTFBase_WriterContext> (static_cast<int> (myParameters.GLTFFormat()),
                                                                     std::string (theModel.Name().ToUTF8().Data()));
    if (!aContext->IsValid()) {
        return false;
    }
    GLTFModelWG_SceneGraphConverter     aConverter (*aContext, myParameters, myProgressStatus);
    const GLTFModelWG_Helper::PartList aParts =
        GLTFModelWG_Helper::PrepareParts (theModel, myParameters, theFilter, myProgressStatus);
    if (!aConverter.MapParts (aParts)) {
        return false;
    }
    // glTF is +Y up by its definition; the model is Z up: the scene's roots
    // are placed turned.
    ModelData_Model                 aTurned (theModel.Name());
    std::unordered_set<const void*> aRootsToTurn;
    ModelAlgo_UpAxis::AddTurned (theModel, ModelAlgo_UpAxis::ToYUp(), aTurned, &theFilter, nullptr, &aRootsToTurn);
    aConverter.SetRootTurn (ModelAlgo_UpAxis::ToYUp(), aRootsToTurn);
    GLTFModelWG_SceneGraphVisitorWithConverter aVisitor (aConverter);
    aTurned.Accept (aVisitor);
    if (!aConverter.AddNodesToDocument()) {
        return false;
    }
    // The materials are colours alone.
    ModelG_WriterHelper::ReportUnwrittenTextures (aConverter.Appearances(), "glTF", "the writer writes no textures");
    myContext = aContext;
    // Both forms keep coordinates in 32-bit buffers.
    ModelG_WriterHelper::ReportSinglePrecision (theModel, "glTF");
    return true;
}

bool GLTF_WriterImpl::WriteFile (const Base_UTF16String& thePath)
{
    if (!myContext) {
        VELTO_LOG_ERROR ("glTF writer: nothing to write; the model was not transferred");
        return false;
    }
    return GLTFWM_Formatter::Format (thePath, *myContext, myContext->Format());
}

} // namespace internal
} // namespace velto
