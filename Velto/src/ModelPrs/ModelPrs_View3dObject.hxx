#ifndef _ModelPrs_View3dObject_HeaderFile
#define _ModelPrs_View3dObject_HeaderFile

#include <Base_Handle.hxx>
#include <Base_Macro.hxx>
#include <Base_PublicObject.hxx>

#include <Standard_Handle.hxx>

#include <cstddef>

class AIS_InteractiveObject;

namespace velto {
class ModelData_Appearance;
class ModelData_Transformation;

namespace internal {
class ModelPrs_View3dObjectImpl;
}

//! A displayable object of the 3D view: a shared handle to one kernel
//! interactive object. Operations on a null handle change nothing and read
//! as empty values.
class VELTO_EXPORT ModelPrs_View3dObject : public Base_PublicObject
{
public:
    //! A null handle.
    ModelPrs_View3dObject() {}

    explicit ModelPrs_View3dObject (const Handle (AIS_InteractiveObject) & theObject);

    explicit ModelPrs_View3dObject (internal::ModelPrs_View3dObjectImpl* theImpl);

    const internal::ModelPrs_View3dObjectImpl* Impl() const;

    //! True for a null handle and for a handle around a null kernel object.
    bool IsNull() const;

    //! True when both handles wrap the same kernel object.
    bool IsSame (const ModelPrs_View3dObject& theOther) const;

    //! The appearance for the whole object.
    void SetAppearance (const ModelData_Appearance& theAppearance);

    //! The identity when there is no object.
    ModelData_Transformation LocalTransformation() const;

    //! Keeps the base position that SetTranslation offsets from.
    void SetLocalTransformation (const ModelData_Transformation& theTransformation);
};

//! Identity of the implementation object.
inline bool operator== (const ModelPrs_View3dObject& theA, const ModelPrs_View3dObject& theB)
{
    return theA.Base_PublicObject::Impl() == theB.Base_PublicObject::Impl();
}

inline bool operator!= (const ModelPrs_View3dObject& theA, const ModelPrs_View3dObject& theB)
{
    return !(theA == theB);
}

//! Hash of the implementation object's address, for unordered maps.
class VELTO_EXPORT ModelPrs_View3dObjectHash
{
public:
    size_t operator() (const ModelPrs_View3dObject& theObject) const
    {
        return static_cast<size_t> (internal::Base_HandleHash::Hash (theObject.Base_PublicObject::Impl()));
    }
};

} // namespace velto

#endif
