// The geometry drivers against their edge cases: frames with missing or
// slanted x axes, radii, cone angles, lemon and apple tori, limits and
// transforms, trimmed curves, offsets and the scales of spun and swept
// surfaces.

#include <ParaReaderTest.hxx>
#include <ParaTestBuilder.hxx>

#include <ParaGGeom_LIMITDriverHelper.hxx>
#include <ParaGGeom_TRANSFORMDriverHelper.hxx>
#include <ParaGTopo_GeneratorHelper.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace ParaReaderTest;
using ParaTestBuilder::Link;
using ParaTestBuilder::Vec;

namespace {

// Feeds single hand-made XT nodes through the reader's generator and checks the kernel geometry,
// scales and flags that come out. PasteOne sets up a new generator on the builder's model for each
// call and returns an untyped result, which SurfaceOf and CurveOf cast to the expected wrapper. A
// result that was not set and one of the wrong kind therefore both show as a null handle. Nodes
// are filled in metres, and kernel lengths are expected a thousand times larger. Limits and
// transforms bypass the generator: their test calls the conversion helpers directly with the
// factor 1000.
opencascade::handle<Standard_Transient> PasteOne (const ParaTestBuilder::Builder& theBuilder, const opencascade::handle<ParaBase_Entity>& theNode,
                                                  bool theIsProcedural = true)
{
    velto::Para_ReaderParameters aParameters;
    // Must be set before the generator is created from these parameters. SurfaceOf and CurveOf
    // rely on the default, so they paste with procedural geometry on.
    aParameters.ParaImpl().myProceduralGeometry = theIsProcedural;
    const boost::shared_ptr<Base_GeneratorV2> aGenerator =
        ParaGTopo_GeneratorHelper::CreateGenerator (TCollection_ExtendedString(), theBuilder.Model(), aParameters, nullptr);
    opencascade::handle<Standard_Transient> aResult;
    // The handle starts null, and callers judge the outcome by it alone.
    aGenerator->Paste (theNode, aResult, false);
    return aResult;
}

opencascade::handle<BaseGGeom_Surface> SurfaceOf (const ParaTestBuilder::Builder& theBuilder, const opencascade::handle<ParaBase_Entity>& theNode)
{
    return opencascade::handle<BaseGGeom_Surface>::DownCast (PasteOne (theBuilder, theNode));
}

opencascade::handle<BaseGGeom_Curve> CurveOf (const ParaTestBuilder::Builder& theBuilder, const opencascade::handle<ParaBase_Entity>& theNode)
{
    return opencascade::handle<BaseGGeom_Curve>::DownCast (PasteOne (theBuilder, theNode));
}

} // namespace

TEST (ParaReader_Geometry, FramesAndXAxes)
{
    struct Case
    {
        const char* Name;
        gp_XYZ      XAxis;
        // True where the x axis is too short to give a direction and the reader has to choose one.
        bool        IsDefault;
    };
    // The two short lengths bracket the cut-off: 5e-8 counts as missing, 2e-7 still gives a
    // direction. The slanted axis has a part along the normal that must be dropped.
    const Case aCases[] = {
        {"zero", gp_XYZ (0, 0, 0), true},
        {"length 5e-8", gp_XYZ (5e-8, 0, 0), true},
        {"length 2e-7", gp_XYZ (0, 2e-7, 0), false},
        {"slanted", gp_XYZ (1, 0, 1), false},
    };
    for (const Case& aCase : aCases) {
        ParaTestBuilder::Builder   aBuilder;
        opencascade::handle<PLANE> aPlane = aBuilder.New<PLANE>();
        aPlane->sense                     = '+';
        // Length 2, so the driver has to cope with a normal that is not a unit vector.
        aPlane->normal                    = Vec (gp_XYZ (0, 0, 2));
        aPlane->x_axis                    = Vec (aCase.XAxis);
        opencascade::handle<CIRCLE> aCircle = aBuilder.New<CIRCLE>();
        aCircle->sense                      = '+';
        aCircle->normal                     = Vec (gp_XYZ (0, 0, 1));
        aCircle->x_axis                     = Vec (aCase.XAxis);
        aCircle->radius                     = 0.01;
        const opencascade::handle<BaseGGeom_Surface> aWrapper = SurfaceOf (aBuilder, aPlane);
        ASSERT_FALSE (aWrapper.IsNull()) << aCase.Name;
        // With a chosen x axis the plane's U and V no longer follow the file, so curves given in
        // its parameters would land elsewhere.
        EXPECT_EQ (aWrapper->IsPCurvesUnusable(), aCase.IsDefault) << aCase.Name;
        // A plane's parameters are lengths, so they scale as the points do, whether or not the x
        // axis was usable.
        EXPECT_DOUBLE_EQ (aWrapper->myUScale, 1000.0) << aCase.Name;
        const opencascade::handle<Geom_Plane> aKernel = opencascade::handle<Geom_Plane>::DownCast (aWrapper->Surface());
        // The slanted axis (1, 0, 1) against the normal along Z leaves (1, 0, 0). The zero case
        // must stay out of this check, because gp_Dir cannot be built from a null vector.
        // IsParallel also accepts the opposite direction.
        if (!aCase.IsDefault) {
            // Only the part perpendicular to the normal decides.
            EXPECT_TRUE (aKernel->Position().XDirection().IsParallel (gp_Dir (gp_XYZ (aCase.XAxis.X(), aCase.XAxis.Y(), 0)), 1e-12)) << aCase.Name;
        }
        const opencascade::handle<BaseGGeom_Curve> aCurve = CurveOf (aBuilder, aCircle);
        ASSERT_FALSE (aCurve.IsNull()) << aCase.Name;
        // Holds in all four cases: unlike the plane, the circle is not flagged when its x axis is
        // missing.
        EXPECT_FALSE (aCurve->IsParameterisationChanged()) << aCase.Name;
        EXPECT_DOUBLE_EQ (opencascade::handle<Geom_Circle>::DownCast (aCurve->Curve())->Radius(), 10.0);
    }
}

TEST (ParaReader_Geometry, AnalyticSurfaces)
{
    ParaTestBuilder::Builder aBuilder;
    opencascade::handle<SPHERE> aSphere = aBuilder.New<SPHERE>();
    aSphere->sense                      = '-';
    // With no x axis given, this axis is not expected to count either.
    aSphere->axis                       = Vec (gp_XYZ (1, 0, 0));
    // A negative radius together with a reversed sense: the size must come out as 10, and the flag
    // must follow the sense.
    aSphere->radius                     = -0.01;
    opencascade::handle<CONE> aCone = aBuilder.New<CONE>();
    aCone->sense                    = '+';
    aCone->axis                     = Vec (gp_XYZ (0, 0, 1));
    aCone->x_axis                   = Vec (gp_XYZ (1, 0, 0));
    aCone->radius                   = 0.01;
    // Sine 0.5 and cosine 0.8660254 make a half angle of 30°, or π/6. The cosine is rounded to
    // seven digits, hence the looser tolerance on the angle below.
    aCone->sin_half_angle           = 0.5;
    aCone->cos_half_angle           = 0.8660254;
    opencascade::handle<TORUS> aLemon = aBuilder.New<TORUS>();
    aLemon->sense                     = '+';
    aLemon->axis                      = Vec (gp_XYZ (0, 0, 1));
    aLemon->x_axis                    = Vec (gp_XYZ (1, 0, 0));
    // A lemon: the circle of radius 5 has its centre 2 beyond the axis, so the surface is 3 wide
    // at the waist and closes on the axis at z = ±√21, about ±4.58.
    aLemon->major_radius              = -0.002;
    aLemon->minor_radius              = 0.005;
    opencascade::handle<TORUS> anApple = aBuilder.New<TORUS>();
    anApple->sense                     = '+';
    anApple->axis                      = Vec (gp_XYZ (0, 0, 1));
    anApple->x_axis                    = Vec (gp_XYZ (1, 0, 0));
    // An apple: the major radius is positive but smaller than the minor one, so the tube crosses
    // the axis.
    anApple->major_radius              = 0.002;
    anApple->minor_radius              = 0.005;
    // A sphere without x axis stands on the global Z axis, its radius taken
    // as its size, its sense as the wrapper's flag.
    const opencascade::handle<BaseGGeom_Surface> aSphereW = SurfaceOf (aBuilder, aSphere);
    ASSERT_FALSE (aSphereW.IsNull());
    EXPECT_TRUE (aSphereW->IsPCurvesUnusable());
    EXPECT_TRUE (aSphereW->IsNormalReversed());
    const opencascade::handle<Geom_SphericalSurface> aSphereK = opencascade::handle<Geom_SphericalSurface>::DownCast (aSphereW->Surface());
    EXPECT_TRUE (aSphereK->Position().Direction().IsEqual (gp::DZ(), 1e-12));
    EXPECT_DOUBLE_EQ (aSphereK->Radius(), 10.0);
    const opencascade::handle<BaseGGeom_Surface> aConeW = SurfaceOf (aBuilder, aCone);
    ASSERT_FALSE (aConeW.IsNull());
    EXPECT_NEAR (opencascade::handle<Geom_ConicalSurface>::DownCast (aConeW->Surface())->SemiAngle(), M_PI / 6, 1e-7);
    // The kernel measures V along the slanted generatrix, while the scale expected here turns a
    // height along the axis into that length. A height of 0.01 becomes 0.01 × 1000 / 0.8660254,
    // about 11.547.
    EXPECT_NEAR (aConeW->myVScale, 1000.0 / 0.8660254, 1e-9);
    const opencascade::handle<BaseGGeom_Surface> aLemonW = SurfaceOf (aBuilder, aLemon);
    ASSERT_FALSE (aLemonW.IsNull());
    // A kernel torus cannot take a negative major radius, so the lemon has to arrive as a surface
    // of revolution.
    EXPECT_FALSE (opencascade::handle<Geom_SurfaceOfRevolution>::DownCast (aLemonW->Surface()).IsNull());
    const opencascade::handle<BaseGGeom_Surface> anAppleW = SurfaceOf (aBuilder, anApple);
    ASSERT_FALSE (anAppleW.IsNull());
    // The kernel torus allows a major radius below the minor one, so the apple keeps its own type.
    EXPECT_DOUBLE_EQ (opencascade::handle<Geom_ToroidalSurface>::DownCast (anAppleW->Surface())->MajorRadius(), 2.0);
}

TEST (ParaReader_Geometry, LimitsAndTransforms)
{
    ParaTestBuilder::Builder   aBuilder;
    opencascade::handle<LIMIT> aLimit = aBuilder.New<LIMIT>();
    aLimit->type                      = 'h';
    // Three points, (1, 0, 0) to (3, 0, 0), one more than the record is expected to count.
    for (int i = 1; i <= 3; ++i) {
        aLimit->hvec.push_back (Vec (gp_XYZ (i, 0, 0)));
    }
    const AlgoGeom_IntersectionCurve::LimitDataType aRecord = ParaGGeom_LIMITDriverHelper::Convert (*aLimit, 1000.0);
    EXPECT_EQ (aRecord.Kind, 4);
    // Only two of the three points count. Points[1] is the second of them, 2 × 1000.
    EXPECT_EQ (aRecord.Count, 2);
    EXPECT_DOUBLE_EQ (aRecord.Points[1].X(), 2000.0);
    opencascade::handle<TRANSFORM> aMirror = aBuilder.New<TRANSFORM>();
    // Mirrors X, so the determinant is -1. A gp_Trsf keeps a mirror as a negative scale factor,
    // which turns the scale of 2 into -2.
    aMirror->rotation_matrix              = {{-1, 0, 0, 0, 1, 0, 0, 0, 1}};
    aMirror->scale                        = 2.0;
    gp_Trsf aTrsf;
    ASSERT_TRUE (ParaGGeom_TRANSFORMDriverHelper::Paste (aMirror, 1000.0, aTrsf));
    EXPECT_DOUBLE_EQ (aTrsf.ScaleFactor(), -2.0);
    // The same node and the same aTrsf are used again, so the second paste must overwrite the
    // negative factor with a plain 2.
    aMirror->rotation_matrix = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    ASSERT_TRUE (ParaGGeom_TRANSFORMDriverHelper::Paste (aMirror, 1000.0, aTrsf));
    EXPECT_DOUBLE_EQ (aTrsf.ScaleFactor(), 2.0);
}

TEST (ParaReader_Geometry, DerivedCurvesAndSurfaces)
{
    ParaTestBuilder::Builder  aBuilder;
    opencascade::handle<LINE> aLine = aBuilder.New<LINE>();
    // The reversed sense turns the direction to -X, so the point at x = 10 has parameter -10 on
    // the kernel line.
    aLine->sense                    = '-';
    aLine->direction                = Vec (gp_XYZ (1, 0, 0));
    // A trimmed reversed line: the hints become −parm × c.
    opencascade::handle<TRIMMED_CURVE> aTrimmed = aBuilder.New<TRIMMED_CURVE>();
    aTrimmed->sense                             = '+';
    Link (aTrimmed->basis_curve, aLine);
    aTrimmed->point_1 = Vec (gp_XYZ (0.01, 0, 0));
    aTrimmed->point_2 = Vec (gp_XYZ (0.03, 0, 0));
    aTrimmed->parm_1  = 0.01;
    aTrimmed->parm_2  = 0.03;
    // A trimmed circle without parameters.
    opencascade::handle<CIRCLE> aCircle = aBuilder.New<CIRCLE>();
    aCircle->sense                      = '+';
    aCircle->normal                     = Vec (gp_XYZ (0, 0, 1));
    aCircle->x_axis                     = Vec (gp_XYZ (1, 0, 0));
    aCircle->radius                     = 0.01;
    opencascade::handle<TRIMMED_CURVE> anArc = aBuilder.New<TRIMMED_CURVE>();
    // The sense is that of the trimmed curve; the circle beneath keeps its own '+'.
    anArc->sense                             = '-';
    Link (anArc->basis_curve, aCircle);
    anArc->point_1 = Vec (gp_XYZ (0.01, 0, 0));
    anArc->point_2 = Vec (gp_XYZ (0, 0.01, 0));
    // Without parameters the ends can only come from the two points, which lie at angles 0 and π/2
    // on the circle.
    anArc->parm_1 = anArc->parm_2 = ParaBase::THE_NULL_REAL;
    // An offset of a reversed plane, and spun and swept surfaces on a line.
    opencascade::handle<PLANE> aPlane = aBuilder.New<PLANE>();
    aPlane->sense                     = '-';
    aPlane->normal                    = Vec (gp_XYZ (0, 0, 1));
    aPlane->x_axis                    = Vec (gp_XYZ (1, 0, 0));
    opencascade::handle<OFFSET_SURF> anOffset = aBuilder.New<OFFSET_SURF>();
    anOffset->sense                           = '+';
    anOffset->offset                          = 0.002;
    Link (anOffset->surface, aPlane);
    // The spun and the swept surface share this one profile node, a line along Z at x = 10 in
    // kernel units.
    opencascade::handle<LINE> aProfile = aBuilder.New<LINE>();
    aProfile->sense                    = '+';
    aProfile->pvec                     = Vec (gp_XYZ (0.01, 0, 0));
    aProfile->direction                = Vec (gp_XYZ (0, 0, 1));
    opencascade::handle<SPUN_SURF> aSpun = aBuilder.New<SPUN_SURF>();
    aSpun->sense                         = '+';
    Link (aSpun->profile, aProfile);
    aSpun->axis                            = Vec (gp_XYZ (0, 0, 1));
    opencascade::handle<SWEPT_SURF> aSwept = aBuilder.New<SWEPT_SURF>();
    aSwept->sense                          = '+';
    Link (aSwept->section, aProfile);
    aSwept->sweep = Vec (gp_XYZ (1, 0, 0));

    const opencascade::handle<BaseGGeom_Curve> aLineW = CurveOf (aBuilder, aTrimmed);
    ASSERT_FALSE (aLineW.IsNull());
    // parm_1 = 0.01 becomes -10 and parm_2 = 0.03 becomes -30. A kernel range must ascend, so the
    // two change places and the curve runs from -30 to -10.
    EXPECT_NEAR (aLineW->Curve()->FirstParameter(), -30.0, 1e-9);
    EXPECT_NEAR (aLineW->Curve()->LastParameter(), -10.0, 1e-9);
    const opencascade::handle<BaseGGeom_Curve> anArcW = CurveOf (aBuilder, anArc);
    ASSERT_FALSE (anArcW.IsNull());
    // Reversed: it starts where the arc ends.
    EXPECT_LT (anArcW->Curve()->Value (anArcW->Curve()->FirstParameter()).Distance (gp_Pnt (0, 10, 0)), 1e-9);
    // Pasted after the arc that trims it backwards, the circle must still start on its x axis: the
    // trim must not turn the shared basis.
    const opencascade::handle<BaseGGeom_Curve> aCircleW = CurveOf (aBuilder, aCircle);
    EXPECT_LT (aCircleW->Curve()->Value (0).Distance (gp_Pnt (10, 0, 0)), 1e-9);

    const opencascade::handle<BaseGGeom_Surface> anOffsetW = SurfaceOf (aBuilder, anOffset);
    ASSERT_FALSE (anOffsetW.IsNull());
    // Simplified into a plane 2 below the basis (its oriented normal points down).
    EXPECT_NEAR (anOffsetW->Surface()->Value (0, 0).Z(), -2.0, 1e-9);
    // The offset's own sense is '+', so the reversal stems from the plane beneath it.
    EXPECT_TRUE (anOffsetW->IsNormalReversed());
    const opencascade::handle<BaseGGeom_Surface> aSpunW = SurfaceOf (aBuilder, aSpun);
    ASSERT_FALSE (aSpunW.IsNull());
    // A kernel surface of revolution takes the angle as U and the profile as V, so V is the
    // direction that carries a length.
    EXPECT_DOUBLE_EQ (aSpunW->myVScale, 1000.0);
    // Reversed although the node's sense is '+': for a spun surface the flag does not simply
    // repeat the sense, as it does for the sphere.
    EXPECT_TRUE (aSpunW->IsNormalReversed());
    const opencascade::handle<BaseGGeom_Surface> aSweptW = SurfaceOf (aBuilder, aSwept);
    ASSERT_FALSE (aSweptW.IsNull());
    // U runs along the straight profile and V along the sweep; both are lengths, so both scale by
    // 1000.
    EXPECT_DOUBLE_EQ (aSweptW->myUScale, 1000.0);
    EXPECT_DOUBLE_EQ (aSweptW->myVScale, 1000.0);
}
