/*
 * Starts a separate walk with the matching visitor at each element it meets, and returns true from
 * VisitEnter so that its own walk goes on below. With assembly B inside assembly A, the assembly
 * visitor can therefore meet B twice: in the walk started at A and in the one started at B.
 */
#include <ModelData_SceneGraphElementVisitorDispatcher.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>

namespace velto {
namespace internal {

void ModelData_SceneGraphElementVisitorDispatcher::operator() (const ModelData_Part& thePart)
{
    thePart.Accept (myPartVisitor);
}

bool ModelData_SceneGraphElementVisitorDispatcher::VisitEnter (const ModelData_Assembly& theAssembly)
{
    theAssembly.Accept (myAssemblyVisitor);
    return true;
}

void ModelData_SceneGraphElementVisitorDispatcher::VisitLeave (const ModelData_Assembly& theAssembly)
{
    myAssemblyVisitor.VisitLeave (theAssembly);
}

bool ModelData_SceneGraphElementVisitorDispatcher::VisitEnter (const ModelData_Instance& theInstance)
{
    theInstance.Accept (myInstanceVisitor);
    return true;
}

void ModelData_SceneGraphElementVisitorDispatcher::VisitLeave (const ModelData_Instance& theInstance)
{
    myInstanceVisitor.VisitLeave (theInstance);
}

} // namespace internal
} // namespace velto
