/*
 * Hands both leave calls to the wrapped visitor, so a derived decorator has to define only the
 * part and enter operations.
 */
#include <ModelData_SceneGraphElementVisitorDecorator.hxx>

namespace velto {
namespace internal {

void ModelData_SceneGraphElementVisitorDecorator::VisitLeave (const ModelData_Assembly& theAssembly)
{
    myVisitor.VisitLeave (theAssembly);
}

void ModelData_SceneGraphElementVisitorDecorator::VisitLeave (const ModelData_Instance& theInstance)
{
    myVisitor.VisitLeave (theInstance);
}

} // namespace internal
} // namespace velto
