#ifndef _ModelPrs_View3dObjectImpl_HeaderFile
#define _ModelPrs_View3dObjectImpl_HeaderFile

#include <Base_HandledObject.hxx>
#include <Base_Macro.hxx>

#include <AIS_InteractiveObject.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

namespace velto {
class ModelData_Appearance;

namespace internal {

//! The kernel object of a View3d handle and its position when it was wrapped,
//! from which SetTranslation offsets it.
class VELTO_EXPORT ModelPrs_View3dObjectImpl : public Base_HandledObject
{
public:
    explicit ModelPrs_View3dObjectImpl (const Handle (AIS_InteractiveObject) & theObject);

    const Handle (AIS_InteractiveObject) & Object() const { return myObject; }
    const gp_Trsf& BaseTransformation() const { return myBaseTransformation; }
    //! A new base position, such as the place a manipulation was accepted at;
    //! the object itself does not move.
    void SetBaseTransformation (const gp_Trsf& theTransformation) { myBaseTransformation = theTransformation; }

    //! theIndex within the children of a multiple connection colours that
    //! child only; -1 the whole object.
    void SetAppearance (const ModelData_Appearance& theAppearance, int theIndex);

    //! Computes the selection of the mode unless it exists.
    void AddSelectionMode (int theMode);

    //! Places the object at theOffset from its base position; repeated calls
    //! do not accumulate.
    void SetTranslation (gp_Vec& theOffset);

private:
    Handle (AIS_InteractiveObject) myObject;
    gp_Trsf myBaseTransformation;
};

} // namespace internal
} // namespace velto

#endif
