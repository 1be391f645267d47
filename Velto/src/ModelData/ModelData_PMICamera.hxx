#ifndef _ModelData_PMICamera_HeaderFile
#define _ModelData_PMICamera_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_Direction.hxx>
#include <ModelData_Point.hxx>

namespace velto {

namespace internal {
class ModelData_PMICameraImpl;
}

//! The viewpoint of a saved view: eye position, the point looked at and the
//! up direction, stored as given (nothing is normalised or checked).
class VELTO_EXPORT ModelData_PMICamera : public ModelData_BaseObject
{
public:
    //! A null handle.
    ModelData_PMICamera() {}

    //! A new camera with every coordinate 0.
    explicit ModelData_PMICamera (ModelData_BaseObject::initialized);

    ModelData_PMICamera (const ModelData_Point&     theLocation,
                         const ModelData_Point&     theTargetPoint,
                         const ModelData_Direction& theUpDirection);

    ModelData_PMICamera (const ModelData_Point&     theLocation,
                         const ModelData_Point&     theTargetPoint,
                         const ModelData_Direction& theUpDirection,
                         const Base_UTF16String&    theName);

    explicit ModelData_PMICamera (internal::ModelData_PMICameraImpl* theImpl);

    //! Each setter first creates a camera with zero values on a null handle.
    void SetLocation (const ModelData_Point& theLocation);
    void SetTargetPoint (const ModelData_Point& theTargetPoint);
    void SetUpDirection (const ModelData_Direction& theUpDirection);

    //! The getters need a non-null handle (Standard_NullObject otherwise).
    const ModelData_Point&     Location() const;
    const ModelData_Point&     TargetPoint() const;
    const ModelData_Direction& UpDirection() const;

    static int GetTypeId();
};

} // namespace velto

#endif
