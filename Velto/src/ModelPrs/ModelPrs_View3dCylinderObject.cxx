/*
 * Builds a cylinder solid from an axis placement and wraps it as a coloured view object.
 * ColoredShape is static so that other view objects can turn their own kernel shapes into coloured
 * ones.
 */
#include <ModelPrs_View3dCylinderObject.hxx>

#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Color.hxx>
#include <ModelPrs_AppearanceHelper.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>

#include <AIS_Shape.hxx>

#include <BRepPrimAPI_MakeCylinder.hxx>

namespace velto {

ModelPrs_View3dCylinderObject::ModelPrs_View3dCylinderObject (const ModelData_Axis1Placement& theAxis,
                                                              double                          theRadius,
                                                              double                          theHeight,
                                                              const ModelData_Color&          theColor)
{
    // Only the main direction is given and the kernel picks the X direction, which does not alter
    // the round form.
    const gp_Ax2 anAxis (theAxis.Location(), theAxis.Direction());
    SetImpl (new internal::ModelPrs_View3dObjectImpl (
        ColoredShape (BRepPrimAPI_MakeCylinder (anAxis, theRadius, theHeight).Shape(), theColor)));
}

Handle (AIS_InteractiveObject) ModelPrs_View3dCylinderObject::ColoredShape (const TopoDS_Shape& theShape, const ModelData_Color& theColor)
{
    Handle (AIS_Shape) anObject = new AIS_Shape (theShape);
    anObject->SetColor (internal::ModelPrs_AppearanceHelper::ToColor (theColor));
    // Alpha measures opacity and the kernel wants the reverse: alpha 0.25 gives transparency 0.75,
    // and alpha 1 an opaque shape.
    anObject->SetTransparency (1.0 - theColor.A());
    return anObject;
}

} // namespace velto
