#ifndef _ModelData_PMIPlane_HeaderFile
#define _ModelData_PMIPlane_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_Plane.hxx>

namespace velto {

namespace internal {
class ModelData_PMIPlaneImpl;
}

//! An annotation plane with the graphical elements placed on it. The plane
//! keeps its elements alive; an element only points back to its plane.
class VELTO_EXPORT ModelData_PMIPlane : public ModelData_BaseObject
{
public:
    //! A null handle.
    ModelData_PMIPlane() {}

    //! A new XY plane without elements.
    explicit ModelData_PMIPlane (ModelData_BaseObject::initialized);

    explicit ModelData_PMIPlane (const ModelData_Plane& thePlane);
    ModelData_PMIPlane (const ModelData_Plane& thePlane, const Base_UTF16String& theName);

    explicit ModelData_PMIPlane (internal::ModelData_PMIPlaneImpl* theImpl);

    //! The plane surface; a null surface for a null handle.
    ModelData_Plane Plane() const;

    static int GetTypeId();
};

} // namespace velto

#endif
