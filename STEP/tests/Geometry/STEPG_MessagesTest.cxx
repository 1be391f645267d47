// Every message the geometry drivers raise, one small entity model per
// case, grouped by driver family: the message is logged once, at its level,
// after the message context; the read's statistics count each failure and
// warning logged exactly once; the result is kept only where the message
// says so.

#include <STEPGConversion.hxx>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <string>
#include <vector>

namespace STEPG_MessagesTestLocal {

using STEPGTest::Conversion;
using STEPGTest::Convert;

// The level a row expects its message at. Check turns it into the level text searched for in the
// log, and any value other than Fail also demands that the read counts no failure.
enum class Level
{
    Fail,
    Warning,
    Info
};

// One case of a table, filled by brace initialisation in member order, so a new member in the
// middle shifts the values of the existing rows. Entity comes last with a default, which lets most
// rows leave it out.
struct Row
{
    const char* Name;
    // Entity records in exchange file syntax, usually shared fragments followed by the row's own
    // entities. The fragments use numbers from 20 upwards, or 2 to 5 for the grid points, and
    // leave #1 free for the entity under test.
    std::string Records;
    // Must be the complete message text: Check expects a line break straight after it, so a
    // leading part of a message does not match.
    const char* Message;
    Level       Gravity;
    // Compared in both directions: a result where none is expected fails the row just as a lost
    // result does.
    bool        IsKept;     //!< the entity still gives a result
    // Set where the entity under test is not #1: 88 selects the surface that
    // THE_OVERLAPPING_REVOLUTION already contains, and 10 selects an offset added to records that
    // keep their own #1.
    uint64_t    Entity = 1; //!< the entity converted
};

// Counts occurrences of the text rather than distinct lines, so a message repeated within one line
// counts twice. The search resumes one character after each hit, which means overlapping hits
// count too: "aa" is found twice in "aaa".
size_t CountLines (const std::string& theLog, const std::string& theText)
{
    size_t aCount = 0;
    // The step runs only after a hit, so aPos + 1 is never computed from npos and cannot wrap
    // round to the start of the log.
    for (size_t aPos = theLog.find (theText); aPos != std::string::npos; aPos = theLog.find (theText, aPos + 1)) {
        ++aCount;
    }
    return aCount;
}

//! theFrameworkFails: failures the generator itself logs (cycles), which
//! the read's statistics do not count.
void Check (const Row& theRow, bool theToCutCycles = true, uint64_t theFrameworkFails = 0)
{
    // One conversion supplies the log, the counters and the result, so the expectations below all
    // describe the same read. The cycle flag is the last argument, which is why the two values
    // before it are written out.
    const Conversion aConversion = Convert (theRow.Records, theRow.Entity, 1., 1., theToCutCycles);
    // The spaces and the dash belong to the text, so the word ERROR inside a message is not taken
    // for a level. The same strings are counted below to compare the log with the statistics.
    const char* const aLevel = theRow.Gravity == Level::Fail ? " ERROR - " : (theRow.Gravity == Level::Warning ? " WARNING - " : " INFO - ");
    // Once, and on its own line after the level and the message context.
    EXPECT_EQ (CountLines (aConversion.Log, theRow.Message), 1u) << theRow.Name << "\n" << aConversion.Log;
    // Looks for the exact end of a line, for example " ERROR - /rig/part: Invalid data" and a line
    // break. As the message was found just once in the whole log above, this hit must be that one:
    // the same text at another level or under another context fails here.
    EXPECT_EQ (CountLines (aConversion.Log, std::string (aLevel) + "/rig/part: " + theRow.Message + "\n"), 1u)
        << theRow.Name << "\n" << aConversion.Log;
    // Every failure and warning logged is counted, once.
    EXPECT_EQ (aConversion.Fails + theFrameworkFails, CountLines (aConversion.Log, " ERROR - ")) << theRow.Name << "\n" << aConversion.Log;
    // Warnings have no allowance for the generator: each warning line in the log has to be in the
    // counter. This ties the two numbers together but does not limit them, so a row still passes
    // if the read gives other warnings besides the expected one.
    EXPECT_EQ (aConversion.Warnings, CountLines (aConversion.Log, " WARNING - ")) << theRow.Name << "\n" << aConversion.Log;
    // A Fail row may log several failures, since an entity below it can report its own first: a
    // trimmed curve over the bad circle comes with the circle's "Invalid data". A Warning or Info
    // row must have none, so a message that was raised on the way to a failure does not pass.
    if (theRow.Gravity != Level::Fail) {
        EXPECT_EQ (aConversion.Fails, 0u) << theRow.Name << "\n" << aConversion.Log;
    }
    // This looks at the entity that was asked for, not at what it refers to. A warning does not
    // imply a result: the pcurve on a trimmed revolution is dropped without a failure.
    EXPECT_EQ (!aConversion.Result.IsNull(), theRow.IsKept) << theRow.Name << "\n" << aConversion.Log;
}

// A placement #93 at (1, 2, 3) with its axis along Z and its reference direction along X. These
// strings are built from one another during static initialisation, which follows the order of
// definition within a source file, so each must stay below the ones it concatenates.
const std::string THE_AXIS = "#90=CARTESIAN_POINT('',(1.,2.,3.));#91=DIRECTION('',(0.,0.,1.));#92=DIRECTION('',(1.,0.,0.));"
                             "#93=AXIS2_PLACEMENT_3D('',#90,#91,#92);";
// A line #20 through the origin along X. Rows rely on this position: the point (0, 5, 0) lies 5
// away from it and gives no trim parameter, while the points of both THE_VERTICES lie on it.
const std::string THE_LINE = "#20=LINE('',#21,#22);#21=CARTESIAN_POINT('',(0.,0.,0.));#22=VECTOR('',#23,1.);"
                             "#23=DIRECTION('',(1.,0.,0.));";
// Entities that fail with "Invalid data", each of its own kind.
const std::string THE_BAD_CIRCLE   = THE_AXIS + "#30=CIRCLE('',#93,-2.);";
// The negative radius is what makes it fail. Rows that need a good cylinder under the same number
// #31 start from THE_AXIS and define it with radius 1, so they must not include this string as
// well.
const std::string THE_BAD_CYLINDER = THE_AXIS + "#31=CYLINDRICAL_SURFACE('',#93,-1.);";
// Two good vertices, #40 at the origin and #42 at (1, 0, 0). An edge that uses them over a bad
// curve can therefore fail through the curve alone.
const std::string THE_VERTICES     = "#40=VERTEX_POINT('',#41);#41=CARTESIAN_POINT('',(0.,0.,0.));"
                                     "#42=VERTEX_POINT('',#43);#43=CARTESIAN_POINT('',(1.,0.,0.));";
// An edge over the failing circle and what is built on it.
const std::string THE_BAD_EDGE  = THE_BAD_CIRCLE + THE_VERTICES + "#50=EDGE_CURVE('',#40,#40,#30,.T.);";
// The two asterisks stand for the edge's start and end, which an oriented edge derives from the
// edge #50 it refers to.
const std::string THE_BAD_OEDGE = THE_BAD_EDGE + "#51=ORIENTED_EDGE('',*,*,#50,.T.);";
// Converting the loop leads down through #51 and #50 to the circle #30, where the failure starts
// and is passed up level by level. A row that tests one level takes the string of the level below
// it and writes the tested entity again as #1.
const std::string THE_BAD_LOOP  = THE_BAD_OEDGE + "#52=EDGE_LOOP('',(#51));";
// The list of bounds is empty, so the cylinder #31 is the one thing in this face that can fail.
const std::string THE_BAD_FACE  = THE_BAD_CYLINDER + "#53=ADVANCED_FACE('',(),#31,.T.);";
// The same chain for shells: its single face fails, so nothing is left to build the shell from.
// The solid and oriented shell rows start here.
const std::string THE_BAD_SHELL = THE_BAD_FACE + "#54=CLOSED_SHELL('',(#53));";
// 2D values of a parameter space.
const std::string THE_2D_CONTEXT = "#62=(GEOMETRIC_REPRESENTATION_CONTEXT(2)PARAMETRIC_REPRESENTATION_CONTEXT()"
                                   "REPRESENTATION_CONTEXT('',''));";
// A full circle in the XZ plane around the origin, and the Z axis through
// its centre: revolving it overlaps itself.
const std::string THE_OVERLAPPING_REVOLUTION =
    "#81=CARTESIAN_POINT('',(0.,0.,0.));#82=DIRECTION('',(0.,1.,0.));#83=DIRECTION('',(1.,0.,0.));"
    "#84=AXIS2_PLACEMENT_3D('',#81,#82,#83);#85=CIRCLE('',#84,1.);#86=DIRECTION('',(0.,0.,1.));#87=AXIS1_PLACEMENT('',#81,#86);"
    "#88=SURFACE_OF_REVOLUTION('',#85,#87);";
// The corners of a unit square in the plane Z = 0. Listed as ((#2,#3),(#4,#5)) they make a grid of
// two by two poles with U along X and V along Y, open in both directions.
const std::string THE_GRID_POINTS = "#2=CARTESIAN_POINT('',(0.,0.,0.));#3=CARTESIAN_POINT('',(0.,1.,0.));"
                                    "#4=CARTESIAN_POINT('',(1.,0.,0.));#5=CARTESIAN_POINT('',(1.,1.,0.));";

// Covers the curve drivers in one table, then a pcurve whose records give two warnings at once.
// The table's warning rows keep their curve, its failure rows give none.
TEST (STEPG_Messages, CurveDrivers)
{
    // The spline rows break one rule at a time. The number of poles must be the sum of the
    // multiplicities minus degree minus one: with (2,2) and degree 1 that is 4 - 2 = 2, so three
    // poles do not match. Three knots against two multiplicities fail on the array sizes instead.
    // The curve closed without being marked has (2,1,1,2), thus 6 - 2 = 4 poles, and repeats #2 as
    // the last one.
    const Row aRows[] = {
        // Elementary curves.
        { "line without direction", "#1=LINE('',#21,$);#21=CARTESIAN_POINT('',(0.,0.,0.));", "Invalid data", Level::Fail, false },
        { "circle without position", "#1=CIRCLE('',$,1.);", "Invalid data", Level::Fail, false },
        { "circle of a reference direction along its axis", "#1=CIRCLE('',#4,1.);#2=CARTESIAN_POINT('',(0.,0.,0.));"
          "#3=DIRECTION('',(0.,0.,1.));#4=AXIS2_PLACEMENT_3D('',#2,#3,#3);",
          "Reference direction is parallel to the axis, a default one is used", Level::Warning, true },
        { "ellipse without position", "#1=ELLIPSE('',$,2.,1.);", "Invalid data", Level::Fail, false },
        { "hyperbola without position", "#1=HYPERBOLA('',$,2.,1.);", "Invalid data", Level::Fail, false },
        { "parabola without position", "#1=PARABOLA('',$,1.);", "Invalid data", Level::Fail, false },
        // B-splines.
        { "B-spline without points", "#1=B_SPLINE_CURVE_WITH_KNOTS('',1,(),.UNSPECIFIED.,.F.,.F.,(2,2),(0.,1.),.UNSPECIFIED.);",
          "Invalid data", Level::Fail, false },
        { "B-spline of 1D points",
          "#1=B_SPLINE_CURVE_WITH_KNOTS('',1,(#2,#3),.UNSPECIFIED.,.F.,.F.,(2,2),(0.,1.),.UNSPECIFIED.);"
          "#2=CARTESIAN_POINT('',(0.));#3=CARTESIAN_POINT('',(1.));",
          "Unexpected dimensions", Level::Fail, false },
        { "Bezier curve", "#1=BEZIER_CURVE('',1,(#2,#3),.UNSPECIFIED.,.F.,.F.);#2=CARTESIAN_POINT('',(0.,0.,0.));"
          "#3=CARTESIAN_POINT('',(1.,0.,0.));",
          "Not enough data to create BSpline", Level::Fail, false },
        { "knots without multiplicities",
          "#1=B_SPLINE_CURVE_WITH_KNOTS('',1,(#2,#3),.UNSPECIFIED.,.F.,.F.,(2,2),(0.,0.5,1.),.UNSPECIFIED.);"
          "#2=CARTESIAN_POINT('',(0.,0.,0.));#3=CARTESIAN_POINT('',(1.,0.,0.));",
          "Wrong size(s) of knot and/or multiplicity array(s)", Level::Fail, false },
        { "poles not matching the multiplicities",
          "#1=B_SPLINE_CURVE_WITH_KNOTS('',1,(#2,#3,#4),.UNSPECIFIED.,.F.,.F.,(2,2),(0.,1.),.UNSPECIFIED.);"
          "#2=CARTESIAN_POINT('',(0.,0.,0.));#3=CARTESIAN_POINT('',(1.,0.,0.));#4=CARTESIAN_POINT('',(1.,1.,0.));",
          "The number of poles does not match knot multiplicities", Level::Fail, false },
        { "B-spline marked closed", "#1=B_SPLINE_CURVE_WITH_KNOTS('',1,(#2,#3),.UNSPECIFIED.,.T.,.F.,(2,2),(0.,1.),.UNSPECIFIED.);"
          "#2=CARTESIAN_POINT('',(0.,0.,0.));#3=CARTESIAN_POINT('',(1.,0.,0.));",
          "Curve is marked as closed, but the result is not closed", Level::Warning, true },
        { "closed B-spline not marked",
          "#1=B_SPLINE_CURVE_WITH_KNOTS('',1,(#2,#3,#4,#2),.UNSPECIFIED.,.F.,.F.,(2,1,1,2),(0.,1.,2.,3.),.UNSPECIFIED.);"
          "#2=CARTESIAN_POINT('',(0.,0.,0.));#3=CARTESIAN_POINT('',(1.,0.,0.));#4=CARTESIAN_POINT('',(1.,1.,0.));",
          "Curve is not marked as closed, but the result is closed", Level::Warning, true },
        // Trimmed, offset, surface and parameter-space curves, polylines.
        { "trimmed curve without basis", "#1=TRIMMED_CURVE('',$,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(1.)),.T.,.PARAMETER.);",
          "Invalid data", Level::Fail, false },
        { "trimmed failing basis", THE_BAD_CIRCLE + "#1=TRIMMED_CURVE('',#30,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(1.)),.T.,.PARAMETER.);",
          "Failed to convert basis curve", Level::Fail, false },
        { "first trim off the curve", THE_LINE + "#1=TRIMMED_CURVE('',#20,(#24),(PARAMETER_VALUE(1.)),.T.,.CARTESIAN.);"
                                                 "#24=CARTESIAN_POINT('',(0.,5.,0.));",
          "Failed to extract parameter for trim 1", Level::Fail, false },
        { "second trim of the wrong dimension", THE_LINE + "#1=TRIMMED_CURVE('',#20,(PARAMETER_VALUE(0.)),(#24),.T.,.CARTESIAN.);"
                                                           "#24=CARTESIAN_POINT('',(3.,0.));",
          "Failed to extract parameter for trim 2", Level::Fail, false },
        { "equal trims", THE_LINE + "#1=TRIMMED_CURVE('',#20,(PARAMETER_VALUE(1.)),(PARAMETER_VALUE(1.)),.T.,.PARAMETER.);",
          "Trim parameters are same", Level::Fail, false },
        { "3D offset without direction", THE_LINE + "#1=OFFSET_CURVE_3D('',#20,1.,.F.,$);", "Invalid data", Level::Fail, false },
        { "3D offset of a failing curve", THE_BAD_CIRCLE + "#1=OFFSET_CURVE_3D('',#30,1.,.F.,#5);#5=DIRECTION('',(0.,0.,1.));",
          "Failed to convert basis curve", Level::Fail, false },
        { "2D offset of a 3D curve", THE_LINE + "#1=OFFSET_CURVE_2D('',#20,1.,.F.);", "Failed to convert basis curve", Level::Fail, false },
        { "3D offset of a C0 curve", "#1=OFFSET_CURVE_3D('',#2,1.,.F.,#5);#2=POLYLINE('',(#3,#4,#6));#3=CARTESIAN_POINT('',(0.,0.,0.));"
                                     "#4=CARTESIAN_POINT('',(1.,0.,0.));#6=CARTESIAN_POINT('',(1.,1.,0.));#5=DIRECTION('',(0.,0.,1.));",
          "Offset can not be created on C0 basis curve", Level::Fail, false },
        { "2D offset of a C0 curve", "#1=OFFSET_CURVE_2D('',#2,1.,.F.);#2=POLYLINE('',(#3,#4,#6));#3=CARTESIAN_POINT('',(0.,0.));"
                                     "#4=CARTESIAN_POINT('',(1.,0.));#6=CARTESIAN_POINT('',(1.,1.));",
          "Offset can not be created on C0 basis curve", Level::Fail, false },
        { "surface curve without 3D curve", "#1=SURFACE_CURVE('',$,(),.CURVE_3D.);", "Invalid data", Level::Fail, false },
        { "surface curve of a failing curve", THE_BAD_CIRCLE + "#1=SURFACE_CURVE('',#30,(),.CURVE_3D.);", "Failed to translate 3D curve",
          Level::Fail, false },
        { "pcurve without representation", THE_BAD_CYLINDER + "#1=PCURVE('',#31,$);", "Invalid data", Level::Fail, false },
        { "pcurve on a failing surface", THE_BAD_CYLINDER + THE_2D_CONTEXT + "#1=PCURVE('',#31,#60);#60=DEFINITIONAL_REPRESENTATION('',(#63),#62);"
                                                                             "#63=CARTESIAN_POINT('',(0.,0.));",
          "Failed to translate surface", Level::Fail, false },
        { "pcurve of a point", THE_AXIS + THE_2D_CONTEXT + "#31=CYLINDRICAL_SURFACE('',#93,1.);#1=PCURVE('',#31,#60);"
                                                           "#60=DEFINITIONAL_REPRESENTATION('',(#63),#62);#63=CARTESIAN_POINT('',(0.,0.));",
          "Failed to translate associated PCurve", Level::Fail, false },
        { "pcurve of a 3D curve", THE_AXIS + THE_LINE + THE_2D_CONTEXT + "#31=CYLINDRICAL_SURFACE('',#93,1.);#1=PCURVE('',#31,#60);"
                                                                         "#60=DEFINITIONAL_REPRESENTATION('',(#20),#62);",
          "Failed to translate associated PCurve", Level::Fail, false },
        { "polyline without points", "#1=POLYLINE('',());", "Invalid data", Level::Fail, false },
        { "polyline of 1D points", "#1=POLYLINE('',(#2,#3));#2=CARTESIAN_POINT('',(0.));#3=CARTESIAN_POINT('',(1.));",
          "Unexpected dimensions", Level::Fail, false },
        { "complex curve of no known kind", "#1=(CURVE()GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM(''));",
          "Failed to convert combined curve", Level::Fail, false },
    };
    // Each row is converted in a read of its own, so neither counters nor log text carry over.
    // Check uses non-fatal expectations, so one bad row does not hide the results of the rows
    // after it.
    for (const Row& aRow : aRows) {
        Check (aRow);
    }

    // The revolution's generatrix was trimmed: the surface warns once, the
    // pcurve is dropped with its own warning and no failure.
    const std::string aPCurve = THE_OVERLAPPING_REVOLUTION + THE_2D_CONTEXT
                              + "#1=PCURVE('',#88,#60);#60=DEFINITIONAL_REPRESENTATION('',(#61),#62);#61=LINE('',#63,#64);"
                                "#63=CARTESIAN_POINT('',(0.,0.));#64=VECTOR('',#65,1.);#65=DIRECTION('',(1.,0.));";
    // The same records run twice because Check looks for a single message at a time. Together the
    // two calls show that both warnings are in the log, each once, although no curve results.
    Check ({ "pcurve on a trimmed revolution", aPCurve, "PCurve ignored", Level::Warning, false });
    Check ({ "pcurve on a trimmed revolution", aPCurve, "Swept curve has been trimmed to avoid self overlapping", Level::Warning, false });
}

// Covers the surface drivers: first the table of plain cases, then offsets of a surface with a
// kink, where the outcome depends on whether the basis can be made smooth and how far that moves
// it.
TEST (STEPG_Messages, SurfaceDrivers)
{
    // In the row on surface poles, the U multiplicities (2,1,2) with degree 1 ask for 5 - 2 = 3
    // rows of poles while the grid has two. V has 4 - 2 = 2 and matches, so the mismatch is in U
    // alone. The plane with a doubtful placement passes #3 both as axis and as reference
    // direction, which makes them parallel.
    const Row aRows[] = {
        // Elementary surfaces.
        { "cylinder without position", "#1=CYLINDRICAL_SURFACE('',$,1.);", "Invalid data", Level::Fail, false },
        { "cone without position", "#1=CONICAL_SURFACE('',$,1.,0.5);", "Invalid data", Level::Fail, false },
        { "sphere without position", "#1=SPHERICAL_SURFACE('',$,1.);", "Invalid data", Level::Fail, false },
        { "torus without position", "#1=TOROIDAL_SURFACE('',$,3.,1.);", "Invalid data", Level::Fail, false },
        { "plane of a reference direction along its axis", "#1=PLANE('',#4);#2=CARTESIAN_POINT('',(0.,0.,0.));"
          "#3=DIRECTION('',(0.,0.,1.));#4=AXIS2_PLACEMENT_3D('',#2,#3,#3);",
          "Reference direction is parallel to the axis, a default one is used", Level::Warning, true },
        { "cone of negative radius", THE_AXIS + "#1=CONICAL_SURFACE('',#93,-1.,0.5);", "Invalid data", Level::Fail, false },
        // B-spline surfaces.
        { "B-spline surface without points",
          "#1=B_SPLINE_SURFACE_WITH_KNOTS('',1,1,(),.UNSPECIFIED.,.F.,.F.,.F.,(2,2),(2,2),(0.,1.),(0.,1.),.UNSPECIFIED.);",
          "Invalid data", Level::Fail, false },
        { "Bezier surface", THE_GRID_POINTS + "#1=BEZIER_SURFACE('',1,1,((#2,#3),(#4,#5)),.UNSPECIFIED.,.F.,.F.,.F.);",
          "Not enough data to create BSpline", Level::Fail, false },
        { "surface poles not matching the multiplicities",
          THE_GRID_POINTS + "#1=B_SPLINE_SURFACE_WITH_KNOTS('',1,1,((#2,#3),(#4,#5)),.UNSPECIFIED.,.F.,.F.,.F.,(2,1,2),(2,2),"
                            "(0.,0.5,1.),(0.,1.),.UNSPECIFIED.);",
          "The number of poles does not match knot multiplicities", Level::Fail, false },
        // Extrusions and revolutions.
        { "extrusion without axis", THE_LINE + "#1=SURFACE_OF_LINEAR_EXTRUSION('',#20,$);", "Invalid data", Level::Fail, false },
        { "extrusion of a failing curve", THE_BAD_CIRCLE + "#1=SURFACE_OF_LINEAR_EXTRUSION('',#30,#2);#2=VECTOR('',#3,1.);"
                                                           "#3=DIRECTION('',(0.,0.,1.));",
          "Failed to convert swept curve", Level::Fail, false },
        { "revolution without axis", THE_LINE + "#1=SURFACE_OF_REVOLUTION('',#20,$);", "Invalid data", Level::Fail, false },
        { "revolution of a failing curve", THE_BAD_CIRCLE + "#1=SURFACE_OF_REVOLUTION('',#30,#2);#2=AXIS1_PLACEMENT('',#90,#91);",
          "Failed to convert swept curve", Level::Fail, false },
        { "revolution overlapping itself", THE_OVERLAPPING_REVOLUTION, "Swept curve has been trimmed to avoid self overlapping",
          Level::Warning, true, 88 },
        // Offset and trimmed surfaces.
        { "offset without basis", "#1=OFFSET_SURFACE('',$,1.,.F.);", "Invalid data", Level::Fail, false },
        { "offset of a failing surface", THE_BAD_CYLINDER + "#1=OFFSET_SURFACE('',#31,1.,.F.);", "Failed to convert basis surface",
          Level::Fail, false },
        { "trimmed surface without basis", "#1=RECTANGULAR_TRIMMED_SURFACE('',$,0.,1.,0.,1.,.T.,.T.);", "Invalid data", Level::Fail,
          false },
        { "trimmed failing surface", THE_BAD_CYLINDER + "#1=RECTANGULAR_TRIMMED_SURFACE('',#31,0.,1.,0.,1.,.T.,.T.);",
          "Failed to convert basis surface", Level::Fail, false },
    };
    for (const Row& aRow : aRows) {
        // The default arguments apply: cycles are cut, and each failure in the log has to be
        // counted by the read itself.
        Check (aRow);
    }

    // A C0 basis (a kink across U = 0.5) is upgraded before the offset.
    const std::string aKinked = "#1=OFFSET_SURFACE('',#2,0.1,.F.);#2=B_SPLINE_SURFACE_WITH_KNOTS('',1,1,((#3,#4),(#5,#6),(#7,#8)),"
                                ".UNSPECIFIED.,.F.,.F.,.F.,(2,1,2),(2,2),(0.,0.5,1.),(0.,1.),.UNSPECIFIED.);"
                                "#3=CARTESIAN_POINT('',(0.,0.,0.));#4=CARTESIAN_POINT('',(0.,1.,0.));#5=CARTESIAN_POINT('',(1.,0.,0.));"
                                "#6=CARTESIAN_POINT('',(1.,1.,0.));#7=CARTESIAN_POINT('',(2.,0.,1.));#8=CARTESIAN_POINT('',(2.,1.,1.));";
    // The basis has degree 1, so its inner knot 0.5 of multiplicity 1 leaves it C0. Its poles run
    // from X = 0 to 1 at Z = 0 and then rise to (2, 1) in X and Z, a bend of 45 degrees. The
    // offset is kept, but built on a converted basis.
    Check ({ "offset of a C0 surface", aKinked, "Basis C0-continuous surface has been converted into C1", Level::Warning, true });
    // A trimmed C0 surface has no upgrade.
    Check ({ "offset of a trimmed C0 surface",
             aKinked + "#9=RECTANGULAR_TRIMMED_SURFACE('',#2,0.,1.,0.,1.,.T.,.T.);#10=OFFSET_SURFACE('',#9,0.1,.F.);",
             "Failed to make the underlying surface C1-continuous", Level::Fail, false, 10 });
    // A sharp kink moves the upgraded surface off the file's pcurves.
    std::string aSharp = aKinked;
    // Moves the pole #7 so that the second half rises straight up from X = 1 and the bend becomes
    // 90 degrees. The 10 is the length of the replaced text. Should the coordinates in aKinked
    // change, find returns npos and replace throws, so both places have to be edited together.
    aSharp.replace (aSharp.find ("(2.,0.,1.)"), 10, "(1.,0.,5.)");
    // Pole #8 gets the same move as #7, which keeps the kink equal along V.
    aSharp.replace (aSharp.find ("(2.,1.,1.)"), 10, "(1.,1.,5.)");
    // The conversion warning of the milder kink is expected here too, and the next call looks for
    // the tolerance warning in the same records. The offset surface is kept in both calls.
    Check ({ "offset of a sharply kinked surface", aSharp, "Basis C0-continuous surface has been converted into C1", Level::Warning, true });
    Check ({ "offset of a sharply kinked surface", aSharp, "Surface tolerance has been significantly changed - PCurves will be ignored",
             Level::Warning, true });
}

// A B-spline surface whose closedness in U or V disagrees with the file's
// flag warns once per direction and keeps the surface as built.
TEST (STEPG_Messages, SurfaceClosednessWarnings)
{
    // Takes the place of Row here because level and outcome are the same for each case, a warning
    // and a kept surface, while the closedness of the built surface has to be compared as well.
    struct Case
    {
        const char* Name;
        std::string Records;
        const char* Message;
        // Closedness of the surface as built, not the flags in the file. Both are false for a
        // surface that the file marks as closed by mistake.
        bool        IsUClosed, IsVClosed;
    };
    // Three distinct poles in V at X = 0, namely #2, #3 and #6, and the same triangle at X = 1
    // with #4, #5 and #7. Repeating #2 and #4 as the fourth poles closes the surface in V, while U
    // stays open between the two triangles.
    const std::string aClosedInV = "#2=CARTESIAN_POINT('',(0.,0.,0.));#3=CARTESIAN_POINT('',(0.,1.,0.));#6=CARTESIAN_POINT('',(0.,1.,1.));"
                                   "#4=CARTESIAN_POINT('',(1.,0.,0.));#5=CARTESIAN_POINT('',(1.,1.,0.));#7=CARTESIAN_POINT('',(1.,1.,1.));";
    // The three logical values after the surface form are U closed, V closed and
    // self-intersecting, in this order. The closed case needs four poles in V, which the
    // multiplicities (2,1,1,2) with degree 1 provide: 6 - 2 = 4.
    const Case aCases[] = {
        { "marked U closed", THE_GRID_POINTS + "#1=B_SPLINE_SURFACE_WITH_KNOTS('',1,1,((#2,#3),(#4,#5)),.UNSPECIFIED.,.T.,.F.,.F.,"
                                               "(2,2),(2,2),(0.,1.),(0.,1.),.UNSPECIFIED.);",
          "Surface is marked as U closed, but the result is not closed", false, false },
        { "marked V closed", THE_GRID_POINTS + "#1=B_SPLINE_SURFACE_WITH_KNOTS('',1,1,((#2,#3),(#4,#5)),.UNSPECIFIED.,.F.,.T.,.F.,"
                                               "(2,2),(2,2),(0.,1.),(0.,1.),.UNSPECIFIED.);",
          "Surface is marked as V closed, but the result is not closed", false, false },
        { "closed in V, not marked", aClosedInV + "#1=B_SPLINE_SURFACE_WITH_KNOTS('',1,1,((#2,#3,#6,#2),(#4,#5,#7,#4)),.UNSPECIFIED.,"
                                                  ".F.,.F.,.F.,(2,2),(2,1,1,2),(0.,1.),(0.,1.,2.,3.),.UNSPECIFIED.);",
          "Surface is not marked as V closed, but the result is closed", false, true },
    };
    for (const Case& aCase : aCases) {
        Check ({ aCase.Name, aCase.Records, aCase.Message, Level::Warning, true });
        // Converted again because Check does not hand out its conversion, and the surface itself
        // is needed now.
        const Conversion aConversion = Convert (aCase.Records, 1);
        // DownCast gives a null handle if the result is of another type, so the assertion below
        // covers both a missing surface and one that is not a B-spline.
        const opencascade::handle<Geom_BSplineSurface> aSurface = opencascade::handle<Geom_BSplineSurface>::DownCast (aConversion.Surface());
        // Must be fatal, as the handle is dereferenced next. It leaves the whole test, so later
        // cases and the one without warnings do not run after it.
        ASSERT_FALSE (aSurface.IsNull()) << aCase.Name;
        EXPECT_EQ (static_cast<bool> (aSurface->IsUClosed()), aCase.IsUClosed) << aCase.Name;
        EXPECT_EQ (static_cast<bool> (aSurface->IsVClosed()), aCase.IsVClosed) << aCase.Name;
        // Stricter than Check, which accepts further warnings as long as they are counted: a
        // second one, for instance about the other direction, fails here.
        EXPECT_EQ (aConversion.Warnings, 1u) << aCase.Name;
    }
    // Agreeing flags give no warning.
    const Conversion aQuiet = Convert (THE_GRID_POINTS + "#1=B_SPLINE_SURFACE_WITH_KNOTS('',1,1,((#2,#3),(#4,#5)),.UNSPECIFIED.,"
                                                         ".F.,.F.,.F.,(2,2),(2,2),(0.,1.),(0.,1.),.UNSPECIFIED.);",
                                       1);
    // Check needs a message to look for, so the silent case is tested directly. The surface has to
    // exist, otherwise the absence of warnings would prove nothing.
    EXPECT_FALSE (aQuiet.Surface().IsNull());
    EXPECT_EQ (aQuiet.Warnings, 0u) << aQuiet.Log;
}

// Follows the topology upwards from vertices over edges, loops and composite curves to sets and
// wireframes. Each row expects a failure and no result, with the fault either in the entity itself
// or in one it refers to.
TEST (STEPG_Messages, EdgeAndWireDrivers)
{
    // Where a part fails, the part logs its own message and the tested entity adds another. With
    // the start vertex #44 lacking its point, the vertex reports "Invalid data" and the edge
    // "Failed to translate vertex 1". The edge from #40 to #40 has sound parts, but one point on
    // an open line leaves no stretch of curve between its ends.
    const Row aRows[] = {
        { "vertex without point", "#1=VERTEX_POINT('',$);", "Invalid data", Level::Fail, false },
        { "vertex on a plain point", "#1=VERTEX_POINT('',#2);#2=POINT('');", "Unsupported point type", Level::Fail, false },
        { "vertex on a 2D point", "#1=VERTEX_POINT('',#2);#2=CARTESIAN_POINT('',(0.,0.));", "Unexpected dimensions", Level::Fail, false },
        { "edge without end", THE_LINE + THE_VERTICES + "#1=EDGE_CURVE('',#40,$,#20,.T.);", "Invalid data", Level::Fail, false },
        { "edge over a failing curve", THE_BAD_CIRCLE + THE_VERTICES + "#1=EDGE_CURVE('',#40,#40,#30,.T.);",
          "Failed to translate edge geometry", Level::Fail, false },
        { "edge over a 2D curve", THE_VERTICES + "#1=EDGE_CURVE('',#40,#42,#2,.T.);#2=LINE('',#3,#4);#3=CARTESIAN_POINT('',(0.,0.));"
                                                 "#4=VECTOR('',#5,1.);#5=DIRECTION('',(1.,0.));",
          "Failed to translate edge geometry", Level::Fail, false },
        { "edge of a failing start", THE_LINE + THE_VERTICES + "#44=VERTEX_POINT('',$);#1=EDGE_CURVE('',#44,#42,#20,.T.);",
          "Failed to translate vertex 1", Level::Fail, false },
        { "edge of a failing end", THE_LINE + THE_VERTICES + "#44=VERTEX_POINT('',$);#1=EDGE_CURVE('',#40,#44,#20,.T.);",
          "Failed to translate vertex 2", Level::Fail, false },
        { "edge of one point on an open curve", THE_LINE + THE_VERTICES + "#1=EDGE_CURVE('',#40,#40,#20,.T.);",
          "Failed to project vertices on curve", Level::Fail, false },
        { "oriented edge without edge", "#1=ORIENTED_EDGE('',*,*,$,.T.);", "Invalid data", Level::Fail, false },
        { "oriented edge of a failing edge", THE_BAD_EDGE + "#1=ORIENTED_EDGE('',*,*,#50,.T.);", "Failed to translate edge element",
          Level::Fail, false },
        { "loop of failing edges", THE_BAD_OEDGE + "#1=EDGE_LOOP('',(#51));", "No edges converted", Level::Fail, false },
        { "composite curve of failing segments", THE_BAD_CIRCLE + "#1=COMPOSITE_CURVE('',(#2),.F.);"
                                                                  "#2=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#30);",
          "No segments converted", Level::Fail, false },
        { "segment without curve", "#1=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,$);", "Invalid data", Level::Fail, false },
        { "segment of a failing curve", THE_BAD_CIRCLE + "#1=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#30);",
          "Failed to translate parent curve", Level::Fail, false },
        // Sets of edges and elements.
        { "edge set of failing edges", THE_BAD_EDGE + "#1=CONNECTED_EDGE_SET('',(#50));", "No edges converted", Level::Fail, false },
        { "wireframe of failing edge sets", THE_BAD_EDGE + "#2=CONNECTED_EDGE_SET('',(#50));#1=EDGE_BASED_WIREFRAME_MODEL('',(#2));",
          "No edge sets translated", Level::Fail, false },
        { "geometric set of failing elements", THE_BAD_CIRCLE + "#1=GEOMETRIC_CURVE_SET('',(#30));", "No elements translated",
          Level::Fail, false },
    };
    // A row names the message of the entity it converts, the topmost one. The messages from below
    // it are checked through the failure count alone.
    for (const Row& aRow : aRows) {
        Check (aRow);
    }
}

// Covers faces, bounds, shells, solids and surface models made of parts that fail, and then a
// shell in which one of two faces converts.
TEST (STEPG_Messages, FaceAndShellDrivers)
{
    // The face without bounds is the one row at Info level: the sphere is bounded by its natural
    // limits, the face is kept, and no failure may be counted. The face on a curve-bounded surface
    // uses the same good sphere underneath, so what fails there is the kind of surface, not its
    // data. In the polygon row "Invalid data" may appear once in the whole log, so the loop and
    // the face must not both report it.
    const Row aRows[] = {
        { "face without surface", "#1=ADVANCED_FACE('',(),$,.T.);", "Invalid data", Level::Fail, false },
        { "face on a failing surface", THE_BAD_CYLINDER + "#1=ADVANCED_FACE('',(),#31,.T.);", "Failed to translate surface", Level::Fail,
          false },
        { "face on a curve-bounded surface", THE_AXIS + "#32=SPHERICAL_SURFACE('',#93,1.);#2=CURVE_BOUNDED_SURFACE('',#32,(),.T.);"
                                                        "#1=ADVANCED_FACE('',(),#2,.T.);",
          "Failed to translate surface", Level::Fail, false },
        { "bound without loop", "#1=FACE_BOUND('',$,.T.);", "Invalid data", Level::Fail, false },
        { "bound of a failing loop", THE_BAD_LOOP + "#1=FACE_OUTER_BOUND('',#52,.T.);", "Failed to translate bound", Level::Fail, false },
        { "face of failing bounds only", THE_BAD_LOOP + THE_AXIS + "#32=SPHERICAL_SURFACE('',#93,1.);#2=FACE_OUTER_BOUND('',#52,.T.);"
                                                                   "#1=ADVANCED_FACE('',(#2),#32,.T.);",
          "Face has no boundaries", Level::Fail, false },
        // A plane's polygon loop with a point of two coordinates bounds
        // nothing: the face has no other bound.
        { "plane of a polygon loop of a flat point", THE_AXIS + "#32=PLANE('',#93);#3=CARTESIAN_POINT('',(0.,0.));"
          "#4=CARTESIAN_POINT('',(1.,0.,3.));#5=CARTESIAN_POINT('',(0.,1.,3.));#6=POLY_LOOP('',(#3,#4,#5));"
          "#2=FACE_OUTER_BOUND('',#6,.T.);#1=FACE_SURFACE('',(#2),#32,.T.);",
          "Invalid data", Level::Fail, false },
        { "face without bounds", THE_AXIS + "#32=SPHERICAL_SURFACE('',#93,1.);#1=ADVANCED_FACE('',(),#32,.T.);", "Natural bound added",
          Level::Info, true },
        { "oriented face without face", "#1=ORIENTED_FACE('',*,$,.T.);", "Invalid data", Level::Fail, false },
        { "oriented face of a failing face", THE_BAD_FACE + "#1=ORIENTED_FACE('',*,#53,.F.);", "Failed to translate face element",
          Level::Fail, false },
        { "curve-bounded surface without basis", "#1=CURVE_BOUNDED_SURFACE('',$,(),.T.);", "Invalid data", Level::Fail, false },
        { "curve-bounded failing surface", THE_BAD_CYLINDER + "#1=CURVE_BOUNDED_SURFACE('',#31,(),.T.);",
          "Failed to translate basis surface", Level::Fail, false },
        // Shells, solids and surface models.
        { "shell of failing faces", THE_BAD_FACE + "#1=CLOSED_SHELL('',(#53));", "No faces converted", Level::Fail, false },
        { "open shell of failing faces", THE_BAD_FACE + "#1=OPEN_SHELL('',(#53));", "No faces converted", Level::Fail, false },
        { "oriented shell without shell", "#1=ORIENTED_CLOSED_SHELL('',*,$,.F.);", "Invalid data", Level::Fail, false },
        { "oriented shell of a failing shell", THE_BAD_SHELL + "#1=ORIENTED_CLOSED_SHELL('',*,#54,.F.);", "Failed to translate shell element",
          Level::Fail, false },
        { "solid without shell", "#1=MANIFOLD_SOLID_BREP('',$);", "Invalid data", Level::Fail, false },
        { "solid of a failing shell", THE_BAD_SHELL + "#1=MANIFOLD_SOLID_BREP('',#54);", "Failed to translate the outer shell", Level::Fail,
          false },
        { "solid with voids of a failing shell", THE_BAD_SHELL + "#1=BREP_WITH_VOIDS('',#54,());", "Failed to translate the outer shell",
          Level::Fail, false },
        { "shell model of failing shells", THE_BAD_FACE + "#2=OPEN_SHELL('',(#53));#1=SHELL_BASED_SURFACE_MODEL('',(#2));",
          "No boundary translated", Level::Fail, false },
        { "face model of failing face sets", THE_BAD_FACE + "#2=CONNECTED_FACE_SET('',(#53));#1=FACE_BASED_SURFACE_MODEL('',(#2));",
          "No face sets translated", Level::Fail, false },
    };
    for (const Row& aRow : aRows) {
        Check (aRow);
    }

    // A shell keeps the faces that converted: the sphere without the face
    // on the failing cylinder.
    const Conversion aShell = Convert (THE_BAD_FACE + THE_AXIS + "#32=SPHERICAL_SURFACE('',#93,1.);#55=ADVANCED_FACE('',(),#32,.T.);"
                                                                 "#1=CLOSED_SHELL('',(#53,#55));",
                                       1);
    // Fatal, because the face count and the area below need a shape to work on.
    ASSERT_FALSE (aShell.Shape().IsNull()) << aShell.Log;
    TopTools_IndexedMapOfShape aFaces;
    // The map holds each distinct face once, so its extent is the number of different faces in the
    // shell.
    TopExp::MapShapes (aShell.Shape(), TopAbs_FACE, aFaces);
    EXPECT_EQ (aFaces.Extent(), 1);
    GProp_GProps anArea;
    BRepGProp::SurfaceProperties (aShell.Shape(), anArea);
    // Surface properties use unit density, so the mass is the area: 4 * pi * 1 * 1, about 12.566,
    // for the sphere of radius 1. This shows that the face covers the full sphere and that the
    // failed one adds no area.
    EXPECT_NEAR (anArea.Mass(), 4. * M_PI, 1e-6);
    // The shell adds no failure of its own, since one face is enough to build it. It reports "No
    // faces converted" when none is left.
    EXPECT_EQ (aShell.Fails, 2u) << aShell.Log; // the cylinder and its face
}

// The first row is a cycle of one entity, the second a cycle of two, from #1 to #2 and back. In
// both the message must appear once, however many entities take part.
TEST (STEPG_Messages, GeneratorFailures)
{
    // Cycles left in the model: the generator ends them, once; the
    // drivers above count their own failures.
    const Row aRows[] = {
        { "curve that is its own basis", "#1=TRIMMED_CURVE('',#1,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(1.)),.T.,.PARAMETER.);",
          "Failed to convert due to cyclic reference", Level::Fail, false },
        { "segment naming its own composite", "#1=COMPOSITE_CURVE('',(#2),.F.);#2=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#1);",
          "Failed to convert due to cyclic reference", Level::Fail, false },
    };
    for (const Row& aRow : aRows) {
        // Cutting is switched off so that the cycle reaches the generator. Its one error line is
        // missing from the statistics, hence the 1: if the drivers logged two failures of their
        // own as the cycle unwinds, the log would hold three error lines and the read would have
        // to count two.
        Check (aRow, false, 1);
    }
}

} // namespace STEPG_MessagesTestLocal
