// Measurements on kernel primitives against the kernel's own answers, the
// units they are read in, the radius cache and equality.

#include <ModelPrs_Measurement.hxx>
#include <ModelPrs_MeasurementFactory.hxx>
#include <ModelPrs_MeasurementFactoryImpl.hxx>
#include <ModelPrs_MeasurementImpl.hxx>

#include <ModelData_Face.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_Vertex.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cmath>

using velto::ModelData_Shape;
using velto::ModelPrs_Measurement;
using velto::ModelPrs_MeasurementFactory;

namespace {

// Builds small solids with the modelling kernel, wraps them as model shapes and asks a measurement
// factory for distances, radii, diameters and angles. Expected numbers come from kernel calls on
// the same raw shapes or from the dimensions they were built with. The two finders pick a
// sub-shape by its geometry type and return a null shape when nothing matches. No test shares a
// factory with another, which matters because a factory keeps state between calls: the order of
// requests decides whether a radius is computed or taken from its cache.
ModelData_Shape ModelPrs_MeasurementTest_Wrap (const TopoDS_Shape& theShape)
{
    return velto::ModelData_ShapeFactory::Create (theShape);
}

// theSkip counts matching faces from 0 in explorer order, so the default gives the first one. Too
// few matches end in a null face.
TopoDS_Face ModelPrs_MeasurementTest_Face (const TopoDS_Shape& theShape, GeomAbs_SurfaceType theType, int theSkip = 0)
{
    for (TopExp_Explorer anIt (theShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
        // The decrement stands behind the && so that faces of another type are not counted. With
        // theSkip 2 on a box, the first plane compares 2, the second 1, and the third compares 0
        // and is returned.
        if (BRepAdaptor_Surface (TopoDS::Face (anIt.Current())).GetType() == theType && theSkip-- == 0) {
            return TopoDS::Face (anIt.Current());
        }
    }
    return TopoDS_Face();
}

// On a cylinder the seam edge is a line, so the type test passes it over and one of the two rims
// is returned. Both rims have the same radius, so it does not matter which.
TopoDS_Edge ModelPrs_MeasurementTest_CircleEdge (const TopoDS_Shape& theShape)
{
    for (TopExp_Explorer anIt (theShape, TopAbs_EDGE); anIt.More(); anIt.Next()) {
        if (BRepAdaptor_Curve (TopoDS::Edge (anIt.Current())).GetType() == GeomAbs_Circle) {
            return TopoDS::Edge (anIt.Current());
        }
    }
    return TopoDS_Edge();
}

} // namespace

TEST (ModelPrs_Measurement, DistanceAgainstTheKernelInMillimetresAndInches)
{
    // The box point nearest to the sphere is (10, 10, 5). From there to the centre is sqrt (900 +
    // 100) = 31.623, less the radius 4 gives 27.623 mm, or about 1.0875 inches.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10.0, 10.0, 10.0).Shape();
    const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (gp_Pnt (40.0, 20.0, 5.0), 4.0).Shape();
    BRepExtrema_DistShapeShape anOracle (aBox, aSphere);
    ASSERT_TRUE (anOracle.IsDone());

    ModelPrs_MeasurementFactory aFactory;
    ModelPrs_Measurement aDistance = aFactory.CreateDistance (ModelPrs_MeasurementTest_Wrap (aBox),
                                                              ModelPrs_MeasurementTest_Wrap (aSphere));
    ASSERT_FALSE (aDistance.IsNull());
    EXPECT_EQ (aDistance.Type(), velto::ModelPrs_MT_Distance);
    EXPECT_NEAR (aDistance.Value(), anOracle.Value(), 1e-9);
    aDistance.SetLengthUnit (velto::Base_LU_Inch);
    EXPECT_NEAR (aDistance.Value(), anOracle.Value() / 25.4, 1e-9);
    // a unit changes only what is read
    EXPECT_NEAR (aDistance.Impl()->myValue, anOracle.Value(), 1e-9);

    // fresh measurements: size 1, kernel flyout, millimetre and radian
    ModelPrs_Measurement aNew = aFactory.CreateDistance (ModelPrs_MeasurementTest_Wrap (aBox),
                                                         ModelPrs_MeasurementTest_Wrap (aSphere));
    // The first measurement was switched to inches above; one made afterwards by the same factory
    // from the same shapes must still start in millimetres.
    EXPECT_EQ (aNew.Size(), 1.0);
    EXPECT_EQ (aNew.SizeOfFlyOut(), 0.0);
    EXPECT_EQ (aNew.LengthUnit(), velto::Base_LU_Millimeter);
    EXPECT_EQ (aNew.AngleUnit(), velto::Base_AU_Radian);
}

TEST (ModelPrs_Measurement, TouchingAndNullShapesGiveNull)
{
    const TopoDS_Shape aFirst = BRepPrimAPI_MakeBox (10.0, 10.0, 10.0).Shape();
    // The second box begins at x = 10, on the first box's face. The distance is 0, and the factory
    // answers with a null measurement instead of one whose value is 0.
    const TopoDS_Shape aTouching = BRepPrimAPI_MakeBox (gp_Pnt (10.0, 0.0, 0.0), 5.0, 5.0, 5.0).Shape();
    ModelPrs_MeasurementFactory aFactory;
    EXPECT_TRUE (aFactory.CreateDistance (ModelPrs_MeasurementTest_Wrap (aFirst), ModelPrs_MeasurementTest_Wrap (aTouching)).IsNull());
    EXPECT_TRUE (aFactory.CreateDistance (ModelData_Shape(), ModelPrs_MeasurementTest_Wrap (aFirst)).IsNull());
    EXPECT_TRUE (aFactory.CreateMinorRadius (ModelData_Shape()).IsNull());
    EXPECT_TRUE (aFactory.CreateAngle (velto::ModelData_Face(), velto::ModelData_Face()).IsNull());
    // a box face has no radius
    EXPECT_TRUE (aFactory.CreateMinorRadius (ModelPrs_MeasurementTest_Wrap (ModelPrs_MeasurementTest_Face (aFirst, GeomAbs_Plane))).IsNull());

    // a null measurement answers with defaults and takes no settings
    ModelPrs_Measurement aNull;
    // Setters on a null measurement must be harmless and leave no trace: the size reads back as 0,
    // neither the 5 set here nor the 1 of a fresh measurement.
    aNull.SetSize (5.0);
    aNull.SetLengthUnit (velto::Base_LU_Inch);
    EXPECT_EQ (aNull.Value(), 0.0);
    EXPECT_EQ (aNull.Size(), 0.0);
    EXPECT_EQ (aNull.LengthUnit(), velto::Base_LU_Millimeter);
    EXPECT_TRUE (aNull == ModelPrs_Measurement());
}

TEST (ModelPrs_Measurement, RadiusAndDiameterAgainstTheKernel)
{
    // The axis stands away from the origin, so the radius has to come from the circle or cylinder
    // itself and not from coordinates.
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (1.0, 2.0, 3.0), gp::DZ()), 7.5, 20.0).Shape();
    const TopoDS_Edge anEdge = ModelPrs_MeasurementTest_CircleEdge (aCylinder);
    const TopoDS_Face aFace = ModelPrs_MeasurementTest_Face (aCylinder, GeomAbs_Cylinder);
    const double anEdgeRadius = BRepAdaptor_Curve (anEdge).Circle().Radius();
    const double aFaceRadius = BRepAdaptor_Surface (aFace).Cylinder().Radius();

    struct Case { TopoDS_Shape myShape; double myRadius; };
    // An edge and a face are both held as plain shapes, so the same calls must find out for
    // themselves whether to read a curve or a surface.
    const Case THE_CASES[] = { { anEdge, anEdgeRadius }, { aFace, aFaceRadius } };
    for (const Case& aCase : THE_CASES) {
        // A new factory for each case keeps the edge's cached result from answering for the face.
        ModelPrs_MeasurementFactory aFactory;
        const ModelData_Shape aShape = ModelPrs_MeasurementTest_Wrap (aCase.myShape);
        ModelPrs_Measurement aRadius = aFactory.CreateMinorRadius (aShape);
        ASSERT_FALSE (aRadius.IsNull());
        EXPECT_EQ (aRadius.Type(), velto::ModelPrs_MT_Radius);
        EXPECT_NEAR (aRadius.Value(), aCase.myRadius, 1e-9);
        aRadius.SetLengthUnit (velto::Base_LU_Inch);
        EXPECT_NEAR (aRadius.Value(), aCase.myRadius / 25.4, 1e-9);

        // The inches set on the radius must not carry over: the diameter of the same shape reads 2
        // * 7.5 = 15 in millimetres.
        ModelPrs_Measurement aDiameter = aFactory.CreateMajorDiameter (aShape);
        ASSERT_FALSE (aDiameter.IsNull());
        EXPECT_EQ (aDiameter.Type(), velto::ModelPrs_MT_Diameter);
        EXPECT_NEAR (aDiameter.Value(), 2.0 * aCase.myRadius, 1e-9);
    }
}

TEST (ModelPrs_Measurement, RadiusCache)
{
    const TopoDS_Shape aTorus = BRepPrimAPI_MakeTorus (20.0, 5.0).Shape();
    const ModelData_Shape aTorusFace = ModelPrs_MeasurementTest_Wrap (ModelPrs_MeasurementTest_Face (aTorus, GeomAbs_Torus));
    ModelPrs_MeasurementFactory aFactory;

    // minor then major: one helper run, the second answer is the cached twin
    const ModelPrs_Measurement aMinor = aFactory.CreateMinorRadius (aTorusFace);
    ASSERT_FALSE (aMinor.IsNull());
    // The count is taken as a baseline, so the checks below depend only on how many runs are added
    // and not on what the first request cost.
    const size_t aRuns = aFactory.Impl()->myHelperRuns;
    const ModelPrs_Measurement aMajor = aFactory.CreateMajorRadius (aTorusFace);
    EXPECT_EQ (aFactory.Impl()->myHelperRuns, aRuns);
    EXPECT_LT (aMinor.Value(), aMajor.Value());
    EXPECT_NEAR (aMinor.Value(), 5.0, 1e-9);
    EXPECT_NEAR (aMajor.Value(), 20.0, 1e-9);

    // the same request twice computes twice
    aFactory.CreateMinorRadius (aTorusFace);
    aFactory.CreateMinorRadius (aTorusFace);
    // The cache answers a request for the opposite radius, not a repeat of the same one. The major
    // request added no run and each of these two minor requests adds one.
    EXPECT_EQ (aFactory.Impl()->myHelperRuns, aRuns + 2);

    // equal radii: the cache holds the very object returned first
    const ModelData_Shape aCylinderFace = ModelPrs_MeasurementTest_Wrap (
        ModelPrs_MeasurementTest_Face (BRepPrimAPI_MakeCylinder (3.0, 4.0).Shape(), GeomAbs_Cylinder));
    const ModelPrs_Measurement aFirst = aFactory.CreateMinorRadius (aCylinderFace);
    const ModelPrs_Measurement aSecond = aFactory.CreateMajorRadius (aCylinderFace);
    // The implementation objects are compared, not the values: two separate computations would
    // also both read 3 and prove nothing about the cache.
    EXPECT_EQ (aFirst.Impl(), aSecond.Impl());

    // another kind of request on the same face computes anew
    const ModelPrs_Measurement aDiameter = aFactory.CreateMajorDiameter (aCylinderFace);
    EXPECT_NE (aDiameter.Impl(), aFirst.Impl());
    EXPECT_EQ (aDiameter.Type(), velto::ModelPrs_MT_Diameter);
    EXPECT_NEAR (aDiameter.Value(), 6.0, 1e-9);
}

TEST (ModelPrs_Measurement, AnglesAgainstTheKernel)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10.0, 10.0, 10.0).Shape();
    const TopoDS_Face aFirst = ModelPrs_MeasurementTest_Face (aBox, GeomAbs_Plane, 0);
    // Faces 0 and 2 must be neighbours for the right angle expected below. Opposite box faces are
    // parallel and would not give it.
    const TopoDS_Face aSecond = ModelPrs_MeasurementTest_Face (aBox, GeomAbs_Plane, 2);
    ModelPrs_MeasurementFactory aFactory;
    ModelPrs_Measurement anAngle = aFactory.CreateAngle (velto::ModelData_Face::Cast (ModelPrs_MeasurementTest_Wrap (aFirst)),
                                                         velto::ModelData_Face::Cast (ModelPrs_MeasurementTest_Wrap (aSecond)));
    ASSERT_FALSE (anAngle.IsNull());
    EXPECT_EQ (anAngle.Type(), velto::ModelPrs_MT_AngleBetweenPlanes);
    EXPECT_NEAR (anAngle.Value(), M_PI / 2.0, 1e-9);
    anAngle.SetAngleUnit (velto::Base_AU_Degree);
    EXPECT_NEAR (anAngle.Value(), 90.0, 1e-9);

    const gp_Pnt aP1 (10.0, 0.0, 0.0), aP2 (0.0, 0.0, 0.0), aP3 (3.0, 4.0, 0.0);
    // The angle is taken at aP2, between the directions to (10, 0, 0) and (3, 4, 0). Its cosine is
    // 3 / 5, so the oracle is about 0.9273 radians.
    const double anOracle = gp_Dir (gp_Vec (aP2, aP1)).Angle (gp_Dir (gp_Vec (aP2, aP3)));
    auto aVertex = [] (const gp_Pnt& theP) {
        return velto::ModelData_Vertex::Cast (ModelPrs_MeasurementTest_Wrap (BRepBuilderAPI_MakeVertex (theP).Vertex()));
    };
    // The apex is the middle argument. Another order would measure a different corner of the
    // triangle.
    ModelPrs_Measurement anApex = aFactory.CreateAngle (aVertex (aP1), aVertex (aP2), aVertex (aP3));
    ASSERT_FALSE (anApex.IsNull());
    EXPECT_EQ (anApex.Type(), velto::ModelPrs_MT_AngleBetweenVertexes);
    EXPECT_NEAR (anApex.Value(), anOracle, 1e-9);
}

TEST (ModelPrs_Measurement, Equality)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10.0, 10.0, 10.0).Shape();
    const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (gp_Pnt (30.0, 5.0, 5.0), 2.0).Shape();
    const ModelData_Shape aA = ModelPrs_MeasurementTest_Wrap (aBox);
    const ModelData_Shape aB = ModelPrs_MeasurementTest_Wrap (aSphere);
    ModelPrs_MeasurementFactory aFactory;
    // The gap is 30 - 10 - 2 = 18 mm in either direction, so the swapped pair below differs by the
    // order of its shapes and not by its value.
    const ModelPrs_Measurement aFirst = aFactory.CreateDistance (aA, aB);
    const ModelPrs_Measurement aSame = aFactory.CreateDistance (aA, aB);
    const ModelPrs_Measurement aSwapped = aFactory.CreateDistance (aB, aA);
    EXPECT_TRUE (aFirst == aFirst);
    EXPECT_TRUE (aFirst == aSame);
    EXPECT_FALSE (aFirst == aSwapped);   // shapes in another order
    EXPECT_FALSE (aFirst == ModelPrs_Measurement());
    ModelPrs_Measurement aInInches = aFactory.CreateDistance (aA, aB);
    // The geometry is untouched, yet the reading goes from 18 to about 0.709, which is enough to
    // make the two unequal.
    aInInches.SetLengthUnit (velto::Base_LU_Inch);
    EXPECT_FALSE (aFirst == aInInches);  // values are compared as read
}
