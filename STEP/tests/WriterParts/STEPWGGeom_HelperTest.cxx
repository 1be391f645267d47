// Points, directions and placements in the file's units.

#include <STEPWriterTest.hxx>

#include <STEPWGGeom_Helper.hxx>
#include <STEPSchema_Axis1Placement.hxx>
#include <STEPSchema_Axis2Placement2d.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_Direction.hxx>
#include <STEPSchema_Vector.hxx>

#include <gtest/gtest.h>

namespace vi = velto::internal;

// Lengths are divided by the factor given as the last argument, except for planar points and
// placements, which keep their numbers. Directions carry no length and take no factor.
TEST (STEPWGGeom_HelperTest, ValuesInFileUnits)
{
    // 25.4 / 25.4 = 1 and -50.8 / 25.4 = -2, compared exactly and not within a tolerance.
    const auto aPoint = vi::STEPWGGeom_Helper::ConvertPoint (gp_Pnt (25.4, 0., -50.8), 25.4);
    EXPECT_EQ (aPoint->coordinates, (vi::STEPSchema_List<double> { 1., 0., -2. }));
    EXPECT_TRUE (aPoint->name.empty());
    // The same factor is passed, yet 3.5 and -1 come back undivided: planar coordinates are not
    // scaled by the length unit.
    const auto aPlanePoint = vi::STEPWGGeom_Helper::ConvertPoint (gp_Pnt2d (3.5, -1.), 25.4);
    EXPECT_EQ (aPlanePoint->coordinates, (vi::STEPSchema_List<double> { 3.5, -1. }));

    // gp_Dir normalises its input: (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8). The vector's
    // magnitude is therefore 1 and not 5.
    const auto aVector = vi::STEPWGGeom_Helper::ConvertVector (gp_Dir (0., 3., 4.));
    EXPECT_EQ (aVector->magnitude, 1.0);
    EXPECT_EQ (aVector->orientation->direction_ratios, (vi::STEPSchema_List<double> { 0., 0.6, 0.8 }));
    EXPECT_EQ (vi::STEPWGGeom_Helper::ConvertVector (gp_Dir2d (1., 0.))->orientation->direction_ratios.size(), 2u);

    // The placement is #1, and its location, axis and reference direction follow in the order in
    // which it refers to them.
    EXPECT_EQ (STEPWriterTest::Records (vi::STEPWGGeom_Helper::ConvertAxis (gp_Ax2(), 1.0)),
               (std::vector<std::string> {
                   "#1=AXIS2_PLACEMENT_3D('',#2,#3,#4);",
                   "#2=CARTESIAN_POINT('',(0.0,0.0,0.0));",
                   "#3=DIRECTION('',(0.0,0.0,1.0));",
                   "#4=DIRECTION('',(1.0,0.0,0.0));" }));
    // The third gp_Ax2 argument is the X direction, which ends up in ref_direction. Using Y here
    // tells it apart from the default X of the placement above.
    const auto aTurned = vi::STEPWGGeom_Helper::ConvertAxis (gp_Ax2 (gp_Pnt (0., 0., 25.4), gp_Dir (0., 0., 1.), gp_Dir (0., 1., 0.)), 25.4);
    EXPECT_EQ ((*aTurned->ref_direction)->direction_ratios, (vi::STEPSchema_List<double> { 0., 1., 0. }));
    EXPECT_EQ (aTurned->location->coordinates, (vi::STEPSchema_List<double> { 0., 0., 1. }));

    // As with planar points, the location stays (10, 20) although the factor is 25.4.
    const auto aPlane = vi::STEPWGGeom_Helper::ConvertAxis (gp_Ax22d (gp_Pnt2d (10., 20.), gp_Dir2d (0., 1.)), 25.4);
    EXPECT_EQ (aPlane->location->coordinates, (vi::STEPSchema_List<double> { 10., 20. }));
    EXPECT_EQ ((*aPlane->ref_direction)->direction_ratios, (vi::STEPSchema_List<double> { 0., 1. }));

    // With a factor of 2 the location (2, 4, 6) becomes (1, 2, 3).
    const auto anAxis = vi::STEPWGGeom_Helper::ConvertAxis (gp_Ax1 (gp_Pnt (2., 4., 6.), gp_Dir (1., 0., 0.)), 2.);
    EXPECT_EQ (anAxis->location->coordinates, (vi::STEPSchema_List<double> { 1., 2., 3. }));
    ASSERT_TRUE (anAxis->axis);
}

// Passing false gives one shared entity on repeated calls, while true gives a new one each time.
// The pointers are compared by identity, so the last check compares the written records to show
// that both forms hold the same placement.
TEST (STEPWGGeom_HelperTest, DefaultPlacement)
{
    EXPECT_EQ (vi::STEPWGGeom_Helper::DefaultAxis (false), vi::STEPWGGeom_Helper::DefaultAxis (false));
    EXPECT_NE (vi::STEPWGGeom_Helper::DefaultAxis (true), vi::STEPWGGeom_Helper::DefaultAxis (true));
    EXPECT_NE (vi::STEPWGGeom_Helper::DefaultAxis (true), vi::STEPWGGeom_Helper::DefaultAxis (false));
    EXPECT_EQ (STEPWriterTest::Records (vi::STEPWGGeom_Helper::DefaultAxis (false)),
               STEPWriterTest::Records (vi::STEPWGGeom_Helper::DefaultAxis (true)));
}
