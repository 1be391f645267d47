/*
 * Routes both kinds of representation into the accessor's Visit(), passing the wrapped visitor
 * along as an argument instead of calling it here.
 */
#include <ModelData_RepresentationAccessorVisitor.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationAccessor.hxx>

namespace velto {
namespace internal {

void ModelData_RepresentationAccessorVisitor::operator() (const ModelData_BRepRepresentation& theRep)
{
    myAccessor.Visit (theRep, myVisitor);
}

void ModelData_RepresentationAccessorVisitor::operator() (const ModelData_PolyRepresentation& theRep)
{
    myAccessor.Visit (theRep, myVisitor);
}

} // namespace internal
} // namespace velto
