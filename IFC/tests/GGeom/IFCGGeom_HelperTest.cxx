// Placements, points, directions and transformation operators of IFC
// records as kernel frames, in model lengths; the defects that would make a
// degenerate frame are tolerated with a Warning.

#include <IFCGTest.hxx>

#include <IFCGGeom_Helper.hxx>
#include <IFCSchema_IfcAxis1Placement.hxx>
#include <IFCSchema_IfcAxis2Placement2D.hxx>
#include <IFCSchema_IfcAxis2Placement3D.hxx>
#include <IFCSchema_IfcCartesianPoint.hxx>
#include <IFCSchema_IfcCartesianTransformationOperator2D.hxx>
#include <IFCSchema_IfcCartesianTransformationOperator3D.hxx>
#include <IFCSchema_IfcCurve.hxx>
#include <IFCSchema_IfcMappedItem.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace IFCGGeom_HelperTestLocal {

namespace vi = velto::internal;

// Directions are unit vectors, so a fixed and very small tolerance serves for all of them.
void ExpectDir (const gp_Dir& theActual, double x, double y, double z, const std::string& theWhat)
{
    EXPECT_NEAR (theActual.X(), x, 1e-12) << theWhat;
    EXPECT_NEAR (theActual.Y(), y, 1e-12) << theWhat;
    EXPECT_NEAR (theActual.Z(), z, 1e-12) << theWhat;
}

// Looser than for directions, since coordinates reach 3000 in these tests and rounding grows with
// size.
void ExpectPnt (const gp_Pnt& theActual, double x, double y, double z, const std::string& theWhat)
{
    EXPECT_NEAR (theActual.X(), x, 1e-9) << theWhat;
    EXPECT_NEAR (theActual.Y(), y, 1e-9) << theWhat;
    EXPECT_NEAR (theActual.Z(), z, 1e-9) << theWhat;
}

} // namespace IFCGGeom_HelperTestLocal

// Repeating this alias in another unit of a unity batch is allowed: same target.
namespace vi = velto::internal;


TEST (IFCGGeom_Helper, PointsScaleIn3DOnly)
{
    IFCGTest::Conversion aConversion ("#1=IFCCARTESIANPOINT((2.,3.));#2=IFCCARTESIANPOINT((2.,3.,4.));#3=IFCCARTESIANPOINT((5.));");
    ASSERT_TRUE (aConversion.IsRead());
    IFCTest::Model& aModel = aConversion.Model();
    gp_Pnt2d aPoint2d;
    // The factor 0.001 is handed over here as well, yet the 2D point has to stay exactly (2, 3).
    // The 3D point below is scaled, 2 * 0.001 = 0.002 for X.
    vi::IFCGGeom_Helper::ConvertPoint (*aModel.Get<vi::IFCSchema_IfcCartesianPoint> (1), aPoint2d, 0.001);
    EXPECT_EQ (aPoint2d.X(), 2.);
    EXPECT_EQ (aPoint2d.Y(), 3.);
    IFCGGeom_HelperTestLocal::ExpectPnt (vi::IFCGGeom_Helper::Convert3DPoint (*aModel.Get<vi::IFCSchema_IfcCartesianPoint> (2), 0.001), 0.002, 0.003, 0.004, "3D");

    // A point shorter than the read is read as 0 where it ends, with a Warning.
    const auto aShort = aModel.Get<vi::IFCSchema_IfcCartesianPoint> (3);
    const vi::IFCGGeom_Reporter aReporter (aConversion.Generator().get(), aShort.get());
    // The one coordinate present is still scaled, 5 * 2 = 10, and the two missing ones are 0.
    IFCGGeom_HelperTestLocal::ExpectPnt (vi::IFCGGeom_Helper::Convert3DPoint (*aShort, 2., aReporter), 10., 0., 0., "short");
    // One warning for the point, although two coordinates are missing.
    EXPECT_EQ (aConversion.Warnings(), 1u);
    EXPECT_TRUE (vi::IFCGGeom_Helper::Is2D (*aModel.Get<vi::IFCSchema_IfcCartesianPoint> (1)));
    EXPECT_TRUE (vi::IFCGGeom_Helper::Is3D (*aModel.Get<vi::IFCSchema_IfcCartesianPoint> (2)));
    // A point with one coordinate is neither 2D nor 3D, so a false Is2D must not be read as a true
    // Is3D.
    EXPECT_FALSE (vi::IFCGGeom_Helper::Is2D (*aShort) || vi::IFCGGeom_Helper::Is3D (*aShort));
}

TEST (IFCGGeom_Helper, ThreeDimensionalPlacements)
{
    // Axis and Ref are pasted into the placement record as text, "$" for an omitted one. X and Y
    // are the expected directions; the main axis follows from them as X cross Y, so (0, 1, 0) and
    // (0, 0, 1) stand for an axis along X.
    struct Case
    {
        const char* Name;
        const char* Axis;
        const char* Ref;
        double      X[3], Y[3];
        int         Warnings;
    };
    // An omitted reference means X, or Y where the axis lies along X, without a warning. A given
    // reference loses its part along the axis: (1, 0, 1) against Z becomes (1, 0, 0). If nothing
    // is left of it, the frame is the one for an omitted reference, with one warning; the last
    // case so has the frame of the second.
    const Case aCases[] = {
        {"standard", "$", "$", {1, 0, 0}, {0, 1, 0}, 0},
        {"axis along X", "#3", "$", {0, 1, 0}, {0, 0, 1}, 0},
        {"axis against X", "#4", "$", {0, 1, 0}, {0, 0, -1}, 0},
        {"reference projected", "$", "#5", {1, 0, 0}, {0, 1, 0}, 0},
        {"reference along axis", "$", "#6", {1, 0, 0}, {0, 1, 0}, 1},
        {"zero axis", "#7", "$", {1, 0, 0}, {0, 1, 0}, 1},
        {"zero reference", "$", "#7", {1, 0, 0}, {0, 1, 0}, 1},
        {"reference along X axis", "#3", "#3", {0, 1, 0}, {0, 0, 1}, 1},
    };
    for (const Case& aCase : aCases) {
        // A new conversion for each case, so the warnings counted at the end belong to that case
        // alone.
        IFCGTest::Conversion aConversion (
            std::string ("#1=IFCCARTESIANPOINT((1.,2.,3.));#3=IFCDIRECTION((1.,0.,0.));#4=IFCDIRECTION((-1.,0.,0.));"
                         "#5=IFCDIRECTION((1.,0.,1.));#6=IFCDIRECTION((0.,0.,-2.));#7=IFCDIRECTION((0.,0.,0.));"
                         "#2=IFCAXIS2PLACEMENT3D(#1,") + aCase.Axis + "," + aCase.Ref + ");");
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const auto aPlacement = aConversion.Model().Get<vi::IFCSchema_IfcAxis2Placement3D> (2);
        // The reporter ties warnings to this generator and this placement, and only through it
        // does the count below see them.
        const gp_Ax2 aFrame = vi::IFCGGeom_Helper::Convert3DPlacement (
            *aPlacement, 1000., vi::IFCGGeom_Reporter (aConversion.Generator().get(), aPlacement.get()));
        // The location is scaled by 1000 in every case, the ones with a defect included; the
        // directions below are not.
        IFCGGeom_HelperTestLocal::ExpectPnt (aFrame.Location(), 1000., 2000., 3000., aCase.Name);
        IFCGGeom_HelperTestLocal::ExpectDir (aFrame.XDirection(), aCase.X[0], aCase.X[1], aCase.X[2], aCase.Name);
        IFCGGeom_HelperTestLocal::ExpectDir (aFrame.YDirection(), aCase.Y[0], aCase.Y[1], aCase.Y[2], aCase.Name);
        EXPECT_EQ (aConversion.Warnings(), static_cast<uint64_t> (aCase.Warnings)) << aCase.Name;
    }
}

TEST (IFCGGeom_Helper, TwoDimensionalAndAxis1Placements)
{
    IFCGTest::Conversion aConversion (
        "#1=IFCCARTESIANPOINT((2.,3.));#2=IFCDIRECTION((0.,2.));#3=IFCAXIS2PLACEMENT2D(#1,#2);"
        "#4=IFCCARTESIANPOINT((1.,1.,1.));#5=IFCAXIS1PLACEMENT(#4,$);#6=IFCDIRECTION((0.,0.));#7=IFCAXIS2PLACEMENT2D(#1,#6);");
    ASSERT_TRUE (aConversion.IsRead());
    const auto aPlacement = aConversion.Model().Get<vi::IFCSchema_IfcAxis2Placement2D> (3);
    // Unlike the 2D point alone, the location of a 2D placement is scaled: (2, 3) * 10 = (20, 30).
    const gp_Ax22d aFrame = vi::IFCGGeom_Helper::Convert2DPlacement (*aPlacement, 10.);
    EXPECT_NEAR (aFrame.Location().X(), 20., 1e-12);
    EXPECT_NEAR (aFrame.Location().Y(), 30., 1e-12);
    // The reference (0, 2) is normalised to (0, 1), and Y is X turned a quarter to the left, (-1,
    // 0). As both are unit vectors, one component equal to 1 or -1 settles each.
    EXPECT_NEAR (aFrame.XDirection().Y(), 1., 1e-12);
    EXPECT_NEAR (aFrame.YDirection().X(), -1., 1e-12);

    // The axis is omitted in the record, which means Z.
    const gp_Ax1 anAxis = vi::IFCGGeom_Helper::ConvertAxis1Placement (*aConversion.Model().Get<vi::IFCSchema_IfcAxis1Placement> (5), 2.);
    IFCGGeom_HelperTestLocal::ExpectPnt (anAxis.Location(), 2., 2., 2., "axis 1");
    IFCGGeom_HelperTestLocal::ExpectDir (anAxis.Direction(), 0., 0., 1., "axis 1");

    // A zero reference direction falls back to X.
    const gp_Ax22d aZero = vi::IFCGGeom_Helper::Convert2DPlacement (*aConversion.Model().Get<vi::IFCSchema_IfcAxis2Placement2D> (7), 1.);
    EXPECT_NEAR (aZero.XDirection().X(), 1., 1e-12);
}

TEST (IFCGGeom_Helper, TransformationOperators)
{
    // Shared by all cases below; each adds its operator as record #10.
    const std::string aCommon = "#1=IFCCARTESIANPOINT((1.,0.,0.));#2=IFCDIRECTION((1.,0.,0.));#3=IFCDIRECTION((0.,1.,0.));"
                                "#4=IFCCARTESIANPOINT((0.,0.));#5=IFCDIRECTION((0.,1.));#6=IFCDIRECTION((1.,0.));";
    struct Case3
    {
        const char* Name;
        const char* Record;
        gp_Pnt      Image; // of (1, 2, 3)
    };
    // The factor 1000 applies to the operator's origin alone, the point being in model lengths
    // already. The scale applies to the point and not to the origin: 1000 + 2 * 1 = 1002. With
    // axis 3 along X, the frame's X is (0, 1, 0) and its Y (0, 0, 1), so (1, 2, 3) turns into (3,
    // 1, 2) before the shift. A scale of 0 counts as 1.
    const Case3 aCases3[] = {
        {"translation", "IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#1,$,$)", gp_Pnt (1001., 2., 3.)},
        {"scaled", "IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#1,2.,$)", gp_Pnt (1002., 4., 6.)},
        {"axis3 along X", "IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#1,$,#2)", gp_Pnt (1003., 1., 2.)},
        {"zero scale", "IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#1,0.,$)", gp_Pnt (1001., 2., 3.)},
    };
    for (const Case3& aCase : aCases3) {
        IFCGTest::Conversion aConversion (aCommon + "#10=" + aCase.Record + ";");
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const gp_Trsf aTrsf = vi::IFCGGeom_Helper::Convert3DTransformation (
            *aConversion.Model().Get<vi::IFCSchema_IfcCartesianTransformationOperator3D> (10), 1000.);
        IFCGGeom_HelperTestLocal::ExpectPnt (gp_Pnt (1., 2., 3.).Transformed (aTrsf), aCase.Image.X(), aCase.Image.Y(), aCase.Image.Z(), aCase.Name);
    }
    struct Case2
    {
        const char* Name;
        const char* Record;
        gp_Pnt2d    Image; // of (1, 2)
    };
    // The image is 1 * axis 1 + 2 * axis 2, as the origin is zero. Axis 1 = (0, 1) alone brings
    // axis 2 = (-1, 0) and the image (-2, 1); with axis 2 given as (1, 0) the frame is mirrored
    // and the image is (2, 1). Axis 2 = (0, 1) alone brings axis 1 = (1, 0), so the point stays.
    const Case2 aCases2[] = {
        {"rotation", "IFCCARTESIANTRANSFORMATIONOPERATOR2D(#5,$,#4,$)", gp_Pnt2d (-2., 1.)},
        {"reflection", "IFCCARTESIANTRANSFORMATIONOPERATOR2D(#5,#6,#4,$)", gp_Pnt2d (2., 1.)},
        {"axis2 only", "IFCCARTESIANTRANSFORMATIONOPERATOR2D($,#5,#4,$)", gp_Pnt2d (1., 2.)},
    };
    for (const Case2& aCase : aCases2) {
        IFCGTest::Conversion aConversion (aCommon + "#10=" + aCase.Record + ";");
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const gp_Trsf2d aTrsf = vi::IFCGGeom_Helper::Convert2DTransformation (
            *aConversion.Model().Get<vi::IFCSchema_IfcCartesianTransformationOperator2D> (10), 1.);
        const gp_Pnt2d anImage = gp_Pnt2d (1., 2.).Transformed (aTrsf);
        EXPECT_NEAR (anImage.X(), aCase.Image.X(), 1e-12) << aCase.Name;
        EXPECT_NEAR (anImage.Y(), aCase.Image.Y(), 1e-12) << aCase.Name;
    }
}

TEST (IFCGGeom_Helper, MappedItemTransformation)
{
    // The target operator acts first, then the mapping origin's frame.
    IFCGTest::Conversion aConversion (
        "#1=IFCCARTESIANPOINT((10.,0.,0.));#2=IFCDIRECTION((0.,1.,0.));#3=IFCDIRECTION((0.,0.,1.));"
        "#4=IFCAXIS2PLACEMENT3D(#1,#3,#2);#5=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',());"
        "#6=IFCREPRESENTATIONMAP(#4,#5);#7=IFCCARTESIANPOINT((0.,0.,5.));"
        "#8=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#7,$,$);#9=IFCMAPPEDITEM(#6,#8);");
    // The mapped representation #5 has no items: the expected image depends only on the origin #4
    // and the target operator #8.
    ASSERT_TRUE (aConversion.IsRead());
    const gp_Trsf aTrsf = vi::IFCGGeom_Helper::ConvertMappedItemTransformation (*aConversion.Model().Get<vi::IFCSchema_IfcMappedItem> (9), 1.);
    // (1, 0, 0) -> (1, 0, 5) -> origin (10, 0, 0) + 1 * X (0, 1, 0) + 5 * Z.
    IFCGGeom_HelperTestLocal::ExpectPnt (gp_Pnt (1., 0., 0.).Transformed (aTrsf), 10., 1., 5., "mapped");
}

TEST (IFCGGeom_Helper, CurveDimensionAndParameterScale)
{
    // Lines #4 and #8 differ only in dimension. Record #11 trims the circle, #13 reaches the 2D
    // line through its segment, and #14 is a spline without control points. The two factors after
    // the records are those for lengths and angles.
    IFCGTest::Conversion aConversion (
        "#1=IFCCARTESIANPOINT((0.,0.));#2=IFCDIRECTION((1.,0.));#3=IFCVECTOR(#2,5.);#4=IFCLINE(#1,#3);"
        "#5=IFCCARTESIANPOINT((0.,0.,0.));#6=IFCDIRECTION((1.,0.,0.));#7=IFCVECTOR(#6,5.);#8=IFCLINE(#5,#7);"
        "#9=IFCAXIS2PLACEMENT3D(#5,$,$);#10=IFCCIRCLE(#9,1.);"
        "#11=IFCTRIMMEDCURVE(#10,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(90.)),.T.,.PARAMETER.);"
        "#12=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#4);#13=IFCCOMPOSITECURVE((#12),.F.);"
        "#14=IFCBSPLINECURVE(2,(),.UNSPECIFIED.,.F.,.F.);",
        0.001, M_PI / 180.);
    ASSERT_TRUE (aConversion.IsRead());
    IFCTest::Model&               aModel = aConversion.Model();
    const vi::Base_GeneratorV2& aGenerator = *aConversion.Generator();
    auto aCurve = [&] (uint64_t n) { return aModel.Get<vi::IFCSchema_IfcCurve> (n); };
    // A line's parameter counts in lengths of its vector, 5 here. The 2D line keeps 5, the 3D line
    // gets 5 * 0.001 = 0.005.
    EXPECT_DOUBLE_EQ (vi::IFCGGeom_Helper::CurveParameterScale (*aCurve (4), aGenerator), 5.);
    EXPECT_DOUBLE_EQ (vi::IFCGGeom_Helper::CurveParameterScale (*aCurve (8), aGenerator), 0.005);
    // A circle's parameter is an angle and takes the angle factor, whatever the radius. The
    // trimmed curve has the scale of the circle it trims.
    EXPECT_DOUBLE_EQ (vi::IFCGGeom_Helper::CurveParameterScale (*aCurve (10), aGenerator), M_PI / 180.);
    EXPECT_DOUBLE_EQ (vi::IFCGGeom_Helper::CurveParameterScale (*aCurve (11), aGenerator), M_PI / 180.);
    // Composite and trimmed curves take their dimension from the curves they are made of. The
    // spline has no point to tell it from, so both questions are answered with false.
    EXPECT_TRUE (vi::IFCGGeom_Helper::Is2D (*aCurve (13)));
    EXPECT_TRUE (vi::IFCGGeom_Helper::Is3D (*aCurve (11)));
    EXPECT_FALSE (vi::IFCGGeom_Helper::Is2D (*aCurve (14)) || vi::IFCGGeom_Helper::Is3D (*aCurve (14)));
}

TEST (IFCGGeom_Helper, CurveWalksEndOnSelfReference)
{
    namespace vi = velto::internal;
    // Cycles left in place: a trim of itself and a composite curve of itself.
    IFCTest::Model aModel;
    ASSERT_TRUE (aModel.Read ("#1=IFCTRIMMEDCURVE(#1,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(1.)),.T.,.PARAMETER.);"
                              "#2=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#3);#3=IFCCOMPOSITECURVE((#2),.F.);",
                              false, false));
    // Curve 1 is its own basis; curve 3 comes back to itself through segment 2.
    for (uint64_t n : {1u, 3u}) {
        const auto aCurve = aModel.Get<vi::IFCSchema_IfcCurve> (n);
        ASSERT_TRUE (aCurve);
        EXPECT_FALSE (vi::IFCGGeom_Helper::Is2D (*aCurve)) << n;
        EXPECT_FALSE (vi::IFCGGeom_Helper::Is3D (*aCurve)) << n;
        // That the calls return at all is half the check. A walk that comes back to its start
        // finds no dimension and a scale of 0, which callers have to expect.
        EXPECT_EQ (vi::IFCGGeom_Helper::CurveParameterScale (*aCurve, *vi::IFCG_GeneratorHelper::Create()), 0.) << n;
    }
    // Entities that hold each other by counted references would never be released, so the cycles
    // are cut before the model goes.
    vi::IFCBase_Helper::CutCycles (aModel.Data());
}
