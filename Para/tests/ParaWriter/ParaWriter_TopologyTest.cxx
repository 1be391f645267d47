// Bodies, regions, shells and the topology below them as the writer links
// them: solids with cavities, sheets, wires and acorns, halfedges of seams,
// shared curves and surfaces, tolerances, face-side curves by edge mode,
// node identifiers, and faces that cannot be written.

#include <ParaWriterTest.hxx>

#include <Base_AbstractBinderFactory.hxx>
#include <ParaBase_Helper.hxx>
#include <ParaSchema_AllTypes.hxx>
#include <ParaWGTopo_BodyConverter.hxx>
#include <ParaWGTopo_ShapeDriverHelper.hxx>
#include <ParaWGTopo_SharedGeneratorContext.hxx>
#include <Velto/tests/common/Base_TestChild.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoThrowingBinders.hxx>

#include <ModelData_Body.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <limits>
#include <stdexcept>

using namespace ParaWriterTest;

namespace {

std::vector<vi::REGION*> ParaWriterTopology_Regions (const vi::BODY& theBody)
{
    std::vector<vi::REGION*> aRegions;
    for (vi::REGION* aRegion = dynamic_cast<vi::REGION*> (theBody.region.get()); aRegion && aRegions.size() < 20;
         aRegion             = dynamic_cast<vi::REGION*> (aRegion->next.get())) {
        aRegions.push_back (aRegion);
    }
    return aRegions;
}

std::vector<vi::SHELL*> ParaWriterTopology_Shells (const vi::REGION& theRegion)
{
    std::vector<vi::SHELL*> aShells;
    for (vi::SHELL* aShell = dynamic_cast<vi::SHELL*> (theRegion.shell.get()); aShell && aShells.size() < 20;
         aShell            = dynamic_cast<vi::SHELL*> (aShell->next.get())) {
        aShells.push_back (aShell);
    }
    return aShells;
}

std::string ParaWriterTopology_Types (const vi::BODY& theBody)
{
    std::string aTypes;
    for (const vi::REGION* aRegion : ParaWriterTopology_Regions (theBody)) {
        aTypes.push_back (aRegion->type);
    }
    return aTypes;
}

//! The written XT model of theShape, or null.
std::shared_ptr<vi::ParaBase_Model> ParaWriterTopology_Write (const TopoDS_Shape& theShape, int theEdgeMode = 0)
{
    v::Para_WriterParameters aParameters;
    static_cast<vi::Para_WriterParametersImpl&> (*aParameters.Impl()).myEdgeMode = theEdgeMode;
    return Transfer (ModelOf (theShape), aParameters);
}

TopoDS_Shape ParaWriterTopology_Box()
{
    return BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
}

} // namespace

TEST (ParaWriter_Topology, SolidsAndCavities)
{
    const std::shared_ptr<vi::ParaBase_Model> aBox = ParaWriterTopology_Write (ParaWriterTopology_Box());
    ASSERT_TRUE (aBox);
    const opencascade::handle<vi::BODY> aBody = First<vi::BODY> (*aBox);
    EXPECT_EQ (1, aBody->body_type);
    EXPECT_EQ ("VS", ParaWriterTopology_Types (*aBody));
    const std::vector<vi::REGION*> aRegions = ParaWriterTopology_Regions (*aBody);
    ASSERT_EQ (2u, aRegions.size());
    EXPECT_EQ (aRegions[1]->shell.get(), aBody->shell.get());
    for (const opencascade::handle<vi::FACE>& aFace : NodesOf<vi::FACE> (*aBox)) {
        EXPECT_EQ (aRegions[1]->shell.get(), aFace->shell.get());
        EXPECT_EQ (aRegions[0]->shell.get(), aFace->front_shell.get());
    }

    // A cavity bounds the same solid region; its front faces a void of its own.
    const TopoDS_Shape aCut = BRepAlgoAPI_Cut (BRepPrimAPI_MakeBox (20., 20., 20.).Shape(),
                                               BRepPrimAPI_MakeBox (gp_Pnt (5., 5., 5.), 10., 10., 10.).Shape())
                                  .Shape();
    const std::shared_ptr<vi::ParaBase_Model> aHollow = ParaWriterTopology_Write (aCut);
    ASSERT_TRUE (aHollow);
    const opencascade::handle<vi::BODY> aHollowBody = First<vi::BODY> (*aHollow);
    EXPECT_EQ ("VSV", ParaWriterTopology_Types (*aHollowBody));
    EXPECT_EQ (2u, ParaWriterTopology_Shells (*ParaWriterTopology_Regions (*aHollowBody)[1]).size());
    EXPECT_EQ (4, Count<vi::SHELL> (*aHollow));
}

TEST (ParaWriter_Topology, SheetsWiresAndAcorns)
{
    // An open sheet: one shell on both sides of its face, one void region.
    const TopoDS_Face                         aFace  = BRepBuilderAPI_MakeFace (gp_Pln(), 0., 10., 0., 10.);
    const std::shared_ptr<vi::ParaBase_Model> aSheet = ParaWriterTopology_Write (aFace);
    ASSERT_TRUE (aSheet);
    const opencascade::handle<vi::BODY> aSheetBody = First<vi::BODY> (*aSheet);
    EXPECT_EQ (3, aSheetBody->body_type);
    EXPECT_EQ ("V", ParaWriterTopology_Types (*aSheetBody));
    const opencascade::handle<vi::FACE> aFaceNode = First<vi::FACE> (*aSheet);
    EXPECT_EQ (aFaceNode->shell.get(), aFaceNode->front_shell.get());

    // A closed sheet: two shells in two void regions.
    TopExp_Explorer                           aShells (ParaWriterTopology_Box(), TopAbs_SHELL);
    const std::shared_ptr<vi::ParaBase_Model> aClosed = ParaWriterTopology_Write (aShells.Current());
    ASSERT_TRUE (aClosed);
    const opencascade::handle<vi::BODY> aClosedBody = First<vi::BODY> (*aClosed);
    EXPECT_EQ (3, aClosedBody->body_type);
    EXPECT_EQ ("VV", ParaWriterTopology_Types (*aClosedBody));
    EXPECT_EQ (2, Count<vi::SHELL> (*aClosed));

    // A wire whose edges repeat: each edge once, the vertex chain's head only.
    const TopoDS_Edge anEdge1 = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.));
    const TopoDS_Edge anEdge2 = BRepBuilderAPI_MakeEdge (BRep_Tool::Pnt (TopExp::LastVertex (anEdge1)), gp_Pnt (10., 10., 0.));
    TopoDS_Compound   aWires;
    BRep_Builder      aBuilder;
    aBuilder.MakeCompound (aWires);
    aBuilder.Add (aWires, BRepBuilderAPI_MakeWire (anEdge1, anEdge2).Wire());
    aBuilder.Add (aWires, anEdge1.Reversed());
    const std::shared_ptr<vi::ParaBase_Model> aWire = ParaWriterTopology_Write (aWires);
    ASSERT_TRUE (aWire);
    const opencascade::handle<vi::BODY> aWireBody = First<vi::BODY> (*aWire);
    EXPECT_EQ (2, aWireBody->body_type);
    EXPECT_EQ (2, Count<vi::EDGE> (*aWire));
    EXPECT_EQ (3, Count<vi::VERTEX> (*aWire));
    ASSERT_TRUE (aWireBody->vertex.HasEntity());
    for (const opencascade::handle<vi::VERTEX>& aVertex : NodesOf<vi::VERTEX> (*aWire)) {
        EXPECT_EQ (aWireBody.get(), aVertex->owner.get());
        EXPECT_FALSE (aVertex->next.HasEntity());
    }

    // An acorn of one vertex; of three vertices, three acorns.
    const std::shared_ptr<vi::ParaBase_Model> anAcorn = ParaWriterTopology_Write (BRepBuilderAPI_MakeVertex (gp_Pnt (1., 2., 3.)));
    ASSERT_TRUE (anAcorn);
    const opencascade::handle<vi::BODY> anAcornBody = opencascade::handle<vi::BODY>::DownCast (anAcorn->Find (1));
    ASSERT_FALSE (anAcornBody.IsNull());
    EXPECT_EQ (2, anAcornBody->body_type);
    ASSERT_TRUE (anAcornBody->boundary_point.HasEntity());
    EXPECT_DOUBLE_EQ (0.002, dynamic_cast<const vi::POINT*> (anAcornBody->boundary_point.get())->pvec.Y);
    TopoDS_Compound aPoints;
    aBuilder.MakeCompound (aPoints);
    for (int i = 0; i < 3; ++i) {
        aBuilder.Add (aPoints, BRepBuilderAPI_MakeVertex (gp_Pnt (i, 0., 0.)));
    }
    const std::shared_ptr<vi::ParaBase_Model> anAcorns = ParaWriterTopology_Write (aPoints);
    ASSERT_TRUE (anAcorns);
    EXPECT_EQ (3, Count<vi::BODY> (*anAcorns));
    EXPECT_FALSE (opencascade::handle<vi::POINTER_LIS_BLOCK>::DownCast (anAcorns->Find (1)).IsNull());
}

TEST (ParaWriter_Topology, HalfedgesSeamsAndSharedGeometry)
{
    const std::shared_ptr<vi::ParaBase_Model> aCylinder = ParaWriterTopology_Write (BRepPrimAPI_MakeCylinder (5., 10.).Shape());
    ASSERT_TRUE (aCylinder);
    // The seam's two halfedges lie in the lateral face's one loop.
    int aNbSeams = 0;
    for (const opencascade::handle<vi::EDGE>& anEdge : NodesOf<vi::EDGE> (*aCylinder)) {
        const vi::HALFEDGE* aPlus  = dynamic_cast<const vi::HALFEDGE*> (anEdge->halfedge.get());
        const vi::HALFEDGE* aMinus = dynamic_cast<const vi::HALFEDGE*> (aPlus->other.get());
        ASSERT_TRUE (aPlus && aMinus);
        EXPECT_EQ ('+', aPlus->sense);
        EXPECT_EQ ('-', aMinus->sense);
        EXPECT_TRUE (aPlus->loop.HasEntity());
        EXPECT_TRUE (aMinus->loop.HasEntity());
        aNbSeams += aPlus->loop.get() == aMinus->loop.get() ? 1 : 0;
    }
    EXPECT_EQ (1, aNbSeams);

    // Two edges on one kernel line share one LINE, in a ring.
    const opencascade::handle<Geom_Line> aLine = new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.));
    TopoDS_Compound                      aTwo;
    BRep_Builder                         aBuilder;
    aBuilder.MakeCompound (aTwo);
    aBuilder.Add (aTwo, BRepBuilderAPI_MakeEdge (aLine, 0., 10.).Edge());
    aBuilder.Add (aTwo, BRepBuilderAPI_MakeEdge (aLine, 20., 30.).Edge());
    const std::shared_ptr<vi::ParaBase_Model> aShared = ParaWriterTopology_Write (aTwo);
    ASSERT_TRUE (aShared);
    EXPECT_EQ (1, Count<vi::LINE> (*aShared));
    const std::vector<opencascade::handle<vi::EDGE>> anEdges = NodesOf<vi::EDGE> (*aShared);
    ASSERT_EQ (2u, anEdges.size());
    EXPECT_EQ (anEdges[0]->curve.get(), anEdges[1]->curve.get());
    EXPECT_EQ (anEdges[1].get(), anEdges[0]->next_on_curve.get());
    EXPECT_EQ (anEdges[0].get(), anEdges[1]->next_on_curve.get());
    EXPECT_EQ (anEdges[1].get(), anEdges[0]->previous_on_curve.get());

    // Two faces on one kernel plane share one PLANE, in a ring.
    const opencascade::handle<Geom_Plane> aPlane = new Geom_Plane (gp_Ax3());
    TopoDS_Shell                          aShell;
    aBuilder.MakeShell (aShell);
    aBuilder.Add (aShell, BRepBuilderAPI_MakeFace (aPlane, 0., 1., 0., 1., 1e-7).Face());
    aBuilder.Add (aShell, BRepBuilderAPI_MakeFace (aPlane, 2., 3., 0., 1., 1e-7).Face());
    const std::shared_ptr<vi::ParaBase_Model> aFaces = ParaWriterTopology_Write (aShell);
    ASSERT_TRUE (aFaces);
    EXPECT_EQ (1, Count<vi::PLANE> (*aFaces));
    const std::vector<opencascade::handle<vi::FACE>> aFaceNodes = NodesOf<vi::FACE> (*aFaces);
    ASSERT_EQ (2u, aFaceNodes.size());
    EXPECT_EQ (aFaceNodes[1].get(), aFaceNodes[0]->next_on_surface.get());
    EXPECT_EQ (aFaceNodes[0].get(), aFaceNodes[1]->next_on_surface.get());
    EXPECT_EQ (aFaceNodes[0].get(), dynamic_cast<const vi::PLANE*> (aFaceNodes[0]->surface.get())->owner.get());
}

// Edges that lose their own curves to face-side ones leave the ring of
// the edges on that curve. Left in it, they kept the place each had when
// its thread wrote it, and a slab of IfcOpenShell's files came out with
// other rings in every run. Faces of a strip whose bottom edges lie on one
// kernel line, with face-side curves on every side; the left and right
// sides, one line each, lose theirs too.
TEST (ParaWriter_Topology, EdgesWithoutCurvesAreInNoRing)
{
    const opencascade::handle<Geom_Line> aLine = new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.));
    const opencascade::handle<Geom_Plane> aPlane = new Geom_Plane (gp_Ax3());
    BRep_Builder aBuilder;
    TopoDS_Shell aStrip;
    aBuilder.MakeShell (aStrip);
    for (int i = 0; i < 6; ++i) {
        const gp_Pnt       aCorners[4] = { gp_Pnt (i, 0., 0.), gp_Pnt (i + 1., 0., 0.), gp_Pnt (i + 1., 1., 0.), gp_Pnt (i, 1., 0.) };
        BRepBuilderAPI_MakeWire aWire;
        aWire.Add (BRepBuilderAPI_MakeEdge (aLine, aCorners[0], aCorners[1]).Edge());
        for (int k = 1; k < 4; ++k) {
            aWire.Add (BRepBuilderAPI_MakeEdge (aCorners[k], aCorners[(k + 1) % 4]).Edge());
        }
        aBuilder.Add (aStrip, BRepBuilderAPI_MakeFace (aPlane, aWire.Wire()).Face());
    }
    for (const int aMode : {0, 2}) {
        SCOPED_TRACE (aMode);
        const std::shared_ptr<vi::ParaBase_Model> aModel = ParaWriterTopology_Write (aStrip, aMode);
        ASSERT_TRUE (aModel);
        int aNbOnLine = 0;
        for (const opencascade::handle<vi::EDGE>& anEdge : NodesOf<vi::EDGE> (*aModel)) {
            if (!anEdge->curve.HasEntity()) {
                EXPECT_FALSE (anEdge->next_on_curve.HasEntity());
                EXPECT_FALSE (anEdge->previous_on_curve.HasEntity());
            } else if (anEdge->next_on_curve.HasEntity()) {
                ++aNbOnLine;
                const vi::EDGE* aNext = dynamic_cast<const vi::EDGE*> (anEdge->next_on_curve.get());
                ASSERT_TRUE (aNext);
                EXPECT_EQ (anEdge->curve.get(), aNext->curve.get());
                EXPECT_EQ (anEdge.get(), aNext->previous_on_curve.get());
            }
        }
        // With their own curves the six bottom edges share one ring.
        EXPECT_EQ (aMode == 0 ? 6 : 0, aNbOnLine);
    }
}

TEST (ParaWriter_Topology, TolerancesAndFaceSideCurves)
{
    const Setting aStored (v::Base_Settings::Para_WriteToleranceProvider, 0);
    // With c = 1000 a tolerance below 5e-6 mm is accurate.
    struct Case
    {
        double Tolerance;
        double Written;
    };
    const Case aCases[] = {{4.9e-6, -31415800000000.0}, {5.1e-6, 5.1e-9}, {1e-3, 1e-6}, {5.5e-6, 5.5e-9}};
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Tolerance);
        const TopoDS_Shape aBox = ParaWriterTopology_Box();
        BRep_Builder       aBuilder;
        TopExp_Explorer    aVertices (aBox, TopAbs_VERTEX);
        aBuilder.UpdateVertex (TopoDS::Vertex (aVertices.Current()), aCase.Tolerance);
        const std::shared_ptr<vi::ParaBase_Model> aModel = ParaWriterTopology_Write (aBox);
        ASSERT_TRUE (aModel);
        int aNbTolerant = 0;
        for (const opencascade::handle<vi::VERTEX>& aVertex : NodesOf<vi::VERTEX> (*aModel)) {
            if (aVertex->tolerance != -31415800000000.0) {
                ++aNbTolerant;
                EXPECT_NEAR (aCase.Written, aVertex->tolerance, 1e-20);
            }
        }
        EXPECT_EQ (aCase.Written == -31415800000000.0 ? 0 : 1, aNbTolerant);
        // The three edges at an inaccurate vertex lie on trimmed curves.
        EXPECT_EQ (aNbTolerant * 3, Count<vi::TRIMMED_CURVE> (*aModel));
    }
    EXPECT_FALSE (vi::ParaWGTopo_ShapeDriverHelper::IsAccurate (5e-6, 1000.));
    EXPECT_TRUE (vi::ParaWGTopo_ShapeDriverHelper::IsAccurate (4.99e-6, 1000.));

    // Edge modes: 0 face-side curves for inaccurate edges only, 1 none, 2 on
    // every face side, after which the edges lose their own curves.
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (5., 10.).Shape();
    for (const int aMode : {0, 1, 2}) {
        SCOPED_TRACE (aMode);
        const std::shared_ptr<vi::ParaBase_Model> aModel = ParaWriterTopology_Write (aCylinder, aMode);
        ASSERT_TRUE (aModel);
        const int aNbHalfedges = 2 * Count<vi::EDGE> (*aModel);
        EXPECT_EQ (aMode == 2 ? aNbHalfedges : 0, Count<vi::SP_CURVE> (*aModel));
        for (const opencascade::handle<vi::EDGE>& anEdge : NodesOf<vi::EDGE> (*aModel)) {
            EXPECT_EQ (aMode == 2, !anEdge->curve.HasEntity());
            if (aMode == 2) {
                EXPECT_GE (anEdge->tolerance, 5e-9);
            }
        }
        for (const opencascade::handle<vi::HALFEDGE>& aHalf : NodesOf<vi::HALFEDGE> (*aModel)) {
            const vi::TRIMMED_CURVE* aSide = dynamic_cast<const vi::TRIMMED_CURVE*> (aHalf->curve.get());
            EXPECT_EQ (aMode == 2, aSide != nullptr);
            if (aSide) {
                EXPECT_EQ (aHalf.get(), aSide->owner.get());
                EXPECT_TRUE (dynamic_cast<const vi::SP_CURVE*> (aSide->basis_curve.get()));
            }
        }
    }
}

TEST (ParaWriter_Topology, FacesThatCannotBeWritten)
{
    // An edge without a 3D curve: its wire is not written with a gap, its
    // face fails and the solid, no longer closed, becomes a sheet.
    const TopoDS_Shape aBox = ParaWriterTopology_Box();
    TopExp_Explorer    anEdges (aBox, TopAbs_EDGE);
    BRep_Builder       aBuilder;
    aBuilder.UpdateEdge (TopoDS::Edge (anEdges.Current()), opencascade::handle<Geom_Curve>(), TopLoc_Location(), 1e-7);
    v::ModelData_Model                        aModel = ModelOf (aBox);
    std::shared_ptr<vi::ParaBase_Model>       anXT;
    const std::shared_ptr<vi::Base_RWInfo>    anInfo = vi::Base_RWInfo::Create();
    ASSERT_TRUE (vi::Para_Writer_Private::Transfer (aModel, anXT, v::Para_WriterParameters(), anInfo));
    const opencascade::handle<vi::BODY> aBody = First<vi::BODY> (*anXT);
    EXPECT_EQ (3, aBody->body_type);
    EXPECT_EQ (4, Count<vi::FACE> (*anXT));
    EXPECT_GE (anInfo->myFailCount.load(), 3u);
    // Never an open loop.
    for (const opencascade::handle<vi::LOOP>& aLoop : NodesOf<vi::LOOP> (*anXT)) {
        int                 aCount = 0;
        const vi::HALFEDGE* aFirst = dynamic_cast<const vi::HALFEDGE*> (aLoop->halfedge.get());
        const vi::HALFEDGE* aHalf  = aFirst;
        do {
            ASSERT_TRUE (aHalf);
            EXPECT_EQ (aLoop.get(), aHalf->loop.get());
            aHalf = dynamic_cast<const vi::HALFEDGE*> (aHalf->forward.get());
            ++aCount;
        } while (aHalf != aFirst && aCount < 100);
        EXPECT_EQ (4, aCount);
    }
    // The free sides of the edges beside the lost faces have no loop.
    int aNbFree = 0;
    for (const opencascade::handle<vi::HALFEDGE>& aHalf : NodesOf<vi::HALFEDGE> (*anXT)) {
        aNbFree += aHalf->loop.HasEntity() ? 0 : 1;
        if (!aHalf->loop.HasEntity()) {
            EXPECT_FALSE (aHalf->forward.HasEntity());
        }
    }
    EXPECT_EQ (6, aNbFree);

    // Two faces that use their shared edge the same way: a loop cannot take
    // the edge's side twice, so one is turned over and both are one sheet.
    TopExp_Explorer aFaces (aBox, TopAbs_FACE);
    TopoDS_Shell    aShell;
    aBuilder.MakeShell (aShell);
    const TopoDS_Shape aBox2 = ParaWriterTopology_Box();
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (aBox2, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    const TopTools_ListOfShape& aPair = anEdgeFaces.FindFromIndex (1);
    aBuilder.Add (aShell, aPair.First());
    aBuilder.Add (aShell, aPair.Last().Reversed());
    std::shared_ptr<vi::ParaBase_Model>    aBad;
    const std::shared_ptr<vi::Base_RWInfo> aBadInfo = vi::Base_RWInfo::Create();
    v::Para_WriterParameters               aSerial;
    aSerial.Impl()->myConcurrency = false;
    ASSERT_TRUE (vi::Para_Writer_Private::Transfer (ModelOf (aShell), aBad, aSerial, aBadInfo));
    EXPECT_EQ (2, Count<vi::FACE> (*aBad));
    EXPECT_EQ (1, Count<vi::BODY> (*aBad));
    EXPECT_EQ (0u, aBadInfo->myFailCount.load());
    EXPECT_EQ (0u, aBadInfo->myWarningCount.load());
}

TEST (ParaWriter_Topology, NodeIdentifiers)
{
    // Identifiers already given stay; new ones follow the largest met.
    const opencascade::handle<vi::BODY>   aBody   = new vi::BODY();
    const opencascade::handle<vi::REGION> aRegion = new vi::REGION();
    const opencascade::handle<vi::SHELL>  aShell  = new vi::SHELL();
    const opencascade::handle<vi::FACE>   aFace   = new vi::FACE();
    aBody->region.SetEntity (aRegion);
    aRegion->shell.SetEntity (aShell);
    aShell->face.SetEntity (aFace);
    aShell->node_id = 7;
    EXPECT_EQ (8, vi::ParaWGTopo_ShapeDriverHelper::AssignNodeIds (aBody));
    EXPECT_EQ (1, aRegion->node_id);
    EXPECT_EQ (7, aShell->node_id);
    EXPECT_EQ (8, aFace->node_id);
    // The nodes an SP_CURVE refers to are not numbered through it.
    const opencascade::handle<vi::SP_CURVE> aCurve  = new vi::SP_CURVE();
    const opencascade::handle<vi::B_CURVE>  aBCurve = new vi::B_CURVE();
    aCurve->b_curve.SetEntity (aBCurve);
    aFace->surface.Nullify();
    const opencascade::handle<vi::LOOP> aLoop = new vi::LOOP();
    aFace->loop.SetEntity (aLoop);
    EXPECT_EQ (1, vi::ParaWGTopo_ShapeDriverHelper::AssignNodeIds (aCurve));
    EXPECT_EQ (1, aCurve->node_id);
    EXPECT_EQ (0, aBCurve->node_id);
    aBody->ClearReferences();
    aRegion->ClearReferences();
    aShell->ClearReferences();
    aFace->ClearReferences();
    aCurve->ClearReferences();
}

namespace {

//! A planar face of theEdges, each used as it is given, in that order.
TopoDS_Face ParaWriterTopology_Face (const gp_Pln& thePlane, const std::vector<TopoDS_Edge>& theEdges)
{
    BRep_Builder aBuilder;
    TopoDS_Wire  aWire;
    aBuilder.MakeWire (aWire);
    for (const TopoDS_Edge& anEdge : theEdges) {
        aBuilder.Add (aWire, anEdge);
    }
    TopoDS_Face aFace;
    aBuilder.MakeFace (aFace, new Geom_Plane (thePlane), 1e-7);
    aBuilder.Add (aFace, aWire);
    return aFace;
}

//! The first wire of a face, as the face driver meets it.
TopoDS_Shape ParaWriterTopology_Wire (const TopoDS_Face& theFace)
{
    TopExp_Explorer aWires (theFace, TopAbs_WIRE);
    return aWires.Current();
}

} // namespace

TEST (ParaWriter_Topology, EdgesWithoutEnds)
{
    // An infinite edge has no vertex for its halfedges to end at: it fails,
    // and so do its wire and face.
    const TopoDS_Edge anOpen     = BRepBuilderAPI_MakeEdge (gp_Lin (gp_Pnt (0., 5., 0.), gp_Dir (1., 0., 0.)));
    const TopoDS_Edge aSegment   = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.));
    const TopoDS_Face anOpenFace = ParaWriterTopology_Face (gp_Pln(), {aSegment, anOpen});
    Generator         aGen;
    EXPECT_TRUE (aGen.PasteShape (anOpenFace).IsNull());
    EXPECT_TRUE (aGen.HasFail (static_cast<const TopoDS_Shape&> (anOpen), "Null vertex"));
    EXPECT_TRUE (aGen.HasFail (ParaWriterTopology_Wire (anOpenFace), "Failed to translate edge 2"));
    EXPECT_TRUE (aGen.HasFail (static_cast<const TopoDS_Shape&> (anOpenFace), "Failed to translate wire 1. Cancelled face conversion."));
    EXPECT_FALSE (aGen.PasteShape (aSegment).IsNull());

    // In a wire body the other edges stay.
    TopoDS_Compound aWires;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aWires);
    aBuilder.Add (aWires, aSegment);
    aBuilder.Add (aWires, anOpen);
    std::shared_ptr<vi::ParaBase_Model>    aModel;
    const std::shared_ptr<vi::Base_RWInfo> anInfo = vi::Base_RWInfo::Create();
    ASSERT_TRUE (vi::Para_Writer_Private::Transfer (ModelOf (aWires), aModel, v::Para_WriterParameters(), anInfo));
    const opencascade::handle<vi::BODY> aBody = First<vi::BODY> (*aModel);
    ASSERT_FALSE (aBody.IsNull());
    EXPECT_EQ (2, aBody->body_type);
    EXPECT_EQ (1, Count<vi::EDGE> (*aModel));
    EXPECT_EQ (2u, anInfo->myFailCount.load());
}

TEST (ParaWriter_Topology, EdgesThatBoundNothing)
{
    // A square face and a segment inside it or outside it: the segment bounds
    // nothing, a loop has no place for it, and it is left out, said so; the
    // face keeps its boundary. A face of such edges alone is no face.
    BRepBuilderAPI_MakePolygon aSquare (gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.), gp_Pnt (10., 10., 0.), gp_Pnt (0., 10., 0.), true);
    const TopoDS_Edge          aSegment = BRepBuilderAPI_MakeEdge (gp_Pnt (2., 5., 0.), gp_Pnt (8., 5., 0.));
    struct Case
    {
        const char*        myName;
        TopAbs_Orientation myOrientation;
        bool               isInOuterWire; //!< else a wire of its own
    };
    for (const Case& aCase : { Case { "internal wire", TopAbs_INTERNAL, false }, Case { "external wire", TopAbs_EXTERNAL, false },
                               Case { "internal edge of the outer wire", TopAbs_INTERNAL, true } }) {
        SCOPED_TRACE (aCase.myName);
        BRep_Builder aBuilder;
        TopoDS_Wire  anOuter;
        aBuilder.MakeWire (anOuter);
        for (TopExp_Explorer anEdges (aSquare.Wire(), TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            aBuilder.Add (anOuter, anEdges.Current());
        }
        TopoDS_Wire anInner;
        aBuilder.MakeWire (anInner);
        aBuilder.Add (aCase.isInOuterWire ? anOuter : anInner, aSegment.Oriented (aCase.myOrientation));
        TopoDS_Face aFace;
        aBuilder.MakeFace (aFace, new Geom_Plane (gp_Pln()), 1e-7);
        aBuilder.Add (aFace, anOuter);
        if (!aCase.isInOuterWire) {
            aBuilder.Add (aFace, anInner);
        }
        Generator                              aGen;
        const opencascade::handle<vi::FACE>    aNode = opencascade::handle<vi::FACE>::DownCast (aGen.PasteShape (aFace));
        ASSERT_FALSE (aNode.IsNull());
        if (aCase.isInOuterWire) {
            EXPECT_TRUE (aGen.HasMessage (static_cast<const TopoDS_Shape&> (anOuter), Message_Warning, "Not all edges converted"));
        } else {
            EXPECT_TRUE (aGen.HasFail (static_cast<const TopoDS_Shape&> (anInner), "No edges converted"));
            EXPECT_TRUE (aGen.HasMessage (static_cast<const TopoDS_Shape&> (aFace), Message_Warning, "Failed to convert wire 2"));
        }
        // One loop, of the square's four sides.
        const vi::LOOP* aLoop = dynamic_cast<const vi::LOOP*> (aNode->loop.get());
        ASSERT_TRUE (aLoop);
        EXPECT_FALSE (aLoop->next.HasEntity());
        int                 aCount = 0;
        const vi::HALFEDGE* aFirst = dynamic_cast<const vi::HALFEDGE*> (aLoop->halfedge.get());
        const vi::HALFEDGE* aHalf  = aFirst;
        do {
            ASSERT_TRUE (aHalf);
            aHalf = dynamic_cast<const vi::HALFEDGE*> (aHalf->forward.get());
            ++aCount;
        } while (aHalf != aFirst && aCount < 100);
        EXPECT_EQ (4, aCount);
    }
    {
        SCOPED_TRACE ("internal wire alone");
        BRep_Builder aBuilder;
        TopoDS_Wire  anInner;
        aBuilder.MakeWire (anInner);
        aBuilder.Add (anInner, aSegment.Oriented (TopAbs_INTERNAL));
        TopoDS_Face aFace;
        aBuilder.MakeFace (aFace, new Geom_Plane (gp_Pln()), 1e-7);
        aBuilder.Add (aFace, anInner);
        Generator aGen;
        EXPECT_TRUE (aGen.PasteShape (aFace).IsNull());
        EXPECT_TRUE (aGen.HasFail (static_cast<const TopoDS_Shape&> (aFace), "No wires converted"));
    }
}

TEST (ParaWriter_Topology, EdgesOfThreeFaces)
{
    // One edge, forward in the first face, reversed in the second and
    // forward again, second of its wire, in the third.
    const TopoDS_Vertex aV1    = BRepBuilderAPI_MakeVertex (gp_Pnt (0., 0., 0.));
    const TopoDS_Vertex aV2    = BRepBuilderAPI_MakeVertex (gp_Pnt (10., 0., 0.));
    const TopoDS_Edge   aShared = BRepBuilderAPI_MakeEdge (aV1, aV2);
    std::vector<TopoDS_Vertex> aCorners;
    for (const gp_Pnt& aPoint : {gp_Pnt (10., 10., 0.), gp_Pnt (0., 10., 0.), gp_Pnt (0., -10., 0.), gp_Pnt (10., -10., 0.),
                                 gp_Pnt (10., 0., 10.), gp_Pnt (0., 0., 10.)}) {
        aCorners.push_back (BRepBuilderAPI_MakeVertex (aPoint));
    }
    const auto anEdge = [] (const TopoDS_Vertex& theFrom, const TopoDS_Vertex& theTo) -> TopoDS_Edge {
        return BRepBuilderAPI_MakeEdge (theFrom, theTo);
    };
    const TopoDS_Face aFaces[3] = {
        ParaWriterTopology_Face (gp_Pln(), {aShared, anEdge (aV2, aCorners[0]), anEdge (aCorners[0], aCorners[1]), anEdge (aCorners[1], aV1)}),
        ParaWriterTopology_Face (gp_Pln(), {anEdge (aV1, aCorners[2]), anEdge (aCorners[2], aCorners[3]), anEdge (aCorners[3], aV2),
                                            TopoDS::Edge (aShared.Reversed())}),
        ParaWriterTopology_Face (gp_Pln (gp_Pnt(), gp_Dir (0., 1., 0.)),
                                 {anEdge (aCorners[5], aV1), aShared, anEdge (aV2, aCorners[4]), anEdge (aCorners[4], aCorners[5])}),
    };
    const char* const aMessage =
        "The edge 2 seems to be shared by more than 2 wires or faces (i.e. the shape is non-manifold). The wire cannot be converted";
    for (const bool isSerial : {false, true}) {
        SCOPED_TRACE (isSerial);
        Generator aGen;
        aGen.Context->mySharedContext->myParameters.Impl()->myConcurrency = true;
        aGen.Context->myIsSerial                                          = isSerial;
        EXPECT_FALSE (aGen.PasteShape (aFaces[0]).IsNull());
        EXPECT_FALSE (aGen.PasteShape (aFaces[1]).IsNull());
        const opencascade::handle<vi::FACE> aThird = opencascade::handle<vi::FACE>::DownCast (aGen.PasteShape (aFaces[2]));
        // A concurrent conversion leaves such an edge to a serial one, which
        // gives the third side and its partner an edge of their own.
        EXPECT_EQ (!isSerial, aGen.HasFail (ParaWriterTopology_Wire (aFaces[2]), aMessage));
        EXPECT_EQ (!isSerial, aGen.Context->myIsOrderDependent.load());
        EXPECT_EQ (isSerial, !aThird.IsNull());
        if (aThird.IsNull()) {
            continue;
        }
        const opencascade::handle<vi::EDGE> anEdge = opencascade::handle<vi::EDGE>::DownCast (aGen.PasteShape (aShared));
        const vi::LOOP*                     aLoop  = dynamic_cast<const vi::LOOP*> (aThird->loop.get());
        ASSERT_TRUE (aLoop && !anEdge.IsNull());
        int                 aNbTwins = 0;
        const vi::HALFEDGE* aHalf    = dynamic_cast<const vi::HALFEDGE*> (aLoop->halfedge.get());
        for (int i = 0; i < 4 && aHalf; ++i, aHalf = dynamic_cast<const vi::HALFEDGE*> (aHalf->forward.get())) {
            const vi::EDGE* anOwn = dynamic_cast<const vi::EDGE*> (aHalf->edge.get());
            ASSERT_TRUE (anOwn);
            EXPECT_NE (anEdge.get(), anOwn);
            aNbTwins += anOwn->curve.get() == anEdge->curve.get() ? 1 : 0;
        }
        EXPECT_EQ (1, aNbTwins);
    }

    // A whole body with such an edge goes to one thread at once: no parallel
    // attempt is made only to be thrown away. A body whose edges have two
    // sides each is still converted in parallel.
    BRep_Builder aBuilder;
    TopoDS_Shell aFan;
    aBuilder.MakeShell (aFan);
    for (const TopoDS_Face& aFace : aFaces) {
        aBuilder.Add (aFan, aFace);
    }
    for (const bool isFan : {true, false}) {
        SCOPED_TRACE (isFan);
        Generator aGen;
        aGen.Context->mySharedContext->myParameters.Impl()->myConcurrency = true;
        const TopoDS_Shape              aShape = isFan ? TopoDS_Shape (aFan) : ParaWriterTopology_Box();
        v::Base_ProgressStatus          aStatus;
        opencascade::handle<vi::BODY>   aBody;
        vi::ParaWGTopo_BodyConverter::Convert (v::ModelData_Body::Create (v::ModelData_ShapeFactory::Create (aShape)), "part",
                                               aGen.Context, aGen.Info, aStatus, aBody);
        ASSERT_FALSE (aBody.IsNull());
        EXPECT_EQ (isFan, aGen.Context->IsSerial());
        EXPECT_FALSE (aGen.Context->myIsOrderDependent.load());
    }

    // Every face is written whichever two sides come first, also when both
    // run the edge the same way and the one running it back comes last.
    const int anOrders[][3] = { { 0, 1, 2 }, { 0, 2, 1 }, { 2, 0, 1 } };
    for (const int* anOrder : anOrders) {
        SCOPED_TRACE (std::to_string (anOrder[0]) + std::to_string (anOrder[1]) + std::to_string (anOrder[2]));
        TopoDS_Shell anOrdered;
        aBuilder.MakeShell (anOrdered);
        for (int i = 0; i < 3; ++i) {
            aBuilder.Add (anOrdered, aFaces[anOrder[i]]);
        }
        const std::shared_ptr<vi::ParaBase_Model> aModel = ParaWriterTopology_Write (anOrdered);
        ASSERT_TRUE (aModel);
        EXPECT_EQ (3, Count<vi::FACE> (*aModel));
        // Ten kernel edges and one coincident edge for the third side.
        EXPECT_EQ (11, Count<vi::EDGE> (*aModel));
    }
}

TEST (ParaWriter_Topology, BodyThatThrows)
{
    if (Base_TestChild::IsChild()) {
        GTEST_SKIP();
    }
    // The face binders of the writer's table are replaced for the process
    // that runs the child: a fresh one, whose table has cached nothing yet.
    int               aStatus = -1;
    const std::string anOut   = Base_TestChild::Run ("ParaWriter_Topology.BodyThatThrowsChild", "", &aStatus);
    EXPECT_EQ (0, aStatus) << anOut;
    EXPECT_NE (anOut.find ("[  PASSED  ] 1 test"), std::string::npos) << anOut;
}

TEST (ParaWriter_Topology, BodyThatThrowsChild)
{
    VELTO_CHILD_ONLY();
    vi::ParaBase_Helper::InitStatic();
    // A face's binder is made before the generator's own guard: the body's
    // conversion fails outside any driver.
    ASSERT_TRUE (vi::ParaWGTopo_GeneratorHelper::ShapeBinderFactoryTable()->Bind (
        TopAbs_FACE, boost::shared_ptr<vi::Base_AbstractBinderFactory> (
                         new VeltoTest::ThrowingBinders ([] { throw std::runtime_error ("no binder for a face"); }))));
    // One part of a box and a wire body, one of an acorn: the box's body
    // fails alone, in a serial and in a concurrent conversion.
    v::ModelData_BRepRepresentation aRep;
    aRep.Add (ParaWriterTopology_Box());
    aRep.Add (BRepBuilderAPI_MakeWire (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.))).Wire());
    v::ModelData_Model anInput;
    anInput.AddRoot (v::ModelData_Part (aRep, v::Base_UTF16String ("box and wire")));
    anInput.AddRoot (v::ModelData_Part (v::ModelData_BRepRepresentation (BRepBuilderAPI_MakeVertex (gp_Pnt (1., 2., 3.)).Shape()),
                                        v::Base_UTF16String ("acorn")));
    for (const bool isConcurrent : {false, true}) {
        SCOPED_TRACE (isConcurrent);
        v::Para_WriterParameters aParameters;
        aParameters.Impl()->myConcurrency = isConcurrent;
        std::shared_ptr<vi::ParaBase_Model>    aModel;
        const std::shared_ptr<vi::Base_RWInfo> anInfo = vi::Base_RWInfo::Create();
        VeltoTest::LogCapture                  aLog;
        ASSERT_TRUE (vi::Para_Writer_Private::Transfer (anInput, aModel, aParameters, anInfo));
        EXPECT_EQ (0, Count<vi::FACE> (*aModel));
        EXPECT_EQ (1, Count<vi::EDGE> (*aModel));
        const std::vector<opencascade::handle<vi::BODY>> aBodies = NodesOf<vi::BODY> (*aModel);
        // The failed body is left out; the wire and the acorn are written.
        ASSERT_EQ (2u, aBodies.size());
        for (const opencascade::handle<vi::BODY>& aBody : aBodies) {
            EXPECT_EQ (2, aBody->body_type);
        }
        EXPECT_EQ (1u, anInfo->myFailCount.load());
        // Named as a face left out is: by the body's index and its part.
        EXPECT_EQ (1u, aLog.Count ("XT writer: body 1 of \"box and wire\" is left out: no binder for a face"));
        EXPECT_FALSE (Bytes (aModel, false).empty());
    }
}

TEST (ParaWriter_Topology, FailureMessages)
{
    // Each failure the topology writers name, on the shape it concerns.
    BRep_Builder             aBuilder;
    std::vector<TopoDS_Face> aFaces;
    for (TopExp_Explorer anExp (ParaWriterTopology_Box(), TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (TopoDS::Face (anExp.Current()));
    }
    ASSERT_EQ (6u, aFaces.size());
    const auto aBodyOf = [] (Generator& theGen, const TopoDS_Shape& theShape) {
        opencascade::handle<vi::BODY> aBody;
        vi::ParaWGTopo_BodyConverter::Convert (v::ModelData_Body::Create (v::ModelData_ShapeFactory::Create (theShape)), aBody,
                                               theGen.Gen.get());
        return aBody;
    };

    // A face without a surface.
    TopoDS_Face aBare;
    aBuilder.MakeFace (aBare);
    aBuilder.Add (aBare, ParaWriterTopology_Wire (aFaces[0]));
    {
        Generator aGen;
        EXPECT_TRUE (aGen.PasteShape (aBare).IsNull());
        EXPECT_TRUE (aGen.HasFail (static_cast<const TopoDS_Shape&> (aBare), "No face surface"));
    }

    // In a wire body beside a good edge: one without a 3D curve, which gives
    // no node without a word of its own, and one whose curve cannot be
    // written.
    const TopoDS_Edge aGood    = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.));
    const TopoDS_Edge aNoCurve = BRepBuilderAPI_MakeEdge (gp_Pnt (10., 0., 0.), gp_Pnt (10., 10., 0.));
    aBuilder.UpdateEdge (aNoCurve, opencascade::handle<Geom_Curve>(), TopLoc_Location(), 1e-7);
    const TopoDS_Edge aBadCurve = BRepBuilderAPI_MakeEdge (gp_Pnt (10., 10., 0.), gp_Pnt (0., 10., 0.));
    aBuilder.UpdateEdge (aBadCurve, new Geom_Line (gp_Pnt (std::numeric_limits<double>::quiet_NaN(), 10., 0.), gp_Dir (-1., 0., 0.)),
                         TopLoc_Location(), 1e-7);
    TopoDS_Compound aWires;
    aBuilder.MakeCompound (aWires);
    aBuilder.Add (aWires, aGood);
    aBuilder.Add (aWires, aNoCurve);
    aBuilder.Add (aWires, aBadCurve);
    {
        Generator                           aGen;
        const opencascade::handle<vi::BODY> aBody = aBodyOf (aGen, aWires);
        ASSERT_FALSE (aBody.IsNull());
        EXPECT_EQ (2, aBody->body_type);
        EXPECT_FALSE (aGen.HasFail (static_cast<const TopoDS_Shape&> (aNoCurve), "Failed to translate edge curve"));
        EXPECT_TRUE (aGen.HasFail (static_cast<const TopoDS_Shape&> (aBadCurve), "Failed to translate edge curve"));
        for (const TopoDS_Edge& aLost : {aNoCurve, aBadCurve}) {
            EXPECT_TRUE (aGen.HasFail (static_cast<const TopoDS_Shape&> (aLost), "Failed to convert edge. Skipped"));
        }
        const vi::SHELL* aShell = dynamic_cast<const vi::SHELL*> (aBody->shell.get());
        ASSERT_TRUE (aShell);
        const vi::EDGE* anEdge = dynamic_cast<const vi::EDGE*> (aShell->edge.get());
        ASSERT_TRUE (anEdge);
        EXPECT_FALSE (anEdge->next.HasEntity());
    }

    // One wire object bounding two faces: the second cannot take its loop.
    TopoDS_Face aSecond;
    aBuilder.MakeFace (aSecond, new Geom_Plane (gp_Pln()), 1e-7);
    aBuilder.Add (aSecond, ParaWriterTopology_Wire (aFaces[0]));
    {
        Generator aGen;
        EXPECT_FALSE (aGen.PasteShape (aFaces[0]).IsNull());
        EXPECT_TRUE (aGen.PasteShape (aSecond).IsNull());
        EXPECT_TRUE (aGen.HasFail (static_cast<const TopoDS_Shape&> (aSecond),
                                   "Cannot convert a face boundary shared by multiples faces. Skipped."));
    }

    // Two faces of a box that run along their shared edge the same way.
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (ParaWriterTopology_Box(), TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    const TopTools_ListOfShape& aPair     = anEdgeFaces.FindFromIndex (1);
    const TopoDS_Face           aReversed = TopoDS::Face (aPair.Last().Reversed());
    {
        Generator aGen;
        EXPECT_FALSE (aGen.PasteShape (aPair.First()).IsNull());
        EXPECT_TRUE (aGen.PasteShape (aReversed).IsNull());
        EXPECT_TRUE (aGen.HasFail (ParaWriterTopology_Wire (aReversed),
                                   "Inconsistent orientation of shared edges in a shell. The wire cannot be converted"));
    }

    // A solid bounded by an open shell is written as a sheet of that shell.
    TopoDS_Shell anOpen;
    aBuilder.MakeShell (anOpen);
    for (size_t i = 1; i < aFaces.size(); ++i) {
        aBuilder.Add (anOpen, aFaces[i]);
    }
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid (aSolid);
    aBuilder.Add (aSolid, anOpen);
    {
        Generator                           aGen;
        const opencascade::handle<vi::BODY> aBody = aBodyOf (aGen, aSolid);
        ASSERT_FALSE (aBody.IsNull());
        EXPECT_EQ (3, aBody->body_type);
        EXPECT_TRUE (aGen.HasFail (static_cast<const TopoDS_Shape&> (aSolid), "Disconnected solid converted to sheet body"));
        EXPECT_EQ (1u, aGen.Info->myFailCount.load());
    }
}
