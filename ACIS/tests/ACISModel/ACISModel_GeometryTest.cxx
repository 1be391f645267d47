// Curves, surfaces, points, transforms and the pattern data of geometric
// records: their fields by version and the operations of the definitions.

#include <ACISTestCube.hxx>

#include <ACISGeom_DegenerateCurveDef.hxx>
#include <ACISGeom_HelixData.hxx>
#include <ACISGeom_HelixDef.hxx>
#include <ACISGeom_NullCurveDef.hxx>
#include <ACISMGeom_GeneratedDrivers.hxx>
#include <ACISMTopo_GeneratedDrivers.hxx>
#include <ACISWMGeom_GeneratedDrivers.hxx>

#include <cmath>

namespace {

namespace vi = velto::internal;

// DownCast gives a null handle for an object of another type, and the callers dereference the
// result at once, so T has to be the definition type that the driver in the same expression
// creates.
template <typename T>
opencascade::handle<T> As (const opencascade::handle<vi::ACISBase_ACISObject>& theObject)
{
    return opencascade::handle<T>::DownCast (theObject);
}

TEST (ACISModel_Geometry, DefinitionFieldsByVersion)
{
    // Planes before 103 take their u direction from the normal; a normal of
    // no length gives the X axis and a warning.
    {
        // The capture opens ahead of the first read, and its counts are running totals: the plane
        // without a normal brings the warning to 1, the torus below to 2.
        VeltoTest::LogCapture aLog;
        auto aPlane = As<vi::ACISGeom_PlaneDef> (ACISTest::ReadAt<vi::ACISMGeom_PlaneDefDriver> (102, "1 2 3 0 0 5 #"));
        EXPECT_EQ (aPlane->uDirection.X(), 1.0);
        EXPECT_EQ (aPlane->uDirection.Z(), 0.0);
        EXPECT_FALSE (aPlane->reverseV);
        // The text ends after the normal, so this start is not read from the record; it is the
        // value the definition has without one.
        EXPECT_EQ (aPlane->uRangeStart, -2e100);
        auto aFlat = As<vi::ACISGeom_PlaneDef> (ACISTest::ReadAt<vi::ACISMGeom_PlaneDefDriver> (102, "0 0 0 0 0 0 #"));
        EXPECT_EQ (aFlat->uDirection.X(), 1.0);
        // Dividing by the zero length of the normal would give NaN here, which a look at X alone
        // could miss.
        EXPECT_TRUE (std::isfinite (aFlat->uDirection.Y()));
        EXPECT_EQ (aLog.Count ("normal of no length"), 1u);
        auto aTorus = As<vi::ACISGeom_TorusDef> (ACISTest::ReadAt<vi::ACISMGeom_TorusDefDriver> (102, "0 0 0 0 0 0 4 1 #"));
        EXPECT_EQ (aTorus->uOriginDirection.X(), 1.0);
        EXPECT_EQ (aLog.Count ("normal of no length"), 2u);
        // A normal along X rules out the X axis as the u direction. The result has to be
        // perpendicular to the normal, hence X of 0, and of unit length.
        auto aTilted = As<vi::ACISGeom_PlaneDef> (ACISTest::ReadAt<vi::ACISMGeom_PlaneDefDriver> (102, "0 0 0 1 0 0 #"));
        EXPECT_NEAR (aTilted->uDirection.Modulus(), 1.0, 1e-15);
        EXPECT_NEAR (aTilted->uDirection.X(), 0.0, 1e-15);
    }
    // From 103 the u direction and the sense are fields.
    auto aPlane = As<vi::ACISGeom_PlaneDef> (
        ACISTest::ReadAt<vi::ACISMGeom_PlaneDefDriver> (103, "1 2 3 0 0 5 0 1 0 reverse_v #"));
    EXPECT_EQ (aPlane->uDirection.Y(), 1.0);
    EXPECT_TRUE (aPlane->reverseV);
    // Cones: no u scale before 400 (it stays 1), then between the cosine and
    // the sense; three intervals from 106.
    auto aCone = As<vi::ACISGeom_ConeDef> (
        ACISTest::ReadAt<vi::ACISMGeom_ConeDefDriver> (300, "0 0 0 0 0 1 2 0 0 0.5 F 0 F 1 0.6 0.8 reversed F 1 F 2 F 3 F 4 #"));
    EXPECT_EQ (aCone->uScale, 1.0);
    EXPECT_TRUE (aCone->reversed);
    // Of the intervals, the base ellipse's "F 0 F 1" comes first, so its end is 1. The last pair
    // of the record, "F 3 F 4", belongs to v and gives the 4 checked next.
    EXPECT_EQ (aCone->baseEllipse->rangeEnd, 1.0);
    EXPECT_EQ (aCone->vRangeEnd, 4.0);
    auto aScaled = As<vi::ACISGeom_ConeDef> (
        ACISTest::ReadAt<vi::ACISMGeom_ConeDefDriver> (400, "0 0 0 0 0 1 2 0 0 0.5 I I 0.6 0.8 3 forward I I I I #"));
    // The 3 stands after 0.6 and 0.8 and before "forward". If the driver did not expect it at 400,
    // it would meet a number where the sense has to be. Each "I" is an end without a value, so no
    // number follows it.
    EXPECT_EQ (aScaled->uScale, 3.0);
    EXPECT_FALSE (aScaled->reversed);
    // Spheres before 103 keep zero directions.
    auto aSphere = As<vi::ACISGeom_SphereDef> (ACISTest::ReadAt<vi::ACISMGeom_SphereDefDriver> (102, "1 1 1 2 #"));
    // Unlike the plane and torus of 102, the sphere gets no derived direction, so code that
    // normalises this one has to allow for a length of 0.
    EXPECT_EQ (aSphere->poleDirection.Modulus(), 0.0);
    EXPECT_EQ (vi::ACISGeom_TorusDef().majorRadius, -1.0);
    EXPECT_EQ (vi::ACISGeom_TorusDef().minorRadius, -1.0);
    // Curves of 105 carry no range; a degenerate curve of 105 its point only;
    // a null curve nothing at all.
    auto aLine = As<vi::ACISGeom_StraightDef> (ACISTest::ReadAt<vi::ACISMGeom_StraightDefDriver> (105, "0 0 0 1 0 0 F 7 #"));
    // "F 7" stands where an interval would begin, yet the start keeps its default. The version
    // decides which fields are read, not what the text happens to offer.
    EXPECT_EQ (aLine->rangeStart, -2e100);
    auto aDegenerate =
        As<vi::ACISGeom_DegenerateCurveDef> (ACISTest::ReadAt<vi::ACISMGeom_DegenerateCurveDefDriver> (105, "4 5 6 F 1 F 2"));
    EXPECT_EQ (aDegenerate->point.Z(), 6.0);
    EXPECT_EQ (aDegenerate->rangeStart, -2e100);
    ACISTest::ModelPtr aNulls = ACISTest::Parse (
        "700 0 1 0 \n@1 p @1 v @1 d \n1 1e-07 1e-12 \nnull_curve-curve $-1 -1 $-1 #\nnull_surface-surface $-1 -1 $-1 #\n"
        "point $-1 -1 $-1 1 2 3 #\nEnd-of-ACIS-data ");
    // The dump shows coordinates as the bits of their doubles: 3ff0000000000000 is 1,
    // 4000000000000000 is 2 and 4008000000000000 is 3. Finding them in entry 2 shows that the two
    // null records before the point took no more than their own fields.
    EXPECT_EQ (ACISTest::Dump (*aNulls)[2].find ("Point.position=3ff0000000000000 4000000000000000 4008000000000000")
                   != std::string::npos,
               true);
    // A helix record: handedness "F" turns the second direction round.
    const char THE_HELIX[] = "0 0 0 0 0 2 3 0 4 2 %s 1 0.5 F 0 F 12.566370614359172 I I #";
    char       aRight[128], aLeft[128];
    std::snprintf (aRight, sizeof (aRight), THE_HELIX, "T");
    std::snprintf (aLeft, sizeof (aLeft), THE_HELIX, "F");
    auto aRightHelix = As<vi::ACISGeom_HelixDef> (ACISTest::ReadAt<vi::ACISMGeom_HelixDefDriver> (700, aRight));
    auto aLeftHelix  = As<vi::ACISGeom_HelixDef> (ACISTest::ReadAt<vi::ACISMGeom_HelixDefDriver> (700, aLeft));
    // The argument 10 scales lengths only: radius 3 becomes 30, pitch 2 becomes 20 and the radius
    // change 0.5 becomes 5. The axis 0 0 2 comes out with length 1, and the parameters stay as
    // read.
    const vi::ACISGeom_HelixData aData = aRightHelix->ToHelixData (10.0);
    EXPECT_NEAR (aData.startDirection[0], 1.0, 1e-15);
    EXPECT_NEAR (aData.secondDirection[1], 1.0, 1e-15);
    EXPECT_NEAR (aLeftHelix->ToHelixData (10.0).secondDirection[1], -1.0, 1e-15);
    EXPECT_NEAR (aData.majorRadius, 30.0, 1e-12);
    EXPECT_NEAR (aData.minorRadius, 30.0, 1e-12);
    EXPECT_EQ (aData.pitch, 20.0);
    EXPECT_EQ (aData.radiusChange, 5.0);
    EXPECT_EQ (aData.startParameter, 0.0);
    // An exact comparison works because 12.566370614359172 has enough digits to read back as the
    // same double as 4 * M_PI.
    EXPECT_EQ (aData.endParameter, 4.0 * M_PI);
    EXPECT_EQ (aData.axisDirection[2], 1.0);
}

TEST (ACISModel_Geometry, ParameterMapping)
{
    vi::ACISGeom_StraightDef aLine;
    aLine.direction = gp_XYZ (0, 0, 2);
    // The parameter is measured along a direction of length 2, so 3 converts to 3 * 2 = 6 and 6
    // goes back to 3. The scale follows the same length: 0.5 * 2 = 1.
    EXPECT_EQ (aLine.ConvertedParameter (3, 1), 6.0);
    EXPECT_EQ (aLine.OriginalParameter (6, 1), 3.0);
    EXPECT_EQ (aLine.ParamScale (0.5), 1.0);
    EXPECT_EQ (aLine.FromReversedParameter (3), -3.0);

    vi::ACISGeom_EllipseDef anEllipse;
    EXPECT_EQ (anEllipse.DefUMin(), -M_PI);
    EXPECT_EQ (anEllipse.DefUMax(), M_PI);
    anEllipse.rangeStart = 0.0;
    anEllipse.rangeEnd   = 1.0;
    EXPECT_EQ (anEllipse.DefUMin(), 0.0);
    EXPECT_EQ (anEllipse.DefUMax(), 1.0);
    // Reversal on an ellipse stays within the turn: 1 becomes 2 pi - 1, about 5.283, where the
    // line above simply changes the sign.
    EXPECT_DOUBLE_EQ (anEllipse.FromReversedParameter (1), 2 * M_PI - 1);
    // 4 lies above pi and moves down one turn to about -2.283. Pi itself moves to -pi, so the
    // upper end does not belong to the interval. The range of 0 to 1 set above has no influence on
    // this.
    EXPECT_DOUBLE_EQ (anEllipse.OriginalParameter (4, 1), 4 - 2 * M_PI);
    EXPECT_DOUBLE_EQ (anEllipse.OriginalParameter (M_PI, 1), -M_PI);
    struct Range
    {
        double T0, T1, U0, U1;
    };
    // The ends are not mapped one by one: that would turn 0 to 2 pi into 0 to 0, and 3 to 4 into 3
    // to -2.283. The shift found for the start applies to both ends, so 3 to 4 stays and 4 to 5
    // moves down a turn as a whole.
    for (const Range& aRange : { Range { 0, 2 * M_PI, 0, 2 * M_PI }, Range { 3, 4, 3, 4 },
                                 Range { 4, 5, 4 - 2 * M_PI, 5 - 2 * M_PI } }) {
        double aU0 = 0.0, aU1 = 0.0;
        anEllipse.OriginalRange (aRange.T0, aRange.T1, 1, aU0, aU1);
        EXPECT_DOUBLE_EQ (aU0, aRange.U0);
        EXPECT_DOUBLE_EQ (aU1, aRange.U1);
    }
    vi::ACISGeom_NullCurveDef aNull;
    // A null curve passes parameters through: 2 stays 2 even when reversed, and a factor of 9
    // still gives the scale 1.
    EXPECT_EQ (aNull.FromReversedParameter (2), 2.0);
    EXPECT_EQ (aNull.ParamScale (9), 1.0);
}

TEST (ACISModel_Geometry, DefinitionsWrittenByVersion)
{
    opencascade::handle<vi::ACISGeom_StraightDef> aLine = new vi::ACISGeom_StraightDef();
    aLine->direction                                    = gp_XYZ (1, 0, 0);
    EXPECT_EQ (ACISTest::WriteAt<vi::ACISWMGeom_StraightDefDriver> (105, aLine), "0 0 0 1 0 0 ");
    EXPECT_EQ (ACISTest::WriteAt<vi::ACISWMGeom_StraightDefDriver> (700, aLine), "0 0 0 1 0 0 I I ");
    opencascade::handle<vi::ACISGeom_PlaneDef> aPlane = new vi::ACISGeom_PlaneDef();
    aPlane->normal                                    = gp_XYZ (0, 0, 1);
    aPlane->reverseV                                  = true;
    // The sense set above has no field at 102, so it is left out without failing the write.
    EXPECT_EQ (ACISTest::WriteAt<vi::ACISWMGeom_PlaneDefDriver> (102, aPlane), "0 0 0 0 0 1 ");
    // The u direction was never set and goes out as 0 0 0; writing does not derive one from the
    // normal as reading at 102 does.
    EXPECT_EQ (ACISTest::WriteAt<vi::ACISWMGeom_PlaneDefDriver> (103, aPlane), "0 0 0 0 0 1 0 0 0 reverse_v ");
    opencascade::handle<vi::ACISGeom_NullSurfaceDef> aNull = new vi::ACISGeom_NullSurfaceDef();
    EXPECT_EQ (ACISTest::WriteAt<vi::ACISWMGeom_NullSurfaceDefDriver> (700, aNull), "");
}

TEST (ACISModel_Geometry, PatternFields)
{
    struct Case
    {
        int         Version;
        const char* Fields; //!< after "point $-1 -1"
        // Expected value of the integer that stands before the pattern link at 1100; -1 when the
        // record has no such field.
        int         Integer1100;
        int         Attributes;
        int         Integers;
        bool        Flag1, Flag2;
    };
    // Record 1 is an attribute for the pattern's attribute links.
    const Case THE_CASES[] = {
        { 700, "$-1 1 2 3", -1, 0, 0, false, false },
        { 1100, "4 $-1 1 2 3", 4, 0, 0, false, false },
        { 700, "$1 0 0 1 2 3", -1, 0, 0, false, false },
        // Two attributes and one integer with the first flag "T".
        { 700, "$1 2 1 T F $1 $1 9 1 2 3", -1, 2, 1, true, false },
        // With "F" the count is read again and one integer dropped.
        { 700, "$1 2 0 F 1 77 $1 1 2 3", -1, 1, 0, false, false },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Fields);
        const std::string aText = std::to_string (aCase.Version)
                                + " 0 1 0 \n@1 p @1 v @1 d \n1 1e-07 1e-12 \n"
                                + (aCase.Version >= 800 ? "" : "")
                                + "point $-1 -1 " + aCase.Fields + " #\nattrib $-1 -1 $-1 $-1 $-1 #\nEnd-of-ACIS-data ";
        ACISTest::ModelPtr aModel = ACISTest::Parse (aText);
        auto               aPoint = opencascade::handle<vi::ACISGeom_Point>::DownCast (aModel->Find (0));
        ASSERT_FALSE (aPoint.IsNull());
        EXPECT_EQ (aPoint->integer1100, aCase.Integer1100);
        EXPECT_EQ (aPoint->NbPatternAttributes(), aCase.Attributes);
        EXPECT_EQ (aPoint->NbPatternIntegers(), aCase.Integers);
        EXPECT_EQ (aPoint->PatternFlag1(), aCase.Flag1);
        EXPECT_EQ (aPoint->PatternFlag2(), aCase.Flag2);
        for (int i = 0; i < aPoint->NbPatternAttributes(); ++i) {
            EXPECT_EQ (aPoint->PatternAttribute (i).Entity(), aModel->Find (1));
        }
        // The fields after the pattern read whole.
        EXPECT_EQ (aPoint->position.Z(), 3.0);
    }
}

TEST (ACISModel_Geometry, TransformIdentity)
{
    struct Case
    {
        gp_XYZ Translation;
        double Scale;
        bool   Reflect;
        double Entry;
        bool   Identity;
    };
    // The translations bracket the tolerance: 1e-8 still counts as identity, 1e-7 does not. A
    // scale off by 1e-7 or a matrix entry of 1e-7 is refused as well, while the reflect flag alone
    // leaves the answer true.
    for (const Case& aCase : { Case { gp_XYZ (0, 0, 0), 1.0, false, 0.0, true }, Case { gp_XYZ (1e-8, 0, 0), 1.0, false, 0.0, true },
                               Case { gp_XYZ (1e-7, 0, 0), 1.0, false, 0.0, false },
                               Case { gp_XYZ (0, 0, 0), 1.0000001, false, 0.0, false },
                               Case { gp_XYZ (0, 0, 0), 1.0, true, 0.0, true },
                               Case { gp_XYZ (0, 0, 0), 1.0, false, 1e-7, false } }) {
        vi::ACISTopo_TransformDef aDef;
        EXPECT_TRUE (vi::ACISTopo_TransformDef().IsIdentity());
        aDef.translation = aCase.Translation;
        aDef.scale       = aCase.Scale;
        aDef.reflect     = aCase.Reflect;
        // gp_Mat counts from 1, so this is row 2, column 3, off the diagonal; an entry of 0 leaves
        // the unit matrix unchanged.
        aDef.matrix.SetValue (2, 3, aCase.Entry);
        EXPECT_EQ (aDef.IsIdentity(), aCase.Identity) << aCase.Translation.X() << " " << aCase.Scale;
    }
}

} // namespace
