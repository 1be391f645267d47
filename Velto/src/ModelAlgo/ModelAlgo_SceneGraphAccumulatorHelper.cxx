/*
 * Applies one test to B-rep and polygonal representations: the forced flag is looked at first and,
 * when set, spares the look into the implementation; otherwise one provider still held there is
 * enough to refuse the representation.
 */
#include <ModelAlgo_SceneGraphAccumulatorHelper.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationImpl.hxx>

namespace velto {
namespace internal {

bool ModelAlgo_SceneGraphAccumulatorHelper::ForcedFlushFilter::operator() (const ModelData_BRepRepresentation& theRep) const
{
    return myIsForced || !static_cast<const ModelData_Representation&> (theRep).Impl()->HasProviders();
}

bool ModelAlgo_SceneGraphAccumulatorHelper::ForcedFlushFilter::operator() (const ModelData_PolyRepresentation& theRep) const
{
    return myIsForced || !static_cast<const ModelData_Representation&> (theRep).Impl()->HasProviders();
}

} // namespace internal
} // namespace velto
