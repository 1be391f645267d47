// The geometry drivers one by one, on small entity models through the
// generator: curves and surfaces equal the kernel's own objects, units
// apply where they should and nowhere else, bad data fails with its
// message, and cycles and deep nesting end.

#include <STEPGConversion.hxx>
#include <STEPTest.hxx>
#include <STEPTestOcct.hxx>

#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <Base_GeneratorV2.hxx>
#include <Base_RWInfo.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>
#include <STEPG_GeneratorBuilder.hxx>
#include <STEPG_Helper.hxx>
#include <STEPSchema_MeasureWithUnit.hxx>
#include <STEPSchema_NamedUnit.hxx>
#include <STEP_ReaderParameters.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_Surface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS_HShape.hxx>

#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace STEPG_DriversTestLocal {

namespace vi = velto::internal;

using STEPGTest::Conversion;
using STEPGTest::Convert;

//! The largest distance between two curves over the first one's range.
double Distance (const opencascade::handle<Geom_Curve>& theCurve, const opencascade::handle<Geom_Curve>& theExpected)
{
    double aMax = 0.;
    const double aFirst = theExpected->FirstParameter(), aLast = theExpected->LastParameter();
    const double aFrom = Precision::IsInfinite (aFirst) ? -100. : aFirst, aTo = Precision::IsInfinite (aLast) ? 100. : aLast;
    for (int i = 0; i <= 16; ++i) {
        const double aParameter = aFrom + (aTo - aFrom) * i / 16.;
        aMax = std::max (aMax, theCurve->Value (aParameter).Distance (theExpected->Value (aParameter)));
    }
    return aMax;
}

double Distance (const opencascade::handle<Geom_Surface>& theSurface, const opencascade::handle<Geom_Surface>& theExpected)
{
    double aU1, aU2, aV1, aV2;
    theExpected->Bounds (aU1, aU2, aV1, aV2);
    aU1 = std::max (aU1, -50.), aU2 = std::min (aU2, 50.), aV1 = std::max (aV1, -50.), aV2 = std::min (aV2, 50.);
    double aMax = 0.;
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            const double aU = aU1 + (aU2 - aU1) * i / 8., aV = aV1 + (aV2 - aV1) * j / 8.;
            aMax = std::max (aMax, theSurface->Value (aU, aV).Distance (theExpected->Value (aU, aV)));
        }
    }
    return aMax;
}

const std::string THE_AXIS = "#90=CARTESIAN_POINT('',(1.,2.,3.));#91=DIRECTION('',(0.,0.,1.));#92=DIRECTION('',(1.,0.,0.));"
                             "#93=AXIS2_PLACEMENT_3D('',#90,#91,#92);";
const gp_Ax3 THE_KERNEL_AXIS (gp_Pnt (1., 2., 3.), gp::DZ(), gp::DX());

TEST (STEPG_Drivers, CurvesEqualTheKernelCurves)
{
    TColgp_Array1OfPnt aPoles (1, 4);
    aPoles (1) = gp_Pnt (0., 0., 0.), aPoles (2) = gp_Pnt (1., 2., 0.), aPoles (3) = gp_Pnt (3., 2., 1.), aPoles (4) = gp_Pnt (4., 0., 0.);
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aKnots (1) = 0., aKnots (2) = 1., aMults (1) = 4, aMults (2) = 4;
    struct Case
    {
        const char*                     Name;
        std::string                     Records;
        opencascade::handle<Geom_Curve> Expected;
    };
    const Case aCases[] = {
        { "line", "#1=LINE('',#2,#3);#2=CARTESIAN_POINT('',(1.,2.,3.));#3=VECTOR('',#4,5.);#4=DIRECTION('',(0.,0.6,0.8));",
          new Geom_Line (gp_Pnt (1., 2., 3.), gp_Dir (0., 0.6, 0.8)) },
        { "circle", THE_AXIS + "#1=CIRCLE('',#93,2.5);", new Geom_Circle (THE_KERNEL_AXIS.Ax2(), 2.5) },
        { "ellipse", THE_AXIS + "#1=ELLIPSE('',#93,4.,1.5);", new Geom_Ellipse (THE_KERNEL_AXIS.Ax2(), 4., 1.5) },
        { "B-spline",
          "#1=B_SPLINE_CURVE_WITH_KNOTS('',3,(#2,#3,#4,#5),.UNSPECIFIED.,.F.,.F.,(4,4),(0.,1.),.UNSPECIFIED.);"
          "#2=CARTESIAN_POINT('',(0.,0.,0.));#3=CARTESIAN_POINT('',(1.,2.,0.));#4=CARTESIAN_POINT('',(3.,2.,1.));"
          "#5=CARTESIAN_POINT('',(4.,0.,0.));",
          new Geom_BSplineCurve (aPoles, aKnots, aMults, 3) },
        // Trimming parameters in degrees become radians; a quarter arc.
        { "quarter arc", THE_AXIS + "#1=TRIMMED_CURVE('',#2,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(90.)),.T.,.PARAMETER.);"
                                    "#2=CIRCLE('',#93,2.);",
          new Geom_TrimmedCurve (new Geom_Circle (THE_KERNEL_AXIS.Ax2(), 2.), 0., M_PI / 2.) },
    };
    for (const Case& aCase : aCases) {
        const double     anAngle = std::string (aCase.Name) == "quarter arc" ? M_PI / 180. : 1.;
        const Conversion aConversion = Convert (aCase.Records, 1, 1., anAngle);
        ASSERT_FALSE (aConversion.Curve().IsNull()) << aCase.Name << "\n" << aConversion.Log;
        EXPECT_LT (Distance (aConversion.Curve(), aCase.Expected), 1.e-12) << aCase.Name;
        EXPECT_NEAR (aConversion.Curve()->FirstParameter(), aCase.Expected->FirstParameter(), 1.e-12) << aCase.Name;
        EXPECT_NEAR (aConversion.Curve()->LastParameter(), aCase.Expected->LastParameter(), 1.e-12) << aCase.Name;
        EXPECT_EQ (aConversion.Fails, 0u) << aCase.Name;
    }
}

// A polyline is the degree-1 curve through its points, as defined: a pole
// at each point, knots 0, 1, 2, ..., exact at every point and between
// them, in 3D (scaled) and in 2D, however many points it has.
TEST (STEPG_Drivers, PolylinesAreExactDegreeOneCurves)
{
    for (const int aDimension : { 3, 2 }) {
        for (const int aCount : { 3, 1000 }) {
            std::string aRecords, aList;
            std::vector<gp_Pnt> aPoints;
            for (int i = 0; i < aCount; ++i) {
                const gp_Pnt aPoint (i * 0.5, (i * 7) % 13, aDimension == 3 ? (i * 5) % 11 : 0.);
                aPoints.push_back (aPoint);
                aRecords += "#" + std::to_string (10 + i) + "=CARTESIAN_POINT('',(" + std::to_string (aPoint.X()) + ","
                          + std::to_string (aPoint.Y()) + (aDimension == 3 ? "," + std::to_string (aPoint.Z()) : std::string()) + "));";
                aList += (i == 0 ? "#" : ",#") + std::to_string (10 + i);
            }
            const double     aLength = aDimension == 3 ? 25.4 : 1.;
            const Conversion aConversion = Convert ("#1=POLYLINE('',(" + aList + "));" + aRecords, 1, aLength);
            const std::string aName = std::to_string (aDimension) + "D, " + std::to_string (aCount) + " points";
            opencascade::handle<Geom_BSplineCurve> aCurve;
            opencascade::handle<Geom2d_BSplineCurve> aCurve2d;
            if (aDimension == 3) {
                aCurve = opencascade::handle<Geom_BSplineCurve>::DownCast (aConversion.Curve());
                ASSERT_FALSE (aCurve.IsNull()) << aName << "\n" << aConversion.Log;
                EXPECT_EQ (aCurve->Degree(), 1) << aName;
                EXPECT_EQ (aCurve->NbPoles(), aCount) << aName;
            } else {
                aCurve2d = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aConversion.Curve2d());
                ASSERT_FALSE (aCurve2d.IsNull()) << aName << "\n" << aConversion.Log;
                EXPECT_EQ (aCurve2d->Degree(), 1) << aName;
                EXPECT_EQ (aCurve2d->NbPoles(), aCount) << aName;
            }
            for (int i = 0; i + 1 < aCount; ++i) {
                for (const double t : { 0., 0.25, 1. }) {
                    const gp_Pnt anExpected ((aPoints[i].XYZ() * (1. - t) + aPoints[i + 1].XYZ() * t) * aLength);
                    const double u = i + t;
                    const double aDistance = aDimension == 3 ? aCurve->Value (u).Distance (anExpected)
                                                             : aCurve2d->Value (u).Distance (gp_Pnt2d (anExpected.X(), anExpected.Y()));
                    ASSERT_LT (aDistance, 1e-9) << aName << " at " << u;
                }
            }
            EXPECT_EQ (aConversion.Fails, 0u) << aName;
        }
    }
}

TEST (STEPG_Drivers, LengthUnitsScale3DAndNever2D)
{
    // A length factor of 25.4 (inch): 3D positions and radii scale.
    const Conversion aCircle = Convert (THE_AXIS + "#1=CIRCLE('',#93,2.);", 1, 25.4);
    ASSERT_FALSE (aCircle.Curve().IsNull());
    const opencascade::handle<Geom_Circle> aKernel = opencascade::handle<Geom_Circle>::DownCast (aCircle.Curve());
    ASSERT_FALSE (aKernel.IsNull());
    EXPECT_NEAR (aKernel->Radius(), 50.8, 1.e-12);
    EXPECT_LT (aKernel->Location().Distance (gp_Pnt (25.4, 50.8, 76.2)), 1.e-12);

    // A line trimmed 0..10000 along a vector of magnitude 1: the trim is a
    // length and scales too.
    const Conversion aLine = Convert ("#1=TRIMMED_CURVE('',#2,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(10000.)),.T.,.PARAMETER.);"
                                      "#2=LINE('',#3,#4);#3=CARTESIAN_POINT('',(0.,0.,0.));#4=VECTOR('',#5,1.);"
                                      "#5=DIRECTION('',(1.,0.,0.));",
                                      1, 0.001);
    ASSERT_FALSE (aLine.Curve().IsNull()) << aLine.Log;
    EXPECT_LT (aLine.Curve()->Value (aLine.Curve()->LastParameter()).Distance (gp_Pnt (10., 0., 0.)), 1.e-9);

    // A 2D circle (a parameter-space curve) keeps its values.
    const Conversion a2d = Convert ("#1=CIRCLE('',#2,2.);#2=AXIS2_PLACEMENT_2D('',#3,#4);#3=CARTESIAN_POINT('',(1.,2.));"
                                    "#4=DIRECTION('',(1.,0.));",
                                    1, 25.4);
    ASSERT_FALSE (a2d.Curve2d().IsNull()) << a2d.Log;
    EXPECT_LT (a2d.Curve2d()->Value (0.).Distance (gp_Pnt2d (3., 2.)), 1.e-12);
}

// Model lengths are millimetres: a metre is 1000, a square metre 1e6 and a
// cubic metre 1e9, the prefix scaling the metre before the power.
TEST (STEPG_Drivers, UnitFactors)
{
    struct Case
    {
        const char* Unit;
        double      Factor;
    };
    const Case aCases[] = {
        { "SI_UNIT($,.METRE.)", 1000. },
        { "SI_UNIT(.MILLI.,.METRE.)", 1. },
        { "SI_UNIT(.KILO.,.METRE.)", 1e6 },
        { "SI_UNIT($,.SQUARE_METRE.)", 1e6 },
        { "SI_UNIT(.CENTI.,.SQUARE_METRE.)", 100. },
        { "SI_UNIT(.MILLI.,.SQUARE_METRE.)", 1. },
        { "SI_UNIT($,.CUBIC_METRE.)", 1e9 },
        { "SI_UNIT(.DECI.,.CUBIC_METRE.)", 1e6 },
        { "SI_UNIT(.MILLI.,.CUBIC_METRE.)", 1. },
        { "SI_UNIT($,.RADIAN.)", 1. },
        { "SI_UNIT($,.GRAM.)", 1. },
    };
    for (const Case& aCase : aCases) {
        STEPTest::Model aModel;
        ASSERT_TRUE (aModel.Read (std::string ("#1=(NAMED_UNIT(*)") + aCase.Unit + ");"));
        const auto aUnit = aModel.Get<vi::STEPSchema_NamedUnit> (1);
        ASSERT_TRUE (aUnit) << aCase.Unit;
        EXPECT_NEAR (vi::STEPG_Helper::UnitCoefficient (*aUnit), aCase.Factor, aCase.Factor * 1e-12) << aCase.Unit;
    }
    // A unit derived from the metre by its exponent, and an inch.
    STEPTest::Model aModel;
    ASSERT_TRUE (aModel.Read ("#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT($,.METRE.));#2=DERIVED_UNIT((#3));#3=DERIVED_UNIT_ELEMENT(#1,3.);"
                              "#4=MEASURE_WITH_UNIT(VOLUME_MEASURE(1.),#2);#5=(CONVERSION_BASED_UNIT('INCH',#6)LENGTH_UNIT()NAMED_UNIT(*));"
                              "#6=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#7);#7=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));"));
    const auto aVolume = aModel.Get<vi::STEPSchema_MeasureWithUnit> (4);
    ASSERT_TRUE (aVolume);
    EXPECT_NEAR (vi::STEPG_Helper::UnitCoefficient (aVolume->unit_component), 1e9, 1e-3);
    const auto anInch = aModel.Get<vi::STEPSchema_NamedUnit> (5);
    ASSERT_TRUE (anInch);
    EXPECT_NEAR (vi::STEPG_Helper::UnitCoefficient (*anInch), 25.4, 1e-12);
}

TEST (STEPG_Drivers, SurfacesEqualTheKernelSurfaces)
{
    struct Case
    {
        const char*                       Name;
        std::string                       Records;
        opencascade::handle<Geom_Surface> Expected;
    };
    const Case aCases[] = {
        { "plane", THE_AXIS + "#1=PLANE('',#93);", new Geom_Plane (THE_KERNEL_AXIS) },
        { "cylinder", THE_AXIS + "#1=CYLINDRICAL_SURFACE('',#93,3.);", new Geom_CylindricalSurface (THE_KERNEL_AXIS, 3.) },
        { "cone", THE_AXIS + "#1=CONICAL_SURFACE('',#93,3.,0.5);", new Geom_ConicalSurface (THE_KERNEL_AXIS, 0.5, 3.) },
        { "sphere", THE_AXIS + "#1=SPHERICAL_SURFACE('',#93,4.);", new Geom_SphericalSurface (THE_KERNEL_AXIS, 4.) },
        { "torus", THE_AXIS + "#1=TOROIDAL_SURFACE('',#93,5.,1.);", new Geom_ToroidalSurface (THE_KERNEL_AXIS, 5., 1.) },
        // A negative minor radius is taken by its size.
        { "torus of negative minor radius", THE_AXIS + "#1=TOROIDAL_SURFACE('',#93,5.,-1.);",
          new Geom_ToroidalSurface (THE_KERNEL_AXIS, 5., 1.) },
    };
    for (const Case& aCase : aCases) {
        const Conversion aConversion = Convert (aCase.Records, 1);
        ASSERT_FALSE (aConversion.Surface().IsNull()) << aCase.Name << "\n" << aConversion.Log;
        EXPECT_LT (Distance (aConversion.Surface(), aCase.Expected), 1.e-12) << aCase.Name;
        EXPECT_EQ (aConversion.Fails, 0u) << aCase.Name;
    }
}

TEST (STEPG_Drivers, BadDataFailsWithItsMessage)
{
    struct Case
    {
        const char* Name;
        std::string Records;
        const char* Message;
    };
    const Case aCases[] = {
        { "negative radius", THE_AXIS + "#1=CIRCLE('',#93,-2.);", "Invalid data" },
        { "infinite radius", THE_AXIS + "#1=CYLINDRICAL_SURFACE('',#93,1.E400);", "Invalid data" },
        { "cone of no angle", THE_AXIS + "#1=CONICAL_SURFACE('',#93,3.,0.);", "Invalid data" },
        { "plane without position", "#1=PLANE('',$);", "Invalid data" },
        { "one-point polyline", "#1=POLYLINE('',(#2));#2=CARTESIAN_POINT('',(0.,0.,0.));", "Invalid data" },
        { "coincident polyline", "#1=POLYLINE('',(#2,#2));#2=CARTESIAN_POINT('',(0.,0.,0.));", "Invalid data" },
        { "short B-spline point",
          "#1=B_SPLINE_CURVE_WITH_KNOTS('',1,(#2,#3),.UNSPECIFIED.,.F.,.F.,(2,2),(0.,1.),.UNSPECIFIED.);"
          "#2=CARTESIAN_POINT('',(0.,0.,0.));#3=CARTESIAN_POINT('',(1.,2.));",
          "" },
        { "degree too high for its points",
          "#1=QUASI_UNIFORM_CURVE('',5,(#2,#3),.UNSPECIFIED.,.F.,.F.);"
          "#2=CARTESIAN_POINT('',(0.,0.,0.));#3=CARTESIAN_POINT('',(1.,2.,0.));",
          "Invalid data" },
    };
    for (const Case& aCase : aCases) {
        const Conversion aConversion = Convert (aCase.Records, 1);
        EXPECT_TRUE (aConversion.Curve().IsNull() && aConversion.Surface().IsNull()) << aCase.Name;
        EXPECT_GE (aConversion.Fails, 1u) << aCase.Name << "\n" << aConversion.Log;
        if (*aCase.Message) {
            EXPECT_NE (aConversion.Log.find (aCase.Message), std::string::npos) << aCase.Name << "\n" << aConversion.Log;
        }
    }
}

TEST (STEPG_Drivers, CyclesAndDeepNestingFailTheirEntity)
{
    // A trimmed curve that is its own basis.
    const Conversion aCycle = Convert ("#1=TRIMMED_CURVE('',#1,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(1.)),.T.,.PARAMETER.);", 1);
    EXPECT_TRUE (aCycle.Curve().IsNull());
    EXPECT_GE (aCycle.Fails, 1u) << aCycle.Log;

    // A chain of 20,000 trimmed curves over a line: no stack overflow.
    std::string aChain = "#1=LINE('',#2,#3);#2=CARTESIAN_POINT('',(0.,0.,0.));#3=VECTOR('',#4,1.);#4=DIRECTION('',(1.,0.,0.));";
    const int aDepth = 20000;
    for (int i = 0; i < aDepth; ++i) {
        aChain += "#" + std::to_string (10 + i) + "=TRIMMED_CURVE(''," + (i == 0 ? std::string ("#1") : "#" + std::to_string (9 + i))
                + ",(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(1.)),.T.,.PARAMETER.);";
    }
    const Conversion aDeep = Convert (aChain, 9 + aDepth);
    EXPECT_TRUE (aDeep.Curve().IsNull());
    EXPECT_GE (aDeep.Fails, 1u);
    EXPECT_NE (aDeep.Log.find ("too deep nesting"), std::string::npos) << aDeep.Log.substr (0, 2000);
}

//! The data records of an OCCT file and the number of its solid (0 when
//! it has none).
struct SolidFile
{
    std::string Records;
    uint64_t    Solid = 0;
};

SolidFile SolidRecords (const std::string& theFile)
{
    SolidFile    aResult;
    const size_t aData = theFile.find ("DATA;");
    if (aData == std::string::npos) {
        return aResult;
    }
    aResult.Records = theFile.substr (aData + 5, theFile.rfind ("ENDSEC;") - aData - 5);
    std::smatch aMatch;
    if (std::regex_search (aResult.Records, aMatch, std::regex ("#([0-9]+) = MANIFOLD_SOLID_BREP"))) {
        aResult.Solid = std::stoull (aMatch[1]);
    }
    return aResult;
}

// An edge shared by two faces is one kernel edge, and each vertex one
// kernel vertex: OCCT's box read back through the generator.
TEST (STEPG_Drivers, SharedEdgesAreOneKernelEdge)
{
    const SolidFile aFile = SolidRecords (STEPTest::OcctBoxFile (VeltoTest::TempDir() + "/box.stp"));
    ASSERT_NE (aFile.Solid, 0u);
    const Conversion aConversion = Convert (aFile.Records, aFile.Solid);
    const TopoDS_Shape aSolid = aConversion.Shape();
    ASSERT_FALSE (aSolid.IsNull()) << aConversion.Log;
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (aSolid, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    ASSERT_EQ (anEdgeFaces.Extent(), 12);
    for (int i = 1; i <= anEdgeFaces.Extent(); ++i) {
        EXPECT_EQ (anEdgeFaces (i).Extent(), 2) << "edge " << i;
    }
    TopTools_IndexedMapOfShape aVertices;
    TopExp::MapShapes (aSolid, TopAbs_VERTEX, aVertices);
    EXPECT_EQ (aVertices.Extent(), 8);
    EXPECT_EQ (aConversion.Fails, 0u);
}

//! OCCT's file of its 1 x 2 x 3 box with B-spline faces: the parameter
//! curves of the file are read on them (on planes they are not).
std::string STEPG_DriversTest_SplineBoxFile()
{
    return STEPTest::OcctFile (BRepBuilderAPI_NurbsConvert (BRepPrimAPI_MakeBox (1., 2., 3.).Shape()).Shape(),
                               VeltoTest::TempDir() + "/box.stp");
}

// A parameter curve of the file whose ends miss its edge's vertices by more
// than the context's precision is left out, so that healing projects the
// edge instead of widening the tolerances up to the miss; without a
// precision it is kept as the file gives it. OCCT's box of B-spline faces
// with one parameter line moved by 0.5.
TEST (STEPG_Drivers, ParameterCurvesOffTheirEdgesAreLeftOut)
{
    SolidFile         aFile  = SolidRecords (STEPG_DriversTest_SplineBoxFile());
    const std::string aPoint = "CARTESIAN_POINT('',(0.,0.));";
    const size_t      aPos   = aFile.Records.find (aPoint);
    ASSERT_NE (aFile.Solid, 0u);
    ASSERT_NE (aPos, std::string::npos);
    aFile.Records.replace (aPos, aPoint.size(), "CARTESIAN_POINT('',(0.,0.5));");
    // Uses of an edge on a face whose parameter curve misses the vertices.
    const auto aMisses = [] (const TopoDS_Shape& theSolid) {
        int aCount = 0;
        for (TopExp_Explorer aFace (theSolid, TopAbs_FACE); aFace.More(); aFace.Next()) {
            const TopoDS_Face&               aKernelFace = TopoDS::Face (aFace.Current());
            const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aKernelFace);
            for (TopExp_Explorer anEdge (aKernelFace, TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
                const TopoDS_Edge aKernelEdge = TopoDS::Edge (anEdge.Current().Oriented (TopAbs_FORWARD));
                double            aFirst = 0., aLast = 0.;
                const auto        aCurve = BRep_Tool::CurveOnSurface (aKernelEdge, aKernelFace, aFirst, aLast);
                TopoDS_Vertex     aStart, anEnd;
                TopExp::Vertices (aKernelEdge, aStart, anEnd);
                if (aCurve.IsNull() || aStart.IsNull() || anEnd.IsNull()) {
                    continue;
                }
                const gp_Pnt2d aUV1 = aCurve->Value (aFirst), aUV2 = aCurve->Value (aLast);
                aCount += aSurface->Value (aUV1.X(), aUV1.Y()).Distance (BRep_Tool::Pnt (aStart)) > 1e-6
                           || aSurface->Value (aUV2.X(), aUV2.Y()).Distance (BRep_Tool::Pnt (anEnd)) > 1e-6;
            }
        }
        return aCount;
    };
    const Conversion aKept = Convert (aFile.Records, aFile.Solid);
    ASSERT_FALSE (aKept.Shape().IsNull()) << aKept.Log;
    EXPECT_EQ (aMisses (aKept.Shape()), 1);
    const Conversion aLeftOut = Convert (aFile.Records, aFile.Solid, 1., 1., true, 1e-7);
    ASSERT_FALSE (aLeftOut.Shape().IsNull()) << aLeftOut.Log;
    EXPECT_EQ (aMisses (aLeftOut.Shape()), 0);
    EXPECT_EQ (aLeftOut.Fails, 0u) << aLeftOut.Log;
}

// An edge whose every parameter curve of the file is left out is as it was
// before they came: same range and same parameter, so that healing keeps
// the curves it projects and does not fit them to the edge again. An edge
// that keeps one is not: healing fits that one. OCCT's box of B-spline
// faces with the 2D points at the origin moved by 0.5, which misses both
// faces of some edges.
TEST (STEPG_Drivers, EdgesWithoutTheirParameterCurvesKeepTheirFlags)
{
    SolidFile aFile = SolidRecords (STEPG_DriversTest_SplineBoxFile());
    ASSERT_NE (aFile.Solid, 0u);
    aFile.Records = std::regex_replace (aFile.Records, std::regex ("CARTESIAN_POINT\\('',\\(0\\.,0\\.\\)\\);"),
                                        "CARTESIAN_POINT('',(0.,0.5));");
    const Conversion aConversion = Convert (aFile.Records, aFile.Solid, 1., 1., true, 1e-7);
    ASSERT_FALSE (aConversion.Shape().IsNull()) << aConversion.Log;
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (aConversion.Shape(), TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    int aBare = 0, aKept = 0;
    for (int i = 1; i <= anEdgeFaces.Extent(); ++i) {
        const TopoDS_Edge& anEdge  = TopoDS::Edge (anEdgeFaces.FindKey (i));
        int                aStored = 0;
        for (TopTools_ListIteratorOfListOfShape aFace (anEdgeFaces (i)); aFace.More(); aFace.Next()) {
            double           aFirst = 0., aLast = 0.;
            Standard_Boolean isStored = Standard_False;
            BRep_Tool::CurveOnSurface (anEdge, TopoDS::Face (aFace.Value()), aFirst, aLast, &isStored);
            aStored += isStored ? 1 : 0;
        }
        if (aStored == 0) {
            ++aBare;
            EXPECT_TRUE (BRep_Tool::SameRange (anEdge)) << "edge " << i;
            EXPECT_TRUE (BRep_Tool::SameParameter (anEdge)) << "edge " << i;
        } else {
            ++aKept;
            EXPECT_FALSE (BRep_Tool::SameParameter (anEdge)) << "edge " << i;
        }
    }
    EXPECT_GE (aBare, 1);
    EXPECT_GE (aKept, 1);
    EXPECT_EQ (aConversion.Fails, 0u) << aConversion.Log;
}

// A periodic face keeps the file's seam: one edge closed on the face, with its
// two parameter curves one period (2 pi) apart: the forward and the
// reversed use. A cone's seam is a parameter line on a surface whose U and
// V scales differ (the file's V runs along the axis, the kernel's along the
// generatrix).
TEST (STEPG_Drivers, SeamsKeepBothParameterCurves)
{
    struct Case
    {
        const char*  Name;
        TopoDS_Shape Shape;
    };
    const Case aCases[] = {
        { "cylinder", BRepPrimAPI_MakeCylinder (1., 2.).Shape() },
        { "torus", BRepPrimAPI_MakeTorus (3., 1.).Shape() },
        { "cone", BRepPrimAPI_MakeCone (2., 1., 3.).Shape() },
    };
    for (const Case& aCase : aCases) {
        const SolidFile aFile = SolidRecords (STEPTest::OcctFile (aCase.Shape, VeltoTest::TempDir() + "/seam.stp"));
        ASSERT_NE (aFile.Solid, 0u) << aCase.Name;
        const Conversion   aConversion = Convert (aFile.Records, aFile.Solid);
        const TopoDS_Shape aSolid      = aConversion.Shape();
        ASSERT_FALSE (aSolid.IsNull()) << aCase.Name << "\n" << aConversion.Log;
        int aSeams = 0;
        for (TopExp_Explorer aFace (aSolid, TopAbs_FACE); aFace.More(); aFace.Next()) {
            const TopoDS_Face& aKernelFace = TopoDS::Face (aFace.Current());
            for (TopExp_Explorer anEdge (aKernelFace, TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
                const TopoDS_Edge& aKernelEdge = TopoDS::Edge (anEdge.Current());
                if (!BRep_Tool::IsClosed (aKernelEdge, aKernelFace) || aKernelEdge.Orientation() != TopAbs_FORWARD) {
                    continue;
                }
                ++aSeams;
                double       aFirst = 0., aLast = 0.;
                const auto   aForward  = BRep_Tool::CurveOnSurface (aKernelEdge, aKernelFace, aFirst, aLast);
                const auto   aReversed = BRep_Tool::CurveOnSurface (TopoDS::Edge (aKernelEdge.Reversed()), aKernelFace, aFirst, aLast);
                const double aMiddle   = (aFirst + aLast) / 2.;
                ASSERT_FALSE (aForward.IsNull() || aReversed.IsNull()) << aCase.Name;
                EXPECT_NEAR (aForward->Value (aMiddle).Distance (aReversed->Value (aMiddle)), 2. * M_PI, 1e-9) << aCase.Name;
            }
        }
        EXPECT_GE (aSeams, 1) << aCase.Name;
        EXPECT_EQ (aConversion.Fails, 0u) << aCase.Name << "\n" << aConversion.Log;
    }
}

} // namespace STEPG_DriversTestLocal
