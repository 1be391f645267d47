/*
 * Implements a shared handle around a material. Reading goes through the const Value(), which
 * throws on a null handle, and writing through the non-const one, which creates the object first.
 * The colour and shininess accessors pick between the two simply by being const or not. Equality
 * and hash look at the material held, with null handled before Value() is reached.
 */
#include <ModelData_MaterialObject.hxx>

#include <ModelData_HashTool.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_MaterialObjectImpl.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_MaterialObjectImpl::GetTypeId()
{
    return ModelData_TypeIds::MaterialObject;
}

int ModelData_MaterialObjectImpl::TypeId() const
{
    return GetTypeId();
}

// Wraps this existing implementation in a new typed handle and returns it as the base type; no
// material is copied.
ModelData_BaseObject ModelData_MaterialObjectImpl::Construct()
{
    ModelData_MaterialObject aHandle;
    ModelData_ImplTool::SetImpl (this, aHandle);
    return aHandle;
}

} // namespace internal

namespace {

// Single gate to the implementation: the null test must come before ImplOf, whose result the
// callers dereference at once.
internal::ModelData_MaterialObjectImpl* MaterialObject_Impl (const ModelData_MaterialObject& theObject)
{
    if (theObject.IsNull()) {
        throw Standard_NullObject ("ModelData_MaterialObject: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_MaterialObjectImpl> (theObject);
}

} // namespace

ModelData_MaterialObject::ModelData_MaterialObject (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (new internal::ModelData_MaterialObjectImpl())
{}

ModelData_MaterialObject::ModelData_MaterialObject (const ModelData_Material& theMaterial)
    : ModelData_BaseObject (new internal::ModelData_MaterialObjectImpl (theMaterial))
{}

ModelData_MaterialObject::ModelData_MaterialObject (internal::ModelData_MaterialObjectImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

const ModelData_Material& ModelData_MaterialObject::Value() const
{
    return MaterialObject_Impl (*this)->Material();
}

// The new object is attached to this handle only. Other handles that were null stay null, while
// handles copied from this one afterwards share the object.
ModelData_Material& ModelData_MaterialObject::Value()
{
    if (IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_MaterialObjectImpl(), *this);
    }
    return MaterialObject_Impl (*this)->Material();
}

void ModelData_MaterialObject::SetAmbientColor (const ModelData_Color& theColor)
{
    // This method is not const, so the creating Value() is chosen: on a null handle the other
    // fields end up with the default material's values.
    Value().AmbientColor() = theColor;
}

void ModelData_MaterialObject::SetDiffuseColor (const ModelData_Color& theColor)
{
    Value().DiffuseColor() = theColor;
}

void ModelData_MaterialObject::SetSpecularColor (const ModelData_Color& theColor)
{
    Value().SpecularColor() = theColor;
}

void ModelData_MaterialObject::SetEmissionColor (const ModelData_Color& theColor)
{
    Value().EmissionColor() = theColor;
}

void ModelData_MaterialObject::SetShininess (float theShininess)
{
    Value().Shininess() = theShininess;
}

const ModelData_Color& ModelData_MaterialObject::AmbientColor() const
{
    // In a const method the throwing Value() is chosen, so reading never creates an object.
    return Value().AmbientColor();
}

const ModelData_Color& ModelData_MaterialObject::DiffuseColor() const
{
    return Value().DiffuseColor();
}

const ModelData_Color& ModelData_MaterialObject::SpecularColor() const
{
    return Value().SpecularColor();
}

const ModelData_Color& ModelData_MaterialObject::EmissionColor() const
{
    return Value().EmissionColor();
}

float ModelData_MaterialObject::Shininess() const
{
    return Value().Shininess();
}

int ModelData_MaterialObject::GetTypeId()
{
    // Must stay the constant that the implementation's GetTypeId() returns, as both describe the
    // same kind of object.
    return internal::ModelData_TypeIds::MaterialObject;
}

bool operator== (const ModelData_MaterialObject& theM1, const ModelData_MaterialObject& theM2)
{
    // If either side is null, the result is true only when both are, and Value() is not called.
    if (theM1.IsNull() || theM2.IsNull()) {
        return theM1.IsNull() && theM2.IsNull();
    }
    return theM1.Value() == theM2.Value();
}

size_t ModelData_MaterialObjectHash::operator() (const ModelData_MaterialObject& theMaterial) const
{
    // Null handles compare equal, so they need one common hash.
    if (theMaterial.IsNull()) {
        return 0;
    }
    size_t aSeed = 0;
    internal::ModelData_HashTool::Combine (aSeed, ModelData_MaterialHash() (theMaterial.Value()));
    return aSeed;
}

} // namespace velto
