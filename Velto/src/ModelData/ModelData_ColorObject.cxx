/*
 * Implements a colour held behind a shared handle. The handle class stores no colour itself: each
 * read or write goes through ColorObject_Impl(), which checks for null and returns the
 * implementation object that owns the value. Equality and the hash test for null first and then
 * defer to those of the plain colour.
 */
#include <ModelData_ColorObject.hxx>

#include <ModelData_ColorObjectImpl.hxx>
#include <ModelData_HashTool.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_ColorObjectImpl::GetTypeId()
{
    return ModelData_TypeIds::ColorObject;
}

int ModelData_ColorObjectImpl::TypeId() const
{
    return GetTypeId();
}

// Goes the opposite way to the accessors: starts from an implementation and attaches it to a fresh
// null handle. No new implementation is made, so the result shares this object's colour.
ModelData_BaseObject ModelData_ColorObjectImpl::Construct()
{
    ModelData_ColorObject aHandle;
    ModelData_ImplTool::SetImpl (this, aHandle);
    return aHandle;
}

} // namespace internal

namespace {

// Turns a null handle into an exception before the implementation is dereferenced.
internal::ModelData_ColorObjectImpl* ColorObject_Impl (const ModelData_ColorObject& theObject)
{
    if (theObject.IsNull()) {
        throw Standard_NullObject ("ModelData_ColorObject: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_ColorObjectImpl> (theObject);
}

} // namespace

ModelData_ColorObject::ModelData_ColorObject (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (new internal::ModelData_ColorObjectImpl())
{}

ModelData_ColorObject::ModelData_ColorObject (const ModelData_Color& theColor)
    : ModelData_BaseObject (new internal::ModelData_ColorObjectImpl (theColor))
{}

ModelData_ColorObject::ModelData_ColorObject (internal::ModelData_ColorObjectImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

const ModelData_Color& ModelData_ColorObject::Value() const
{
    return ColorObject_Impl (*this)->Color();
}

ModelData_Color& ModelData_ColorObject::Value()
{
    return ColorObject_Impl (*this)->Color();
}

void ModelData_ColorObject::Set (const ModelData_Color& theColor)
{
    ColorObject_Impl (*this)->Color() = theColor;
}

int ModelData_ColorObject::GetTypeId()
{
    return internal::ModelData_TypeIds::ColorObject;
}

bool operator== (const ModelData_ColorObject& theC1, const ModelData_ColorObject& theC2)
{
    // Nulls are settled here because Value() throws on a null handle.
    if (theC1.IsNull() || theC2.IsNull()) {
        return theC1.IsNull() && theC2.IsNull();
    }
    return theC1.Value() == theC2.Value();
}

size_t ModelData_ColorObjectHash::operator() (const ModelData_ColorObject& theColor) const
{
    // A fixed 0 keeps null objects, which compare equal, hashing alike.
    return theColor.IsNull() ? 0 : ModelData_ColorHash() (theColor.Value());
}

} // namespace velto
