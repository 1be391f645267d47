/*
 * Adapts the model's visitor interface to the converter, passing each callback on unchanged and
 * keeping no state but a reference, so the converter must outlive the visit.
 */
#include <GLTFModelWG_SceneGraphVisitorWithConverter.hxx>

#include <GLTFModelWG_SceneGraphConverter.hxx>

namespace velto {
namespace internal {

GLTFModelWG_SceneGraphVisitorWithConverter::GLTFModelWG_SceneGraphVisitorWithConverter (
    GLTFModelWG_SceneGraphConverter& theConverter)
: myConverter (theConverter)
{}

void GLTFModelWG_SceneGraphVisitorWithConverter::operator() (const ModelData_Part& thePart)
{
    myConverter (thePart);
}

bool GLTFModelWG_SceneGraphVisitorWithConverter::VisitEnter (const ModelData_Assembly& theAssembly)
{
    // The converter's answer goes back to the visit: false once the node budget is spent, when no
    // node was made for this assembly.
    return myConverter.VisitEnter (theAssembly);
}

void GLTFModelWG_SceneGraphVisitorWithConverter::VisitLeave (const ModelData_Assembly& theAssembly)
{
    myConverter.VisitLeave (theAssembly);
}

bool GLTFModelWG_SceneGraphVisitorWithConverter::VisitEnter (const ModelData_Instance& theInstance)
{
    return myConverter.VisitEnter (theInstance);
}

void GLTFModelWG_SceneGraphVisitorWithConverter::VisitLeave (const ModelData_Instance& theInstance)
{
    myConverter.VisitLeave (theInstance);
}

} // namespace internal
} // namespace velto
