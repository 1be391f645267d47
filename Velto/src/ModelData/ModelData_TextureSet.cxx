/*
 * Implements a texture set as a handle that may be null, over an implementation object holding a
 * sorted vector of texture handles. The handle methods settle the null case first and then forward
 * to the implementation, which compares textures by implementation pointer. Add is the only place
 * that inserts, so it alone upholds the type order and the absence of duplicates. Iteration,
 * visiting, equality and hashing all read the vector in that stored order.
 */
#include <ModelData_TextureSet.hxx>

#include <Base_Handle.hxx>
#include <ModelData_HashTool.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_TextureImpl.hxx>
#include <ModelData_TextureSetImpl.hxx>
#include <ModelData_TypeIds.hxx>

#include <algorithm>

namespace velto {

namespace internal {

// The vector is copied in its stored order, so the copy needs no sorting; adding to or removing
// from one set later leaves the other unchanged.
ModelData_TextureSetImpl::ModelData_TextureSetImpl (const ModelData_TextureSetImpl& theOther)
    : ModelData_BaseObjectImpl(), myTextures (theOther.myTextures)
{
    SetName (theOther.Name());
}

int ModelData_TextureSetImpl::GetTypeId()
{
    return ModelData_TypeIds::TextureSet;
}

int ModelData_TextureSetImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_TextureSetImpl::Construct()
{
    ModelData_TextureSet aHandle;
    ModelData_ImplTool::SetImpl (this, aHandle);
    return aHandle;
}

bool ModelData_TextureSetImpl::Contains (const ModelData_Texture& theTexture) const
{
    if (theTexture.IsNull()) {
        return false;
    }
    for (const ModelData_Texture& aTexture : myTextures) {
        if (aTexture.Impl() == theTexture.Impl()) {
            return true;
        }
    }
    return false;
}

bool ModelData_TextureSetImpl::Add (const ModelData_Texture& theTexture)
{
    if (theTexture.IsNull() || Contains (theTexture)) {
        return false;
    }
    // Upper bound by type: a new texture goes after every texture of the same
    // or a lower type, so textures of one type keep their order of addition.
    const ModelData_TextureType aType = theTexture.Type();
    // With stored types 1, 1, 4 and a new type 1, the search stops at index 2 and the result is 1,
    // 1, 1, 4. A lower bound would give index 0 and put the newest texture first.
    TextureVector::iterator aPos = std::upper_bound (
        myTextures.begin(), myTextures.end(), aType,
        [] (ModelData_TextureType theT, const ModelData_Texture& theOther) {
            return static_cast<int32_t> (theT) < static_cast<int32_t> (theOther.Type());
        });
    myTextures.insert (aPos, theTexture);
    return true;
}

bool ModelData_TextureSetImpl::Remove (const ModelData_Texture& theTexture)
{
    if (theTexture.IsNull()) {
        return false;
    }
    for (TextureVector::iterator anIt = myTextures.begin(); anIt != myTextures.end(); ++anIt) {
        if (anIt->Impl() == theTexture.Impl()) {
            // Erasing invalidates the iterator, so the loop must end here; one match is enough
            // because Add never stores a texture object twice.
            myTextures.erase (anIt);
            return true;
        }
    }
    return false;
}

ModelData_Texture ModelData_TextureSetImpl::DiffuseTexture() const
{
    // Several diffuse textures may be held; the stored order makes this the one added earliest.
    for (const ModelData_Texture& aTexture : myTextures) {
        if (aTexture.Type() == ModelData_TextureType::Diffuse) {
            return aTexture;
        }
    }
    return ModelData_Texture();
}

} // namespace internal

namespace {

// Callers rule out a null set first or, as Add does, attach an implementation beforehand.
internal::ModelData_TextureSetImpl* TextureSet_Impl (const ModelData_TextureSet& theSet)
{
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_TextureSetImpl> (theSet);
}

} // namespace

// For a null set both pointers stay null, and for an empty one they are equal, so HasNext is false
// at once.
ModelData_TextureSet::TextureIterator::TextureIterator (const ModelData_TextureSet& theSet)
    : myCurrent (nullptr), myEnd (nullptr)
{
    if (!theSet.IsNull()) {
        const internal::ModelData_TextureSetImpl::TextureVector& aTextures = TextureSet_Impl (theSet)->Textures();
        myCurrent = aTextures.data();
        myEnd     = aTextures.data() + aTextures.size();
    }
}

ModelData_TextureSet::ModelData_TextureSet (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (new internal::ModelData_TextureSetImpl())
{}

ModelData_TextureSet::ModelData_TextureSet (internal::ModelData_TextureSetImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{}

size_t ModelData_TextureSet::NumberOfTextures() const
{
    return IsNull() ? 0 : TextureSet_Impl (*this)->Textures().size();
}

bool ModelData_TextureSet::Contains (const ModelData_Texture& theTexture) const
{
    return !IsNull() && TextureSet_Impl (*this)->Contains (theTexture);
}

bool ModelData_TextureSet::Add (const ModelData_Texture& theTexture)
{
    // Tested before the set is created, so a rejected null texture leaves a null set null.
    if (theTexture.IsNull()) {
        return false;
    }
    if (IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_TextureSetImpl(), *this);
    }
    return TextureSet_Impl (*this)->Add (theTexture);
}

bool ModelData_TextureSet::Remove (const ModelData_Texture& theTexture)
{
    return !IsNull() && TextureSet_Impl (*this)->Remove (theTexture);
}

void ModelData_TextureSet::Accept (ModelData_TextureVisitor& theVisitor) const
{
    TextureIterator anIt (*this);
    while (anIt.HasNext()) {
        anIt.Next().Accept (theVisitor);
    }
}

int ModelData_TextureSet::GetTypeId()
{
    return internal::ModelData_TypeIds::TextureSet;
}

bool operator== (const ModelData_TextureSet& theS1, const ModelData_TextureSet& theS2)
{
    // Two null sets end here as equal, so past this test at most one side is null.
    if (theS1.Impl() == theS2.Impl()) {
        return true;
    }
    if (theS1.IsNull() || theS2.IsNull()) {
        return false;
    }
    const internal::ModelData_TextureSetImpl::TextureVector& aT1 = TextureSet_Impl (theS1)->Textures();
    const internal::ModelData_TextureSetImpl::TextureVector& aT2 = TextureSet_Impl (theS2)->Textures();
    if (aT1.size() != aT2.size()) {
        return false;
    }
    // Position counts: diffuse textures held as A, B and as B, A make unequal sets.
    for (size_t i = 0; i < aT1.size(); ++i) {
        if (aT1[i].Impl() != aT2[i].Impl()) {
            return false;
        }
    }
    return true;
}

size_t ModelData_TextureSetHash::operator() (const ModelData_TextureSet& theSet) const
{
    if (theSet.IsNull()) {
        return 0;
    }
    // An empty set keeps this 0 and so hashes like a null one, although the two compare unequal.
    size_t aSeed = 0;
    for (const ModelData_Texture& aTexture : TextureSet_Impl (theSet)->Textures()) {
        internal::ModelData_HashTool::Combine (aSeed, internal::Base_HandleHash::Hash (aTexture.Impl()));
    }
    return aSeed;
}

} // namespace velto
