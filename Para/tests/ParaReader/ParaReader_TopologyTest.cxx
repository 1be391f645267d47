// Face and loop drivers: faces that cover their whole surface, faces that
// share a surface node (the second takes a copy and its pcurves move with
// it), and the messages of failed halfedges on such a face.

#include <ParaReaderTest.hxx>
#include <ParaTestBuilder.hxx>

#include <ParaGTopo_GeneratorHelper.hxx>

#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>

#include <gtest/gtest.h>

using namespace ParaReaderTest;
using ParaTestBuilder::Link;
using ParaTestBuilder::Vec;

namespace {

// Results are kept per generator, so the torus test takes a second one after relinking the loops
// instead of pasting the face again in the first.
boost::shared_ptr<Base_GeneratorV2> TopologyGenerator (const ParaTestBuilder::Builder& theBuilder)
{
    return ParaGTopo_GeneratorHelper::CreateGenerator (TCollection_ExtendedString(), theBuilder.Model(), velto::Para_ReaderParameters(),
                                                      Base_RWInfo::Create());
}

// A null result and a result of another type both end as a null shape, because DownCast gives a
// null handle for either. Callers need to test only the shape.
TopoDS_Shape ShapeOfResult (const opencascade::handle<Standard_Transient>& theResult)
{
    const opencascade::handle<TopoDS_HShape> aHolder = opencascade::handle<TopoDS_HShape>::DownCast (theResult);
    return aHolder.IsNull() ? TopoDS_Shape() : aHolder->Shape();
}

} // namespace

TEST (ParaReader_Topology, TorusClosedBySingleEdgeCoversItsSurface)
{
    // Two loops of one halfedge each, both on one circle edge: the face is
    // the whole torus.
    ParaTestBuilder::Builder   aBuilder;
    opencascade::handle<TORUS> aTorus = aBuilder.New<TORUS>();
    aTorus->sense                     = '+';
    aTorus->axis                      = Vec (gp_XYZ (0, 0, 1));
    aTorus->x_axis                    = Vec (gp_XYZ (1, 0, 0));
    // Lengths in the nodes are a thousandth of those in the resulting shape: 0.02 and 0.005 come
    // out as radii 20 and 5 in the area expected below.
    aTorus->major_radius              = 0.02;
    aTorus->minor_radius              = 0.005;
    opencascade::handle<FACE> aFace   = aBuilder.New<FACE>();
    aFace->sense                      = '+';
    Link (aFace->surface, aTorus);
    opencascade::handle<CIRCLE> aCircle = aBuilder.New<CIRCLE>();
    aCircle->sense                      = '+';
    aCircle->normal                     = Vec (gp_XYZ (0, 0, 1));
    aCircle->x_axis                     = Vec (gp_XYZ (1, 0, 0));
    // 0.02 + 0.005 = 0.025, so the circle is the outer equator of the torus.
    aCircle->radius                     = 0.025;
    opencascade::handle<EDGE> anEdge    = aBuilder.New<EDGE>();
    Link (anEdge->curve, aCircle);
    opencascade::handle<LOOP> aLoops[2] = {aBuilder.New<LOOP>(), aBuilder.New<LOOP>()};
    opencascade::handle<HALFEDGE> aHalves[2] = {aBuilder.New<HALFEDGE>(), aBuilder.New<HALFEDGE>()};
    // The index 1 - i names the partner, and the senses are opposite, so the one edge is run once
    // in each direction.
    for (int i = 0; i < 2; ++i) {
        aHalves[i]->sense = i == 0 ? '+' : '-';
        Link (aHalves[i]->edge, anEdge);
        // A halfedge that is its own forward and backward neighbour closes a ring of one: a walk
        // round the loop is back at its start after a single step.
        Link (aHalves[i]->forward, aHalves[i]);
        Link (aHalves[i]->backward, aHalves[i]);
        Link (aHalves[i]->other, aHalves[1 - i]);
        Link (aHalves[i]->loop, aLoops[i]);
        Link (aLoops[i]->halfedge, aHalves[i]);
        Link (aLoops[i]->face, aFace);
    }
    Link (anEdge->halfedge, aHalves[0]);
    Link (aFace->loop, aLoops[0]);
    Link (aLoops[0]->next, aLoops[1]);
    const boost::shared_ptr<Base_GeneratorV2> aGenerator = TopologyGenerator (aBuilder);
    opencascade::handle<Standard_Transient>   aResult;
    ASSERT_TRUE (aGenerator->Paste (aFace, aResult, false));
    const TopoDS_Shape aShape = ShapeOfResult (aResult);
    ASSERT_FALSE (aShape.IsNull());
    // The area of a whole torus is 4 * pi^2 * R * r, which for R = 20 and r = 5 is about 3947.84.
    // A face trimmed to a part of the surface would give less.
    EXPECT_NEAR (Area (aShape), 4.0 * M_PI * M_PI * 20.0 * 5.0, 1e-6);
    // With a third loop it is built from its loops.
    opencascade::handle<LOOP> aThird = aBuilder.New<LOOP>();
    // The third loop has neither a halfedge nor a face; being in the chain is enough to take the
    // face out of the whole-surface case.
    Link (aLoops[1]->next, aThird);
    const boost::shared_ptr<Base_GeneratorV2> aSecond = TopologyGenerator (aBuilder);
    aSecond->Paste (aFace, aResult, false);
    EXPECT_LT (Count (ShapeOfResult (aResult), TopAbs_EDGE), 4);
}

TEST (ParaReader_Topology, FacesSharingASurfaceNode)
{
    // Two faces of a box put on one plane node: the second face takes a copy
    // of the plane, and its halfedge whose edge cannot be converted is named.
    ParaTestBuilder::Builder        aBuilder;
    ParaTestBuilder::Options        anOptions;
    anOptions.PCurves               = true;
    const opencascade::handle<BODY> aBody  = aBuilder.Body (BRepPrimAPI_MakeBox (10, 20, 30).Shape(), anOptions);
    const SHELL*                    aShell = dynamic_cast<const SHELL*> (aBody->shell.get());
    const opencascade::handle<FACE> aFirst (dynamic_cast<FACE*> (aShell->face.get()));
    const opencascade::handle<FACE> aSecond (dynamic_cast<FACE*> (aFirst->next.get()));
    Link (aSecond->surface, aFirst->surface.Entity());
    const LOOP* aLoop   = dynamic_cast<const LOOP*> (aSecond->loop.get());
    // One step forward from the loop's first halfedge gives the one that the message below calls
    // coedge 2, counting from 1.
    HALFEDGE*   aHalf2  = dynamic_cast<HALFEDGE*> (dynamic_cast<HALFEDGE*> (aLoop->halfedge.get())->forward.get());
    EDGE*       aBroken = dynamic_cast<EDGE*> (aHalf2->edge.get());
    Link (aBroken->curve, aBuilder.Spline (3, 4, 3, false, {0, 0, 0}, {0, 1}, {3, 3}));
    const boost::shared_ptr<Base_GeneratorV2> aGenerator = TopologyGenerator (aBuilder);
    opencascade::handle<Standard_Transient>   aResult;
    // The order matters: the face pasted first takes the surface made from the shared node, and
    // the next one in the same generator finds it in use and gets the copy.
    ASSERT_TRUE (aGenerator->Paste (aFirst, aResult, false));
    const TopoDS_Face aFace1 = TopoDS::Face (ShapeOfResult (aResult));
    // This must succeed although one edge fails: a lost edge leaves a message on the face but does
    // not fail the face.
    ASSERT_TRUE (aGenerator->Paste (aSecond, aResult, false));
    const TopoDS_Face aFace2 = TopoDS::Face (ShapeOfResult (aResult));
    // Compares the addresses of the surfaces, not their geometry: two equal planes pass as long as
    // they are separate objects.
    EXPECT_NE (BRep_Tool::Surface (aFace1).get(), BRep_Tool::Surface (aFace2).get());
    const boost::intrusive_ptr<Base_Binder> aBinder = aGenerator->Impl().Result (opencascade::handle<Standard_Transient> (aSecond.get()));
    ASSERT_TRUE (aBinder);
    bool isNamed = false;
    for (Base_Binder::MessageList::Iterator anIt (aBinder->Messages (Message_Fail)); anIt.More(); anIt.Next()) {
        isNamed = isNamed || anIt.Value() == TCollection_ExtendedString ("Failed to update coedge 2 of loop 1. Translation continued");
    }
    EXPECT_TRUE (isNamed);
    // The good edges of the second face lie on its own surface.
    for (TopExp_Explorer anExp (aFace2, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        double f, l;
        EXPECT_FALSE (BRep_Tool::CurveOnSurface (TopoDS::Edge (anExp.Current()), aFace2, f, l).IsNull());
    }
}
