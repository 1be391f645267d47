// Areas, volumes, centroids and axes against closed forms, meshes against
// their B-rep, and the polygonal and representation forms.

#include <ModelAlgoTestTools.hxx>

#include <ModelAlgo_LinearProperty.hxx>
#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_ValidationProperty.hxx>
#include <ModelAlgo_ValidationPropertyData.hxx>
#include <ModelAlgo_ValidationPropertyHelper.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Shape.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <GC_MakeCircle.hxx>
#include <GC_MakeEllipse.hxx>
#include <GeomConvert.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace ModelAlgo_ValidationPropertyTest {

using namespace velto;
using velto::internal::ModelAlgo_ValidationPropertyHelper;

struct ClosedForm
{
    const char*                   myName;
    std::function<TopoDS_Shape()> myMake;
    double                        myArea;
    double                        myVolume;
    gp_Pnt                        myCentroid;
};

const double THE_R = 2.5, THE_H = 7., THE_MAJOR = 5., THE_MINOR = 1.5;

const ClosedForm THE_FORMS[] = {
    { "box", [] { return BRepPrimAPI_MakeBox (gp_Pnt (-1., 2., 3.), 4., 5., 6.).Shape(); },
      2. * (4. * 5. + 5. * 6. + 4. * 6.), 4. * 5. * 6., gp_Pnt (1., 4.5, 6.) },
    { "sphere", [] { return BRepPrimAPI_MakeSphere (gp_Pnt (1., 1., 1.), THE_R).Shape(); },
      4. * M_PI * THE_R * THE_R, 4. / 3. * M_PI * THE_R * THE_R * THE_R, gp_Pnt (1., 1., 1.) },
    { "cylinder", [] { return BRepPrimAPI_MakeCylinder (THE_R, THE_H).Shape(); },
      2. * M_PI * THE_R * (THE_R + THE_H), M_PI * THE_R * THE_R * THE_H, gp_Pnt (0., 0., THE_H / 2.) },
    { "torus", [] { return BRepPrimAPI_MakeTorus (gp_Ax2 (gp_Pnt (0., 0., 4.), gp::DZ()), THE_MAJOR, THE_MINOR).Shape(); },
      4. * M_PI * M_PI * THE_MAJOR * THE_MINOR, 2. * M_PI * M_PI * THE_MAJOR * THE_MINOR * THE_MINOR, gp_Pnt (0., 0., 4.) },
};

TEST (ModelAlgo_ValidationPropertyTest, ClosedForms)
{
    for (const ClosedForm& aForm : THE_FORMS) {
        const ModelData_Shape aShape (aForm.myMake());
        EXPECT_NEAR (ModelAlgo_ValidationProperty::ComputeSurfaceArea (aShape), aForm.myArea, 1e-6 * aForm.myArea) << aForm.myName;
        EXPECT_NEAR (ModelAlgo_ValidationProperty::ComputeVolume (aShape), aForm.myVolume, 1e-6 * aForm.myVolume) << aForm.myName;
        ModelAlgo_ValidationPropertyData aData;
        ASSERT_TRUE (ModelAlgo_ValidationProperty::ComputeValidationProperties (aShape, aData)) << aForm.myName;
        EXPECT_NEAR (aData.SurfaceArea(), aForm.myArea, 1e-6 * aForm.myArea) << aForm.myName;
        EXPECT_NEAR (aData.Volume(), aForm.myVolume, 1e-6 * aForm.myVolume) << aForm.myName;
        EXPECT_NEAR (static_cast<const gp_Pnt&> (aData.Centroid()).Distance (aForm.myCentroid), 0., 1e-7) << aForm.myName;
        // Unit axes.
        EXPECT_NEAR (gp_Vec (aData.FirstAxisOfInertia()).Magnitude(), 1., 1e-12) << aForm.myName;
        EXPECT_NEAR (gp_Vec (aData.ThirdAxisOfInertia()).Magnitude(), 1., 1e-12) << aForm.myName;
    }
}

// Free-form geometry: the fixed Gauss order of the kernel is off by up to
// 1e-5 on rational surfaces; the properties must come out exact all the
// same. Solids moved off the origin, so that the centroid means something.
TopoDS_Shape NurbsMoved (const TopoDS_Shape& theShape)
{
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (10., -5., 2.));
    return BRepBuilderAPI_NurbsConvert (BRepBuilderAPI_Transform (theShape, aMove, true).Shape(), true).Shape();
}

//! A bilinear B-spline patch of the plane z = 1, [-5, 5]², with a disc of
//! radius 3 about (1, 0) cut out of it by a circular pcurve.
TopoDS_Shape TrimmedBSplineFace()
{
    const Handle (Geom_BSplineSurface) aPatch = GeomConvert::SurfaceToBSplineSurface (
        new Geom_RectangularTrimmedSurface (new Geom_Plane (gp_Pnt (0., 0., 1.), gp::DZ()), -5., 5., -5., 5.));
    const Handle (Geom2d_Circle) aCircle = new Geom2d_Circle (gp_Ax2d (gp_Pnt2d (1., 0.), gp_Dir2d (1., 0.)), 3., false);
    TopoDS_Edge aHole = BRepBuilderAPI_MakeEdge (aCircle, aPatch).Edge();
    BRepLib::BuildCurves3d (aHole);
    BRepBuilderAPI_MakeFace aFace (BRepBuilderAPI_MakeFace (aPatch, 1e-7).Face());
    aFace.Add (BRepBuilderAPI_MakeWire (aHole).Wire());
    return aFace.Shape();
}

//! The plane z = 1 above y = x^3 on [0, 1] and y = x^3 - 4 (x - 1)^3 on
//! [1, 2], below y = 4: a cubic spline of two spans (its poles the Bezier
//! poles of each piece) and two lines. Area 5, centroid (17/25, 409/175).
TopoDS_Shape PlaneInTwoSpans()
{
    TColgp_Array1OfPnt aPoles (1, 7);
    const double       aXY[7][2] = { { 0., 0. }, { 1. / 3., 0. }, { 2. / 3., 0. }, { 1., 1. }, { 4. / 3., 2. }, { 5. / 3., 4. }, { 2., 4. } };
    for (int i = 0; i < 7; ++i) {
        aPoles.SetValue (i + 1, gp_Pnt (aXY[i][0], aXY[i][1], 1.));
    }
    TColStd_Array1OfReal    aKnots (1, 3);
    TColStd_Array1OfInteger aMults (1, 3);
    aKnots.SetValue (1, 0.);
    aKnots.SetValue (2, 1.);
    aKnots.SetValue (3, 2.);
    aMults.SetValue (1, 4);
    aMults.SetValue (2, 3);
    aMults.SetValue (3, 4);
    const Handle (Geom_BSplineCurve) aSpline = new Geom_BSplineCurve (aPoles, aKnots, aMults, 3);
    BRepBuilderAPI_MakeWire aWire (BRepBuilderAPI_MakeEdge (aSpline).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (2., 4., 1.), gp_Pnt (0., 4., 1.)).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 4., 1.), gp_Pnt (0., 0., 1.)).Edge());
    return BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (0., 0., 1.), gp::DZ()), aWire.Wire()).Shape();
}

//! The plane z = 1 inside a regular polygon of THE_SIDES sides and
//! circumradius 3 about (1, 2), drawn as one linear spline: a boundary of
//! more spans than are cut one by one when few, whose boundary term is
//! only piecewise polynomial across its knots.
constexpr int THE_SIDES = 40;

TopoDS_Shape PlaneInManySpans()
{
    TColgp_Array1OfPnt      aPoles (1, THE_SIDES + 1);
    TColStd_Array1OfReal    aKnots (1, THE_SIDES + 1);
    TColStd_Array1OfInteger aMults (1, THE_SIDES + 1);
    for (int i = 0; i <= THE_SIDES; ++i) {
        const double anAngle = 2. * M_PI * (i % THE_SIDES) / THE_SIDES;
        aPoles.SetValue (i + 1, gp_Pnt (1. + 3. * std::cos (anAngle), 2. + 3. * std::sin (anAngle), 1.));
        aKnots.SetValue (i + 1, i);
        aMults.SetValue (i + 1, i == 0 || i == THE_SIDES ? 2 : 1);
    }
    const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge (new Geom_BSplineCurve (aPoles, aKnots, aMults, 1)).Edge();
    return BRepBuilderAPI_MakeFace (gp_Pln (gp_Pnt (0., 0., 1.), gp::DZ()), BRepBuilderAPI_MakeWire (anEdge).Wire()).Shape();
}

const double THE_R1 = 4., THE_R2 = 1.5, THE_CONE_H = 6.;

const ClosedForm THE_FREE_FORMS[] = {
    { "nurbs box", [] { return NurbsMoved (BRepPrimAPI_MakeBox (gp_Pnt (-1., 2., 3.), 4., 5., 6.).Shape()); },
      2. * (4. * 5. + 5. * 6. + 4. * 6.), 4. * 5. * 6., gp_Pnt (11., -0.5, 8.) },
    { "nurbs cylinder", [] { return NurbsMoved (BRepPrimAPI_MakeCylinder (3., 30.).Shape()); },
      2. * M_PI * 3. * (3. + 30.), M_PI * 9. * 30., gp_Pnt (10., -5., 17.) },
    { "nurbs cone", [] { return NurbsMoved (BRepPrimAPI_MakeCone (THE_R1, THE_R2, THE_CONE_H).Shape()); },
      M_PI * (THE_R1 + THE_R2) * std::hypot (THE_R1 - THE_R2, THE_CONE_H) + M_PI * (THE_R1 * THE_R1 + THE_R2 * THE_R2),
      M_PI * THE_CONE_H / 3. * (THE_R1 * THE_R1 + THE_R1 * THE_R2 + THE_R2 * THE_R2),
      gp_Pnt (10., -5., 2. + THE_CONE_H * (THE_R1 * THE_R1 + 2. * THE_R1 * THE_R2 + 3. * THE_R2 * THE_R2)
                                  / (4. * (THE_R1 * THE_R1 + THE_R1 * THE_R2 + THE_R2 * THE_R2))) },
    { "nurbs sphere", [] { return NurbsMoved (BRepPrimAPI_MakeSphere (gp_Pnt (1., 1., 1.), THE_R).Shape()); },
      4. * M_PI * THE_R * THE_R, 4. / 3. * M_PI * THE_R * THE_R * THE_R, gp_Pnt (11., -4., 3.) },
    { "nurbs torus", [] { return NurbsMoved (BRepPrimAPI_MakeTorus (gp_Ax2 (gp_Pnt (0., 0., 4.), gp::DZ()), THE_MAJOR, THE_MINOR).Shape()); },
      4. * M_PI * M_PI * THE_MAJOR * THE_MINOR, 2. * M_PI * M_PI * THE_MAJOR * THE_MINOR * THE_MINOR, gp_Pnt (10., -5., 6.) },
    // Faces: no volume; the centroid is that of the area. An analytic
    // surface in a rational boundary is as inexact as a rational surface.
    { "plane in a rational circle",
      [] {
          const gp_Ax2 anAxes (gp_Pnt (1., 2., 3.), gp_Dir (0., 1., 1.));
          const TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge (GeomConvert::CurveToBSplineCurve (GC_MakeCircle (anAxes, 7.).Value())).Edge();
          return BRepBuilderAPI_MakeFace (gp_Pln (anAxes), BRepBuilderAPI_MakeWire (aCircle).Wire()).Shape();
      },
      M_PI * 49., -1., gp_Pnt (1., 2., 3.) },
    { "trimmed b-spline face", TrimmedBSplineFace, 100. - 9. * M_PI, -1.,
      gp_Pnt (-9. * M_PI * 1. / (100. - 9. * M_PI), 0., 1.) },
    // The fixed order takes its points across the knot, where the
    // boundary term is only piecewise polynomial.
    { "plane in a cubic spline of two spans", PlaneInTwoSpans, 5., -1., gp_Pnt (17. / 25., 409. / 175., 1.) },
    { "plane in a linear spline of 40 spans", PlaneInManySpans, 0.5 * THE_SIDES * 9. * std::sin (2. * M_PI / THE_SIDES), -1.,
      gp_Pnt (1., 2., 1.) },
};

TEST (ModelAlgo_ValidationPropertyTest, FreeFormsAreExact)
{
    for (const ClosedForm& aForm : THE_FREE_FORMS) {
        const ModelData_Shape aShape (aForm.myMake());
        ModelAlgo_ValidationPropertyData aData;
        ASSERT_TRUE (ModelAlgo_ValidationProperty::ComputeValidationProperties (aShape, aData)) << aForm.myName;
        EXPECT_NEAR (aData.SurfaceArea(), aForm.myArea, 1e-12 * aForm.myArea) << aForm.myName;
        EXPECT_NEAR (ModelAlgo_ValidationProperty::ComputeSurfaceArea (aShape), aForm.myArea, 1e-12 * aForm.myArea) << aForm.myName;
        if (aForm.myVolume > 0.) {
            EXPECT_NEAR (aData.Volume(), aForm.myVolume, 1e-12 * aForm.myVolume) << aForm.myName;
            EXPECT_NEAR (ModelAlgo_ValidationProperty::ComputeVolume (aShape), aForm.myVolume, 1e-12 * aForm.myVolume) << aForm.myName;
        } else {
            EXPECT_EQ (aData.Volume(), -1.) << aForm.myName;
        }
        EXPECT_LT (static_cast<const gp_Pnt&> (aData.Centroid()).Distance (aForm.myCentroid), 1e-7) << aForm.myName;
    }
}

//! The perimeter of an ellipse, by the arithmetic-geometric mean.
double EllipsePerimeter (double theMajor, double theMinor)
{
    double anA = theMajor, aB = theMinor, aSum = 0.5 * (theMajor * theMajor - theMinor * theMinor), aPower = 0.5;
    while (anA - aB > 1e-15 * anA) {
        const double aC = 0.5 * (anA - aB);
        const double aG = std::sqrt (anA * aB);
        anA             = 0.5 * (anA + aB);
        aB              = aG;
        aPower *= 2.;
        aSum += aPower * aC * aC;
    }
    return 2. * M_PI / anA * (theMajor * theMajor - aSum);
}

// Curves: only lines and circles have the constant speed the fixed order
// integrates exactly; an ellipse, plain or as a rational B-spline, came out
// up to 1.5 % long.
TEST (ModelAlgo_ValidationPropertyTest, FreeFormCurvesAreExact)
{
    const gp_Ax2 anAxes (gp_Pnt (3., 4., 5.), gp::DZ());
    struct Curve
    {
        const char*         myName;
        Handle (Geom_Curve) myCurve;
        double              myLength;
    } const aCurves[] = {
        { "nurbs circle", GeomConvert::CurveToBSplineCurve (GC_MakeCircle (anAxes, 7.).Value()), 2. * M_PI * 7. },
        { "ellipse", Handle (Geom_Curve) (GC_MakeEllipse (anAxes, 10., 1.).Value()), EllipsePerimeter (10., 1.) },
        { "nurbs ellipse", GeomConvert::CurveToBSplineCurve (GC_MakeEllipse (anAxes, 10., 1.).Value()), EllipsePerimeter (10., 1.) },
    };
    for (const Curve& aCurve : aCurves) {
        const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge (aCurve.myCurve).Edge();
        EXPECT_NEAR (internal::ModelAlgo_LinearProperty::ComputeCurvesLength (anEdge), aCurve.myLength, 1e-9 * aCurve.myLength) << aCurve.myName;
        ModelData_Point aCentroid;
        ModelAlgo_ValidationProperty::ComputeCentroid (ModelData_Shape (anEdge), aCentroid);
        EXPECT_LT (static_cast<const gp_Pnt&> (aCentroid).Distance (anAxes.Location()), 1e-9) << aCurve.myName;
    }
}

TEST (ModelAlgo_ValidationPropertyTest, KindsOfShape)
{
    // A sheet: area but no volume.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    const ModelData_Shape aFace (TopExp_Explorer (aBox, TopAbs_FACE).Current());
    ModelAlgo_ValidationPropertyData aData;
    ASSERT_TRUE (ModelAlgo_ValidationProperty::ComputeValidationProperties (aFace, aData));
    EXPECT_EQ (aData.Volume(), -1.);
    EXPECT_NEAR (aData.SurfaceArea(), 6., 1e-9);
    EXPECT_EQ (ModelAlgo_ValidationProperty::ComputeVolume (aFace), -1.);

    // A solid without the area: the area stays -1.
    ASSERT_TRUE (ModelAlgo_ValidationPropertyHelper::ComputeVPData (aBox, aData, false));
    EXPECT_EQ (aData.SurfaceArea(), -1.);
    EXPECT_NEAR (aData.Volume(), 6., 1e-9);

    // Vertices only: the mean point, and false.
    BRep_Builder    aB;
    TopoDS_Compound aVertices;
    aB.MakeCompound (aVertices);
    aB.Add (aVertices, BRepBuilderAPI_MakeVertex (gp_Pnt (0., 0., 0.)).Vertex());
    aB.Add (aVertices, BRepBuilderAPI_MakeVertex (gp_Pnt (2., 4., 6.)).Vertex());
    EXPECT_FALSE (ModelAlgo_ValidationPropertyHelper::ComputeVPData (aVertices, aData, true));
    EXPECT_NEAR (static_cast<const gp_Pnt&> (aData.Centroid()).Distance (gp_Pnt (1., 2., 3.)), 0., 1e-12);

    // Null: the markers.
    EXPECT_EQ (ModelAlgo_ValidationProperty::ComputeSurfaceArea (ModelData_Shape()), -1.);
    EXPECT_FALSE (ModelAlgo_ValidationProperty::ComputeValidationProperties (ModelData_Shape(), aData));
    EXPECT_EQ (aData.Centroid().X(), std::numeric_limits<double>::lowest());
    EXPECT_EQ (ModelAlgo_ValidationPropertyHelper::ComputeSurfaceArea (Handle (Poly_Triangulation)()), 0.);
}

// The mesh of a fine granularity differs from the B-rep by about the
// chordal deflection (0.4 % of the size).
TEST (ModelAlgo_ValidationPropertyTest, MeshAgreesWithBRep)
{
    for (const ClosedForm& aForm : THE_FORMS) {
        const ModelData_BRepRepresentation aBRep (aForm.myMake());
        const ModelData_PolyRepresentation aPoly = ModelAlgo_BRepMesher().Compute (aBRep);
        const double aMeshArea = ModelAlgo_ValidationProperty::ComputeSurfaceArea (aPoly);
        EXPECT_NEAR (aMeshArea, aForm.myArea, 0.02 * aForm.myArea) << aForm.myName;
        EXPECT_EQ (ModelAlgo_ValidationProperty::ComputeVolume (aPoly), -1.) << aForm.myName;
        EXPECT_NEAR (ModelAlgo_ValidationProperty::ComputeSurfaceArea (aBRep), aForm.myArea, 1e-6 * aForm.myArea) << aForm.myName;
    }
}

TEST (ModelAlgo_ValidationPropertyTest, TriangleSetsAndRepresentations)
{
    ModelData_IndexedTriangleSet aSet;
    EXPECT_EQ (ModelAlgo_ValidationProperty::ComputeSurfaceArea (aSet), -1.);
    const ModelData_Point aPoints[4] = { ModelData_Point (0, 0, 0), ModelData_Point (2, 0, 0), ModelData_Point (0, 3, 0),
                                         ModelData_Point (5, 5, 5) };
    const int anIndices[6] = { 0, 1, 2, 3, 3, 3 }; // a degenerate triangle adds nothing
    aSet.AddCoordinates (aPoints, 4, anIndices, 6);
    EXPECT_NEAR (ModelAlgo_ValidationProperty::ComputeSurfaceArea (aSet), 3., 1e-12);

    // Polygonal representation: area, no volume, no centroid, true.
    const ModelData_PolyRepresentation aPoly (aSet);
    ModelAlgo_ValidationPropertyData aData;
    ASSERT_TRUE (ModelAlgo_ValidationProperty::ComputeValidationProperties (aPoly, aData));
    EXPECT_NEAR (aData.SurfaceArea(), 3., 1e-12);
    EXPECT_EQ (aData.Volume(), -1.);
    EXPECT_EQ (aData.Centroid().X(), std::numeric_limits<double>::lowest());

    const ModelData_BRepRepresentation aBRep (BRepPrimAPI_MakeBox (1., 2., 3.).Shape());
    ASSERT_TRUE (ModelAlgo_ValidationProperty::ComputeValidationProperties (aBRep, aData));
    EXPECT_NEAR (aData.Volume(), 6., 1e-9);
    EXPECT_NEAR (aData.SurfaceArea(), 22., 1e-9);
    EXPECT_FALSE (ModelAlgo_ValidationProperty::ComputeValidationProperties (ModelData_BRepRepresentation(), aData));

    // A model of polygons only: the polygonal property set.
    ModelData_Assembly anAssembly (Base_UTF16String ("a"));
    const ModelData_Part aPart (aPoly, Base_UTF16String ("p"));
    anAssembly.AddInstance (aPart, Base_UTF16String());
    anAssembly.AddInstance (aPart, Base_UTF16String());
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    ASSERT_TRUE (ModelAlgo_ValidationProperty::ComputeValidationProperties (aModel, aData));
    EXPECT_NEAR (aData.SurfaceArea(), 6., 1e-12); // one node under two parents: both count
    EXPECT_NEAR (ModelAlgo_ValidationProperty::ComputeSurfaceArea (aModel, false, false), 6., 1e-12);
    ModelData_Point aCentroid;
    ModelAlgo_ValidationProperty::ComputeCentroid (aModel, aCentroid);
    EXPECT_EQ (aCentroid.X(), std::numeric_limits<double>::lowest());

    // B-rep parts placed twice, once as they are and once halved and
    // mirrored (a unit map of a real file): the halved copy has an eighth
    // of the volume and a quarter of the area.
    const ModelData_Part aBoxPart (aBRep, Base_UTF16String ("box"));
    gp_Trsf aHalf, aMirror;
    aHalf.SetScale (gp_Pnt (7., 0., 0.), 0.5);
    aMirror.SetMirror (gp_Ax2 (gp_Pnt (0., 0., 0.), gp_Dir (0., 1., 0.)));
    aHalf.PreMultiply (aMirror);
    ModelData_Assembly aPlaced (Base_UTF16String ("placed"));
    aPlaced.AddInstance (ModelData_Instance (aBoxPart, ModelData_Transformation(), Base_UTF16String()));
    aPlaced.AddInstance (ModelData_Instance (aBoxPart, ModelData_Transformation (aHalf), Base_UTF16String()));
    ModelData_Model aPlacedModel;
    aPlacedModel.AddRoot (aPlaced);
    ASSERT_TRUE (ModelAlgo_ValidationProperty::ComputeValidationProperties (aPlacedModel, aData));
    EXPECT_NEAR (aData.Volume(), 6. + 6. / 8., 1e-9);
    EXPECT_NEAR (aData.SurfaceArea(), 22. + 22. / 4., 1e-9);

    // Nothing at all: false, the data untouched.
    ModelData_Model anEmpty;
    aData.SurfaceArea() = 42.;
    EXPECT_FALSE (ModelAlgo_ValidationProperty::ComputeValidationProperties (anEmpty, aData));
    EXPECT_EQ (aData.SurfaceArea(), 42.);
}

} // namespace ModelAlgo_ValidationPropertyTest
