#include <ModelData_PMITriangulatedComponent.hxx>

#include <ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <ModelData_PMITriangulatedComponentImpl.hxx>

namespace velto {

namespace internal {

void ModelData_PMITriangulatedComponentImpl::Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor)
{
    const ModelData_PMITriangulatedComponent aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

ModelData_PMITriangulatedComponent::ModelData_PMITriangulatedComponent (const ModelData_IndexedTriangleSet& theTriangleSet)
{
    SetTriangleSet (theTriangleSet);
}

ModelData_PMITriangulatedComponent::ModelData_PMITriangulatedComponent (
    const internal::ModelData_PMITriangulatedComponentImpl* theImpl)
    : ModelData_PMIGraphicalElementComponent (theImpl)
{}

void ModelData_PMITriangulatedComponent::SetTriangleSet (const ModelData_IndexedTriangleSet& theTriangleSet)
{
    if (theTriangleSet.IsNull()) {
        return;
    }
    if (IsNull()) {
        SetImpl (new internal::ModelData_PMITriangulatedComponentImpl());
    }
    static_cast<internal::ModelData_PMITriangulatedComponentImpl*> (Impl())->myTriangleSet = theTriangleSet;
}

ModelData_IndexedTriangleSet ModelData_PMITriangulatedComponent::TriangleSet() const
{
    return IsNull() ? ModelData_IndexedTriangleSet()
                    : static_cast<const internal::ModelData_PMITriangulatedComponentImpl*> (Impl())->myTriangleSet;
}

bool ModelData_PMITriangulatedComponent::CompareType (const ModelData_PMIGraphicalElementComponent& theComponent)
{
    return dynamic_cast<const internal::ModelData_PMITriangulatedComponentImpl*> (theComponent.Impl()) != nullptr;
}

} // namespace velto
