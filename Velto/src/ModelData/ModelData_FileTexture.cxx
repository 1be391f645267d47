/*
 * Connects the file-texture handle to the implementation object that holds its type, parameters
 * and path. Constructors allocate an implementation and hand it to the base class, and accessors
 * reach it through ModelData_ImplTool, while Construct() and Accept() go the other way and wrap an
 * existing implementation in a handle. A handle may be null, so code here tests for that before it
 * reads the implementation.
 */
#include <ModelData_FileTexture.hxx>

#include <ModelData_FileTextureImpl.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_TextureVisitor.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {

namespace internal {

int ModelData_FileTextureImpl::GetTypeId()
{
    return ModelData_TypeIds::FileTexture;
}

int ModelData_FileTextureImpl::TypeId() const
{
    return GetTypeId();
}

// The result has the base handle type but still refers to this object, so TypeId() is what tells
// its kind.
ModelData_BaseObject ModelData_FileTextureImpl::Construct()
{
    ModelData_FileTexture aHandle;
    ModelData_ImplTool::SetImpl (this, aHandle);
    return aHandle;
}

void ModelData_FileTextureImpl::Accept (ModelData_TextureVisitor& theVisitor)
{
    const ModelData_FileTexture aHandle (this);
    theVisitor (aHandle);
}

} // namespace internal

// Uses the default implementation constructor, so no path is reported to Base_ReadFiles until
// SetFilePath() is called.
ModelData_FileTexture::ModelData_FileTexture (ModelData_BaseObject::initialized)
    : ModelData_Texture (new internal::ModelData_FileTextureImpl())
{}

ModelData_FileTexture::ModelData_FileTexture (const Base_UTF16String& thePath)
    : ModelData_Texture (new internal::ModelData_FileTextureImpl (
          thePath, ModelData_TextureType::Undefined, ModelData_TextureParameters()))
{}

ModelData_FileTexture::ModelData_FileTexture (const Base_UTF16String& thePath, ModelData_TextureType theType)
    : ModelData_Texture (new internal::ModelData_FileTextureImpl (
          thePath, theType, ModelData_TextureParameters()))
{}

ModelData_FileTexture::ModelData_FileTexture (const Base_UTF16String&            thePath,
                                              ModelData_TextureType              theType,
                                              const ModelData_TextureParameters& theParameters)
    : ModelData_Texture (new internal::ModelData_FileTextureImpl (thePath, theType, theParameters))
{}

ModelData_FileTexture::ModelData_FileTexture (internal::ModelData_FileTextureImpl* theImpl)
    : ModelData_Texture (theImpl)
{}

Base_UTF16String ModelData_FileTexture::FilePath() const
{
    return IsNull() ? Base_UTF16String()
                    : internal::ModelData_ImplTool::ImplOf<internal::ModelData_FileTextureImpl> (*this)->FilePath();
}

void ModelData_FileTexture::SetFilePath (const Base_UTF16String& thePath)
{
    // The new implementation starts with an empty path; the call below then stores and reports the
    // real one. On a non-null handle the existing implementation is changed in place, so every
    // handle that refers to it sees the new path.
    if (IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_FileTextureImpl(), *this);
    }
    internal::ModelData_ImplTool::ImplOf<internal::ModelData_FileTextureImpl> (*this)->SetFilePath (thePath);
}

int ModelData_FileTexture::GetTypeId()
{
    return internal::ModelData_TypeIds::FileTexture;
}

bool operator== (const ModelData_FileTexture& theT1, const ModelData_FileTexture& theT2)
{
    if (theT1.Impl() == theT2.Impl()) {
        return true;
    }
    // Both being null was settled above, so here exactly one is.
    if (theT1.IsNull() || theT2.IsNull()) {
        return false;
    }
    const internal::ModelData_FileTextureImpl* aT1 =
        internal::ModelData_ImplTool::ImplOf<internal::ModelData_FileTextureImpl> (theT1);
    const internal::ModelData_FileTextureImpl* aT2 =
        internal::ModelData_ImplTool::ImplOf<internal::ModelData_FileTextureImpl> (theT2);
    // Paths are compared as text: "a.png" and "./a.png" are unequal even if they name one file.
    // FileTextureHash relies on this test, so whatever it hashes has to be compared exactly here.
    return aT1->Type() == aT2->Type()
        && aT1->Parameters() == aT2->Parameters()
        && aT1->FilePath() == aT2->FilePath();
}

} // namespace velto
