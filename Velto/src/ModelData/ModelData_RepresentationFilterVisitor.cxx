/*
 * Asks the filter about each representation and calls the wrapped visitor only on a true answer; a
 * rejected one is passed over silently.
 */
#include <ModelData_RepresentationFilterVisitor.hxx>

namespace velto {
namespace internal {

void ModelData_RepresentationFilterVisitor::operator() (const ModelData_BRepRepresentation& theRep)
{
    if (myFilter (theRep)) {
        myVisitor (theRep);
    }
}

void ModelData_RepresentationFilterVisitor::operator() (const ModelData_PolyRepresentation& theRep)
{
    if (myFilter (theRep)) {
        myVisitor (theRep);
    }
}

} // namespace internal
} // namespace velto
