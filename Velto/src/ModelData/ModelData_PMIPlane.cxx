/*
 * Pairs the surface of an annotation plane with a duplicate-free list of graphical elements. The
 * public handle creates the implementation and reads the surface from it, while the implementation
 * maintains the list. On destruction it also detaches the listed elements, which point back to it.
 */
#include <ModelData_PMIPlane.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PMIGraphicalElementImpl.hxx>
#include <ModelData_PMIPlaneImpl.hxx>
#include <ModelData_TypeIds.hxx>

#include <Geom_Plane.hxx>

#include <algorithm>

namespace velto {

namespace internal {

// An element can outlive the plane through another handle, so its back pointer is cleared here,
// before the list itself is destroyed.
ModelData_PMIPlaneImpl::~ModelData_PMIPlaneImpl()
{
    for (const ModelData_PMIGraphicalElement& anElement : myElements) {
        // AddGraphicalElement() does not filter out null elements, and those have no back pointer
        // to clear.
        if (!anElement.IsNull()) {
            ModelData_ImplTool::ImplOf<ModelData_PMIGraphicalElementImpl> (anElement)->myPlane = nullptr;
        }
    }
}

int ModelData_PMIPlaneImpl::GetTypeId()
{
    return ModelData_TypeIds::PMIPlane;
}

int ModelData_PMIPlaneImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMIPlaneImpl::Construct()
{
    ModelData_PMIPlane aHandle (this);
    return aHandle;
}

// Changes the list only and leaves the element's myPlane alone. Adding A, B, A gives A, B.
void ModelData_PMIPlaneImpl::AddGraphicalElement (const ModelData_PMIGraphicalElement& theElement)
{
    if (std::find (myElements.begin(), myElements.end(), theElement) == myElements.end()) {
        myElements.push_back (theElement);
    }
}

// One erase is enough, since AddGraphicalElement() never lists an object twice.
void ModelData_PMIPlaneImpl::RemoveGraphicalElement (const ModelData_PMIGraphicalElement& theElement)
{
    const ElementVector::iterator aFound = std::find (myElements.begin(), myElements.end(), theElement);
    if (aFound != myElements.end()) {
        myElements.erase (aFound);
    }
}

} // namespace internal

// The coefficients read as 0x + 0y + 1z + 0 = 0, that is z = 0.
ModelData_PMIPlane::ModelData_PMIPlane (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (new internal::ModelData_PMIPlaneImpl (ModelData_Plane (0.0, 0.0, 1.0, 0.0)))
{}

ModelData_PMIPlane::ModelData_PMIPlane (const ModelData_Plane& thePlane)
    : ModelData_BaseObject (new internal::ModelData_PMIPlaneImpl (thePlane))
{}

ModelData_PMIPlane::ModelData_PMIPlane (const ModelData_Plane& thePlane, const Base_UTF16String& theName)
    : ModelData_BaseObject (new internal::ModelData_PMIPlaneImpl (thePlane), theName)
{}

ModelData_PMIPlane::ModelData_PMIPlane (internal::ModelData_PMIPlaneImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

ModelData_Plane ModelData_PMIPlane::Plane() const
{
    // A null handle has no implementation to read, so the result wraps a null Geom_Plane.
    if (IsNull()) {
        return ModelData_Plane (opencascade::handle<Geom_Plane>());
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMIPlaneImpl> (*this)->Plane();
}

int ModelData_PMIPlane::GetTypeId()
{
    return internal::ModelData_TypeIds::PMIPlane;
}

} // namespace velto
