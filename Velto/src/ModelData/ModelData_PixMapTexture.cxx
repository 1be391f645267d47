/*
 * Implements the texture handle that carries a pixmap, along with the identity and visitor
 * dispatch of its implementation. The constructors all create or adopt an implementation object,
 * which holds the pixmap next to the type and parameters kept by the texture base. Reading through
 * a null handle gives a null pixmap, while setting a pixmap on one creates the texture first.
 */
#include <ModelData_PixMapTexture.hxx>

#include <ModelData_PixMapTextureImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_TextureVisitor.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {

namespace internal {

int ModelData_PixMapTextureImpl::GetTypeId()
{
    return ModelData_TypeIds::PixMapTexture;
}

int ModelData_PixMapTextureImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PixMapTextureImpl::Construct()
{
    ModelData_PixMapTexture aHandle;
    ModelData_ImplTool::SetImpl (this, aHandle);
    return aHandle;
}

void ModelData_PixMapTextureImpl::Accept (ModelData_TextureVisitor& theVisitor)
{
    // The visitor is called with a handle of the concrete texture type, made on this same object,
    // so it can reach the pixmap without a cast.
    const ModelData_PixMapTexture aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

ModelData_PixMapTexture::ModelData_PixMapTexture (ModelData_BaseObject::initialized)
    : ModelData_Texture (new internal::ModelData_PixMapTextureImpl())
{}

ModelData_PixMapTexture::ModelData_PixMapTexture (const ModelData_PixMap& thePixMap)
    : ModelData_Texture (new internal::ModelData_PixMapTextureImpl (
          thePixMap, ModelData_TextureType::Undefined, ModelData_TextureParameters()))
{}

ModelData_PixMapTexture::ModelData_PixMapTexture (const ModelData_PixMap& thePixMap, ModelData_TextureType theType)
    : ModelData_Texture (new internal::ModelData_PixMapTextureImpl (
          thePixMap, theType, ModelData_TextureParameters()))
{}

ModelData_PixMapTexture::ModelData_PixMapTexture (const ModelData_PixMap&            thePixMap,
                                              ModelData_TextureType              theType,
                                              const ModelData_TextureParameters& theParameters)
    : ModelData_Texture (new internal::ModelData_PixMapTextureImpl (thePixMap, theType, theParameters))
{}

ModelData_PixMapTexture::ModelData_PixMapTexture (internal::ModelData_PixMapTextureImpl* theImpl)
    : ModelData_Texture (theImpl)
{}

ModelData_PixMap ModelData_PixMapTexture::PixMap() const
{
    return IsNull() ? ModelData_PixMap()
                    : internal::ModelData_ImplTool::ImplOf<internal::ModelData_PixMapTextureImpl> (*this)->PixMap();
}

void ModelData_PixMapTexture::SetPixMap (const ModelData_PixMap& thePixMap)
{
    // A null handle has no object to hold the pixmap, so a default texture is attached first. On a
    // non-null handle the existing object is changed in place, and every handle on that object
    // sees the new pixmap.
    if (IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_PixMapTextureImpl(), *this);
    }
    internal::ModelData_ImplTool::ImplOf<internal::ModelData_PixMapTextureImpl> (*this)->SetPixMap (thePixMap);
}

int ModelData_PixMapTexture::GetTypeId()
{
    return internal::ModelData_TypeIds::PixMapTexture;
}

bool operator== (const ModelData_PixMapTexture& theT1, const ModelData_PixMapTexture& theT2)
{
    // Covers the same object and the case of two null handles; past the next test both
    // implementations can be dereferenced.
    if (theT1.Impl() == theT2.Impl()) {
        return true;
    }
    if (theT1.IsNull() || theT2.IsNull()) {
        return false;
    }
    const internal::ModelData_PixMapTextureImpl* aT1 =
        internal::ModelData_ImplTool::ImplOf<internal::ModelData_PixMapTextureImpl> (theT1);
    const internal::ModelData_PixMapTextureImpl* aT2 =
        internal::ModelData_ImplTool::ImplOf<internal::ModelData_PixMapTextureImpl> (theT2);
    // Pixmaps compare by content, so textures with separate but identical images are equal, as are
    // two with null pixmaps if type and parameters agree. This test stands last because it may
    // have to walk through all pixel bytes.
    return aT1->Type() == aT2->Type()
        && aT1->Parameters() == aT2->Parameters()
        && aT1->PixMap() == aT2->PixMap();
}

} // namespace velto
