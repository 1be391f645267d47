#ifndef _ModelData_ColorObject_HeaderFile
#define _ModelData_ColorObject_HeaderFile

#include <ModelData_BaseObject.hxx>
#include <ModelData_Color.hxx>

#include <cstddef>

namespace velto {

namespace internal {
class ModelData_ColorObjectImpl;
}

//! A colour as a shareable model object: copies of the handle share the
//! value, and a change through one handle is seen through all.
class VELTO_EXPORT ModelData_ColorObject : public ModelData_BaseObject
{
public:
    //! A null handle.
    ModelData_ColorObject() {}

    //! A new object holding opaque black.
    explicit ModelData_ColorObject (ModelData_BaseObject::initialized);

    //! A new object holding a copy of the colour.
    ModelData_ColorObject (const ModelData_Color& theColor);

    explicit ModelData_ColorObject (internal::ModelData_ColorObjectImpl* theImpl);

    //! The colour. The handle must not be null (Standard_NullObject otherwise).
    const ModelData_Color& Value() const;
    ModelData_Color&       Value();
    const ModelData_Color& Get() const { return Value(); }

    //! Replaces the colour. The handle must not be null.
    void Set (const ModelData_Color& theColor);

    static int GetTypeId();
};

//! Two null objects are equal, a null and a non-null one are not; otherwise
//! the colours are compared (not the objects' identity).
VELTO_EXPORT bool operator== (const ModelData_ColorObject& theC1, const ModelData_ColorObject& theC2);

inline bool operator!= (const ModelData_ColorObject& theC1, const ModelData_ColorObject& theC2)
{
    return !(theC1 == theC2);
}

//! 0 for a null object, else the hash of its colour.
class VELTO_EXPORT ModelData_ColorObjectHash
{
public:
    size_t operator() (const ModelData_ColorObject& theColor) const;
};

} // namespace velto

#endif
