// The geometry drivers on small records: dispatch by the entity's own type,
// the generator set-up, profiles and extrusions against closed forms, and
// every failure once (its text on the entity, counted, no result).

#include <IFCGTest.hxx>

#include <IFCGGeom_Profile.hxx>
#include <IFCGGeom_ProfileHelper.hxx>
#include <IFCGTopo_Helper.hxx>
#include <IFCG_DriverApplier.hxx>
#include <IFCG_GeneratorBuilder.hxx>
#include <IFCG_GeneratorContext.hxx>
#include <IFC_ReaderParameters.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TColGeom2d_HArray1OfCurve.hxx>
#include <TColGeom_HArray1OfCurve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Precision.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace IFCG_DriverTestLocal {

namespace vi = velto::internal;

// Volume integrates over the solid at density one, so the mass is the volume. The sign counts: a
// solid whose faces point inwards comes out negative, so comparing with a positive expected value
// also checks that the sweep or boolean left the solid the right way out.
double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

// Area sums the surfaces of the faces in the shape, with holes left out, so for a hollow profile
// it gives the outer area less the inner one. The tests use it on the planar face made from a
// profile, before any sweep.
double Area (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (theShape, aProps);
    return aProps.Mass();
}

// Box measures the exact geometry: the two false arguments leave out the triangulation and the
// shape tolerances. With tolerances included the corners would move outwards by about the kernel's
// default of 1e-7, which is as much as the strictest corner checks below allow.
Bnd_Box Box (const TopoDS_Shape& theShape)
{
    Bnd_Box aBox;
    BRepBndLib::AddOptimal (theShape, aBox, false, false);
    return aBox;
}

//! A curve's start and end point.
std::pair<gp_Pnt, gp_Pnt> Ends (const opencascade::handle<Geom_Curve>& theCurve)
{
    // The curve must be bounded, since an unlimited line has infinite end parameters. The pair
    // follows the curve's own sense, first parameter then last, so the tests can tell which way a
    // side runs and not just where it lies.
    return {theCurve->Value (theCurve->FirstParameter()), theCurve->Value (theCurve->LastParameter())};
}

//! The records of an extruded solid of profile #10 along #20 with depth theDepth.
std::string Extrusion (const std::string& theProfile, const std::string& theDepth, const std::string& theDirection = "0.,0.,1.")
{
    // The text takes record numbers 1 to 4, 10, 20 and 30, so records a caller appends need other
    // numbers, such as 31 onwards. The profile text can refer to #4, a 2D placement at the origin,
    // and to records that come later in the text. Depth and direction are passed as text so that a
    // case can write a number no double holds, such as 1.E400.
    return "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCAXIS2PLACEMENT3D(#1,$,$);#20=IFCDIRECTION((" + theDirection
         + "));#3=IFCCARTESIANPOINT((0.,0.));#4=IFCAXIS2PLACEMENT2D(#3,$);#10=" + theProfile
         + ";#30=IFCEXTRUDEDAREASOLID(#10,#2,#20," + theDepth + ");";
}

} // namespace IFCG_DriverTestLocal

// Repeating this alias in another unit of a unity batch is allowed: same target.
namespace vi = velto::internal;


// Converts one record of each kind and looks at what comes back: a profile with the expected inner
// contour where a driver takes the type, and nothing where none does. The last part calls the
// applier directly with a result slot that is already filled.
TEST (IFCG_Dispatch, ByOwnTypeOnly)
{
    IFCGTest::Conversion aConversion (
        "#1=IFCCARTESIANPOINT((0.,0.));#2=IFCAXIS2PLACEMENT2D(#1,$);"
        "#3=IFCRECTANGLEPROFILEDEF(.AREA.,$,#2,4.,2.);#4=IFCRECTANGLEHOLLOWPROFILEDEF(.AREA.,$,#2,4.,2.,0.5,$,$);"
        "#5=IFCCIRCLEHOLLOWPROFILEDEF(.AREA.,$,#2,2.,0.5);#6=IFCDIRECTION((1.,0.,0.));"
        "#7=IFCPARAMETERIZEDPROFILEDEF(.AREA.,$,#2);");
    ASSERT_TRUE (aConversion.IsRead());
    EXPECT_FALSE (aConversion.ConvertAs<vi::IFCGGeom_Profile> (3).IsNull());
    // Subtypes reach their supertype's driver, which reads their own attributes.
    const auto aHollow = aConversion.ConvertAs<vi::IFCGGeom_Profile> (4);
    ASSERT_FALSE (aHollow.IsNull());
    // One inner contour shows that the wall thickness of the hollow subtype was read. Treated as a
    // plain rectangle of 4 by 2, the record would give an outer contour and no hole.
    EXPECT_EQ (aHollow->InnerContours().size(), 1u);
    const auto aCircle = aConversion.ConvertAs<vi::IFCGGeom_Profile> (5);
    ASSERT_FALSE (aCircle.IsNull());
    EXPECT_EQ (aCircle->InnerContours().size(), 1u);
    // Types without a driver, abstract supertypes included, give nothing.
    EXPECT_TRUE (aConversion.Convert (6).IsNull());
    EXPECT_TRUE (aConversion.Convert (7).IsNull());

    // An unsupported entity empties a result slot that held something.
    vi::IFCG_DriverApplier anApplier;
    // The context is given the generator's raw pointer, so aConversion, which owns the generator,
    // has to outlive it.
    vi::Base_GDriverContext aContext (aConversion.Generator().get());
    // The slot starts out holding the hollow profile from above. If the applier merely returned on
    // a direction record, the caller would take that old profile for the result of entity 6.
    opencascade::handle<Standard_Transient> aSlot (aHollow);
    anApplier (boost::intrusive_ptr<vi::Base_HandledObject> (aConversion.Model().Entity (6).get()), aSlot, aContext);
    EXPECT_TRUE (aSlot.IsNull());
}

// One builder makes two generators that have the same settings and the same read record but keep
// their results apart. The test then checks the defaults of the helper's generator and the name
// put in front of logged messages.
TEST (IFCG_Generator, BuilderMakesIndependentGenerators)
{
    IFCTest::Model aModel;
    ASSERT_TRUE (aModel.Read ("#1=IFCCARTESIANPOINT((0.,0.));#2=IFCCARTESIANPOINT((1.,0.));#3=IFCPOLYLINE((#1,#2));"));
    velto::IFC_ReaderParameters aParameters;
    aParameters.Impl()->myConcurrency = false;
    // The last two arguments are the length and the angle coefficient. They differ from each other
    // and from the default of 1, so swapping or dropping them shows in the UnitCoef and AngleCoef
    // checks.
    const vi::IFCG_GeneratorBuilder aBuilder (velto::Base_UTF16String ("Site/Wall"), aParameters.SharedIfcImpl(),
                                              std::make_shared<vi::Base_RWInfo>(), 1000., 2.);
    const boost::shared_ptr<vi::Base_GeneratorV2> aFirst = aBuilder.Build();
    const boost::shared_ptr<vi::Base_GeneratorV2> aSecond = aBuilder.Build();
    EXPECT_FALSE (aFirst->IsConcurrent());
    EXPECT_EQ (aFirst->UnitCoef(), 1000.);
    EXPECT_EQ (aFirst->AngleCoef(), 2.);
    // Both generators point to the one RWInfo given to the builder, so what either of them records
    // lands in the same place, even though they are separate objects.
    EXPECT_EQ (aFirst->RWInfo(), aSecond->RWInfo());
    // The intrusive pointer counts references inside the entity itself, so making a new one from a
    // raw pointer joins the model's count rather than starting a second one.
    const boost::intrusive_ptr<vi::Base_HandledObject> aPolyline (aModel.Entity (3).get());
    opencascade::handle<Standard_Transient> aResult1, aResult2;
    EXPECT_TRUE (aFirst->Paste (aPolyline, aResult1, true));
    EXPECT_TRUE (aSecond->Paste (aPolyline, aResult2, true));
    // Each generator makes its own result for the same entity. Two equal pointers would mean that
    // they share a store of results, and one generator's changes could then reach the other's
    // shapes.
    EXPECT_NE (aResult1.get(), aResult2.get());

    const boost::shared_ptr<vi::Base_GeneratorV2> aDefault = vi::IFCG_GeneratorHelper::Create();
    EXPECT_EQ (aDefault->UnitCoef(), 1.);
    EXPECT_EQ (aDefault->AngleCoef(), 1.);

    // Messages are logged with the builder's name in front.
    VeltoTest::LogCapture aLog;
    IFCTest::Model aBad;
    // A polyline with one point is read without complaint and fails only on conversion, so the
    // message comes from the driver and not from the reader.
    ASSERT_TRUE (aBad.Read ("#1=IFCCARTESIANPOINT((0.,0.));#3=IFCPOLYLINE((#1));"));
    opencascade::handle<Standard_Transient> aNone;
    // The log capture has to be alive before this call, since the message is written while the
    // polyline is converted. The count of one checks that the failure is logged a single time,
    // with the builder's name in front of the driver's text.
    EXPECT_FALSE (aFirst->Paste (boost::intrusive_ptr<vi::Base_HandledObject> (aBad.Entity (3).get()), aNone, true));
    EXPECT_EQ (aLog.Count ("Site/Wall: Less than 2 points in polyline"), 1u) << aLog.All();
}

// Follows repeated points, too few points and the length coefficient through the polyline driver.
// The coefficient is 10, so a coordinate that was scaled cannot be mistaken for one that was not.
TEST (IFCG_Curves, Polylines)
{
    IFCGTest::Conversion aConversion (
        "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCCARTESIANPOINT((1.,0.,0.));#3=IFCPOLYLINE((#1,#1,#2));"
        "#4=IFCPOLYLINE((#1,#1));#5=IFCPOLYLINE((#1));"
        "#6=IFCCARTESIANPOINT((0.,0.));#7=IFCCARTESIANPOINT((3.,4.));#8=IFCPOLYLINE((#6,#7,#6));",
        10.);
    ASSERT_TRUE (aConversion.IsRead());
    const auto aCurves = aConversion.ConvertAs<TColGeom_HArray1OfCurve> (3);
    ASSERT_FALSE (aCurves.IsNull());
    // Three points would make two segments, but the first two are the same point, and a segment of
    // no length is dropped. One curve is left, from 0 to 10.
    ASSERT_EQ (aCurves->Length(), 1);
    EXPECT_NEAR (IFCG_DriverTestLocal::Ends (aCurves->Value (1)).second.X(), 10., 1e-12);
    // Coincident points give an empty list, not a failure.
    const auto anEmpty = aConversion.ConvertAs<TColGeom_HArray1OfCurve> (4);
    ASSERT_FALSE (anEmpty.IsNull());
    // An empty list and a null result mean different things to callers: the first says that the
    // record was sound but has no extent, the second that it could not be converted. The composite
    // curve and profile tests below rely on this.
    EXPECT_EQ (anEmpty->Length(), 0);
    EXPECT_TRUE (aConversion.Convert (5).IsNull());
    EXPECT_EQ (aConversion.Messages (5), "Less than 2 points in polyline");
    // Two-dimensional polylines stay in file lengths.
    const auto aCurves2d = aConversion.ConvertAs<TColGeom2d_HArray1OfCurve> (8);
    ASSERT_FALSE (aCurves2d.IsNull());
    // The line goes out and back, so its first and last points coincide. They are not neighbours
    // in the list, and both segments stay.
    ASSERT_EQ (aCurves2d->Length(), 2);
    // A line's parameter is its length: from (0, 0) to (3, 4) is 5. Had the coefficient of 10 been
    // applied here, it would be 50.
    EXPECT_NEAR (aCurves2d->Value (1)->LastParameter(), 5., 1e-12);
}

// Pins down how the helper reads its arguments, on which the order and sense of a profile's sides
// depend.
TEST (IFCG_Profiles, HelperCurves)
{
    typedef vi::IFCGGeom_ProfileHelper H;
    // The last argument is a signed sweep from the start angle, not an end angle. Starting at 90
    // degrees and sweeping by -90 ends at 0 degrees, the point (1, 0). Read as an end angle, it
    // would end at (0, -1).
    const auto aClockwise = IFCG_DriverTestLocal::Ends (H::CircleArc (0., 0., 1., M_PI / 2., -M_PI / 2.));
    EXPECT_NEAR (aClockwise.first.Distance (gp_Pnt (0., 1., 0.)), 0., 1e-12);
    EXPECT_NEAR (aClockwise.second.Distance (gp_Pnt (1., 0., 0.)), 0., 1e-12);
    // A positive sweep runs counter-clockwise: from 180 degrees by 90 to 270 degrees, the point
    // (0, -1).
    const auto aCounter = IFCG_DriverTestLocal::Ends (H::CircleArc (0., 0., 1., M_PI, M_PI / 2.));
    EXPECT_NEAR (aCounter.first.Distance (gp_Pnt (-1., 0., 0.)), 0., 1e-12);
    EXPECT_NEAR (aCounter.second.Distance (gp_Pnt (0., -1., 0.)), 0., 1e-12);
    const opencascade::handle<Geom_Curve> aSegment = H::LineSegment (0., 0., 3., 4.);
    // The parameter range equals the length, 5 for a 3 by 4 step, so a parameter on the segment is
    // a distance along it.
    EXPECT_NEAR (aSegment->LastParameter() - aSegment->FirstParameter(), 5., 1e-12);
}

// The placement is both moved and turned, so that mixing up the order of the two or the sign of
// the turn puts the corners elsewhere.
TEST (IFCG_Profiles, RectanglesAndCircles)
{
    // Position at (2, 3) turned by 90 degrees, length coefficient 1.
    IFCGTest::Conversion aConversion (
        "#1=IFCCARTESIANPOINT((2.,3.));#2=IFCDIRECTION((0.,1.));#3=IFCAXIS2PLACEMENT2D(#1,#2);"
        "#4=IFCRECTANGLEPROFILEDEF(.AREA.,$,#3,4.,2.);"
        "#5=IFCRECTANGLEHOLLOWPROFILEDEF(.AREA.,$,#3,4.,2.,0.25,0.1,0.2);"
        "#6=IFCCIRCLEPROFILEDEF(.AREA.,$,#3,1.5);");
    ASSERT_TRUE (aConversion.IsRead());
    const auto aRectangle = aConversion.ConvertAs<vi::IFCGGeom_Profile> (4);
    ASSERT_FALSE (aRectangle.IsNull());
    ASSERT_EQ (aRectangle->OuterContour().size(), 4u);
    // The top side (y = 1 around the origin) runs from (-2, 1) to (2, 1); placed, (u, v) goes to (2 - v, 3 + u).
    const auto aTop = IFCG_DriverTestLocal::Ends (aRectangle->OuterContour()[0]);
    EXPECT_NEAR (aTop.first.Distance (gp_Pnt (1., 1., 0.)), 0., 1e-12);
    EXPECT_NEAR (aTop.second.Distance (gp_Pnt (1., 5., 0.)), 0., 1e-12);
    // A wire can be built from the sides in list order only if each one starts where the last one
    // ended. The remainder by 4 also checks that the fourth side comes back to the first.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR (IFCG_DriverTestLocal::Ends (aRectangle->OuterContour()[i]).second.Distance (IFCG_DriverTestLocal::Ends (aRectangle->OuterContour()[(i + 1) % 4]).first),
                     0., 1e-12);
    }

    const auto aHollow = aConversion.ConvertAs<vi::IFCGGeom_Profile> (5);
    ASSERT_FALSE (aHollow.IsNull());
    // Four straight sides and four rounded corners make 8 curves. The inner contour has a radius
    // of its own and so has 8 as well.
    EXPECT_EQ (aHollow->OuterContour().size(), 8u);
    ASSERT_EQ (aHollow->InnerContours().size(), 1u);
    EXPECT_EQ (aHollow->InnerContours()[0].size(), 8u);
    const TopoDS_Face aFace = vi::IFCGTopo_Helper::MakeSweepFaceFromProfile (*aHollow);
    // A corner rounded with radius r loses r * r - pi * r * r / 4, so four corners lose (4 - pi) *
    // r * r. The outer radius is 0.2 and the inner one 0.1: 7.9657 less 5.2414 leaves about
    // 2.7242. Swapping the two radii in the driver would change this sum.
    const double anOuter = 4. * 2. - (4. - M_PI) * 0.2 * 0.2;
    const double anInner = 3.5 * 1.5 - (4. - M_PI) * 0.1 * 0.1;
    EXPECT_NEAR (IFCG_DriverTestLocal::Area (aFace), anOuter - anInner, 1e-9);

    const auto aCircle = aConversion.ConvertAs<vi::IFCGGeom_Profile> (6);
    ASSERT_FALSE (aCircle.IsNull());
    ASSERT_EQ (aCircle->OuterContour().size(), 1u);
    // Parameter 0 lies on the Position's X axis.
    EXPECT_NEAR (aCircle->OuterContour()[0]->Value (0.).Distance (gp_Pnt (2., 4.5, 0.)), 0., 1e-12);
}

// Sweeps profiles to solids and compares volume and box with values worked out by hand. The two
// checks complement each other: a solid can have the right volume in the wrong place, or the right
// box without its hole.
TEST (IFCG_Solids, ExtrusionsByVolumeAndBox)
{
    struct Case
    {
        const char* Name;
        std::string Records;
        // Coef is the length coefficient of the conversion. Volume, Min and Max are given after
        // scaling, so a case with 1000 has its corners times 1000 and its volume times 1000 cubed:
        // 24 becomes 24e9.
        double      Coef;
        double      Volume;
        gp_Pnt      Min, Max;
    };
    // The direction gives only the way, and the depth is measured along it. With (0, 0, 2) the
    // height stays 3; with (1, 0, 1) the sweep of 3 rises by 3 / sqrt (2), so the base of 8 gives
    // 24 / sqrt (2), about 16.97. The square with a void has 16 - 1 = 15 as its area, and the
    // triangles without repeated first points 18 - 0.5, times the depth of 2 for a volume of 35.
    const Case aCases[] = {
        {"rectangle", IFCG_DriverTestLocal::Extrusion ("IFCRECTANGLEPROFILEDEF(.AREA.,$,#4,4.,2.)", "3."), 1., 24., gp_Pnt (-2, -1, 0), gp_Pnt (2, 1, 3)},
        {"long direction", IFCG_DriverTestLocal::Extrusion ("IFCRECTANGLEPROFILEDEF(.AREA.,$,#4,4.,2.)", "3.", "0.,0.,2."), 1., 24.,
         gp_Pnt (-2, -1, 0), gp_Pnt (2, 1, 3)},
        {"metres", IFCG_DriverTestLocal::Extrusion ("IFCRECTANGLEPROFILEDEF(.AREA.,$,#4,4.,2.)", "3."), 1000., 24e9, gp_Pnt (-2000, -1000, 0),
         gp_Pnt (2000, 1000, 3000)},
        {"slanted", IFCG_DriverTestLocal::Extrusion ("IFCRECTANGLEPROFILEDEF(.AREA.,$,#4,4.,2.)", "3.", "1.,0.,1."), 1., 24. / std::sqrt (2.),
         gp_Pnt (-2, -1, 0), gp_Pnt (2 + 3 / std::sqrt (2.), 1, 3 / std::sqrt (2.))},
        {"circle", IFCG_DriverTestLocal::Extrusion ("IFCCIRCLEPROFILEDEF(.AREA.,$,#4,1.)", "2."), 1., 2. * M_PI, gp_Pnt (-1, -1, 0), gp_Pnt (1, 1, 2)},
        {"hollow circle", IFCG_DriverTestLocal::Extrusion ("IFCCIRCLEHOLLOWPROFILEDEF(.AREA.,$,#4,1.,0.5)", "2."), 1., 2. * M_PI * 0.75,
         gp_Pnt (-1, -1, 0), gp_Pnt (1, 1, 2)},
        {"polyline with a void",
         IFCG_DriverTestLocal::Extrusion ("IFCARBITRARYPROFILEDEFWITHVOIDS(.AREA.,$,#40,(#41))", "1.")
             + "#31=IFCCARTESIANPOINT((0.,0.));#32=IFCCARTESIANPOINT((4.,0.));#33=IFCCARTESIANPOINT((4.,4.));"
               "#34=IFCCARTESIANPOINT((0.,4.));#40=IFCPOLYLINE((#31,#32,#33,#34,#31));"
               "#35=IFCCARTESIANPOINT((1.,1.));#36=IFCCARTESIANPOINT((2.,1.));#37=IFCCARTESIANPOINT((2.,2.));"
               "#38=IFCCARTESIANPOINT((1.,2.));#41=IFCPOLYLINE((#35,#36,#37,#38,#35));",
         1., 15., gp_Pnt (0, 0, 0), gp_Pnt (4, 4, 1)},
        // Polylines that do not repeat their first points outline the same
        // polygons; once the sweep left the closing sides out, no solid.
        {"polylines not back at their starts",
         IFCG_DriverTestLocal::Extrusion ("IFCARBITRARYPROFILEDEFWITHVOIDS(.AREA.,$,#40,(#41))", "2.")
             + "#31=IFCCARTESIANPOINT((0.,0.));#32=IFCCARTESIANPOINT((6.,0.));#33=IFCCARTESIANPOINT((0.,6.));"
               "#40=IFCPOLYLINE((#31,#32,#33));#35=IFCCARTESIANPOINT((1.,1.));#36=IFCCARTESIANPOINT((2.,1.));"
               "#37=IFCCARTESIANPOINT((1.,2.));#41=IFCPOLYLINE((#35,#36,#37));",
         1., 2. * (18. - 0.5), gp_Pnt (0, 0, 0), gp_Pnt (6, 6, 2)},
    };
    for (const Case& aCase : aCases) {
        // Each case has its own conversion, since the cases use the same record numbers for
        // different records.
        IFCGTest::Conversion aConversion (aCase.Records, aCase.Coef);
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const TopoDS_Shape aSolid = aConversion.Shape (30);
        ASSERT_FALSE (aSolid.IsNull()) << aCase.Name << ": " << aConversion.Messages (30);
        EXPECT_TRUE (BRepCheck_Analyzer (aSolid).IsValid()) << aCase.Name;
        // The tolerance is relative because the volumes run from about 4.7 to 24e9, and no fixed
        // tolerance would suit both ends.
        EXPECT_NEAR (IFCG_DriverTestLocal::Volume (aSolid), aCase.Volume, std::abs (aCase.Volume) * 1e-9) << aCase.Name;
        const Bnd_Box aBox = IFCG_DriverTestLocal::Box (aSolid);
        // A corner may be off by 1e-6 of a file length, which the coefficient turns into 1e-3 for
        // the case in metres.
        EXPECT_NEAR (aBox.CornerMin().Distance (aCase.Min), 0., 1e-6 * aCase.Coef) << aCase.Name;
        EXPECT_NEAR (aBox.CornerMax().Distance (aCase.Max), 0., 1e-6 * aCase.Coef) << aCase.Name;
    }
}

// Two solids sweep one profile, one with a Position and one without. The test checks that the
// Position is kept beside the geometry and not worked into it.
TEST (IFCG_Solids, PositionIsALocationAndProfilesAreShared)
{
    IFCGTest::Conversion aConversion (
        "#1=IFCCARTESIANPOINT((10.,0.,0.));#5=IFCDIRECTION((0.,1.,0.));#2=IFCAXIS2PLACEMENT3D(#1,$,#5);"
        "#20=IFCDIRECTION((0.,0.,1.));#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,4.,2.);"
        "#30=IFCEXTRUDEDAREASOLID(#10,#2,#20,3.);#31=IFCEXTRUDEDAREASOLID(#10,$,#20,3.);");
    ASSERT_TRUE (aConversion.IsRead());
    const TopoDS_Shape aPlaced = aConversion.Shape (30);
    const TopoDS_Shape aStandard = aConversion.Shape (31);
    ASSERT_FALSE (aPlaced.IsNull());
    ASSERT_FALSE (aStandard.IsNull());
    // X turned onto Y: the 4 x 2 rectangle stands 2 wide in X, 4 in Y, around (10, 0).
    const Bnd_Box aBox = IFCG_DriverTestLocal::Box (aPlaced);
    // The Position's X axis is the global Y. The rectangle's half length of 2 therefore goes to Y
    // and its half width of 1 to X, about x = 10, which gives 9 to 11 and -2 to 2.
    EXPECT_NEAR (aBox.CornerMin().Distance (gp_Pnt (9., -2., 0.)), 0., 1e-7);
    EXPECT_NEAR (aBox.CornerMax().Distance (gp_Pnt (11., 2., 3.)), 0., 1e-7);
    // The placement is found in the shape's Location. Were it worked into the points instead, the
    // box above would be the same but the location would be the identity, and equal solids in
    // different places could no longer share their geometry.
    EXPECT_FALSE (aPlaced.Location().IsIdentity());
    // With no Position the solid keeps an identity location and is not given one of its own.
    EXPECT_TRUE (aStandard.Location().IsIdentity());
    // One profile, converted once, swept twice.
    EXPECT_TRUE (aConversion.Generator()->Impl().Result (
        boost::intrusive_ptr<vi::Base_HandledObject> (aConversion.Model().Entity (10).get())));
}

// A prism of a face with arcs is noted sound, and then skips the healing,
// only when the kernel's check finds its face valid and it leaves the plane;
// one of straight edges is left to the check of polyhedra.
TEST (IFCG_Solids, PrismsOfArcFacesNotedSoundOnlyWhenTheirFaceIs)
{
    struct Case
    {
        const char* Name;
        std::string Profile;
        const char* Direction;
        // IsNoted is what the context should answer for the finished solid. Where it is false the
        // test ends after that question and Area is not used, hence the zeros in those rows.
        bool        IsNoted;
        double      Area; //!< of the profile, for a noted prism
    };
    // These numbers repeat the ones in the profile text of the filleted I, and the two have to be
    // changed together.
    const double W = 150., D = 300., tw = 7.1, tf = 10.7, r = 15.;
    // Two flanges of 150 * 10.7 make 3210, the web between them 278.6 * 7.1 = 1978.06, and four
    // fillets add (4 - pi) * 225, about 193.14: together about 5381.2. Fillets in inner corners
    // add material, so the last term is positive here.
    const double anIArea = 2. * W * tf + (D - 2. * tf) * tw + (4. - M_PI) * r * r;
    // Only the outer corners are rounded, with radius 3, as the inner radius is left unset. That
    // is 6000 - 7.73 outside and 90 * 50 = 4500 inside, about 1492.27.
    const double aTubeArea = 100. * 60. - (4. - M_PI) * 3. * 3. - 90. * 50.;
    // Area is multiplied by the depth below, so the slanted circle has 1 / sqrt (2) in its area
    // for the height its sweep loses. The rows with false break one condition each. Fillets of 150
    // do not fit beside the web, where (150 - 7.1) / 2 = 71.45 is free. Two flanges of 200 do not
    // fit in a depth of 300. A sweep along X never leaves the profile's plane.
    const Case aCases[] = {
        {"filleted I", "IFCISHAPEPROFILEDEF(.AREA.,$,#4,150.,300.,7.1,10.7,15.)", "0.,0.,1.", true, anIArea},
        {"filleted I, downwards", "IFCISHAPEPROFILEDEF(.AREA.,$,#4,150.,300.,7.1,10.7,15.)", "0.,0.,-1.", true, anIArea},
        {"circle, slanted", "IFCCIRCLEPROFILEDEF(.AREA.,$,#4,10.)", "1.,0.,1.", true, M_PI * 100. / std::sqrt (2.)},
        {"hollow circle", "IFCCIRCLEHOLLOWPROFILEDEF(.AREA.,$,#4,10.,2.)", "0.,0.,1.", true, M_PI * (100. - 64.)},
        {"rounded tube", "IFCRECTANGLEHOLLOWPROFILEDEF(.AREA.,$,#4,100.,60.,5.,$,3.)", "0.,0.,1.", true, aTubeArea},
        {"rectangle: a polyhedron", "IFCRECTANGLEPROFILEDEF(.AREA.,$,#4,4.,2.)", "0.,0.,1.", false, 0.},
        {"I without fillets: a polyhedron", "IFCISHAPEPROFILEDEF(.AREA.,$,#4,150.,300.,7.1,10.7,$)", "0.,0.,1.", false, 0.},
        {"ellipse: not an arc", "IFCELLIPSEPROFILEDEF(.AREA.,$,#4,20.,10.)", "0.,0.,1.", false, 0.},
        {"fillets crossing over the web", "IFCISHAPEPROFILEDEF(.AREA.,$,#4,150.,300.,7.1,10.7,150.)", "0.,0.,1.", false, 0.},
        {"flanges thicker than half the depth", "IFCISHAPEPROFILEDEF(.AREA.,$,#4,150.,300.,7.1,200.,15.)", "0.,0.,1.", false, 0.},
        {"swept along its own plane", "IFCCIRCLEPROFILEDEF(.AREA.,$,#4,10.)", "1.,0.,0.", false, 0.},
    };
    // This has to stay equal to the depth passed as text to Extrusion below, since the expected
    // volume is worked out from it.
    const double aDepth = 1000.;
    for (const Case& aCase : aCases) {
        IFCGTest::Conversion aConversion (IFCG_DriverTestLocal::Extrusion (aCase.Profile, "1000.", aCase.Direction));
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        // The notes are kept in the context of the geometry generator, hence the cast. The pointer
        // is taken before the conversion and asked after it, and belongs to the generator in
        // aConversion.
        const auto* aContext = dynamic_cast<const vi::IFCG_GeneratorContext*> (aConversion.Generator()->Context().get());
        ASSERT_NE (aContext, nullptr);
        const TopoDS_Shape aSolid = aConversion.Shape (30);
        // The question comes before any null check on purpose: the rows with false do not require
        // a solid to exist, and where the sweep gives none the answer still has to be false.
        EXPECT_EQ (aContext->IsBuiltSound (aSolid), aCase.IsNoted) << aCase.Name;
        if (!aCase.IsNoted) {
            continue;
        }
        ASSERT_FALSE (aSolid.IsNull()) << aCase.Name;
        EXPECT_TRUE (BRepCheck_Analyzer (aSolid).IsValid()) << aCase.Name;
        EXPECT_NEAR (IFCG_DriverTestLocal::Volume (aSolid), aCase.Area * aDepth, aCase.Area * aDepth * 1e-9) << aCase.Name;
        // The note follows the solid wherever it is placed, not turned inside out.
        gp_Trsf aMove;
        // Moved gives a shape with another location over the same underlying geometry. The note
        // has to be looked up without the location, or each placed copy of a noted solid would
        // count as unknown.
        aMove.SetTranslation (gp_Vec (2500000., 1200000., 0.));
        EXPECT_TRUE (aContext->IsBuiltSound (aSolid.Moved (TopLoc_Location (aMove)))) << aCase.Name;
        // Reversed shares the geometry too and differs only in orientation. The lookup must
        // therefore take orientation into account, although it passes over the location: an
        // inside-out solid is not the one that was found sound.
        EXPECT_FALSE (aContext->IsBuiltSound (aSolid.Reversed())) << aCase.Name;
    }
}

// A profile as Tekla writes the tools of curved cuts: polyline, an arc of
// a circle of radius 5,980.46 trimmed by its angles, polyline. Angles
// written to fewer digits than the points put the arc's ends up to a few
// hundredths of a millimetre off the polylines' corners; the solid must
// still pass the kernel's check and hold the profile's area (the exact
// arc's, its ends at the corners) times the depth.
TEST (IFCG_Solids, ArcProfilesTrimmedToFewerDigitsAreValid)
{
    // The outline runs along the bottom from #1 to #2, up the arc #8 to #3, and down the left side
    // back to #1. Record #8 is left out here although #11 refers to it; each case appends its own.
    const std::string aPoints =
        "#1=IFCCARTESIANPOINT((-100.,-4900.0008));#2=IFCCARTESIANPOINT((1500.,-4900.0008));#3=IFCCARTESIANPOINT((-100.,-3700.));"
        "#4=IFCPOLYLINE((#1,#2));#5=IFCCARTESIANPOINT((4237.758493659405,417.0077802070873));#6=IFCAXIS2PLACEMENT2D(#5,$);"
        "#7=IFCCIRCLE(#6,5980.46);#9=IFCPOLYLINE((#3,#1));#10=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#4);"
        "#11=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#8);#12=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#9);"
        "#13=IFCCOMPOSITECURVE((#10,#11,#12),.F.);#14=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#13);#15=IFCDIRECTION((0.,0.,1.));"
        "#16=IFCCARTESIANPOINT((0.,0.,0.));#17=IFCAXIS2PLACEMENT3D(#16,$,$);#18=IFCEXTRUDEDAREASOLID(#14,#17,#15,400.);";
    // The profile's area from the exact arc, summed over 200,000 chords.
    const double aVolume = 847577.1176620505 * 400.;
    // At four decimals the first angle is off by about 2.7e-6 radians. On a radius of 5980.46 that
    // moves the end of the arc by about 0.016, far more than the kernel's default tolerance of
    // 1e-7, so the arc and the polyline do not meet by themselves.
    const struct
    {
        const char* Name;
        const char* First;
        const char* Second;
    } THE_CASES[] = {
        { "all digits", "-2.046297334140414", "-2.382298177035794" },
        { "six decimals", "-2.046297", "-2.382298" },
        { "four decimals", "-2.0463", "-2.3823" },
    };
    for (const auto& aCase : THE_CASES) {
        // Each trim gives both a point and an angle, and .PARAMETER. names the angle as the one to
        // go by. The sense .F. makes the arc run clockwise, from -2.046 down to -2.382, which
        // joins it to the polylines on either side.
        IFCGTest::Conversion aConversion (aPoints + "#8=IFCTRIMMEDCURVE(#7,(#2,IFCPARAMETERVALUE(" + aCase.First + ")),(#3,IFCPARAMETERVALUE("
                                          + aCase.Second + ")),.F.,.PARAMETER.);");
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const TopoDS_Shape aSolid = aConversion.Shape (18);
        ASSERT_FALSE (aSolid.IsNull()) << aCase.Name << ": " << aConversion.Messages (18);
        EXPECT_TRUE (BRepCheck_Analyzer (aSolid).IsValid()) << aCase.Name;
        // The volume is about 339 million, so the tolerance is about 34, or 0.085 in the profile's
        // area. Joining the ends must leave the arc in its place to stay within that.
        EXPECT_NEAR (IFCG_DriverTestLocal::Volume (aSolid), aVolume, 1e-7 * aVolume) << aCase.Name;
    }
}

// Breaks one record at a time and checks three things after converting the solid: there is no
// shape, the text stands on the record where the failure arose, and the failure is counted.
TEST (IFCG_Failures, TextOnTheEntityCountedNoResult)
{
    struct Case
    {
        const char* Name;
        std::string Records;
        // Failing is the record that should carry the text, which is often not the solid itself. A
        // profile that cannot be built has it on #10, and a polyline with a point out of range on
        // #40.
        uint64_t    Failing;
        const char* Text;
    };
    // These numbers follow on from the ones Extrusion uses. The case of a point out of range
    // defines #31 and #32 itself and must not have these added as well.
    const std::string aPoints = "#31=IFCCARTESIANPOINT((0.,0.));#32=IFCCARTESIANPOINT((1.,0.));";
    // 1.E400 is beyond the range of a double and is used wherever a value has to be non-finite.
    // Such values are caught by the drivers with a text of their own, while zero sizes get as far
    // as the general text for an internal failure. A polyline of two equal points converts to an
    // empty list, so there it is the profile that fails, not the curve.
    const Case aCases[] = {
        {"profile without driver", IFCG_DriverTestLocal::Extrusion ("IFCPARAMETERIZEDPROFILEDEF(.AREA.,$,#4)", "1."), 30,
         "Failed to convert profile for extruded area solid"},
        {"outer curve fails", IFCG_DriverTestLocal::Extrusion ("IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#40)", "1.") + aPoints + "#40=IFCPOLYLINE((#31));",
         10, "Failed to convert outer contour for arbitrary closed profile"},
        {"inner curve fails",
         IFCG_DriverTestLocal::Extrusion ("IFCARBITRARYPROFILEDEFWITHVOIDS(.AREA.,$,#40,(#41))", "1.") + aPoints
             + "#33=IFCCARTESIANPOINT((1.,1.));#40=IFCPOLYLINE((#31,#32,#33,#31));#41=IFCPOLYLINE((#31));",
         10, "Failed to convert inner contour for arbitrary closed profile"},
        {"empty contour", IFCG_DriverTestLocal::Extrusion ("IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#40)", "1.") + aPoints + "#40=IFCPOLYLINE((#31,#31));",
         10, "Profile has no curves"},
        {"non-finite depth", IFCG_DriverTestLocal::Extrusion ("IFCRECTANGLEPROFILEDEF(.AREA.,$,#4,4.,2.)", "1.E400"), 30,
         "Extruded area solid has a non-finite depth"},
        {"non-finite dimension", IFCG_DriverTestLocal::Extrusion ("IFCRECTANGLEPROFILEDEF(.AREA.,$,#4,1.E400,2.)", "1."), 10,
         "Profile has a non-finite dimension"},
        {"non-finite point", IFCG_DriverTestLocal::Extrusion ("IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#40)", "1.")
                                 + "#31=IFCCARTESIANPOINT((0.,0.));#32=IFCCARTESIANPOINT((1.E400,0.));#40=IFCPOLYLINE((#31,#32,#31));",
         40, "Polyline has a missing or non-finite point"},
        {"zero size", IFCG_DriverTestLocal::Extrusion ("IFCRECTANGLEPROFILEDEF(.AREA.,$,#4,0.,2.)", "1."), 10, "Failed to convert due to internal failure"},
        {"open curve fails", IFCG_DriverTestLocal::Extrusion ("IFCCENTERLINEPROFILEDEF(.AREA.,$,#40,1.)", "1.") + aPoints + "#40=IFCPOLYLINE((#31));",
         10, "Failed to convert the curve for a profile"},
        {"empty centre line", IFCG_DriverTestLocal::Extrusion ("IFCCENTERLINEPROFILEDEF(.AREA.,$,#40,1.)", "1.") + aPoints + "#40=IFCPOLYLINE((#31,#31));",
         10, "Profile has no curves"},
        {"centre line without thickness", IFCG_DriverTestLocal::Extrusion ("IFCCENTERLINEPROFILEDEF(.AREA.,$,#40,0.)", "1.") + aPoints + "#40=IFCPOLYLINE((#31,#32));",
         10, "Failed to convert due to internal failure"},
        {"parent fails", IFCG_DriverTestLocal::Extrusion ("IFCDERIVEDPROFILEDEF(.AREA.,$,#40,$,$)", "1.") + "#40=IFCPARAMETERIZEDPROFILEDEF(.AREA.,$,#4);",
         10, "Failed to convert the parent profile"},
        {"non-finite section", IFCG_DriverTestLocal::Extrusion ("IFCISHAPEPROFILEDEF(.AREA.,$,#4,10.,20.,1.,2.,1.E400)", "1."), 10,
         "Profile has a non-finite dimension"},
    };
    for (const Case& aCase : aCases) {
        IFCGTest::Conversion aConversion (aCase.Records);
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        // This call does the converting, so the messages and the count below can be read only
        // after it.
        EXPECT_TRUE (aConversion.Shape (30).IsNull()) << aCase.Name;
        // The comparison is with the whole text on the record, so a second message there would
        // fail the case too.
        EXPECT_EQ (aConversion.Messages (aCase.Failing), aCase.Text) << aCase.Name;
        // At least one and not exactly one: a failure in a curve or profile also leaves the
        // records above it without their input, and they can count a failure of their own.
        EXPECT_GE (aConversion.Fails(), 1u) << aCase.Name;
    }
}

// Uses one extruded box through several maps and targets: moved, with a failing neighbour, with
// nothing that converts, with no items at all, and scaled.
TEST (IFCG_MappedItems, SharedGeometryPlacedByLocation)
{
    // Solid #31 has a profile of zero width and is the item meant to fail. Map #41 holds the good
    // box alone, #43 the bad solid between two good ones, #45 the bad one alone and #47 nothing.
    // Target #54 differs from #51 by its scale of 2.
    const std::string aMap =
        "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCAXIS2PLACEMENT3D(#1,$,$);#20=IFCDIRECTION((0.,0.,1.));"
        "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,4.,2.);#11=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,0.,2.);"
        "#30=IFCEXTRUDEDAREASOLID(#10,$,#20,3.);#31=IFCEXTRUDEDAREASOLID(#11,$,#20,3.);#32=IFCEXTRUDEDAREASOLID(#10,$,#20,1.);"
        "#40=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#30));#41=IFCREPRESENTATIONMAP(#2,#40);"
        "#42=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#30,#31,#32));#43=IFCREPRESENTATIONMAP(#2,#42);"
        "#44=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#31));#45=IFCREPRESENTATIONMAP(#2,#44);"
        "#46=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',());#47=IFCREPRESENTATIONMAP(#2,#46);"
        "#50=IFCCARTESIANPOINT((10.,0.,0.));#51=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#50,$,$);"
        "#52=IFCCARTESIANPOINT((0.,20.,0.));#53=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#52,$,$);"
        "#54=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#50,2.,$);"
        "#60=IFCMAPPEDITEM(#41,#51);#61=IFCMAPPEDITEM(#41,#53);#62=IFCMAPPEDITEM(#43,#51);#63=IFCMAPPEDITEM(#45,#51);"
        "#64=IFCMAPPEDITEM(#47,#51);#65=IFCMAPPEDITEM(#41,#54);";
    IFCGTest::Conversion aConversion (aMap);
    ASSERT_TRUE (aConversion.IsRead());
    const TopoDS_Shape aFirst = aConversion.Shape (60);
    const TopoDS_Shape aSecond = aConversion.Shape (61);
    ASSERT_FALSE (aFirst.IsNull() || aSecond.IsNull());
    // Both instances stand on the same underlying geometry and differ in location only, so a map
    // used many times costs one solid.
    EXPECT_EQ (aFirst.TShape(), aSecond.TShape());
    EXPECT_FALSE (aFirst.Location().IsEqual (aSecond.Location()));
    // The box reaches from (-2, -1, 0) before placing, and the target moves it by 20 in Y, which
    // puts the corner at (-2, 19, 0).
    EXPECT_NEAR (IFCG_DriverTestLocal::Box (aSecond).CornerMin().Distance (gp_Pnt (-2., 19., 0.)), 0., 1e-7);

    // The failing middle item is skipped with one message.
    const TopoDS_Shape aPartial = aConversion.Shape (62);
    ASSERT_FALSE (aPartial.IsNull());
    EXPECT_EQ (aPartial.ShapeType(), TopAbs_COMPOUND);
    // The two good solids have the 4 by 2 base and heights of 3 and 1, so they hold 24 and 8. The
    // check fails if the bad item in the middle also drops the one after it.
    EXPECT_NEAR (IFCG_DriverTestLocal::Volume (aPartial), 24. + 8., 1e-9);
    EXPECT_EQ (aConversion.Messages (62), "Failed to convert an item of mapped representation");
    EXPECT_TRUE (aConversion.Shape (63).IsNull());
    // The bar joins two messages on one entity: one for the item that failed, then one because
    // nothing was left for the whole.
    EXPECT_EQ (aConversion.Messages (63), "Failed to convert an item of mapped representation|Failed to convert a mapped item");
    EXPECT_TRUE (aConversion.Shape (64).IsNull());
    // An empty representation has no item that could fail, so only the second of the two messages
    // is there.
    EXPECT_EQ (aConversion.Messages (64), "Failed to convert a mapped item");
    // A scaling target cannot be a location: the instance gets its own geometry.
    const TopoDS_Shape aScaled = aConversion.Shape (65);
    ASSERT_FALSE (aScaled.IsNull());
    // A scale of 2 in each direction multiplies the volume by 8: 24 becomes 192.
    EXPECT_NEAR (IFCG_DriverTestLocal::Volume (aScaled), 24. * 8., 1e-6);
}

// Recursion through mapped items has to end by itself, both when an item contains itself and when
// the nesting is merely very deep. Without a bound either would run until the stack is used up.
TEST (IFCG_Generator, NestingAndCyclesFail)
{
    // A mapped item whose map holds the item itself: the generator ends the cycle.
    IFCGTest::Conversion aCycle (
        "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCAXIS2PLACEMENT3D(#1,$,$);"
        "#40=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(#60));#41=IFCREPRESENTATIONMAP(#2,#40);"
        "#60=IFCMAPPEDITEM(#41,$);");
    // The reader may turn the cyclic records away or leave the item out, which is accepted. The
    // conversion is checked only if item 60 is there.
    if (aCycle.IsRead() && aCycle.Model().Entity (60)) {
        EXPECT_TRUE (aCycle.Shape (60).IsNull());
    }
    // A chain of mapped items deeper than the nesting bound fails with a message.
    std::string aChain = "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCAXIS2PLACEMENT3D(#1,$,$);#20=IFCDIRECTION((0.,0.,1.));"
                         "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,4.,2.);#30=IFCEXTRUDEDAREASOLID(#10,$,#20,3.);";
    // The depth has to stay above the generator's nesting bound, or the top of the chain would
    // convert and the test would no longer reach the bound.
    const int aDepth = 1000;
    std::string anInner = "#30";
    for (int i = 0; i < aDepth; ++i) {
        // Each link takes three numbers from n = 100 + 3 * i: the representation, its map and the
        // mapped item. The first link is 100 to 102 and holds solid #30; the next holds #102, and
        // so on.
        const int n = 100 + 3 * i;
        aChain += "#" + std::to_string (n) + "=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(" + anInner + "));#"
                + std::to_string (n + 1) + "=IFCREPRESENTATIONMAP(#2,#" + std::to_string (n) + ");#" + std::to_string (n + 2)
                + "=IFCMAPPEDITEM(#" + std::to_string (n + 1) + ",$);";
        anInner = "#" + std::to_string (n + 2);
    }
    IFCGTest::Conversion aDeep (aChain);
    ASSERT_TRUE (aDeep.IsRead());
    // The last link starts at 100 + 3 * 999 = 3097, so the outermost mapped item is #3099.
    const uint64_t aTop = 100 + 3 * (aDepth - 1) + 2;
    EXPECT_TRUE (aDeep.Shape (aTop).IsNull());
    // The shallow end still converts.
    EXPECT_FALSE (aDeep.Shape (102).IsNull());
}

// Revolves a rectangle and builds the basic solids, then compares volume, box and failure texts.
// The axis runs through the origin along Y, and the rectangle lies from x = 2 to 4, clear of it.
TEST (IFCG_Solids, RevolutionsAndPrimitives)
{
    const std::string aFrames =
        "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCAXIS2PLACEMENT3D(#1,$,$);#3=IFCCARTESIANPOINT((1.,2.,3.));"
        "#4=IFCAXIS2PLACEMENT3D(#3,$,$);#5=IFCCARTESIANPOINT((3.,0.));#6=IFCAXIS2PLACEMENT2D(#5,$);"
        "#7=IFCDIRECTION((0.,1.,0.));#8=IFCAXIS1PLACEMENT(#1,#7);#9=IFCRECTANGLEPROFILEDEF(.AREA.,$,#6,2.,1.);";
    struct Case
    {
        const char* Name;
        const char* Record;
        // AngleCoef turns the file's angles into radians. With pi / 180 the record says 360, and
        // with 1 it gives pi itself; each would be far off under the other's coefficient.
        double      AngleCoef;
        double      Volume;
        gp_Pnt      Min, Max;
    };
    // Rectangle 2 x 1 centred at (3, 0), revolved about Y: Pappus gives 2 pi R A.
    const Case aCases[] = {
        {"full revolution in degrees", "IFCREVOLVEDAREASOLID(#9,#2,#8,360.)", M_PI / 180., 2. * M_PI * 3. * 2., gp_Pnt (-4, -0.5, -4),
         gp_Pnt (4, 0.5, 4)},
        {"half revolution in radians", "IFCREVOLVEDAREASOLID(#9,#2,#8,3.141592653589793)", 1., M_PI * 3. * 2., gp_Pnt (-4, -0.5, -4),
         gp_Pnt (4, 0.5, 0)},
        {"block", "IFCBLOCK(#4,2.,3.,4.)", 1., 24., gp_Pnt (1, 2, 3), gp_Pnt (3, 5, 7)},
        {"pyramid", "IFCRECTANGULARPYRAMID(#2,4.,2.,3.)", 1., 8., gp_Pnt (0, 0, 0), gp_Pnt (4, 2, 3)},
        {"cone", "IFCRIGHTCIRCULARCONE(#2,3.,2.)", 1., M_PI * 4. * 3. / 3., gp_Pnt (-2, -2, 0), gp_Pnt (2, 2, 3)},
        {"cylinder", "IFCRIGHTCIRCULARCYLINDER(#4,3.,2.)", 1., M_PI * 4. * 3., gp_Pnt (-1, 0, 3), gp_Pnt (3, 4, 6)},
    };
    // The cone and the cylinder give their height before their radius, so 3 and 2 hold pi * 4 * 3
    // / 3 and pi * 4 * 3; read the other way round, the volumes would differ. The block and the
    // pyramid start at a corner of their placement, while the cone and cylinder are centred on it,
    // hence the cylinder's box from 1 - 2 = -1 to 1 + 2 = 3 in X.
    for (const Case& aCase : aCases) {
        IFCGTest::Conversion aConversion (aFrames + "#30=" + aCase.Record + ";", 1., aCase.AngleCoef);
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const TopoDS_Shape aSolid = aConversion.Shape (30);
        ASSERT_FALSE (aSolid.IsNull()) << aCase.Name << ": " << aConversion.Messages (30);
        EXPECT_TRUE (BRepCheck_Analyzer (aSolid).IsValid()) << aCase.Name;
        EXPECT_NEAR (IFCG_DriverTestLocal::Volume (aSolid), aCase.Volume, aCase.Volume * 1e-6) << aCase.Name;
        const Bnd_Box aBox = IFCG_DriverTestLocal::Box (aSolid);
        // For the half revolution the box also shows the direction of the turn: right-handed about
        // +Y, the rectangle goes from +X through -Z, so z runs from -4 to 0 and not from 0 to 4.
        EXPECT_NEAR (aBox.CornerMin().Distance (aCase.Min), 0., 1e-6) << aCase.Name;
        EXPECT_NEAR (aBox.CornerMax().Distance (aCase.Max), 0., 1e-6) << aCase.Name;
    }

    // The pyramid's apex is above the centre of its base.
    IFCGTest::Conversion aPyramid (aFrames + "#30=IFCRECTANGULARPYRAMID(#2,4.,2.,3.);");
    ASSERT_TRUE (aPyramid.IsRead());
    TopTools_IndexedMapOfShape aVertices;
    TopExp::MapShapes (aPyramid.Shape (30), TopAbs_VERTEX, aVertices);
    // Volume and box do not settle where the apex is: over any point of the base it gives 4 * 2 *
    // 3 / 3 = 8 and the same box. The vertices are therefore searched for (2, 1, 3).
    bool hasApex = false;
    for (int i = 1; i <= aVertices.Extent(); ++i) {
        hasApex = hasApex || BRep_Tool::Pnt (TopoDS::Vertex (aVertices (i))).Distance (gp_Pnt (2., 1., 3.)) < 1e-9;
    }
    EXPECT_TRUE (hasApex);

    // Failures: the text on the entity, no result.
    struct Failure
    {
        const char* Name;
        const char* Record;
        const char* Text;
    };
    // The first row gives a point record where a profile belongs. Values that are not finite are
    // turned away by the drivers, while a zero or negative size ends in the text for an internal
    // failure.
    const Failure aFailures[] = {
        {"revolution of no profile", "IFCREVOLVEDAREASOLID(#1,#2,#8,360.)", "Failed to convert the profile for revolved area solid"},
        {"non-finite angle", "IFCREVOLVEDAREASOLID(#9,#2,#8,1.E400)", "Solid has a non-finite dimension"},
        {"non-finite block", "IFCBLOCK(#4,1.E400,3.,4.)", "Solid has a non-finite dimension"},
        {"zero block", "IFCBLOCK(#4,0.,3.,4.)", "Failed to convert due to internal failure"},
        {"negative cylinder", "IFCRIGHTCIRCULARCYLINDER(#4,3.,-2.)", "Failed to convert due to internal failure"},
    };
    for (const Failure& aFailure : aFailures) {
        IFCGTest::Conversion aConversion (aFrames + "#30=" + aFailure.Record + ";");
        ASSERT_TRUE (aConversion.IsRead()) << aFailure.Name;
        EXPECT_TRUE (aConversion.Shape (30).IsNull()) << aFailure.Name;
        EXPECT_EQ (aConversion.Messages (30), aFailure.Text) << aFailure.Name;
        // The generator records a kernel exception without counting it.
        if (std::string (aFailure.Text) != "Failed to convert due to internal failure") {
            // The solid itself fails here and nothing above it uses it, so no other record adds to
            // the count. That is why the rows with an internal failure are left out, although the
            // profile failures above could check them.
            EXPECT_GE (aConversion.Fails(), 1u) << aFailure.Name;
        }
    }
}

// Cuts, joins and intersects one 2 by 2 by 2 box with half spaces, bounded and not, and then
// checks the failure texts and the warning about outlines that cross themselves.
TEST (IFCG_Booleans, HalfSpacesAndBooleans)
{
    // A 2 x 2 x 2 box from the origin; planes through z = 1.
    const std::string aCommon =
        "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCAXIS2PLACEMENT3D(#1,$,$);#3=IFCBLOCK(#2,2.,2.,2.);"
        "#4=IFCCARTESIANPOINT((0.,0.,1.));#5=IFCAXIS2PLACEMENT3D(#4,$,$);#6=IFCPLANE(#5);"
        "#7=IFCHALFSPACESOLID(#6,.T.);#8=IFCHALFSPACESOLID(#6,.F.);"
        "#11=IFCCARTESIANPOINT((0.,0.));#12=IFCCARTESIANPOINT((1.,0.));#13=IFCCARTESIANPOINT((1.,2.));"
        "#14=IFCCARTESIANPOINT((0.,2.));#15=IFCPOLYLINE((#11,#12,#13,#14,#11));"
        "#16=IFCPOLYGONALBOUNDEDHALFSPACE(#6,.T.,#2,#15);#17=IFCPOLYLINE((#11));#18=IFCPOLYGONALBOUNDEDHALFSPACE(#6,.T.,#2,#17);"
        "#19=IFCCARTESIANPOINT((5.,5.,5.));#20=IFCDIRECTION((0.,0.,1.));"
        "#21=IFCCARTESIANPOINT((0.,0.,3.));#22=IFCAXIS2PLACEMENT3D(#21,$,$);#23=IFCPLANE(#22);"
        "#24=IFCCARTESIANPOINT((0.,0.,-1.));#25=IFCAXIS2PLACEMENT3D(#24,$,$);#26=IFCPLANE(#25);"
        "#27=IFCPOLYGONALBOUNDEDHALFSPACE(#6,.F.,#2,#15);#28=IFCHALFSPACESOLID(#23,.F.);#29=IFCHALFSPACESOLID(#26,.T.);"
        "#31=IFCPOLYGONALBOUNDEDHALFSPACE(#23,.F.,#2,#15);#32=IFCPOLYGONALBOUNDEDHALFSPACE(#26,.F.,#2,#15);"
        // The plane z = 0.5 + x / 2, which the vertical boundaries reach slanted.
        "#40=IFCCARTESIANPOINT((0.,0.,0.5));#41=IFCDIRECTION((-1.,0.,2.));#42=IFCAXIS2PLACEMENT3D(#40,#41,$);#43=IFCPLANE(#42);"
        "#44=IFCCARTESIANPOINT((0.,0.5));#45=IFCCARTESIANPOINT((1.,0.5));#46=IFCCARTESIANPOINT((1.,1.5));"
        "#47=IFCCARTESIANPOINT((0.,1.5));#48=IFCPOLYLINE((#44,#45,#46,#47,#44));#49=IFCPOLYGONALBOUNDEDHALFSPACE(#43,.T.,#2,#48);"
        // A circle of radius 0.5 about (1, 1) in two arcs.
        "#50=IFCCARTESIANPOINT((1.,1.));#51=IFCAXIS2PLACEMENT2D(#50,$);#52=IFCCIRCLE(#51,0.5);"
        "#53=IFCTRIMMEDCURVE(#52,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(3.141592653589793)),.T.,.PARAMETER.);"
        "#54=IFCTRIMMEDCURVE(#52,(IFCPARAMETERVALUE(3.141592653589793)),(IFCPARAMETERVALUE(6.283185307179586)),.T.,.PARAMETER.);"
        "#55=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#53);#56=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#54);"
        "#57=IFCCOMPOSITECURVE((#55,#56),.F.);#58=IFCPOLYGONALBOUNDEDHALFSPACE(#43,.T.,#2,#57);"
        // An L of area 2 within the box, counter-clockwise and clockwise, and
        // the rectangle #15 clockwise: the side a boundary bounds does not
        // depend on the way it runs.
        "#60=IFCCARTESIANPOINT((1.5,0.));#61=IFCCARTESIANPOINT((1.5,1.));#62=IFCCARTESIANPOINT((0.5,1.));"
        "#63=IFCCARTESIANPOINT((0.5,2.));#64=IFCPOLYLINE((#11,#60,#61,#62,#63,#14,#11));#65=IFCPOLYGONALBOUNDEDHALFSPACE(#6,.T.,#2,#64);"
        "#66=IFCPOLYLINE((#11,#14,#63,#62,#61,#60,#11));#67=IFCPOLYGONALBOUNDEDHALFSPACE(#6,.T.,#2,#66);"
        "#68=IFCPOLYLINE((#11,#14,#13,#12,#11));#69=IFCPOLYGONALBOUNDEDHALFSPACE(#6,.T.,#2,#68);#70=IFCHALFSPACESOLID(#23,.T.);"
        // A boundary beside the box.
        "#71=IFCCARTESIANPOINT((5.,0.));#72=IFCCARTESIANPOINT((6.,0.));#73=IFCCARTESIANPOINT((6.,2.));#74=IFCCARTESIANPOINT((5.,2.));"
        "#75=IFCPOLYLINE((#71,#72,#73,#74,#71));#76=IFCPOLYGONALBOUNDEDHALFSPACE(#6,.T.,#2,#75);";
    struct Case
    {
        const char* Name;
        const char* Record;
        double      Volume;
        // Both halves of the box have the volume 4, so the range in z is what tells whether the
        // cut kept the part above the plane or the one below.
        double      ZMin, ZMax;
        // The default lets most rows leave this out. It is false only for the arcs, whose walls in
        // the cut are curved.
        bool        IsPlanar = true; //!< every face of the result on a plane
    };
    // The bounded half space #16 takes a column 1 by 2 by 1 out of 8 and leaves 6. Under the
    // slanted plane z = 0.5 + x / 2 the height over x from 0 to 1 averages 0.75, so the unit
    // square takes 0.75. The circle is centred at x = 1, where the height is 1, and takes its
    // area, pi / 4. The L has 1.5 + 0.5 = 2 as its area and is cut up to z = 1.
    const Case aCases[] = {
        // The half space with the agreement flag holds the side below the plane: the cut keeps the top.
        {"difference, material below", "IFCBOOLEANRESULT(.DIFFERENCE.,#3,#7)", 4., 1., 2.},
        {"difference, material above", "IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#8)", 4., 0., 1.},
        {"intersection", "IFCBOOLEANRESULT(.INTERSECTION.,#3,#7)", 4., 0., 1.},
        {"union", "IFCBOOLEANRESULT(.UNION.,#3,#3)", 8., 0., 2.},
        // The bounded half space cuts only below the plane within x in [0, 1].
        {"polygonal bounded", "IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#16)", 6., 0., 2.},
        {"polygonal bounded, material above", "IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#27)", 6., 0., 2.},
        // Half spaces that leave the box on their empty side take nothing.
        {"material above a plane over the box", "IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#28)", 8., 0., 2.},
        {"material below a plane under the box", "IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#29)", 8., 0., 2.},
        {"bounded, above a plane over the box", "IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#31)", 8., 0., 2.},
        // From a plane under the box upwards: the box is on the filled side,
        // all its height within the boundary taken.
        {"bounded, from a plane under the box", "IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#32)", 4., 0., 2.},
        // Straight sides stay planes where the boundary reaches a slanted
        // plane; arcs there become elliptic.
        {"polyline onto a slanted plane", "IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#49)", 8. - 0.75, 0., 2.},
        {"arcs onto a slanted plane", "IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#58)", 8. - M_PI / 4., 0., 2., false},
        {"L-shaped boundary", "IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#65)", 6., 0., 2.},
        {"L-shaped boundary, clockwise", "IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#67)", 6., 0., 2.},
        {"polygonal bounded, clockwise", "IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#69)", 6., 0., 2.},
        {"polygonal bounded beside the box", "IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#76)", 8., 0., 2.},
    };
    for (const Case& aCase : aCases) {
        IFCGTest::Conversion aConversion (aCommon + "#30=" + aCase.Record + ";");
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const TopoDS_Shape aShape = aConversion.Shape (30);
        ASSERT_FALSE (aShape.IsNull()) << aCase.Name << ": " << aConversion.Messages (30);
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid()) << aCase.Name;
        EXPECT_NEAR (IFCG_DriverTestLocal::Volume (aShape), aCase.Volume, 1e-6) << aCase.Name;
        const Bnd_Box aBox = IFCG_DriverTestLocal::Box (aShape);
        EXPECT_NEAR (aBox.CornerMin().Z(), aCase.ZMin, 1e-6) << aCase.Name;
        EXPECT_NEAR (aBox.CornerMax().Z(), aCase.ZMax, 1e-6) << aCase.Name;
        bool isPlanar = true;
        for (TopExp_Explorer aFaces (aShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            // The surface type is all that is needed, so the adaptor is told not to work out the
            // face's bounds. A wall that is flat but stored as a swept or B-spline surface counts
            // as not planar here.
            isPlanar = isPlanar && BRepAdaptor_Surface (TopoDS::Face (aFaces.Current()), false).GetType() == GeomAbs_Plane;
        }
        EXPECT_EQ (isPlanar, aCase.IsPlanar) << aCase.Name;
    }
    // A half space holding the whole box, its base plane above it, takes
    // all of it: no face is left of the box.
    {
        IFCGTest::Conversion aConversion (aCommon + "#30=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#70);");
        ASSERT_TRUE (aConversion.IsRead());
        const TopoDS_Shape aShape = aConversion.Shape (30);
        int aFaces = 0;
        // Taking the whole box away may give a null shape or one without faces, and either is
        // accepted. The null check keeps the loop from touching a shape that is not there.
        for (TopExp_Explorer anIt (aShape, TopAbs_FACE); !aShape.IsNull() && anIt.More(); anIt.Next()) {
            ++aFaces;
        }
        EXPECT_EQ (aFaces, 0) << aConversion.Messages (30);
    }
    struct Failure
    {
        const char* Name;
        const char* Record;
        // The text need not be on the boolean: a boundary that cannot be converted is noted on the
        // half space #18, while the result #30 is still null.
        uint64_t    Entity;
        const char* Text;
    };
    // These rows write their own #30 in full, unlike the ones above, because two of them convert
    // the half space directly and not a boolean. Direction #20 and point #19 stand in for operands
    // and surfaces of the wrong kind, and #17, the boundary of #18, is a polyline with one point.
    const Failure aFailures[] = {
        {"first operand", "#30=IFCBOOLEANRESULT(.DIFFERENCE.,#20,#7);", 30, "Failed to convert the first boolean operand"},
        // A difference or union keeps its first operand then (the reader's tests); an intersection cannot.
        {"second operand", "#30=IFCBOOLEANRESULT(.INTERSECTION.,#3,#20);", 30, "Failed to convert the second boolean operand"},
        {"base surface", "#30=IFCHALFSPACESOLID(#19,.T.);", 30, "Failed to translate base surface for half space"},
        {"bounded base surface", "#30=IFCPOLYGONALBOUNDEDHALFSPACE(#19,.T.,#2,#15);", 30,
         "Failed to translate base surface for polygonal bounded half space"},
        {"boundary", "#30=IFCBOOLEANRESULT(.INTERSECTION.,#3,#18);", 18,
         "Failed to translate polygonal boundary for polygonal bounded half space"},
    };
    for (const Failure& aFailure : aFailures) {
        IFCGTest::Conversion aConversion (aCommon + aFailure.Record);
        ASSERT_TRUE (aConversion.IsRead()) << aFailure.Name;
        EXPECT_TRUE (aConversion.Shape (30).IsNull()) << aFailure.Name;
        EXPECT_EQ (aConversion.Messages (aFailure.Entity), aFailure.Text) << aFailure.Name;
        EXPECT_GE (aConversion.Fails(), 1u) << aFailure.Name;
    }
    // A boundary that crosses itself, a bow tie of the rectangle #15's
    // corners, has a warning on it (this harness numbers no entity); a
    // simple one has none.
    struct Outline
    {
        const char* Name;
        const char* Records;
        const char* Text;
    };
    // The bow tie visits (0, 0), (1, 0), (0, 2) and (1, 2): the side from (1, 0) to (0, 2) and the
    // closing one from (1, 2) to (0, 0) cross at (0.5, 1). The expected empty text for the simple
    // outline checks that no warning is given without cause.
    const Outline anOutlines[] = {
        {"bow tie", "#80=IFCPOLYLINE((#11,#12,#14,#13,#11));#81=IFCPOLYGONALBOUNDEDHALFSPACE(#6,.T.,#2,#80);",
         "The polygonal boundary of the bounded half space #0 crosses itself: the part it clips may not be the one meant"},
        {"simple", "#81=IFCPOLYGONALBOUNDEDHALFSPACE(#6,.T.,#2,#15);", ""},
    };
    for (const Outline& anOutline : anOutlines) {
        IFCGTest::Conversion aConversion (aCommon + anOutline.Records + "#30=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#3,#81);");
        ASSERT_TRUE (aConversion.IsRead()) << anOutline.Name;
        // The cut by the bow tie's prism may fail in the kernel: the warning is what is told.
        aConversion.Shape (30);
        // The warning is asked for by its severity and stands on the half space, not on the
        // boolean that uses it.
        EXPECT_EQ (aConversion.Messages (81, Message_Warning), anOutline.Text) << anOutline.Name;
    }
}

// Checks where curves start and end and which way they run, since profiles and half space
// boundaries are put together from them. Angles in these records are degrees, turned into radians
// by the last argument of the conversion.
TEST (IFCG_Curves, ConicsTrimsAndComposites)
{
    IFCGTest::Conversion aConversion (
        "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCAXIS2PLACEMENT3D(#1,$,$);#3=IFCCARTESIANPOINT((0.,0.));#4=IFCAXIS2PLACEMENT2D(#3,$);"
        "#10=IFCELLIPSE(#2,1.,2.);#11=IFCCIRCLE(#4,1.);#12=IFCCARTESIANPOINT((0.,1.));#13=IFCCARTESIANPOINT((-1.,0.));"
        "#20=IFCTRIMMEDCURVE(#11,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(90.)),.T.,.PARAMETER.);"
        "#21=IFCTRIMMEDCURVE(#11,(#12),(#13),.T.,.CARTESIAN.);"
        "#22=IFCTRIMMEDCURVE(#11,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(90.)),.F.,.PARAMETER.);"
        "#23=IFCTRIMMEDCURVE(#11,(IFCPARAMETERVALUE(30.)),(IFCPARAMETERVALUE(30.)),.T.,.PARAMETER.);"
        "#24=IFCTRIMMEDCURVE(#11,(),(IFCPARAMETERVALUE(30.)),.T.,.PARAMETER.);"
        "#30=IFCCARTESIANPOINT((1.,0.));#31=IFCCARTESIANPOINT((1.,1.));#32=IFCPOLYLINE((#3,#30,#31,#12));"
        "#33=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.F.,#32);#34=IFCCOMPOSITECURVE((#33),.F.);#35=IFCCOMPOSITECURVE((),.F.);"
        "#36=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#20);#37=IFCCOMPOSITECURVE((#36,#33),.F.);"
        "#38=IFCPOLYLINE((#3,#3));#39=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#38);#40=IFCCOMPOSITECURVE((#39,#33),.F.);",
        1., M_PI / 180.);
    ASSERT_TRUE (aConversion.IsRead());
    // The ellipse's second semi-axis is the larger: its X direction turns to (0, -1, 0).
    const auto anEllipse = aConversion.ConvertAs<vi::BaseGGeom_Curve> (10);
    ASSERT_FALSE (anEllipse.IsNull());
    // The kernel wants the larger radius first, on its own X axis. For semi-axes 1 and 2 that axis
    // is turned to -Y, so parameter 0 is at (0, -2) and a quarter turn later comes (1, 0), the end
    // of the record's first axis.
    EXPECT_NEAR (anEllipse->Curve()->Value (0.).Distance (gp_Pnt (0., -2., 0.)), 0., 1e-12);
    EXPECT_NEAR (anEllipse->Curve()->Value (M_PI / 2.).Distance (gp_Pnt (1., 0., 0.)), 0., 1e-12);

    // A lambda that returns a value cannot use the ASSERT macros, so a missing curve is reported
    // by EXPECT and replaced by two points at the origin. Those lie 1 away from each expected
    // point, so the distance checks fail as well, without a null handle being used.
    auto anEnds2d = [&] (uint64_t n) {
        const auto aCurve = aConversion.ConvertAs<vi::BaseGGeom_PCurve> (n);
        EXPECT_FALSE (aCurve.IsNull()) << n << ": " << aConversion.Messages (n);
        return aCurve.IsNull() ? std::make_pair (gp_Pnt2d(), gp_Pnt2d())
                               : std::make_pair (aCurve->Curve()->Value (aCurve->Curve()->FirstParameter()),
                                                 aCurve->Curve()->Value (aCurve->Curve()->LastParameter()));
    };
    const auto aByParameter = anEnds2d (20);
    EXPECT_NEAR (aByParameter.first.Distance (gp_Pnt2d (1., 0.)), 0., 1e-12);
    EXPECT_NEAR (aByParameter.second.Distance (gp_Pnt2d (0., 1.)), 0., 1e-12);
    const auto aByPoint = anEnds2d (21);
    // Here the trims are points on the circle. They have to be turned into parameters first: (0,
    // 1) is a quarter turn and (-1, 0) a half turn.
    EXPECT_NEAR (aByPoint.first.Distance (gp_Pnt2d (0., 1.)), 0., 1e-12);
    EXPECT_NEAR (aByPoint.second.Distance (gp_Pnt2d (-1., 0.)), 0., 1e-12);
    // Against the sense: from Trim1 to Trim2 the long way round, clockwise.
    const auto anAgainst = aConversion.ConvertAs<vi::BaseGGeom_PCurve> (22);
    ASSERT_FALSE (anAgainst.IsNull());
    const opencascade::handle<Geom2d_Curve> anArc = anAgainst->Curve();
    EXPECT_NEAR (anArc->Value (anArc->FirstParameter()).Distance (gp_Pnt2d (1., 0.)), 0., 1e-12);
    EXPECT_NEAR (anArc->Value (anArc->LastParameter()).Distance (gp_Pnt2d (0., 1.)), 0., 1e-12);
    // From 0 degrees clockwise to 90 is three quarters of a turn. The end points alone would be
    // the same for the short arc, so the length of the parameter range is what tells the two
    // apart.
    EXPECT_NEAR (anArc->LastParameter() - anArc->FirstParameter(), 1.5 * M_PI, 1e-12);
    EXPECT_TRUE (aConversion.Convert (23).IsNull());
    // Equal trims could mean an empty curve or the full circle. The driver takes neither and
    // reports a failure.
    EXPECT_EQ (aConversion.Messages (23), "Trim parameters are same");
    EXPECT_TRUE (aConversion.Convert (24).IsNull());
    // The first trim is an empty list, so there is neither a parameter nor a point to start from.
    EXPECT_EQ (aConversion.Messages (24), "Failed to find a trim parameter");

    // A reversed three-segment polyline: each segment reversed, in the polyline's order.
    const auto aComposite = aConversion.ConvertAs<TColGeom2d_HArray1OfCurve> (34);
    ASSERT_FALSE (aComposite.IsNull());
    ASSERT_EQ (aComposite->Length(), 3);
    // The first segment of the polyline runs from (0, 0) to (1, 0) and comes back reversed but
    // still in first place. The list is therefore not a chain from end to start: curve 1 ends at
    // (0, 0) while curve 2, also reversed, starts at (1, 1).
    const opencascade::handle<Geom2d_Curve>& aFirst = aComposite->Value (1);
    EXPECT_NEAR (aFirst->Value (aFirst->FirstParameter()).Distance (gp_Pnt2d (1., 0.)), 0., 1e-12);
    EXPECT_NEAR (aFirst->Value (aFirst->LastParameter()).Distance (gp_Pnt2d (0., 0.)), 0., 1e-12);
    EXPECT_TRUE (aConversion.Convert (35).IsNull());
    EXPECT_EQ (aConversion.Messages (35), "Composite curve has no segments");
    const auto aMixed = aConversion.ConvertAs<TColGeom2d_HArray1OfCurve> (37);
    ASSERT_FALSE (aMixed.IsNull());
    // One curve for the arc and three for the polyline: a segment's curves are added one by one
    // and not nested.
    EXPECT_EQ (aMixed->Length(), 4);
    // A segment whose points all coincide adds no curve.
    const auto aDegenerate = aConversion.ConvertAs<TColGeom2d_HArray1OfCurve> (40);
    ASSERT_FALSE (aDegenerate.IsNull());
    // The polyline of two equal points gives an empty list, which counts as converted, so the
    // composite goes on and keeps the three curves of its other segment.
    EXPECT_EQ (aDegenerate->Length(), 3);
}

namespace IFCG_DriverTestLocal {

//! The largest gap between the end of a contour curve and the start of the next.
double LargestGap (const vi::IFCGGeom_Profile::Contour& theContour)
{
    // The gap stays 0 for an empty contour, so a caller has to check the number of curves as well.
    double aGap = 0.;
    for (size_t i = 0; i < theContour.size(); ++i) {
        // The remainder joins the last curve to the first. For a contour of one closed curve, such
        // as an ellipse, this compares the curve's end with its own start.
        aGap = std::max (aGap, Ends (theContour[i]).second.Distance (Ends (theContour[(i + 1) % theContour.size()]).first));
    }
    return aGap;
}

} // namespace IFCG_DriverTestLocal

// Builds each section and checks the number of its curves, that they close, and that the face is
// valid with the area worked out by hand.
TEST (IFCG_Profiles, ParameterisedSections)
{
    struct Case
    {
        const char* Name;
        std::string Record;
        // The count shows whether corners were rounded: each fillet or edge radius adds a curve,
        // except where the arcs use up the straight piece between them.
        size_t      Curves;
        // A negative area means that no value is given, and the area check is then left out;
        // closure and validity are still checked.
        double      Area;
    };
    const double q = 1. - M_PI / 4.; // what a quarter-circle corner of radius 1 adds or takes
    const Case aCases[] = {
        {"ellipse", "IFCELLIPSEPROFILEDEF(.AREA.,$,#2,2.,5.)", 1, 10. * M_PI},
        {"I", "IFCISHAPEPROFILEDEF(.AREA.,$,#2,10.,20.,1.,2.,$)", 12, 56.},
        {"I with fillets", "IFCISHAPEPROFILEDEF(.AREA.,$,#2,10.,20.,1.,2.,1.)", 16, 56. + 4. * q},
        {"asymmetric I", "IFCASYMMETRICISHAPEPROFILEDEF(.AREA.,$,#2,10.,20.,1.,2.,$,6.,$,$,$)", 12, 48.},
        {"L", "IFCLSHAPEPROFILEDEF(.AREA.,$,#2,10.,$,1.,$,$,$,$,$)", 6, 19.},
        {"L with radii", "IFCLSHAPEPROFILEDEF(.AREA.,$,#2,10.,$,1.,1.,0.5,$,$,$)", 9, 19. + q - 2. * q * 0.25},
        {"T", "IFCTSHAPEPROFILEDEF(.AREA.,$,#2,10.,8.,1.,2.,$,$,$,$,$,$)", 8, 24.},
        {"T ignores radii and slopes", "IFCTSHAPEPROFILEDEF(.AREA.,$,#2,10.,8.,1.,2.,0.5,0.2,0.2,0.1,0.1,$)", 8, 24.},
        {"U", "IFCUSHAPEPROFILEDEF(.AREA.,$,#2,10.,5.,1.,1.,$,$,$,$)", 8, 18.},
        {"U tips vanish", "IFCUSHAPEPROFILEDEF(.AREA.,$,#2,10.,5.,1.,1.,$,1.,$,$)", 8, 18. - 2. * q},
        // Sloped legs and flanges: only closure and a valid face are known in closed form here.
        {"sloped L", "IFCLSHAPEPROFILEDEF(.AREA.,$,#2,10.,8.,1.,0.8,0.4,0.05,$,$)", 9, -1.},
        {"sloped U", "IFCUSHAPEPROFILEDEF(.AREA.,$,#2,10.,5.,1.,1.,0.6,0.3,0.08,$)", 12, -1.},
    };
    for (const Case& aCase : aCases) {
        IFCGTest::Conversion aConversion ("#1=IFCCARTESIANPOINT((0.,0.));#2=IFCAXIS2PLACEMENT2D(#1,$);#10=" + aCase.Record + ";");
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const auto aProfile = aConversion.ConvertAs<vi::IFCGGeom_Profile> (10);
        ASSERT_FALSE (aProfile.IsNull()) << aCase.Name << ": " << aConversion.Messages (10);
        // The U with an edge radius equal to its flange thickness still has 8 curves: two arcs
        // come in and the two flange tips shrink to nothing. A tip of no length must not stay in
        // the contour as a ninth or tenth curve.
        EXPECT_EQ (aProfile->OuterContour().size(), aCase.Curves) << aCase.Name;
        EXPECT_LT (IFCG_DriverTestLocal::LargestGap (aProfile->OuterContour()), 1e-12) << aCase.Name;
        const TopoDS_Face aFace = vi::IFCGTopo_Helper::MakeSweepFaceFromProfile (*aProfile);
        EXPECT_TRUE (BRepCheck_Analyzer (aFace).IsValid()) << aCase.Name;
        if (aCase.Area > 0.) {
            EXPECT_NEAR (IFCG_DriverTestLocal::Area (aFace), aCase.Area, 1e-9) << aCase.Name;
        }
    }

    // SemiAxis1 stays on the Position's X axis: the larger SemiAxis2 on +Y,
    // the kernel's parameter 0 there; placed at (10, 0) the centre moves with it.
    IFCGTest::Conversion anEllipses ("#1=IFCCARTESIANPOINT((10.,0.));#2=IFCAXIS2PLACEMENT2D(#1,$);"
                                     "#10=IFCELLIPSEPROFILEDEF(.AREA.,$,#2,2.,5.);");
    const auto anEllipse = anEllipses.ConvertAs<vi::IFCGGeom_Profile> (10);
    ASSERT_FALSE (anEllipse.IsNull());
    // Parameter 0 is at (10, 5) and a quarter turn leads to (8, 0), so the profile's ellipse runs
    // counter-clockwise from +Y. The ellipse curve in the test of conics starts on -Y instead, so
    // parameters cannot be carried over from one to the other.
    EXPECT_NEAR (anEllipse->OuterContour()[0]->Value (0.).Distance (gp_Pnt (10., 5., 0.)), 0., 1e-12);
    EXPECT_NEAR (anEllipse->OuterContour()[0]->Value (M_PI / 2.).Distance (gp_Pnt (8., 0., 0.)), 0., 1e-12);
}

// Covers profiles made from other profiles or from open curves: moved and mirrored copies, an open
// outline, and bands of a given thickness about a straight, a cornered and a smooth centre line.
TEST (IFCG_Profiles, DerivedOpenAndCentreLine)
{
    const std::string aRecords =
        "#1=IFCCARTESIANPOINT((0.,0.));#2=IFCAXIS2PLACEMENT2D(#1,$);#3=IFCCARTESIANPOINT((5.,0.));"
        "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,4.,2.);"
        "#11=IFCCARTESIANTRANSFORMATIONOPERATOR2D($,$,#3,$);#12=IFCDERIVEDPROFILEDEF(.AREA.,$,#10,#11,$);"
        "#13=IFCDIRECTION((-1.,0.));#14=IFCDIRECTION((0.,1.));#15=IFCCARTESIANTRANSFORMATIONOPERATOR2D(#13,#14,#1,$);"
        "#16=IFCDERIVEDPROFILEDEF(.AREA.,$,#10,#15,$);"
        "#20=IFCCARTESIANPOINT((10.,0.));#21=IFCCARTESIANPOINT((10.,5.));#22=IFCPOLYLINE((#1,#20));#23=IFCPOLYLINE((#1,#20,#21));"
        "#24=IFCARBITRARYOPENPROFILEDEF(.CURVE.,$,#23);#25=IFCCENTERLINEPROFILEDEF(.AREA.,$,#22,2.);"
        "#26=IFCCENTERLINEPROFILEDEF(.AREA.,$,#23,2.);"
        "#30=IFCCARTESIANPOINT((10.,5.));#31=IFCAXIS2PLACEMENT2D(#30,$);#32=IFCCIRCLE(#31,5.);"
        "#33=IFCTRIMMEDCURVE(#32,(IFCPARAMETERVALUE(-1.5707963267948966)),(IFCPARAMETERVALUE(0.)),.T.,.PARAMETER.);"
        "#34=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#22);#35=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#33);"
        "#36=IFCCOMPOSITECURVE((#34,#35),.F.);#37=IFCCENTERLINEPROFILEDEF(.AREA.,$,#36,2.);";
    // The derived profile moves copies: the parent converted directly is
    // not moved whichever of the two comes first.
    for (bool isDerivedFirst : {true, false}) {
        // Each order of conversion needs a new generator, since results are kept and a second look
        // at the first generator would not convert again.
        IFCGTest::Conversion aConversion (aRecords);
        ASSERT_TRUE (aConversion.IsRead());
        const auto aDerived = aConversion.ConvertAs<vi::IFCGGeom_Profile> (isDerivedFirst ? 12 : 10);
        const auto aParent = aConversion.ConvertAs<vi::IFCGGeom_Profile> (isDerivedFirst ? 10 : 12);
        ASSERT_FALSE (aDerived.IsNull());
        ASSERT_FALSE (aParent.IsNull());
        // In the second pass aDerived holds #10 and aParent #12, the wrong way round for their
        // names. From here on aMoved is the profile of #12 and aStill that of #10 in both passes.
        const auto& aMoved = isDerivedFirst ? aDerived : aParent;
        const auto& aStill = isDerivedFirst ? aParent : aDerived;
        // The top side of the plain rectangle starts at (-2, 1). Had the derived profile moved the
        // parent's curves themselves and not copies, this would be (3, 1) in one of the two
        // passes.
        EXPECT_NEAR (IFCG_DriverTestLocal::Ends (aStill->OuterContour()[0]).first.Distance (gp_Pnt (-2., 1., 0.)), 0., 1e-12);
        EXPECT_NEAR (IFCG_DriverTestLocal::Ends (aMoved->OuterContour()[0]).first.Distance (gp_Pnt (3., 1., 0.)), 0., 1e-12);
    }

    IFCGTest::Conversion aConversion (aRecords);
    ASSERT_TRUE (aConversion.IsRead());
    // A mirror turns the sense of the contour; the face is still made.
    const auto aMirrored = aConversion.ConvertAs<vi::IFCGGeom_Profile> (16);
    ASSERT_FALSE (aMirrored.IsNull());
    // The operator turns X to -X and leaves Y alone, so the start of the top side goes from (-2,
    // 1) to (2, 1).
    EXPECT_NEAR (IFCG_DriverTestLocal::Ends (aMirrored->OuterContour()[0]).first.Distance (gp_Pnt (2., 1., 0.)), 0., 1e-12);
    const TopoDS_Face aMirroredFace = vi::IFCGTopo_Helper::MakeSweepFaceFromProfile (*aMirrored);
    EXPECT_NEAR (IFCG_DriverTestLocal::Area (aMirroredFace), 8., 1e-9);

    const auto anOpen = aConversion.ConvertAs<vi::IFCGGeom_Profile> (24);
    ASSERT_FALSE (anOpen.IsNull());
    // The two segments of the polyline are kept as they are. No closing side is added, unlike for
    // the closed profiles of the extrusion test.
    EXPECT_EQ (anOpen->OuterContour().size(), 2u);
    EXPECT_TRUE (anOpen->InnerContours().empty());

    // One straight centre line: the band's four sides in order.
    const auto aBand = aConversion.ConvertAs<vi::IFCGGeom_Profile> (25);
    ASSERT_FALSE (aBand.IsNull());
    ASSERT_EQ (aBand->OuterContour().size(), 4u);
    // A thickness of 2 puts 1 on either side of the line from (0, 0) to (10, 0). The outline runs
    // forward on the right side, across the end, back on the left side and across the start, so it
    // is counter-clockwise.
    const gp_Pnt aCorners[] = {gp_Pnt (0., -1., 0.), gp_Pnt (10., -1., 0.), gp_Pnt (10., 1., 0.), gp_Pnt (0., 1., 0.)};
    for (size_t i = 0; i < 4; ++i) {
        const auto anEnds = IFCG_DriverTestLocal::Ends (aBand->OuterContour()[i]);
        EXPECT_NEAR (anEnds.first.Distance (aCorners[i]), 0., 1e-12) << i;
        EXPECT_NEAR (anEnds.second.Distance (aCorners[(i + 1) % 4]), 0., 1e-12) << i;
    }

    // A corner: the kernel's offsets with sharp joins; a band of mitred
    // right angles is as large as its centre line is long times its thickness.
    const auto aCornered = aConversion.ConvertAs<vi::IFCGGeom_Profile> (26);
    ASSERT_FALSE (aCornered.IsNull()) << aConversion.Messages (26);
    // The gap allowed is wider than the 1e-12 used for the straight band, since these curves come
    // from the kernel's offsetting, which joins within a tolerance.
    EXPECT_LT (IFCG_DriverTestLocal::LargestGap (aCornered->OuterContour()), 1e-7);
    // The centre line is 10 + 5 = 15 long, and times the thickness of 2 that makes 30. What the
    // mitre adds outside the corner is what it takes away inside.
    EXPECT_NEAR (IFCG_DriverTestLocal::Area (vi::IFCGTopo_Helper::MakeSweepFaceFromProfile (*aCornered)), 30., 1e-6);

    // A segment and a tangent arc: offset curves, two per side and two caps;
    // side two starts at the end of the arc.
    const auto aSmooth = aConversion.ConvertAs<vi::IFCGGeom_Profile> (37);
    ASSERT_FALSE (aSmooth.IsNull()) << aConversion.Messages (37);
    ASSERT_EQ (aSmooth->OuterContour().size(), 6u);
    EXPECT_LT (IFCG_DriverTestLocal::LargestGap (aSmooth->OuterContour()), 1e-9);
    // The arc has its centre at (10, 5) and radius 5, so it ends at (15, 5). Curves 0 and 1 are
    // the right side and 2 is the cap there; curve 3 starts back along the left side, on the arc
    // of radius 4, at x = 14. An x of 16 would mean that the sides were swapped.
    EXPECT_NEAR (IFCG_DriverTestLocal::Ends (aSmooth->OuterContour()[3]).first.X(), 14., 1e-9);
    // The arc is a quarter circle of length 2.5 * pi. Between radii 6 and 4 it covers (36 - 16) *
    // pi / 4 = 5 * pi, the same as length times thickness, so the whole band is about 35.71.
    EXPECT_NEAR (IFCG_DriverTestLocal::Area (vi::IFCGTopo_Helper::MakeSweepFaceFromProfile (*aSmooth)), 2. * (10. + 2.5 * M_PI), 1e-6);
}

// Checks surfaces together with the scales that turn the file's surface parameters into the
// kernel's. The length coefficient is 0.001, so a length left unscaled is off by a factor of a
// thousand.
TEST (IFCG_Surfaces, PlanesAndSweptSurfaces)
{
    IFCGTest::Conversion aConversion (
        "#1=IFCCARTESIANPOINT((1000.,0.,0.));#2=IFCAXIS2PLACEMENT3D(#1,$,$);#3=IFCPLANE(#2);"
        "#4=IFCCARTESIANPOINT((0.,0.));#5=IFCAXIS2PLACEMENT2D(#4,$);#6=IFCCIRCLEPROFILEDEF(.CURVE.,$,#5,100.);"
        "#7=IFCCARTESIANPOINT((0.,0.,10000.));#8=IFCAXIS2PLACEMENT3D(#7,$,$);#9=IFCDIRECTION((0.,0.,1.));"
        "#10=IFCSURFACEOFLINEAREXTRUSION(#6,#8,#9,500.);"
        "#11=IFCRECTANGLEPROFILEDEF(.CURVE.,$,#5,200.,100.);#12=IFCSURFACEOFLINEAREXTRUSION(#11,$,#9,500.);"
        "#13=IFCCARTESIANPOINT((0.,0.,0.));#14=IFCDIRECTION((0.,1.,0.));#15=IFCAXIS1PLACEMENT(#13,#14);"
        "#16=IFCDIRECTION((0.,0.,1.));#17=IFCDIRECTION((0.,1.,0.));#18=IFCAXIS2PLACEMENT3D(#13,#16,#17);"
        "#19=IFCSURFACEOFREVOLUTION(#6,#18,#15);#20=IFCPARAMETERIZEDPROFILEDEF(.CURVE.,$,#5);"
        "#21=IFCSURFACEOFLINEAREXTRUSION(#20,$,#9,1.);#22=IFCSURFACEOFREVOLUTION(#20,$,#15);",
        0.001);
    ASSERT_TRUE (aConversion.IsRead());
    // Plane parameters are file lengths: both scales are the length coefficient.
    const auto aPlane = aConversion.ConvertAs<vi::BaseGGeom_Surface> (3);
    ASSERT_FALSE (aPlane.IsNull());
    EXPECT_NEAR (aPlane->Surface()->Value (0., 0.).Distance (gp_Pnt (1., 0., 0.)), 0., 1e-12);
    EXPECT_DOUBLE_EQ (aPlane->myUScale, 0.001);
    EXPECT_DOUBLE_EQ (aPlane->myVScale, 0.001);

    // A circle swept as itself, moved with the Position; V spans the depth.
    const auto anExtrusion = aConversion.ConvertAs<vi::BaseGGeom_Surface> (10);
    ASSERT_FALSE (anExtrusion.IsNull());
    // U runs around the circle as an angle and needs no length coefficient. V carries the depth,
    // 500 * 0.001 = 0.5.
    EXPECT_DOUBLE_EQ (anExtrusion->myUScale, 1.);
    EXPECT_DOUBLE_EQ (anExtrusion->myVScale, 0.5);
    const auto aCylinder = opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (anExtrusion->Surface());
    ASSERT_FALSE (aCylinder.IsNull());
    // The basis curve must still be a circle and not an approximation, so that the surface stays
    // an exact cylinder.
    EXPECT_FALSE (opencascade::handle<Geom_Circle>::DownCast (aCylinder->BasisCurve()).IsNull());
    // The radius 100 becomes 0.1 and the height 10000 becomes 10. The surface's own V is a length
    // in result units, so V = 3 gives z = 13; the factor in myVScale is kept beside the surface
    // and not built into it.
    EXPECT_NEAR (aCylinder->Value (0., 3.).Distance (gp_Pnt (0.1, 0., 13.)), 0., 1e-12);
    double aU1, aU2, aV1, aV2;
    aCylinder->Bounds (aU1, aU2, aV1, aV2);
    // The surface has no end in V. The depth is found in myVScale alone, so code that needs the
    // limited surface has to trim it.
    EXPECT_TRUE (Precision::IsInfinite (aV2));
    // Four lines are joined into one B-spline curve.
    const auto aBox = aConversion.ConvertAs<vi::BaseGGeom_Surface> (12);
    ASSERT_FALSE (aBox.IsNull());
    const auto aBoxSurface = opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (aBox->Surface());
    ASSERT_FALSE (aBoxSurface.IsNull());
    // A swept surface has a single basis curve, so the four sides of the rectangle have to be
    // joined before the sweep.
    EXPECT_FALSE (opencascade::handle<Geom_BSplineCurve>::DownCast (aBoxSurface->BasisCurve()).IsNull());

    // The axis along Y of a frame turned by 90 degrees about Z runs along -X.
    const auto aRevolution = aConversion.ConvertAs<vi::BaseGGeom_Surface> (19);
    ASSERT_FALSE (aRevolution.IsNull());
    const auto aRevolved = opencascade::handle<Geom_SurfaceOfRevolution>::DownCast (aRevolution->Surface());
    ASSERT_FALSE (aRevolved.IsNull());
    // The frame has Z up and its X axis along the global Y, so its Y axis is Z x X = (-1, 0, 0).
    // An axis taken without the frame would still point along +Y.
    EXPECT_TRUE (aRevolved->Direction().IsEqual (gp_Dir (-1., 0., 0.), 1e-12));

    EXPECT_TRUE (aConversion.Convert (21).IsNull());
    EXPECT_EQ (aConversion.Messages (21), "Failed to convert profile for surface of extrusion");
    EXPECT_TRUE (aConversion.Convert (22).IsNull());
    EXPECT_EQ (aConversion.Messages (22), "Failed to convert profile for surface of revolution");
}

// Sweeps a small rectangle along lines and polylines lying on a plane and checks volume and box.
// The sides of the rectangle differ, so the box shows if the profile is turned about the
// directrix.
TEST (IFCG_Solids, SurfaceCurveSweeps)
{
    // A 0.2 x 0.1 rectangle along a directrix on the XY plane: its X axis
    // follows the plane's normal (Z), its Y axis lies along -Y.
    const std::string aBase =
        "#1=IFCCARTESIANPOINT((0.,0.,0.));#2=IFCAXIS2PLACEMENT3D(#1,$,$);#3=IFCPLANE(#2);"
        "#4=IFCCARTESIANPOINT((0.,0.));#5=IFCAXIS2PLACEMENT2D(#4,$);#6=IFCRECTANGLEPROFILEDEF(.AREA.,$,#5,0.2,0.1);"
        "#7=IFCCARTESIANPOINT((4.,0.));#8=IFCCARTESIANPOINT((4.,3.));#9=IFCCARTESIANPOINT((7.,3.));"
        "#10=IFCPOLYLINE((#4,#7));#11=IFCPOLYLINE((#4,#7,#8,#9));#12=IFCDIRECTION((1.,0.));#13=IFCVECTOR(#12,1.);"
        "#14=IFCLINE(#4,#13);#15=IFCCARTESIANPOINT((10.,0.,0.));#16=IFCAXIS2PLACEMENT3D(#15,$,$);"
        "#17=IFCCYLINDRICALSURFACE(#2,1.);#18=IFCPARAMETERIZEDPROFILEDEF(.AREA.,$,#5);";
    struct Case
    {
        const char* Name;
        std::string Record;
        double      Volume;
        gp_Pnt      Min, Max;
    };
    // The profile's area is 0.02. Along the polyline of length 4 it gives 0.08 although the
    // parameters say 0 to 1: a polyline is swept whole. The unlimited line #14 is cut by its
    // parameters, from 1 to 3, for 0.04. The three segments are 4 + 3 + 3 = 10 long and give 0.2,
    // their corners being mitred.
    const Case aCases[] = {
        {"polyline", "IFCSURFACECURVESWEPTAREASOLID(#6,$,#10,0.,1.,#3)", 0.08, gp_Pnt (0., -0.05, -0.1), gp_Pnt (4., 0.05, 0.1)},
        {"one curve from StartParam to EndParam", "IFCSURFACECURVESWEPTAREASOLID(#6,$,#14,1.,3.,#3)", 0.04, gp_Pnt (1., -0.05, -0.1),
         gp_Pnt (3., 0.05, 0.1)},
        {"placed", "IFCSURFACECURVESWEPTAREASOLID(#6,#16,#10,0.,1.,#3)", 0.08, gp_Pnt (10., -0.05, -0.1), gp_Pnt (14., 0.05, 0.1)},
        {"three segments", "IFCSURFACECURVESWEPTAREASOLID(#6,$,#11,0.,1.,#3)", 0.02 * 10., gp_Pnt (0., -0.05, -0.1), gp_Pnt (7., 3.05, 0.1)},
    };
    for (const Case& aCase : aCases) {
        IFCGTest::Conversion aConversion (aBase + "#30=" + aCase.Record + ";");
        ASSERT_TRUE (aConversion.IsRead()) << aCase.Name;
        const TopoDS_Shape aSolid = aConversion.Shape (30);
        ASSERT_FALSE (aSolid.IsNull()) << aCase.Name << ": " << aConversion.Messages (30);
        EXPECT_TRUE (BRepCheck_Analyzer (aSolid).IsValid()) << aCase.Name;
        EXPECT_NEAR (IFCG_DriverTestLocal::Volume (aSolid), aCase.Volume, 1e-6) << aCase.Name;
        const Bnd_Box aBox = IFCG_DriverTestLocal::Box (aSolid);
        // The long side of 0.2 stands along Z, so z runs from -0.1 to 0.1, and the short one lies
        // across the path, from -0.05 to 0.05. With the profile turned by 90 degrees the volume
        // would be the same and these corners would not.
        EXPECT_NEAR (aBox.CornerMin().Distance (aCase.Min), 0., 1e-6) << aCase.Name;
        EXPECT_NEAR (aBox.CornerMax().Distance (aCase.Max), 0., 1e-6) << aCase.Name;
    }

    struct Failure
    {
        const char* Name;
        std::string Record;
        const char* Text;
    };
    // Each row replaces one input with a record that cannot serve as it: the parameterised profile
    // #18, once as the profile and once as the spine, and the cylindrical surface #17 as the
    // support. The last row keeps the inputs and gives an end parameter beyond the range of a
    // double.
    const Failure aFailures[] = {
        {"profile", "IFCSURFACECURVESWEPTAREASOLID(#18,$,#10,0.,1.,#3)", "Failed to convert the profile for surface curve swept area solid"},
        {"support", "IFCSURFACECURVESWEPTAREASOLID(#6,$,#10,0.,1.,#17)", "Failed to convert the spine support for surface curve swept area solid"},
        {"spine", "IFCSURFACECURVESWEPTAREASOLID(#6,$,#18,0.,1.,#3)", "Failed to convert the spine for surface curve swept area solid"},
        {"non-finite parameter", "IFCSURFACECURVESWEPTAREASOLID(#6,$,#10,0.,1.E400,#3)",
         "Surface curve swept area solid has a non-finite parameter"},
    };
    for (const Failure& aFailure : aFailures) {
        IFCGTest::Conversion aConversion (aBase + "#30=" + aFailure.Record + ";");
        ASSERT_TRUE (aConversion.IsRead()) << aFailure.Name;
        EXPECT_TRUE (aConversion.Convert (30).IsNull()) << aFailure.Name;
        // The text names the input that failed, so a row also checks that the inputs were not
        // mixed up.
        EXPECT_EQ (aConversion.Messages (30), aFailure.Text) << aFailure.Name;
        EXPECT_GE (aConversion.Fails(), 1u) << aFailure.Name;
    }
    // A support that fails stops before the directrix is converted.
    IFCGTest::Conversion aConversion (aBase + "#30=IFCSURFACECURVESWEPTAREASOLID(#6,$,#10,0.,1.,#17);");
    ASSERT_TRUE (aConversion.IsRead());
    // The result is dropped: the solid fails as in the support row above, and what matters is what
    // the generator holds afterwards.
    aConversion.Convert (30);
    // Polyline #10 converts well in the first case above, so a missing result here means that it
    // was never tried and not that it failed. Converting the directrix before the support would
    // leave a result under #10 and fail this check.
    EXPECT_FALSE (aConversion.Generator()->Impl().Result (boost::intrusive_ptr<vi::Base_HandledObject> (aConversion.Model().Entity (10).get())));
}
