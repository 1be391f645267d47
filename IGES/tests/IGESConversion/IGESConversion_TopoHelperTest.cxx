// Converted results turned into shapes, and the edge repair after p-curves
// were added: what each kind of result becomes.

#include <Velto/tests/common/VeltoTest.hxx>

#include <IGES_ReaderParameters.hxx>
#include <IGESG_GeneratorHelper.hxx>
#include <IGESGTopo_Helper.hxx>
#include <IGESGTopo_TopoEntityDriverHelper.hxx>

#include <Base_GeneratorV2.hxx>
#include <Base_RWInfo.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Direction.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TColStd_HArray1OfTransient.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Vertex.hxx>

namespace {

namespace vi = velto::internal;
using Helper = vi::IGESGTopo_TopoEntityDriverHelper;

opencascade::handle<Geom_Curve> Segment (double theX)
{
    return opencascade::handle<Geom_Curve> (GC_MakeSegment (gp_Pnt (theX, 0., 0.), gp_Pnt (theX + 1., 2., 0.)).Value());
}

//! A plane trimmed to [1, 3] x [2, 5].
opencascade::handle<Geom_RectangularTrimmedSurface> TrimmedPlane()
{
    return new Geom_RectangularTrimmedSurface (new Geom_Plane (gp::XOY()), 1., 3., 2., 5.);
}

TEST (IGESConversion_TopoHelperTest, ShapeHolderComesBackUnchanged)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape().Reversed();
    const TopoDS_Shape aShape = Helper::WrapWithShape (new TopoDS_HShape (aBox));
    EXPECT_TRUE (aShape.IsEqual (aBox));
}

TEST (IGESConversion_TopoHelperTest, SurfacesGiveFacesOnTheirBounds)
{
    // A trimmed surface: a face on its basis, limited to the trim.
    const TopoDS_Shape aTrimmedFace = Helper::WrapWithShape (TrimmedPlane());
    ASSERT_FALSE (aTrimmedFace.IsNull());
    ASSERT_EQ (aTrimmedFace.ShapeType(), TopAbs_FACE);
    EXPECT_TRUE (BRep_Tool::Surface (TopoDS::Face (aTrimmedFace))->IsKind (STANDARD_TYPE (Geom_Plane)));
    double u1, u2, v1, v2;
    BRepTools::UVBounds (TopoDS::Face (aTrimmedFace), u1, u2, v1, v2);
    EXPECT_NEAR (u1, 1., 1e-12);
    EXPECT_NEAR (u2, 3., 1e-12);
    EXPECT_NEAR (v1, 2., 1e-12);
    EXPECT_NEAR (v2, 5., 1e-12);
    EXPECT_EQ (aTrimmedFace.Orientation(), TopAbs_FORWARD);

    // The same surface in a wrapper turns the face when the wrapper says so.
    for (const bool isReversed : { false, true }) {
        opencascade::handle<vi::BaseGGeom_Surface> aWrapper = new vi::BaseGGeom_Surface (TrimmedPlane());
        aWrapper->SetNormalReversed (isReversed);
        const TopoDS_Shape aFace = Helper::WrapWithShape (aWrapper);
        ASSERT_FALSE (aFace.IsNull()) << isReversed;
        EXPECT_EQ (aFace.Orientation(), isReversed ? TopAbs_REVERSED : TopAbs_FORWARD);
    }

    // No face can be built over an unbounded plane.
    EXPECT_TRUE (Helper::WrapWithShape (new Geom_Plane (gp::XOY())).IsNull());
}

TEST (IGESConversion_TopoHelperTest, CurveArrayGivesAWireOfItsEdges)
{
    opencascade::handle<TColStd_HArray1OfTransient> anArray = new TColStd_HArray1OfTransient (1, 4);
    anArray->SetValue (1, new vi::BaseGGeom_Curve (Segment (0.)));
    anArray->SetValue (2, new Geom_CartesianPoint (gp_Pnt (1., 2., 3.)));
    anArray->SetValue (3, new TopoDS_HShape (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()));
    anArray->SetValue (4, new vi::BaseGGeom_Curve (Segment (1.)));
    const TopoDS_Shape aWire = Helper::WrapWithShape (anArray);
    ASSERT_FALSE (aWire.IsNull());
    ASSERT_EQ (aWire.ShapeType(), TopAbs_WIRE);
    int aCount = 0;
    for (TopExp_Explorer anEdges (aWire, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        ++aCount;
    }
    EXPECT_EQ (aCount, 2);
}

TEST (IGESConversion_TopoHelperTest, PointsCurvesAndOthers)
{
    const TopoDS_Shape aVertex = Helper::WrapWithShape (new Geom_CartesianPoint (gp_Pnt (1., 2., 3.)));
    ASSERT_FALSE (aVertex.IsNull());
    ASSERT_EQ (aVertex.ShapeType(), TopAbs_VERTEX);
    EXPECT_TRUE (BRep_Tool::Pnt (TopoDS::Vertex (aVertex)).IsEqual (gp_Pnt (1., 2., 3.), 1e-12));

    EXPECT_EQ (Helper::WrapWithShape (new vi::BaseGGeom_Curve (Segment (0.))).ShapeType(), TopAbs_EDGE);
    EXPECT_TRUE (Helper::WrapWithShape (new Geom_Direction (gp::DZ())).IsNull());

    // A reversed edge starts where the curve ends.
    const TopoDS_Edge anEdge = Helper::CreateEdge (Segment (0.), true);
    ASSERT_FALSE (anEdge.IsNull());
    const gp_Pnt aStart = BRep_Tool::Pnt (TopExp::FirstVertex (anEdge));
    EXPECT_TRUE (aStart.IsEqual (gp_Pnt (1., 2., 0.), 1e-12));
}

TEST (IGESConversion_TopoHelperTest, FixEdgeLeavesDegeneratedEdgesAlone)
{
    const TopoDS_Shape aCone = BRepPrimAPI_MakeCone (3., 0., 4.).Shape();
    std::shared_ptr<vi::IGES_ReaderParametersImpl> aParameters = std::make_shared<vi::IGES_ReaderParametersImpl>();
    boost::shared_ptr<vi::Base_GeneratorV2> aGen =
        vi::IGESG_GeneratorHelper::Create (velto::Base_UTF16String(), aParameters, vi::Base_RWInfo::Create());
    int aDegenerated = 0;
    for (TopExp_Explorer anEdges (aCone, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
        if (!BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        ++aDegenerated;
        // Marked as not same-parameter, a repair would run and reset the mark.
        anEdge.TShape()->Modified (true);
        BRep_Builder().SameParameter (anEdge, false);
        vi::IGESGTopo_Helper::FixEdge (anEdge, *aGen, nullptr);
        EXPECT_FALSE (BRep_Tool::SameParameter (anEdge));
    }
    EXPECT_GT (aDegenerated, 0);
}

} // namespace
