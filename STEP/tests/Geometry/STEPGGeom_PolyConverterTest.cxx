// Tessellated curve and surface sets and polylines as polygonal sets: in
// model space scaled by the length factor, or laid onto a plane unscaled;
// strips and fans as triangles; indices or coordinates that are not there
// leave out what names them.

#include <STEPTest.hxx>

#include <STEPGGeom_PolyConverter.hxx>

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <STEPSchema_ComplexTriangulatedSurfaceSet.hxx>
#include <STEPSchema_Polyline.hxx>
#include <STEPSchema_TessellatedCurveSet.hxx>
#include <STEPSchema_TessellatedGeometricSet.hxx>

#include <gp_Pln.hxx>

#include <sstream>

namespace STEPGGeom_PolyConverterTestLocal {

namespace vi = velto::internal;

// Writes each vertex as "(x,y,z)", with a space between vertices and " | " between polylines, so
// that one string comparison checks the number of polylines, their order and their coordinates
// together. The stream keeps its default six significant digits, so rounding noise beyond those
// does not show. An empty set gives an empty string.
std::string Lines (const velto::ModelData_PolyLineSet& theLines)
{
    std::ostringstream aText;
    for (int i = 0; i < theLines.NumberOfPolyLines(); ++i) {
        aText << (i ? " | " : "");
        for (int j = 0; j < theLines.NumberOfVertices (i); ++j) {
            const velto::ModelData_Point& aPoint = theLines.Coordinate (i, j);
            aText << (j ? " " : "") << "(" << aPoint.X() << "," << aPoint.Y() << "," << aPoint.Z() << ")";
        }
    }
    return aText.str();
}

// Prints the three coordinate indices of each face, counted from 0, and not the positions behind
// them. A comparison therefore sees which points are joined and in which winding, but would not
// notice a wrong scale.
std::string Triangles (const velto::ModelData_IndexedTriangleSet& theSet)
{
    std::ostringstream aText;
    for (int f = 0; f < theSet.NumberOfFaces(); ++f) {
        aText << (f ? " " : "") << "(" << theSet.CoordinateIndex (f, 0) << "," << theSet.CoordinateIndex (f, 1) << ","
              << theSet.CoordinateIndex (f, 2) << ")";
    }
    return aText.str();
}

// Indices in the records count from 1: index 1 is the origin and 3 is (1,1,0), while 0 and 4 name
// no point of this list.
const std::string THE_COORDINATES = "#2=COORDINATES_LIST('',3,((0.,0.,0.),(1.,0.,0.),(1.,1.,0.)));";

TEST (STEPGGeom_PolyConverter, CurveSets)
{
    struct Case
    {
        const char* Name;
        std::string Records;
        bool        IsPlanar;
        double      Factor;
        const char* Expected;
    };
    // In the out-of-range case the strips (1,4) and (0,1) each have just one index that exists, so
    // neither gives a polyline and (2,3) alone remains. In the short-coordinate case the second
    // point has two values: (1,2) is dropped, yet index 3 still means the third point, so the bad
    // entry keeps its place in the numbering.
    const Case aCases[] = {
        { "in inch", THE_COORDINATES + "#1=TESSELLATED_CURVE_SET('',#2,((1,2,3)));", false, 25.4, "(0,0,0) (25.4,0,0) (25.4,25.4,0)" },
        { "on a plane", THE_COORDINATES + "#1=TESSELLATED_CURVE_SET('',#2,((1,2,3)));", true, 25.4, "(0,0,10) (1,0,10) (1,1,10)" },
        { "one-index strip skipped", THE_COORDINATES + "#1=TESSELLATED_CURVE_SET('',#2,((2),(1,3)));", false, 1., "(0,0,0) (1,1,0)" },
        { "index out of range skipped", THE_COORDINATES + "#1=TESSELLATED_CURVE_SET('',#2,((1,4),(0,1),(2,3)));", false, 1.,
          "(1,0,0) (1,1,0)" },
        { "short coordinate skipped", "#2=COORDINATES_LIST('',3,((0.,0.,0.),(1.,0.),(1.,1.,0.)));"
                                      "#1=TESSELLATED_CURVE_SET('',#2,((1,2),(1,3)));",
          false, 1., "(0,0,0) (1,1,0)" },
    };
    // The plane's axes run along the model's X and Y, so a point keeps its x and y and takes z =
    // 10 from the plane's origin.
    const gp_Pln aPlane (gp_Ax3 (gp_Pnt (0., 0., 10.), gp::DZ(), gp::DX()));
    for (const Case& aCase : aCases) {
        STEPTest::Model aModel;
        ASSERT_TRUE (aModel.Read (aCase.Records)) << aCase.Name;
        const auto aSet = aModel.Get<vi::STEPSchema_TessellatedCurveSet> (1);
        ASSERT_TRUE (aSet) << aCase.Name;
        // The doubled parentheses keep this a variable definition; with single ones, a type name
        // followed by () would be read as a function declaration. Each case needs a fresh set,
        // since conversion adds to what is already there.
        velto::ModelData_PolyLineSet aLines ((velto::ModelData_BaseObject::initialized()));
        // The planar call takes no factor, so the 25.4 of that case must leave no trace in the
        // result.
        if (aCase.IsPlanar) {
            vi::STEPGGeom_PolyConverter::ConvertCurveSet2D (*aSet, aLines, aPlane);
        } else {
            vi::STEPGGeom_PolyConverter::ConvertCurveSet3D (*aSet, aLines, aCase.Factor);
        }
        EXPECT_EQ (Lines (aLines), aCase.Expected) << aCase.Name;
    }
}

TEST (STEPGGeom_PolyConverter, SurfaceSets)
{
    const std::string aFour = "#2=COORDINATES_LIST('',4,((0.,0.,0.),(1.,0.,0.),(0.,1.,0.),(1.,1.,0.)));";
    struct Case
    {
        const char* Name;
        std::string Records;
        const char* Expected;
        int         Normals;
    };
    // The strip 1,2,3,4 gives (0,1,2) and then (2,1,3), not (1,2,3): swapping the first two
    // corners of the second triangle keeps both facing +Z. The fan holds on to its first point,
    // giving (0,1,2) and (0,2,3). A single normal is stored, whereas four normals for four points
    // leave the count at 0. In the last case the strip naming point 9 is dropped and the fan after
    // it is still converted.
    const Case aCases[] = {
        { "strip", aFour + "#1=COMPLEX_TRIANGULATED_SURFACE_SET('',#2,4,(),(),((1,2,3,4)),());", "(0,1,2) (2,1,3)", 0 },
        { "fan", aFour + "#1=COMPLEX_TRIANGULATED_SURFACE_SET('',#2,4,(),(),(),((1,2,3,4)));", "(0,1,2) (0,2,3)", 0 },
        { "one normal", aFour + "#1=COMPLEX_TRIANGULATED_SURFACE_SET('',#2,4,((0.,0.,1.)),(),((1,2,3,4)),());", "(0,1,2) (2,1,3)", 1 },
        { "normal per point",
          aFour + "#1=COMPLEX_TRIANGULATED_SURFACE_SET('',#2,4,((0.,0.,1.),(0.,0.,1.),(0.,0.,1.),(0.,0.,1.)),(),((1,2,3,4)),());",
          "(0,1,2) (2,1,3)", 0 },
        { "no strips or fans", aFour + "#1=COMPLEX_TRIANGULATED_SURFACE_SET('',#2,4,(),(),(),());", "", 0 },
        { "index out of range", aFour + "#1=COMPLEX_TRIANGULATED_SURFACE_SET('',#2,4,(),(),((1,2,9)),((1,2,3)));", "(0,1,2)", 0 },
    };
    for (const Case& aCase : aCases) {
        STEPTest::Model aModel;
        ASSERT_TRUE (aModel.Read (aCase.Records)) << aCase.Name;
        const auto aSet = aModel.Get<vi::STEPSchema_ComplexTriangulatedSurfaceSet> (1);
        // The set is dereferenced below, so a null one has to end the test here.
        ASSERT_TRUE (aSet) << aCase.Name;
        velto::ModelData_IndexedTriangleSet aTriangles ((velto::ModelData_BaseObject::initialized()));
        vi::STEPGGeom_PolyConverter::ConvertSurfaceSet3D (*aSet, aTriangles, 1.);
        EXPECT_EQ (Triangles (aTriangles), aCase.Expected) << aCase.Name;
        EXPECT_EQ (aTriangles.NumberOfNormals(), aCase.Normals) << aCase.Name;
    }
}

TEST (STEPGGeom_PolyConverter, GeometricSetsAndPolylines)
{
    STEPTest::Model aModel;
    ASSERT_TRUE (aModel.Read (THE_COORDINATES + "#3=TESSELLATED_CURVE_SET('',#2,((1,2)));"
                              "#4=COMPLEX_TRIANGULATED_SURFACE_SET('',#2,3,(),(),((1,2,3)),());"
                              "#5=TRIANGULATED_SURFACE_SET('',#2,3,(),$,(),((1,2,3)));"
                              "#1=TESSELLATED_GEOMETRIC_SET('',(#3,#4,#5));"
                              "#6=POLYLINE('',(#7,#8));#7=CARTESIAN_POINT('',(0.,0.,0.));#8=CARTESIAN_POINT('',(0.,2.,0.));"));
    velto::ModelData_PolyLineSet        aLines ((velto::ModelData_BaseObject::initialized()));
    velto::ModelData_IndexedTriangleSet aTriangles ((velto::ModelData_BaseObject::initialized()));
    // One call fills both sets: #3 goes to the lines and #4 to the triangles. With the factor 2,
    // point (1,0,0) becomes (2,0,0).
    vi::STEPGGeom_PolyConverter::ConvertGeometricSet3D (*aModel.Get<vi::STEPSchema_TessellatedGeometricSet> (1), aLines, aTriangles, 2.);
    EXPECT_EQ (Lines (aLines), "(0,0,0) (2,0,0)");
    // The plain triangulated surface set adds nothing.
    EXPECT_EQ (Triangles (aTriangles), "(0,1,2)");
    // The same line set is passed again to show that a polyline is appended. The factor 10 applies
    // to the new points only: (0,2,0) becomes (0,20,0), while the first polyline stays at (2,0,0).
    vi::STEPGGeom_PolyConverter::ConvertPolyline (*aModel.Get<vi::STEPSchema_Polyline> (6), aLines, 10.);
    EXPECT_EQ (Lines (aLines), "(0,0,0) (2,0,0) | (0,0,0) (0,20,0)");
}

} // namespace STEPGGeom_PolyConverterTestLocal
