/*
 * Forces loading by visiting: pending providers run, and nothing is kept of the result.
 */
#include <ModelData_RepresentationTouchVisitor.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationImpl.hxx>

namespace velto {
namespace internal {

void ModelData_RepresentationTouchVisitor::operator() (const ModelData_BRepRepresentation& theRep)
{
    theRep.Get();
}

void ModelData_RepresentationTouchVisitor::operator() (const ModelData_PolyRepresentation& theRep)
{
    // The cast picks the base class's Impl(), through which Load() runs the providers with no
    // result to discard.
    static_cast<const ModelData_Representation&> (theRep).Impl()->Load();
}

} // namespace internal
} // namespace velto
