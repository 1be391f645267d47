// The writer's generator: driver tables, memo and surface records.

#include <Base_GeneratorV2.hxx>
#include <STEPBase_Helper.hxx>
#include <STEPSchema_Circle.hxx>
#include <STEPSchema_ConicalSurface.hxx>
#include <STEPSchema_Curve.hxx>
#include <STEPWGGeom_Surface.hxx>
#include <STEPWGTopo_GeneratorHelper.hxx>
#include <STEPWG_Driver.hxx>
#include <STEP_WriterParameters.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <STEPWGGeom_Drivers.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Parabola.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS_Compound.hxx>
#include <BRep_Builder.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace STEPWGTopo_GeneratorTestLocal {

namespace vi = velto::internal;

// Checks which shape and geometry types have a driver, then confirms that pasting something
// without one gives a null entity instead of an error.
TEST (STEPWGTopo_GeneratorTest, TablesHoldTheDriversOfEveryKind)
{
    // Each test in this file runs this before it touches the driver tables or a generator.
    vi::STEPBase_Helper::InitStatic();
    const auto& aShapes = vi::STEPWGTopo_GeneratorHelper::ShapeDriverTable();
    for (TopAbs_ShapeEnum aType : { TopAbs_VERTEX, TopAbs_EDGE, TopAbs_WIRE, TopAbs_FACE, TopAbs_SHELL, TopAbs_SOLID }) {
        EXPECT_TRUE (aShapes->Contains (aType)) << aType;
    }
    // A compound has no driver of its own, although the shape kinds it may contain do.
    EXPECT_FALSE (aShapes->Contains (TopAbs_COMPOUND));
    const auto& aGeometry = vi::STEPWGTopo_GeneratorHelper::TransientDriverTable();
    for (const opencascade::handle<Standard_Type>& aType :
         { STANDARD_TYPE (Geom_BSplineSurface), STANDARD_TYPE (Geom_ConicalSurface), STANDARD_TYPE (Geom_CylindricalSurface),
           STANDARD_TYPE (Geom_OffsetSurface), STANDARD_TYPE (Geom_Plane), STANDARD_TYPE (Geom_RectangularTrimmedSurface),
           STANDARD_TYPE (Geom_SphericalSurface), STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion),
           STANDARD_TYPE (Geom_SurfaceOfRevolution), STANDARD_TYPE (Geom_ToroidalSurface), STANDARD_TYPE (Geom_BSplineCurve),
           STANDARD_TYPE (Geom2d_BSplineCurve), STANDARD_TYPE (Geom_Circle), STANDARD_TYPE (Geom2d_Circle),
           STANDARD_TYPE (Geom_Ellipse), STANDARD_TYPE (Geom2d_Ellipse), STANDARD_TYPE (Geom_Line), STANDARD_TYPE (Geom2d_Line),
           STANDARD_TYPE (Geom_OffsetCurve), STANDARD_TYPE (Geom2d_OffsetCurve), STANDARD_TYPE (Geom_TrimmedCurve),
           STANDARD_TYPE (Geom2d_TrimmedCurve) }) {
        EXPECT_TRUE (aGeometry->Contains (aType)) << aType->Name();
    }
    // Lookup goes by the exact type. Geom_Curve is the base class of Geom_Line, Geom_Circle and
    // other listed curves, and their entries do not make it count as present.
    EXPECT_FALSE (aGeometry->Contains (STANDARD_TYPE (Geom_Curve)));
    EXPECT_FALSE (aShapes->Contains (TopAbs_COMPSOLID));

    // Types without a driver give no entity; the generator reports nothing.
    const boost::shared_ptr<vi::Base_GeneratorV2> aGen = vi::STEPWGTopo_GeneratorHelper::CreateGenerator();
    // Without parameters both factors are 1, unlike the inch generator further down, whose length
    // factor is 25.4.
    EXPECT_DOUBLE_EQ (aGen->UnitCoef(), 1.0);
    EXPECT_DOUBLE_EQ (aGen->AngleCoef(), 1.0);
    TColgp_Array1OfPnt aPoles (1, 3);
    aPoles (1) = gp_Pnt (0., 0., 0.);
    aPoles (2) = gp_Pnt (1., 1., 0.);
    aPoles (3) = gp_Pnt (2., 0., 0.);
    // These are valid curves, so a null entity comes from the missing driver and not from bad
    // geometry. They are held as Standard_Transient handles, so the driver has to be found by the
    // dynamic type.
    const opencascade::handle<Standard_Transient> aNoDriver[] = {
        new Geom_Hyperbola (gp_Ax2(), 2., 1.), new Geom_Parabola (gp_Ax2(), 1.), new Geom_BezierCurve (aPoles)
    };
    for (const opencascade::handle<Standard_Transient>& aCurve : aNoDriver) {
        EXPECT_FALSE (vi::STEPWG_DriverTools::Paste<vi::STEPSchema_Curve> (*aGen, aCurve)) << aCurve->DynamicType()->Name();
    }
    TopoDS_Compound aCompound;
    // MakeCompound has to come before Add, since a default TopoDS_Compound has no underlying shape
    // to add to.
    BRep_Builder().MakeCompound (aCompound);
    // The box is a solid, a kind that has a driver. The null result below shows that Paste does
    // not fall back to the contents of a compound.
    BRep_Builder().Add (aCompound, BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    EXPECT_FALSE (vi::STEPWG_DriverTools::Paste<vi::STEPSchema_BaseEntity> (*aGen, TopoDS_Shape (aCompound)));
}

// A generator remembers what it made for a kernel object. A second Paste of the same handle
// returns the same entity, so shared geometry is written once. The memo belongs to the generator:
// another one makes its own entity for the same circle.
TEST (STEPWGTopo_GeneratorTest, OneEntityPerKernelObjectAndGenerator)
{
    vi::STEPBase_Helper::InitStatic();
    const opencascade::handle<Geom_Circle> aCircle = new Geom_Circle (gp_Ax2(), 5.);
    const boost::shared_ptr<vi::Base_GeneratorV2> aFirst  = vi::STEPWGTopo_GeneratorHelper::CreateGenerator();
    const boost::shared_ptr<vi::Base_GeneratorV2> aSecond = vi::STEPWGTopo_GeneratorHelper::CreateGenerator();
    const auto anEntity = vi::STEPWG_DriverTools::Paste<vi::STEPSchema_Circle> (*aFirst, aCircle);
    // Must stop here on null: two null results would pass the equality check below without proving
    // any memo.
    ASSERT_TRUE (anEntity);
    EXPECT_EQ (vi::STEPWG_DriverTools::Paste<vi::STEPSchema_Circle> (*aFirst, aCircle), anEntity);
    EXPECT_NE (vi::STEPWG_DriverTools::Paste<vi::STEPSchema_Circle> (*aSecond, aCircle), anEntity);
}

// A pasted surface carries the mapping from kernel (u, v) to the parameters of the written
// surface. The cases cover the v scale of a cone, the reversed u of a left-handed cylinder, and a
// cone with a negative angle.
TEST (STEPWGTopo_GeneratorTest, SurfaceRecordsMapKernelParameters)
{
    vi::STEPBase_Helper::InitStatic();
    vi::STEP_WriterParametersImpl anInch;
    anInch.myLengthUnit = velto::Base_LU_Inch;
    const boost::shared_ptr<vi::Base_GeneratorV2> aGen = vi::STEPWGTopo_GeneratorHelper::CreateGenerator (
        anInch, std::shared_ptr<vi::Base_RWInfo>(), std::shared_ptr<vi::STEPWGTopo_GeneratorContext>(), velto::Base_UTF16String());
    // One inch is 25.4 mm, and lengths are divided by this factor on the way to the file.
    EXPECT_DOUBLE_EQ (aGen->UnitCoef(), 25.4);

    // STEP's cone parameter runs along the axis, in the file's unit.
    const auto aCone = vi::STEPWG_DriverTools::Paste<vi::STEPWGGeom_Surface> (
        *aGen, opencascade::handle<Standard_Transient> (new Geom_ConicalSurface (gp_Ax3(), M_PI / 6., 2.)));
    ASSERT_TRUE (aCone);
    // The kernel measures v along the slanted line of the cone, so a step of v advances v *
    // cos(angle) along the axis. In inches that gives cos(pi/6) / 25.4 = 0.8660254 / 25.4 =
    // 0.0340955.
    EXPECT_NEAR (aCone->myVScale, 0.03409548833797003, 1e-15);
    EXPECT_FALSE (aCone->IsSenseReversed());

    // A left-handed cylinder is written right-handed with u running back.
    gp_Ax3 aLeft (gp_Pnt(), gp_Dir (0., 0., 1.), gp_Dir (1., 0., 0.));
    // Flips only the Y direction, which turns the right-handed frame into a left-handed one with
    // the same axis and X direction.
    aLeft.YReverse();
    // Guards the setup: with a right-handed frame the sense check below would test nothing.
    ASSERT_FALSE (aLeft.Direct());
    const auto aCylinder = vi::STEPWG_DriverTools::Paste<vi::STEPWGGeom_Surface> (
        *aGen, opencascade::handle<Standard_Transient> (new Geom_CylindricalSurface (aLeft, 3.)));
    ASSERT_TRUE (aCylinder);
    EXPECT_TRUE (aCylinder->IsSenseReversed());
    gp_Pnt2d aPoint (0.5, 2.54);
    aCylinder->Transform (aPoint);
    // cos(pi - u) = -cos(u) and sin(pi - u) = sin(u), so this u names the same point in a frame
    // whose X is negated and whose Y is kept. That frame is right-handed about the same axis.
    EXPECT_NEAR (aPoint.X(), M_PI - 0.5, 1e-12);
    // v runs along the axis of a cylinder, so only the unit applies: 2.54 / 25.4 = 0.1.
    EXPECT_NEAR (aPoint.Y(), 0.1, 1e-12);

    // A negative kernel angle is the cone opening the other way.
    const auto aBack = vi::STEPWG_DriverTools::Paste<vi::STEPWGGeom_Surface> (
        *aGen, opencascade::handle<Standard_Transient> (new Geom_ConicalSurface (gp_Ax3(), -M_PI / 6., 2.)));
    ASSERT_TRUE (aBack);
    // The pasted object wraps the schema entity, so the cast is needed to reach semi_angle and
    // also proves which kind of surface was made.
    const auto* aBackCone = dynamic_cast<const vi::STEPSchema_ConicalSurface*> (aBack->Surface().get());
    ASSERT_TRUE (aBackCone);
    // The kernel angle was -pi/6, but the entity holds the positive value. The direction of
    // opening therefore has to be expressed by other means than the sign of this angle.
    EXPECT_NEAR (aBackCone->semi_angle, M_PI / 6., 1e-15);
}

} // namespace STEPWGTopo_GeneratorTestLocal
