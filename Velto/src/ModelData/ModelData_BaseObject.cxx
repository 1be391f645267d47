#include <ModelData_BaseObject.hxx>

#include <ModelData_BaseObjectImpl.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

ModelData_BaseObject::ModelData_BaseObject (const internal::ModelData_BaseObjectImpl* theImpl)
    : myImpl (theImpl)
{
}

ModelData_BaseObject::ModelData_BaseObject (const internal::ModelData_BaseObjectImpl* theImpl,
                                            const Base_UTF16String& theName)
    : myImpl (theImpl)
{
    if (theImpl) {
        // The handle member releases its reference if naming throws.
        const_cast<internal::ModelData_BaseObjectImpl*> (theImpl)->SetName (theName);
    }
}

ModelData_BaseObject::ModelData_BaseObject (const ModelData_BaseObject& theOther) = default;

ModelData_BaseObject::ModelData_BaseObject (ModelData_BaseObject&& theOther) noexcept = default;

ModelData_BaseObject& ModelData_BaseObject::operator= (const ModelData_BaseObject& theOther) = default;

ModelData_BaseObject& ModelData_BaseObject::operator= (ModelData_BaseObject&& theOther) noexcept = default;

ModelData_BaseObject::~ModelData_BaseObject() = default;

void ModelData_BaseObject::Nullify()
{
    myImpl.Nullify();
}

internal::ModelData_BaseObjectImpl* ModelData_BaseObject::Impl() const
{
    return static_cast<internal::ModelData_BaseObjectImpl*> (myImpl.get());
}

int ModelData_BaseObject::TypeId() const
{
    if (myImpl.IsNull()) {
        throw Standard_NullObject ("ModelData_BaseObject::TypeId: null object");
    }
    return Impl()->TypeId();
}

Base_UTF16String ModelData_BaseObject::Name() const
{
    return myImpl.IsNull() ? Base_UTF16String() : Impl()->Name();
}

void ModelData_BaseObject::SetName (const Base_UTF16String& theName)
{
    if (!myImpl.IsNull()) {
        Impl()->SetName (theName);
    }
}

size_t ModelData_BaseObjectHash::operator() (const ModelData_BaseObject& theObject) const
{
    return static_cast<size_t> (internal::Base_HandleHash::Hash (theObject.Impl()));
}

} // namespace velto
