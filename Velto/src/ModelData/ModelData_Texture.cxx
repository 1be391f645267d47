/*
 * Forwards the calls of a texture handle to the implementation object behind it. Apart from the
 * constructor, the members reach that object through one accessor, which raises on a null handle
 * before anything is touched. Reading the parameters is the one call that avoids the raise.
 */
#include <ModelData_Texture.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_TextureImpl.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace {

internal::ModelData_TextureImpl* Texture_Impl (const ModelData_Texture& theTexture)
{
    if (theTexture.IsNull()) {
        throw Standard_NullObject ("ModelData_Texture: null object");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_TextureImpl> (theTexture);
}

} // namespace

ModelData_Texture::ModelData_Texture (internal::ModelData_TextureImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

ModelData_TextureType ModelData_Texture::Type() const
{
    return Texture_Impl (*this)->Type();
}

void ModelData_Texture::SetType (ModelData_TextureType theType)
{
    Texture_Impl (*this)->SetType (theType);
}

ModelData_TextureParameters ModelData_Texture::Parameters() const
{
    // The null test has to come first, since Texture_Impl would throw; the empty parameters handle
    // returned instead reads as the defaults.
    return IsNull() ? ModelData_TextureParameters() : Texture_Impl (*this)->Parameters();
}

void ModelData_Texture::SetParameters (const ModelData_TextureParameters& theParameters)
{
    Texture_Impl (*this)->SetParameters (theParameters);
}

void ModelData_Texture::Accept (ModelData_TextureVisitor& theVisitor) const
{
    Texture_Impl (*this)->Accept (theVisitor);
}

} // namespace velto
