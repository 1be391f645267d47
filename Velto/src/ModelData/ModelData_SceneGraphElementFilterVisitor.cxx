/*
 * Puts the filter's answer ahead of the wrapped visitor: the && stops at a rejection and returns
 * false, while for an accepted assembly or instance the wrapped visitor's own answer decides about
 * the descent.
 */
#include <ModelData_SceneGraphElementFilterVisitor.hxx>

namespace velto {
namespace internal {

void ModelData_SceneGraphElementFilterVisitor::operator() (const ModelData_Part& thePart)
{
    if (myFilter (thePart)) {
        myVisitor (thePart);
    }
}

bool ModelData_SceneGraphElementFilterVisitor::VisitEnter (const ModelData_Assembly& theAssembly)
{
    return myFilter (theAssembly) && myVisitor.VisitEnter (theAssembly);
}

bool ModelData_SceneGraphElementFilterVisitor::VisitEnter (const ModelData_Instance& theInstance)
{
    return myFilter (theInstance) && myVisitor.VisitEnter (theInstance);
}

} // namespace internal
} // namespace velto
