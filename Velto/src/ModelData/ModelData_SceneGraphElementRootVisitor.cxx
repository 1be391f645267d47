/*
 * Ends the descent at each root by returning false from VisitEnter, whatever the wrapped visitor
 * answers; a part has nothing to enter and is simply passed on.
 */
#include <ModelData_SceneGraphElementRootVisitor.hxx>

namespace velto {
namespace internal {

void ModelData_SceneGraphElementRootVisitor::operator() (const ModelData_Part& thePart)
{
    myVisitor (thePart);
}

bool ModelData_SceneGraphElementRootVisitor::VisitEnter (const ModelData_Assembly& theAssembly)
{
    myVisitor.VisitEnter (theAssembly);
    return false;
}

bool ModelData_SceneGraphElementRootVisitor::VisitEnter (const ModelData_Instance& theInstance)
{
    myVisitor.VisitEnter (theInstance);
    return false;
}

} // namespace internal
} // namespace velto
