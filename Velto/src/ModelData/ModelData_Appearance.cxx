/*
 * Implements the appearance of a model object: an optional color, material, line properties and
 * texture set behind a handle that may be null. Getters treat a null handle as one with no parts,
 * and setters create the object on first use through CreatedImpl. Setters change the object in
 * place, so other handles on it see the change, while the two CopyAnd methods build a new object
 * and move only this handle to it. Equality and hash look at the same four parts and leave the
 * name out.
 */
#include <ModelData_Appearance.hxx>

#include <ModelData_AppearanceImpl.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_HashTool.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_Texture.hxx>
#include <ModelData_TextureSetImpl.hxx>
#include <ModelData_TypeIds.hxx>

#include <Base_HashCombine.hxx>

namespace velto {

namespace internal {

// Builds new color, material and texture set objects instead of taking over the handles, so later
// changes to the copy's own objects do not reach the original. Absent parts stay absent.
ModelData_AppearanceImpl::ModelData_AppearanceImpl (const ModelData_AppearanceImpl& theOther)
    : ModelData_BaseObjectImpl()
{
    if (!theOther.myColor.IsNull()) {
        myColor = ModelData_ColorObject (theOther.myColor.Value());
    }
    if (!theOther.myMaterial.IsNull()) {
        myMaterial = ModelData_MaterialObject (theOther.myMaterial.Value());
    }
    if (theOther.myLineProperties) {
        myLineProperties.reset (new ModelData_LineProperties (*theOther.myLineProperties));
    }
    if (!theOther.myTextureSet.IsNull()) {
        myTextureSet = ModelData_TextureSet (new ModelData_TextureSetImpl (
            *ModelData_ImplTool::ImplOf<ModelData_TextureSetImpl> (theOther.myTextureSet)));
    }
    // The base is default-constructed above, so the name has to be carried over by hand.
    SetName (theOther.Name());
}

int ModelData_AppearanceImpl::GetTypeId()
{
    return ModelData_TypeIds::Appearance;
}

int ModelData_AppearanceImpl::TypeId() const
{
    return GetTypeId();
}

// Puts a handle on this very object, without copying it.
ModelData_BaseObject ModelData_AppearanceImpl::Construct()
{
    return ModelData_Appearance (this);
}

} // namespace internal

// The tag makes a non-null appearance without any part, which still compares equal to a null one.
ModelData_Appearance::ModelData_Appearance (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (new internal::ModelData_AppearanceImpl())
{
}

ModelData_Appearance::ModelData_Appearance (const ModelData_Color& theColor)
    : ModelData_BaseObject (new internal::ModelData_AppearanceImpl())
{
    Impl()->myColor = ModelData_ColorObject (theColor);
}

// Takes the given color object itself, where the ModelData_Color overload wraps the value in a new
// object.
ModelData_Appearance::ModelData_Appearance (const ModelData_ColorObject& theColor)
    : ModelData_BaseObject (new internal::ModelData_AppearanceImpl())
{
    Impl()->myColor = theColor;
}

ModelData_Appearance::ModelData_Appearance (const ModelData_Material& theMaterial)
    : ModelData_BaseObject (new internal::ModelData_AppearanceImpl())
{
    Impl()->myMaterial = ModelData_MaterialObject (theMaterial);
}

ModelData_Appearance::ModelData_Appearance (const ModelData_MaterialObject& theMaterial)
    : ModelData_BaseObject (new internal::ModelData_AppearanceImpl())
{
    Impl()->myMaterial = theMaterial;
}

ModelData_Appearance::ModelData_Appearance (internal::ModelData_AppearanceImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{
}

// The cast is unchecked and relies on this handle holding nothing but an appearance object. A null
// handle gives a null pointer, which the copying methods and operator== count on.
internal::ModelData_AppearanceImpl* ModelData_Appearance::Impl() const
{
    return static_cast<internal::ModelData_AppearanceImpl*> (ModelData_BaseObject::Impl());
}

// Gives setters an object to write to. It changes the handle only when that is null, so an
// existing object and its parts are kept.
internal::ModelData_AppearanceImpl* ModelData_Appearance::CreatedImpl()
{
    if (IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_AppearanceImpl(), *this);
    }
    return Impl();
}

void ModelData_Appearance::Set (const ModelData_Color& theColor)
{
    CreatedImpl()->myColor = ModelData_ColorObject (theColor);
}

// A null color object clears the color. On a null appearance the call still creates the object,
// which then has no parts.
void ModelData_Appearance::Set (const ModelData_ColorObject& theColor)
{
    CreatedImpl()->myColor = theColor;
}

ModelData_ColorObject ModelData_Appearance::GenericColor() const
{
    return IsNull() ? ModelData_ColorObject() : Impl()->myColor;
}

void ModelData_Appearance::Set (const ModelData_Material& theMaterial)
{
    CreatedImpl()->myMaterial = ModelData_MaterialObject (theMaterial);
}

void ModelData_Appearance::Set (const ModelData_MaterialObject& theMaterial)
{
    CreatedImpl()->myMaterial = theMaterial;
}

ModelData_MaterialObject ModelData_Appearance::Material() const
{
    return IsNull() ? ModelData_MaterialObject() : Impl()->myMaterial;
}

void ModelData_Appearance::Set (const ModelData_LineProperties& theProperties)
{
    internal::ModelData_AppearanceImpl* anImpl = CreatedImpl();
    // Existing properties are overwritten in place, so a reference got from LineProperties stays
    // valid and shows the new values.
    if (anImpl->myLineProperties) {
        *anImpl->myLineProperties = theProperties;
    } else {
        anImpl->myLineProperties.reset (new ModelData_LineProperties (theProperties));
    }
}

bool ModelData_Appearance::HasLineProperties() const
{
    return !IsNull() && Impl()->myLineProperties;
}

// Call it only when HasLineProperties is true, as operator== and the hash do; there is no default
// to return otherwise.
const ModelData_LineProperties& ModelData_Appearance::LineProperties() const
{
    return *Impl()->myLineProperties;
}

void ModelData_Appearance::Add (const ModelData_Texture& theTexture)
{
    // Checked before CreatedImpl, so adding a null texture does not turn a null appearance into an
    // empty one.
    if (theTexture.IsNull()) {
        return;
    }
    CreatedImpl()->myTextureSet.Add (theTexture);
}

void ModelData_Appearance::SetTextureSet (const ModelData_TextureSet& theSet)
{
    // Clearing the set of a null appearance has nothing to do and leaves it null. On an existing
    // object a null set removes the textures.
    if (theSet.IsNull() && IsNull()) {
        return;
    }
    CreatedImpl()->myTextureSet = theSet;
}

ModelData_TextureSet ModelData_Appearance::TextureSet() const
{
    return IsNull() ? ModelData_TextureSet() : Impl()->myTextureSet;
}

// The material wins over the color: with both present the result is the material's diffuse color.
// When false is returned, the argument keeps its value.
bool ModelData_Appearance::ToColor (ModelData_Color& theColor) const
{
    if (IsNull()) {
        return false;
    }
    if (!Impl()->myMaterial.IsNull()) {
        theColor = Impl()->myMaterial.DiffuseColor();
        return true;
    }
    if (!Impl()->myColor.IsNull()) {
        theColor = Impl()->myColor.Value();
        return true;
    }
    return false;
}

// Uses the same order as ToColor, but a plain color is turned into a material built from it, so
// either part is enough for success.
bool ModelData_Appearance::ToMaterial (ModelData_Material& theMaterial) const
{
    if (IsNull()) {
        return false;
    }
    if (!Impl()->myMaterial.IsNull()) {
        theMaterial = Impl()->myMaterial.Value();
        return true;
    }
    if (!Impl()->myColor.IsNull()) {
        theMaterial = ModelData_Material (Impl()->myColor.Value());
        return true;
    }
    return false;
}

void ModelData_Appearance::CopyAndOverrideWith (const ModelData_Appearance& theOther)
{
    // The copy is complete before this handle moves to it, so a failure
    // leaves the handle on its old object.
    ModelData_Appearance aCopy (new internal::ModelData_AppearanceImpl (*CreatedImpl()));
    internal::ModelData_AppearanceImpl* aTarget = aCopy.Impl();
    const internal::ModelData_AppearanceImpl* aSource = theOther.Impl();
    // Unlike in CopyAndCombineWith, a part the other appearance lacks is removed here, and a null
    // other removes them all.
    aTarget->myColor      = aSource ? aSource->myColor : ModelData_ColorObject();
    aTarget->myMaterial   = aSource ? aSource->myMaterial : ModelData_MaterialObject();
    aTarget->myTextureSet = aSource ? aSource->myTextureSet : ModelData_TextureSet();
    if (aSource && aSource->myLineProperties) {
        // Line properties get an allocation of their own, because Set overwrites them in place and
        // would otherwise change both appearances.
        aTarget->myLineProperties.reset (new ModelData_LineProperties (*aSource->myLineProperties));
    } else {
        aTarget->myLineProperties.reset();
    }
    aTarget->SetName (theOther.Name());
    *this = aCopy;
}

// Parts present in the other appearance replace those here, the rest stay, and so does the name.
// If this one has a color and a material and the other only a color, the result has the new color
// and the old material, so ToColor still answers from the material. Overriding instead would drop
// the material.
void ModelData_Appearance::CopyAndCombineWith (const ModelData_Appearance& theOther)
{
    ModelData_Appearance aCopy (new internal::ModelData_AppearanceImpl (*CreatedImpl()));
    internal::ModelData_AppearanceImpl* aTarget = aCopy.Impl();
    if (const internal::ModelData_AppearanceImpl* aSource = theOther.Impl()) {
        if (!aSource->myColor.IsNull()) {
            aTarget->myColor = aSource->myColor;
        }
        if (!aSource->myMaterial.IsNull()) {
            aTarget->myMaterial = aSource->myMaterial;
        }
        if (aSource->myLineProperties) {
            aTarget->myLineProperties.reset (new ModelData_LineProperties (*aSource->myLineProperties));
        }
        if (!aSource->myTextureSet.IsNull()) {
            aTarget->myTextureSet = aSource->myTextureSet;
        }
    }
    *this = aCopy;
}

int ModelData_Appearance::GetTypeId()
{
    return internal::ModelData_TypeIds::Appearance;
}

// Handles on the same object are equal at once. Otherwise the parts are compared by the getters,
// which also answer for null handles; presence of line properties is compared first, because
// LineProperties may be read only when they exist.
bool operator== (const ModelData_Appearance& theA1, const ModelData_Appearance& theA2)
{
    if (theA1.Impl() == theA2.Impl()) {
        return true;
    }
    if (!(theA1.GenericColor() == theA2.GenericColor()) || !(theA1.Material() == theA2.Material())) {
        return false;
    }
    const bool hasLines1 = theA1.HasLineProperties();
    if (hasLines1 != theA2.HasLineProperties()
        || (hasLines1 && !(theA1.LineProperties() == theA2.LineProperties()))) {
        return false;
    }
    return theA1.TextureSet() == theA2.TextureSet();
}

size_t ModelData_AppearanceHash::operator() (const ModelData_Appearance& theAppearance) const
{
    // A null appearance equals one without any part, so it hashes like one
    // (every component hash is then that of an absent part).
    uint64_t aSeed = 0;
    internal::Base_HashCombine (aSeed, ModelData_ColorObjectHash() (theAppearance.GenericColor()));
    internal::Base_HashCombine (aSeed, ModelData_MaterialObjectHash() (theAppearance.Material()));
    // Absent line properties add nothing to the seed. The hash must cover no more than operator==
    // compares, or equal appearances could land in different buckets.
    if (theAppearance.HasLineProperties()) {
        internal::Base_HashCombine (aSeed, ModelData_LinePropertiesHash() (theAppearance.LineProperties()));
    }
    internal::Base_HashCombine (aSeed, ModelData_TextureSetHash() (theAppearance.TextureSet()));
    return static_cast<size_t> (aSeed);
}

} // namespace velto
