#ifndef _ModelData_MaterialObject_HeaderFile
#define _ModelData_MaterialObject_HeaderFile

#include <ModelData_BaseObject.hxx>
#include <ModelData_Material.hxx>

#include <cstddef>

namespace velto {

namespace internal {
class ModelData_MaterialObjectImpl;
}

//! A material as a shareable model object: copies of the handle share the
//! value, and a change through one handle is seen through all.
class VELTO_EXPORT ModelData_MaterialObject : public ModelData_BaseObject
{
public:
    //! A null handle.
    ModelData_MaterialObject() {}

    //! A new object holding the default material.
    explicit ModelData_MaterialObject (ModelData_BaseObject::initialized);

    //! A new object holding a copy of the material.
    ModelData_MaterialObject (const ModelData_Material& theMaterial);

    explicit ModelData_MaterialObject (internal::ModelData_MaterialObjectImpl* theImpl);

    //! The material. The handle must not be null (Standard_NullObject otherwise).
    const ModelData_Material& Value() const;

    //! The material for writing; a null handle first gets a new object
    //! holding the default material.
    ModelData_Material& Value();

    //! Setters write through Value(), so they create the object on a null handle.
    void SetAmbientColor (const ModelData_Color& theColor);
    void SetDiffuseColor (const ModelData_Color& theColor);
    void SetSpecularColor (const ModelData_Color& theColor);
    void SetEmissionColor (const ModelData_Color& theColor);
    void SetShininess (float theShininess);

    //! Getters need a non-null handle.
    const ModelData_Color& AmbientColor() const;
    const ModelData_Color& DiffuseColor() const;
    const ModelData_Color& SpecularColor() const;
    const ModelData_Color& EmissionColor() const;
    float                  Shininess() const;

    static int GetTypeId();
};

//! Two null objects are equal, a null and a non-null one are not; otherwise
//! the materials are compared (not the objects' identity).
VELTO_EXPORT bool operator== (const ModelData_MaterialObject& theM1, const ModelData_MaterialObject& theM2);

inline bool operator!= (const ModelData_MaterialObject& theM1, const ModelData_MaterialObject& theM2)
{
    return !(theM1 == theM2);
}

//! 0 for a null object, else one combine step over the material's hash.
class VELTO_EXPORT ModelData_MaterialObjectHash
{
public:
    size_t operator() (const ModelData_MaterialObject& theMaterial) const;
};

} // namespace velto

#endif
