/*
 * Builds two solid cylinders on one placement, groups them in a compound and wraps the coloured
 * result as the object of this handle.
 */
#include <ModelPrs_View3dTubeObject.hxx>

#include <ModelData_Axis1Placement.hxx>
#include <ModelPrs_View3dCylinderObject.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>

#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>

namespace velto {

ModelPrs_View3dTubeObject::ModelPrs_View3dTubeObject (const ModelData_Axis1Placement& theAxis,
                                                      double                          theFirstRadius,
                                                      double                          theSecondRadius,
                                                      double                          theHeight,
                                                      const ModelData_Color&          theColor)
{
    // Both cylinders start at the axis location and extend by theHeight along its direction.
    const gp_Ax2    anAxis (theAxis.Location(), theAxis.Direction());
    TopoDS_Compound aTube;
    TopoDS_Builder  aBuilder;
    aBuilder.MakeCompound (aTube);
    // A compound only groups its parts and no boolean cut is made: with radii 5 and 3 the inner
    // cylinder stays a full solid inside the outer one.
    aBuilder.Add (aTube, BRepPrimAPI_MakeCylinder (anAxis, theFirstRadius, theHeight).Shape());
    aBuilder.Add (aTube, BRepPrimAPI_MakeCylinder (anAxis, theSecondRadius, theHeight).Shape());
    SetImpl (new internal::ModelPrs_View3dObjectImpl (ModelPrs_View3dCylinderObject::ColoredShape (aTube, theColor)));
}

} // namespace velto
