/*
 * Passes each callback of a scene graph walk straight to the product structure converter, which
 * holds the state of the conversion. The converter is held by plain pointer and not owned, so it
 * must outlive the visitor.
 */
#include <IFCModelWG_ProductStructureVisitorWithConverter.hxx>

#include <IFCModelWG_ProductStructureConverter.hxx>

namespace velto {
namespace internal {

void IFCModelWG_ProductStructureVisitorWithConverter::operator() (const ModelData_Part& thePart)
{
    (*myConverter) (thePart);
}

bool IFCModelWG_ProductStructureVisitorWithConverter::VisitEnter (const ModelData_Assembly& theAssembly)
{
    myConverter->VisitEnter (theAssembly);
    // Unconditionally true, so the walk is not cut short at an assembly.
    return true;
}

void IFCModelWG_ProductStructureVisitorWithConverter::VisitLeave (const ModelData_Assembly& theAssembly)
{
    myConverter->VisitLeave (theAssembly);
}

bool IFCModelWG_ProductStructureVisitorWithConverter::VisitEnter (const ModelData_Instance& theInstance)
{
    myConverter->VisitEnter (theInstance);
    // True here too, whatever the converter made of the instance.
    return true;
}

void IFCModelWG_ProductStructureVisitorWithConverter::VisitLeave (const ModelData_Instance& theInstance)
{
    myConverter->VisitLeave (theInstance);
}

} // namespace internal
} // namespace velto
