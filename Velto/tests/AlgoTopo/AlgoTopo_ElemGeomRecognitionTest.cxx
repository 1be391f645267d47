// Elementary geometry found again in free-form shapes.

#include <AlgoTopo_ElemGeomRecognition.hxx>
#include <AlgoTopo_GeomModifier.hxx>
#include <Algo_ShapeContents.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

namespace AlgoTopo_ElemGeomRecognitionTest {

using velto::internal::AlgoTopo_ElemGeomRecognition;
using velto::internal::AlgoTopo_GeomModifier;
using velto::internal::Algo_ShapeContents;

// Integrates over the solid with unit density, so the mass is the volume. The result carries a
// sign that follows the faces' orientation: a solid turned inside out gives a negative value and
// would fail the comparison below as well.
double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

// Boxes and cylinders turned into B-splines come back as planes and
// cylinders, in valid solids of the same volume.
TEST (AlgoTopo_ElemGeomRecognitionTest, NurbsBoxesAndCylindersComeBack)
{
    // The oblique axis keeps the faces off the coordinate planes, so recognition can't succeed
    // merely because normals and axes line up with X, Y or Z.
    gp_Ax2 aPlace (gp_Pnt (1., -2., 3.), gp_Dir (1., 1., 1.));
    // The two counts are the faces expected after recognition; their sum is also the number of
    // B-spline faces expected before it, 6 + 0 for the box and 2 + 1 for the cylinder.
    struct Case
    {
        const char*  myName;
        TopoDS_Shape myShape;
        uint64_t     myPlanes;
        uint64_t     myCylinders;
    };
    const Case THE_CASES[] = {
        { "box", BRepPrimAPI_MakeBox (aPlace, 2., 3., 4.).Shape(), 6, 0 },
        { "cylinder", BRepPrimAPI_MakeCylinder (aPlace, 1.5, 4.).Shape(), 2, 1 },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const TopoDS_Shape aNurbs = BRepBuilderAPI_NurbsConvert (aCase.myShape, Standard_True).Shape();
        Algo_ShapeContents aBefore (aNurbs);
        // Without this precondition, a conversion that left planes and cylinders in place would
        // let the counts below pass with nothing recognised.
        ASSERT_EQ (aBefore.NumberOf (velto::ModelData_SrfT_BSpline), aCase.myPlanes + aCase.myCylinders);
        const AlgoTopo_GeomModifier aModifier (aNurbs, std::make_shared<AlgoTopo_ElemGeomRecognition>());
        const TopoDS_Shape& aResult = aModifier.Result();
        Algo_ShapeContents anAfter (aResult);
        EXPECT_EQ (anAfter.NumberOf (velto::ModelData_SrfT_Plane), aCase.myPlanes);
        EXPECT_EQ (anAfter.NumberOf (velto::ModelData_SrfT_Cylinder), aCase.myCylinders);
        EXPECT_EQ (anAfter.NumberOf (velto::ModelData_SrfT_BSpline), 0u);
        EXPECT_EQ (anAfter.NumberOf (velto::ModelData_ST_Solid), 1u);
        EXPECT_TRUE (BRepCheck_Analyzer (aResult).IsValid());
        // The bound is relative: the box holds 2 * 3 * 4 = 24, so its volume may differ by 2.4e-5.
        // The reference is the shape before conversion, not its B-spline form.
        EXPECT_NEAR (Volume (aResult), Volume (aCase.myShape), 1e-6 * Volume (aCase.myShape));
        // No vertex is rebuilt.
        TopTools_IndexedMapOfShape anOld, aNew;
        // The map keeps a vertex once however many edges share it, so the extents count distinct
        // vertices.
        TopExp::MapShapes (aNurbs, TopAbs_VERTEX, anOld);
        TopExp::MapShapes (aResult, TopAbs_VERTEX, aNew);
        EXPECT_EQ (anOld.Extent(), aNew.Extent());
        for (int i = 1; i <= aNew.Extent(); ++i) {
            // Contains ignores orientation but needs the same underlying vertex and location, so a
            // new vertex at the same point would fail. With equal extents, this makes the two sets
            // identical.
            EXPECT_TRUE (anOld.Contains (aNew (i)));
        }
    }
}

TEST (AlgoTopo_ElemGeomRecognitionTest, Answers)
{
    AlgoTopo_ElemGeomRecognition aRecognition;
    gp_Pnt aPoint;
    double aTolerance = 0.;
    // False means no replacement point is offered, which agrees with the vertices surviving in the
    // test above.
    EXPECT_FALSE (aRecognition.NewPoint (TopExp::FirstVertex (BRepBuilderAPI_MakeEdge (gp_Pnt(), gp_Pnt (1., 0., 0.)).Edge()), aPoint, aTolerance));

    // A circle already: the very same object and range.
    const opencascade::handle<Geom_Circle> aCircle = new Geom_Circle (gp::XOY(), 2.);
    // The edge spans 0.5 to 2 radians of the full circle, so the trimming is carried by the range
    // and not by the curve.
    const TopoDS_Edge anArc = BRepBuilderAPI_MakeEdge (aCircle, 0.5, 2.);
    boost::intrusive_ptr<Geom_Curve> aCurve;
    std::array<double, 2> aRange = { 0., 0. };
    TopLoc_Location aLoc;
    ASSERT_TRUE (aRecognition.NewCurve (anArc, aCurve, aRange, aLoc, aTolerance));
    // Compares addresses: an equal copy of the circle would not do. The two handle types can share
    // the object because its reference count lives in the object itself.
    EXPECT_EQ (aCurve.get(), aCircle.get());
    EXPECT_DOUBLE_EQ (aRange[0], 0.5);
    EXPECT_DOUBLE_EQ (aRange[1], 2.);
    EXPECT_EQ (aTolerance, BRep_Tool::Tolerance (anArc));

    // A helix is not recognised: false, the edge is left alone.
    TColgp_Array1OfPnt aHelix (1, 30);
    // The parameter runs from 0.3 to 9, about 1.4 turns, while the height climbs from 0.06 to 1.8,
    // so no line or circle fits the points.
    for (int i = 1; i <= 30; ++i) {
        const double t = 0.3 * i;
        aHelix (i) = gp_Pnt (std::cos (t), std::sin (t), 0.2 * t);
    }
    const TopoDS_Edge aHelixEdge = BRepBuilderAPI_MakeEdge (GeomAPI_PointsToBSpline (aHelix).Curve());
    EXPECT_FALSE (aRecognition.NewCurve (aHelixEdge, aCurve, aRange, aLoc, aTolerance));

    // Every face with a surface answers true: recognised or copied.
    for (TopExp_Explorer anExp (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), TopAbs_FACE); anExp.More(); anExp.Next()) {
        // Declared inside the loop so that each face starts from null and can't pass on the
        // surface of the one before.
        boost::intrusive_ptr<Geom_Surface> aSurface;
        EXPECT_TRUE (aRecognition.NewSurface (TopoDS::Face (anExp.Current()), aSurface, aLoc, aTolerance));
        EXPECT_EQ (aSurface.get(), BRep_Tool::Surface (TopoDS::Face (anExp.Current())).get()); // a plane already
    }

    // A wavy surface is not recognised: the face still answers, with a copy.
    TColgp_Array2OfPnt aGrid (1, 6, 1, 6);
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 6; ++j) {
            // The height varies along both grid directions, which rules out a plane and a
            // cylinder.
            aGrid (i, j) = gp_Pnt (i, j, 0.8 * std::sin (1.3 * i) * std::cos (0.9 * j));
        }
    }
    const opencascade::handle<Geom_BSplineSurface> aWavy = GeomAPI_PointsToBSplineSurface (aGrid).Surface();
    const TopoDS_Face aWavyFace = BRepBuilderAPI_MakeFace (aWavy, 1e-7);
    boost::intrusive_ptr<Geom_Surface> aCopy;
    ASSERT_TRUE (aRecognition.NewSurface (aWavyFace, aCopy, aLoc, aTolerance));
    ASSERT_TRUE (aCopy);
    // Unlike the helix edge, which is refused, an unrecognised surface is answered with a separate
    // object of the same type, and the face's own tolerance comes with it.
    EXPECT_NE (aCopy.get(), aWavy.get());
    EXPECT_EQ (aCopy->DynamicType(), aWavy->DynamicType());
    EXPECT_EQ (aTolerance, BRep_Tool::Tolerance (aWavyFace));
}

} // namespace AlgoTopo_ElemGeomRecognitionTest
