#ifndef _ModelData_TextureSet_HeaderFile
#define _ModelData_TextureSet_HeaderFile

#include <ModelData_BaseObject.hxx>
#include <ModelData_Texture.hxx>

#include <cstddef>

namespace velto {

class ModelData_TextureVisitor;

namespace internal {
class ModelData_TextureSetImpl;
}

//! The textures of an appearance, kept in non-decreasing order of texture
//! type; textures of one type keep their order of addition. A texture object
//! is held at most once (identity, not equality).
class VELTO_EXPORT ModelData_TextureSet : public ModelData_BaseObject
{
public:
    //! Visits the textures in set order. It refers to the set's storage: the
    //! set must not change while the iterator is in use.
    class VELTO_EXPORT TextureIterator
    {
    public:
        explicit TextureIterator (const ModelData_TextureSet& theSet);

        bool HasNext() const { return myCurrent != myEnd; }

        //! The next texture; only valid while HasNext() is true.
        const ModelData_Texture& Next() { return *myCurrent++; }

    private:
        const ModelData_Texture* myCurrent;
        const ModelData_Texture* myEnd;
    };

    //! A null handle.
    ModelData_TextureSet() {}

    //! A new empty set.
    explicit ModelData_TextureSet (ModelData_BaseObject::initialized);

    explicit ModelData_TextureSet (internal::ModelData_TextureSetImpl* theImpl);

    size_t NumberOfTextures() const;
    bool   IsEmpty() const { return NumberOfTextures() == 0; }

    //! True when this very texture object is in the set.
    bool Contains (const ModelData_Texture& theTexture) const;

    //! Inserts after every texture of the same or a lower type; creates the
    //! set on a null handle. False for a null texture or one already held.
    bool Add (const ModelData_Texture& theTexture);

    //! Removes the texture object; false when it is not held.
    bool Remove (const ModelData_Texture& theTexture);

    //! Accept() of each texture in set order; nothing for a null set.
    void Accept (ModelData_TextureVisitor& theVisitor) const;

    static int GetTypeId();
};

//! Equal when both are null or one object; unequal when only one is null;
//! otherwise the same texture objects in the same order.
VELTO_EXPORT bool operator== (const ModelData_TextureSet& theS1, const ModelData_TextureSet& theS2);

inline bool operator!= (const ModelData_TextureSet& theS1, const ModelData_TextureSet& theS2)
{
    return !(theS1 == theS2);
}

//! 0 for a null set; otherwise combines the identities of the textures in
//! set order, like the equality.
class VELTO_EXPORT ModelData_TextureSetHash
{
public:
    size_t operator() (const ModelData_TextureSet& theSet) const;
};

} // namespace velto

#endif
