/*
 * Checks how PMI outlines are turned into polyline sets and how outline and triangulated component
 * handles behave. The conversion tests build an outline, pass it to ModelData_PMIHelper::Convert,
 * with a plane and a transformation where the result is 3D, and read back polyline counts, vertex
 * counts and coordinates. Curves are sampled into 21 vertices, while ready-made polylines keep
 * their own vertices. The remaining tests cover null handles, sharing of the wrapped sets and
 * visiting of components.
 */
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PMICompositeOutline.hxx>
#include <ModelData_PMICurve2dOutline.hxx>
#include <ModelData_PMICurveOutline.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <ModelData_PMIHelper.hxx>
#include <ModelData_PMIOutlineVisitor.hxx>
#include <ModelData_PMIPoly2dOutline.hxx>
#include <ModelData_PMIPolyOutline.hxx>
#include <ModelData_PMITriangulatedComponent.hxx>

#include <GC_MakeSegment.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

namespace PMIHelperTest {

using namespace velto;
using internal::ModelData_PMIHelper;

namespace {

// Trims the X axis line to the given parameters. The direction is a unit vector through the
// origin, so a parameter equals the X coordinate and expected sample positions can be worked out
// directly from the range.
ModelData_Curve Segment (double theFirst, double theLast)
{
    const Handle (Geom_Curve) aLine = new Geom_Line (gp_Pnt (0, 0, 0), gp_Dir (1, 0, 0));
    return ModelData_Curve (new Geom_TrimmedCurve (aLine, theFirst, theLast), ModelData_CT_Trimmed);
}

// The two polylines differ in length (2 and 3 vertices), so a swapped or merged order shows up in
// the vertex counts.
ModelData_PolyLineSet TwoPolylines()
{
    ModelData_PolyLineSet aSet;
    const ModelData_Point aFirst[] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0) };
    const ModelData_Point aSecond[] = { ModelData_Point (0, 1, 0), ModelData_Point (1, 1, 0), ModelData_Point (2, 1, 0) };
    aSet.AddPolyLine (aFirst, 2);
    aSet.AddPolyLine (aSecond, 3);
    return aSet;
}

// Overriding one operator() would hide the inherited overloads by the C++ name lookup rules, so
// the using-declaration brings them back into scope.
struct TriangleCounter : public ModelData_PMIGraphicalElementComponentVoidVisitor
{
    int myCount = 0;
    using ModelData_PMIGraphicalElementComponentVoidVisitor::operator();
    void operator() (const ModelData_PMITriangulatedComponent&) override { ++myCount; }
};

} // namespace

// The composite holds two polylines followed by one curve and is itself wrapped in another
// composite. The result must list three polylines in that order, which the vertex counts 2, 3 and
// 21 tell apart.
TEST (ModelData_PMIHelperTest, CompositeFlattensInWalkOrder)
{
    ModelData_PMICurveOutline aCurves;
    aCurves.Append (Segment (0.0, 4.0));
    ModelData_PMICompositeOutline aComposite;
    aComposite.Append (ModelData_PMIPolyOutline (TwoPolylines()));
    aComposite.Append (aCurves);
    ModelData_PMICompositeOutline anOuter;
    anOuter.Append (aComposite); // nested: flattened the same way

    // A shift along Z alone leaves X as it was, so the checks below can tell the transformation
    // from the sampling.
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (0, 0, 10));
    const ModelData_PolyLineSet aResult = ModelData_PMIHelper::Convert (anOuter, gp_Pln(), aShift);
    ASSERT_EQ (aResult.NumberOfPolyLines(), 3);
    EXPECT_EQ (aResult.NumberOfVertices (0), 2);
    EXPECT_EQ (aResult.NumberOfVertices (1), 3);
    // A curve is split into 20 equal steps, which gives 21 vertices including both ends. For the
    // range 0 to 4 the step is 4 / 20 = 0.2, so vertex 1 lies at X = 0.2 and vertex 20 at X = 4.
    EXPECT_EQ (aResult.NumberOfVertices (2), 21);
    EXPECT_DOUBLE_EQ (aResult.Coordinate (1, 2).X(), 2.0);
    EXPECT_DOUBLE_EQ (aResult.Coordinate (1, 2).Z(), 10.0);
    EXPECT_NEAR (aResult.Coordinate (2, 20).X(), 4.0, 1e-12);
    EXPECT_NEAR (aResult.Coordinate (2, 1).X(), 0.2, 1e-12);
}

// A curve adds no polyline when its range is infinite or its sampling step is too small. The two
// short ranges bracket the limit: a step of 5e-8 is refused and one of 5e-7 is accepted.
TEST (ModelData_PMIHelperTest, CurvesThatCannotBeSampledAreSkipped)
{
    struct Case { const char* myName; ModelData_Curve myCurve; int myPolylines; };
    const Handle (Geom_Curve) anInfinite = new Geom_Line (gp_Pnt (0, 0, 0), gp_Dir (0, 1, 0));
    const Case THE_CASES[] = {
        { "infinite line",   ModelData_Curve (anInfinite, ModelData_CT_Line), 0 },
        { "range 1e-6",      Segment (0.0, 1e-6), 0 },  // step 5e-8
        { "range 1e-5",      Segment (0.0, 1e-5), 1 },  // step 5e-7
    };
    for (const Case& aCase : THE_CASES) {
        ModelData_PMICurveOutline anOutline;
        anOutline.Append (aCase.myCurve);
        const ModelData_PolyLineSet aResult = ModelData_PMIHelper::Convert (anOutline, gp_Pln(), gp_Trsf());
        EXPECT_EQ (aResult.NumberOfPolyLines(), aCase.myPolylines) << aCase.myName;
        // When every curve is skipped the result is a null set, not an initialized set with zero
        // polylines, so callers can test IsNull() alone.
        EXPECT_EQ (aResult.IsNull(), aCase.myPolylines == 0) << aCase.myName;
    }
}

TEST (ModelData_PMIHelperTest, PlaneCoordinatesAreLiftedOntoThePlane)
{
    ModelData_PolyLine2dSet aSet;
    const ModelData_Point2d aPoints[] = { ModelData_Point2d (1, 2), ModelData_Point2d (3, 4) };
    aSet.AddPolyLine (aPoints, 2);
    // The plane's X axis is the global X and its normal the global Z, so plane coordinates (u, v)
    // become (u, v, 5): the point (1, 2) lands at (1, 2, 5).
    const gp_Pln aPlane (gp_Ax3 (gp_Pnt (0, 0, 5), gp_Dir (0, 0, 1), gp_Dir (1, 0, 0)));
    const ModelData_PolyLineSet aResult = ModelData_PMIHelper::Convert (ModelData_PMIPoly2dOutline (aSet), aPlane, gp_Trsf());
    ASSERT_EQ (aResult.NumberOfPolyLines(), 1);
    EXPECT_DOUBLE_EQ (aResult.Coordinate (0, 0).X(), 1.0);
    EXPECT_DOUBLE_EQ (aResult.Coordinate (0, 0).Y(), 2.0);
    EXPECT_DOUBLE_EQ (aResult.Coordinate (0, 0).Z(), 5.0);

    ModelData_PMICurve2dOutline aCurves;
    // The segment is 2 long, so its step is 0.1: vertex 10 is the middle at X = 1 and vertex 20
    // the end at X = 2.
    aCurves.Append (ModelData_Curve2d (GCE2d_MakeSegment (gp_Pnt2d (0, 0), gp_Pnt2d (2, 0)).Value(), ModelData_CT_Trimmed));
    const ModelData_PolyLineSet a3d = ModelData_PMIHelper::Convert (aCurves, aPlane, gp_Trsf());
    ASSERT_EQ (a3d.NumberOfPolyLines(), 1);
    EXPECT_NEAR (a3d.Coordinate (0, 20).X(), 2.0, 1e-12);
    EXPECT_DOUBLE_EQ (a3d.Coordinate (0, 20).Z(), 5.0);

    // The overload without a plane stays in 2D and samples with the same 21 vertices.
    const ModelData_PolyLine2dSet a2d = ModelData_PMIHelper::Convert (aCurves);
    ASSERT_EQ (a2d.NumberOfPolyLines(), 1);
    EXPECT_EQ (a2d.NumberOfVertices (0), 21);
    EXPECT_NEAR (a2d.Coordinate (0, 10).X(), 1.0, 1e-12);
    // An outline with no curves and a null base outline both convert to a null set without
    // throwing.
    EXPECT_TRUE (ModelData_PMIHelper::Convert (ModelData_PMICurve2dOutline()).IsNull());
    EXPECT_TRUE (ModelData_PMIHelper::Convert (ModelData_PMIOutline(), gp_Pln(), gp_Trsf()).IsNull());
}

// Equality of line sets is tested on handles: the outline must give back the set it was built
// from. A null set never brings an outline into being, neither through the constructor nor through
// SetLineSet(), and LineSet() on a null outline returns a null set.
TEST (ModelData_PMIHelperTest, PolyOutlinesShareTheirSets)
{
    EXPECT_TRUE (ModelData_PMIPolyOutline (ModelData_PolyLineSet()).IsNull());
    const ModelData_PolyLineSet aSet = TwoPolylines();
    const ModelData_PMIPolyOutline anOutline (aSet);
    EXPECT_TRUE (anOutline.LineSet() == aSet);
    EXPECT_TRUE (ModelData_PMIPolyOutline::CompareType (anOutline));
    EXPECT_FALSE (ModelData_PMIPoly2dOutline::CompareType (anOutline));
    ModelData_PMIPoly2dOutline aNull2d;
    aNull2d.SetLineSet (ModelData_PolyLine2dSet());
    EXPECT_TRUE (aNull2d.IsNull());
    EXPECT_TRUE (aNull2d.LineSet().IsNull());
}

TEST (ModelData_PMIHelperTest, TriangulatedComponent)
{
    ModelData_PMITriangulatedComponent aNull;
    EXPECT_TRUE (aNull.TriangleSet().IsNull());
    aNull.SetTriangleSet (ModelData_IndexedTriangleSet());
    EXPECT_TRUE (aNull.IsNull());

    // The doubled parentheses force the argument to be read as an expression, so the line cannot
    // be parsed as a function declaration.
    const ModelData_IndexedTriangleSet aTriangles ((ModelData_BaseObject::initialized()));
    const ModelData_PMITriangulatedComponent aComponent (aTriangles);
    EXPECT_TRUE (aComponent.TriangleSet() == aTriangles);
    EXPECT_TRUE (ModelData_PMITriangulatedComponent::CompareType (aComponent));

    ModelData_PMIGraphicalElement anElement;
    anElement.AddComponent (aComponent);
    // The same component is added twice on purpose: an element does not drop duplicates, so the
    // visitor is called twice.
    anElement.AddComponent (aComponent);
    TriangleCounter aCounter;
    anElement.Accept (aCounter);
    EXPECT_EQ (aCounter.myCount, 2);
}

} // namespace PMIHelperTest
