#include <ModelData_PMICamera.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PMICameraImpl.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PMICameraImpl::GetTypeId()
{
    return ModelData_TypeIds::PMICamera;
}

int ModelData_PMICameraImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PMICameraImpl::Construct()
{
    ModelData_PMICamera aHandle (this);
    return aHandle;
}

} // namespace internal

namespace {

const internal::ModelData_PMICameraImpl* PMICamera_Impl (const ModelData_PMICamera& theCamera)
{
    if (theCamera.IsNull()) {
        throw Standard_NullObject ("ModelData_PMICamera: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMICameraImpl> (theCamera);
}

internal::ModelData_PMICameraImpl* PMICamera_Writable (ModelData_PMICamera& theCamera)
{
    if (theCamera.IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_PMICameraImpl(), theCamera);
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PMICameraImpl> (theCamera);
}

} // namespace

ModelData_PMICamera::ModelData_PMICamera (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (new internal::ModelData_PMICameraImpl())
{}

ModelData_PMICamera::ModelData_PMICamera (const ModelData_Point&     theLocation,
                                          const ModelData_Point&     theTargetPoint,
                                          const ModelData_Direction& theUpDirection)
    : ModelData_BaseObject (new internal::ModelData_PMICameraImpl())
{
    SetLocation (theLocation);
    SetTargetPoint (theTargetPoint);
    SetUpDirection (theUpDirection);
}

ModelData_PMICamera::ModelData_PMICamera (const ModelData_Point&     theLocation,
                                          const ModelData_Point&     theTargetPoint,
                                          const ModelData_Direction& theUpDirection,
                                          const Base_UTF16String&    theName)
    : ModelData_BaseObject (new internal::ModelData_PMICameraImpl(), theName)
{
    SetLocation (theLocation);
    SetTargetPoint (theTargetPoint);
    SetUpDirection (theUpDirection);
}

ModelData_PMICamera::ModelData_PMICamera (internal::ModelData_PMICameraImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

void ModelData_PMICamera::SetLocation (const ModelData_Point& theLocation)
{
    PMICamera_Writable (*this)->myLocation = theLocation;
}

void ModelData_PMICamera::SetTargetPoint (const ModelData_Point& theTargetPoint)
{
    PMICamera_Writable (*this)->myTargetPoint = theTargetPoint;
}

void ModelData_PMICamera::SetUpDirection (const ModelData_Direction& theUpDirection)
{
    // Copied coordinate by coordinate: the direction is stored as given,
    // even a zero one.
    ModelData_Direction& anUp = PMICamera_Writable (*this)->myUpDirection;
    anUp.X() = theUpDirection.X();
    anUp.Y() = theUpDirection.Y();
    anUp.Z() = theUpDirection.Z();
}

const ModelData_Point& ModelData_PMICamera::Location() const
{
    return PMICamera_Impl (*this)->myLocation;
}

const ModelData_Point& ModelData_PMICamera::TargetPoint() const
{
    return PMICamera_Impl (*this)->myTargetPoint;
}

const ModelData_Direction& ModelData_PMICamera::UpDirection() const
{
    return PMICamera_Impl (*this)->myUpDirection;
}

int ModelData_PMICamera::GetTypeId()
{
    return internal::ModelData_TypeIds::PMICamera;
}

} // namespace velto
