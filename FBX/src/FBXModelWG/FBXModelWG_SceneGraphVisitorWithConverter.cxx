/*
 * Passes each call of the model's visit to the converter unchanged and hands back its answer. The
 * converter keeps its node stack between these calls, so enter and leave have to arrive in nested
 * pairs.
 */
#include <FBXModelWG_SceneGraphVisitorWithConverter.hxx>

#include <FBXModelWG_SceneGraphConverter.hxx>

namespace velto {
namespace internal {

void FBXModelWG_SceneGraphVisitorWithConverter::operator() (const ModelData_Part& thePart)
{
    (*myConverter) (thePart);
}

bool FBXModelWG_SceneGraphVisitorWithConverter::VisitEnter (const ModelData_Assembly& theAssembly)
{
    // The converter answers true, which lets the visit go on into the assembly.
    return myConverter->VisitEnter (theAssembly);
}

void FBXModelWG_SceneGraphVisitorWithConverter::VisitLeave (const ModelData_Assembly& theAssembly)
{
    myConverter->VisitLeave (theAssembly);
}

bool FBXModelWG_SceneGraphVisitorWithConverter::VisitEnter (const ModelData_Instance& theInstance)
{
    return myConverter->VisitEnter (theInstance);
}

void FBXModelWG_SceneGraphVisitorWithConverter::VisitLeave (const ModelData_Instance& theInstance)
{
    myConverter->VisitLeave (theInstance);
}

} // namespace internal
} // namespace velto
