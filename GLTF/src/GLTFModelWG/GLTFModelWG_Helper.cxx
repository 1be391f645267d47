#include <GLTFModelWG_Helper.hxx>

#include <GLTF_WriterParameters.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>

namespace velto {
namespace internal {

GLTFModelWG_Helper::PartList GLTFModelWG_Helper::PrepareParts (const ModelData_Model&                   theModel,
                                                               const GLTF_WriterParameters&             theParameters,
                                                               const ModelData_SceneGraphElementFilter& theFilter,
                                                               const Base_ProgressStatus&               theStatus)
{
    const ModelAlgo_BRepMesherParameters aMesher (ModelAlgo_BRepMesherParameters::Fine, true);
    ModelAlgo_SceneGraphConverter::CreatePolyForBRep (theModel, theFilter, false, aMesher, Base_UTF16String());
    ModelData_RepresentationTouchVisitor               aTouch;
    const std::shared_ptr<Base_WriterParametersImpl>& anImpl = theParameters.Impl();
    ModelData_RepresentationVisitorApplier::Apply (theModel, theFilter, aTouch, anImpl->myRepresentationSelector,
                                                   anImpl->myConcurrency, theStatus);
    PartList aParts;
    ModelG_WriterHelper::AccumulateParts (theModel, theFilter, aParts, true);
    return aParts;
}

} // namespace internal
} // namespace velto
