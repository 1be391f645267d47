/*
 * Wraps a kernel object and records its placement at that moment as the base from which later
 * translations are measured. Colouring is delegated to the appearance helper, and selections are
 * computed on demand.
 */
#include <ModelPrs_View3dObjectImpl.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelPrs_AppearanceHelper.hxx>

#include <TopLoc_Datum3D.hxx>

namespace velto {
namespace internal {

ModelPrs_View3dObjectImpl::ModelPrs_View3dObjectImpl (const Handle (AIS_InteractiveObject) & theObject) : myObject (theObject)
{
    if (myObject.IsNull()) {
        return;
    }
    // An object without a local datum gets an explicit identity before the base is read from it.
    if (myObject->LocalTransformationGeom().IsNull()) {
        myObject->SetLocalTransformation (new TopLoc_Datum3D (gp_Trsf()));
    }
    myBaseTransformation = myObject->LocalTransformation();
}

void ModelPrs_View3dObjectImpl::SetAppearance (const ModelData_Appearance& theAppearance, int theIndex)
{
    ModelPrs_AppearanceHelper::UpdateAppearance (myObject, theAppearance, theIndex, true);
}

void ModelPrs_View3dObjectImpl::AddSelectionMode (int theMode)
{
    if (!myObject.IsNull() && myObject->Selection (theMode).IsNull()) {
        myObject->RecomputePrimitives (theMode);
    }
}

void ModelPrs_View3dObjectImpl::SetTranslation (gp_Vec& theOffset)
{
    if (myObject.IsNull()) {
        return;
    }
    gp_Trsf aTrsf = myBaseTransformation;
    // Starts from the base, not the current placement: with the base at X 10, offsets of 5 and
    // then 7 give 15 and then 17, not 22. Rotation and scale of the base are kept.
    aTrsf.SetTranslationPart (myBaseTransformation.TranslationPart() + theOffset.XYZ());
    myObject->SetLocalTransformation (new TopLoc_Datum3D (aTrsf));
}

} // namespace internal
} // namespace velto
