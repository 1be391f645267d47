// The IFC writer's topology drivers, entity by entity: shared and seam
// edges, loops and bounds, open and closed shells, solids with voids, and
// what each failure leaves.

#include <Base_GeneratorV2.hxx>
#include <IFC4Schema_IfcAdvancedBrepWithVoids.hxx>
#include <IFC4Schema_IfcAdvancedFace.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcClosedShell.hxx>
#include <IFC4Schema_IfcEdgeCurve.hxx>
#include <IFC4Schema_IfcEdgeLoop.hxx>
#include <IFC4Schema_IfcFaceOuterBound.hxx>
#include <IFC4Schema_IfcOpenShell.hxx>
#include <IFC4Schema_IfcOrientedEdge.hxx>
#include <IFC4Schema_IfcVertexPoint.hxx>
#include <IFCWGTopo_GeneratorHelper.hxx>
#include <IFCWG_Driver.hxx>
#include <IFC_Writer.hxx>

#include <Velto/tests/common/VeltoBoundingNothing.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <Geom_Plane.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <set>

namespace IFCWGTopo_DriversTestLocal {

namespace vi = velto::internal;

boost::shared_ptr<vi::Base_GeneratorV2> Generator()
{
    velto::IFC_Writer aWriter; // the library's start-up
    return vi::IFCWGTopo_GeneratorHelper::CreateGenerator();
}

template <typename E>
boost::intrusive_ptr<E> Paste (const TopoDS_Shape& theShape, vi::Base_GeneratorV2& theGenerator)
{
    return vi::IFCWG_DriverTools::Paste<E> (theShape, theGenerator);
}

TopoDS_Shape First (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    TopExp_Explorer anExp (theShape, theType);
    return anExp.More() ? anExp.Current() : TopoDS_Shape();
}

//! A face of a cylinder's side: its wire holds the seam twice.
TopoDS_Face CylinderSide()
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (10., 20.).Shape();
    for (TopExp_Explorer anExp (aCylinder, TopAbs_FACE); anExp.More(); anExp.Next()) {
        if (BRep_Tool::Surface (TopoDS::Face (anExp.Current()))->IsUClosed()) {
            return TopoDS::Face (anExp.Current());
        }
    }
    return TopoDS_Face();
}

// Edges: a shared one is one edge curve, its uses told apart by their
// oriented edges; a seam used twice in one wire likewise; a closed edge
// starts and ends at one vertex point; a vertex is one point however often
// it is met.
TEST (IFCWGTopo_Drivers, EdgesAndLoops)
{
    const auto aGen = Generator();
    const TopoDS_Face aSide = CylinderSide();
    ASSERT_FALSE (aSide.IsNull());
    const auto aLoop = Paste<vi::IFC4Schema_IfcEdgeLoop> (First (aSide, TopAbs_WIRE), *aGen);
    ASSERT_TRUE (aLoop);
    ASSERT_EQ (aLoop->EdgeList.size(), 4u);
    std::map<const void*, std::vector<bool>> aUses;
    for (const auto& anOriented : aLoop->EdgeList) {
        aUses[anOriented->EdgeElement.get()].push_back (anOriented->Orientation);
    }
    ASSERT_EQ (aUses.size(), 3u); // two circles, one seam
    size_t aSeams = 0;
    for (const auto& aUse : aUses) {
        if (aUse.second.size() == 2u) {
            ++aSeams;
            EXPECT_NE (aUse.second[0], aUse.second[1]);
            continue;
        }
        // A full circle: one vertex at both ends.
        const auto* anEdge = static_cast<const vi::IFC4Schema_IfcEdgeCurve*> (aUse.first);
        EXPECT_EQ (anEdge->EdgeStart, anEdge->EdgeEnd);
    }
    EXPECT_EQ (aSeams, 1u);

    // The box's edges: each met by two faces, one edge curve each; every
    // edge's two uses run opposite ways; eight vertex points.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    std::map<const void*, std::vector<bool>> aBoxUses;
    std::set<const void*>                    aVertices;
    for (TopExp_Explorer aFaces (aBox, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const auto aFace = Paste<vi::IFC4Schema_IfcAdvancedFace> (aFaces.Current(), *aGen);
        ASSERT_TRUE (aFace);
        for (const auto& aBound : aFace->Bounds) {
            const auto* aBoxLoop = dynamic_cast<const vi::IFC4Schema_IfcEdgeLoop*> (aBound->Bound.get());
            ASSERT_TRUE (aBoxLoop);
            for (const auto& anOriented : aBoxLoop->EdgeList) {
                const auto* anEdge = static_cast<const vi::IFC4Schema_IfcEdgeCurve*> (anOriented->EdgeElement.get());
                aBoxUses[anEdge].push_back (anOriented->Orientation == (aFace->SameSense == aBound->Orientation));
                aVertices.insert (anEdge->EdgeStart.get());
                aVertices.insert (anEdge->EdgeEnd.get());
            }
        }
    }
    EXPECT_EQ (aBoxUses.size(), 12u);
    EXPECT_EQ (aVertices.size(), 8u);
    for (const auto& aUse : aBoxUses) {
        ASSERT_EQ (aUse.second.size(), 2u);
        EXPECT_NE (aUse.second[0], aUse.second[1]);
    }

    // A wire whose edges are stored out of order is written connected.
    BRepBuilderAPI_MakePolygon aPolygon (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.), gp_Pnt (1., 1., 0.), gp_Pnt (0., 1., 0.), true);
    std::vector<TopoDS_Shape> anEdges;
    for (TopoDS_Iterator anIt (aPolygon.Wire()); anIt.More(); anIt.Next()) {
        anEdges.push_back (anIt.Value());
    }
    TopoDS_Wire  aShuffled;
    BRep_Builder aBuilder;
    aBuilder.MakeWire (aShuffled);
    for (const size_t anIndex : { 0u, 2u, 1u, 3u }) {
        aBuilder.Add (aShuffled, anEdges[anIndex]);
    }
    const auto aConnected = Paste<vi::IFC4Schema_IfcEdgeLoop> (aShuffled, *aGen);
    ASSERT_TRUE (aConnected);
    ASSERT_EQ (aConnected->EdgeList.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const auto End = [] (const boost::intrusive_ptr<vi::IFC4Schema_IfcOrientedEdge>& theEdge, bool theStart) {
            const auto* anEdge = static_cast<const vi::IFC4Schema_IfcEdgeCurve*> (theEdge->EdgeElement.get());
            return theStart == theEdge->Orientation ? anEdge->EdgeStart.get() : anEdge->EdgeEnd.get();
        };
        EXPECT_EQ (End (aConnected->EdgeList[i], false), End (aConnected->EdgeList[(i + 1) % 4], true)) << i;
    }
}

// Faces: outer and inner bounds in stored order; a wire stored reversed in
// its face gives a bound of Orientation false over the wire as stored; a
// reversed face does not run with its surface; a sphere's degenerated edge
// is left out of its loop, with an Info message only.
TEST (IFCWGTopo_Drivers, FacesAndBounds)
{
    const auto aGen = Generator();
    const TopoDS_Shape aHoled = BRepAlgoAPI_Cut (BRepPrimAPI_MakeBox (10., 10., 10.).Shape(),
                                                 BRepPrimAPI_MakeBox (gp_Pnt (3., 3., -1.), 4., 4., 12.).Shape())
                                    .Shape();
    size_t aHoledFaces = 0;
    for (TopExp_Explorer anExp (aHoled, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const auto aFace = Paste<vi::IFC4Schema_IfcAdvancedFace> (anExp.Current(), *aGen);
        ASSERT_TRUE (aFace);
        if (aFace->Bounds.size() != 2u) {
            continue;
        }
        ++aHoledFaces;
        size_t anOuter = 0;
        for (const auto& aBound : aFace->Bounds) {
            anOuter += dynamic_cast<vi::IFC4Schema_IfcFaceOuterBound*> (aBound.get()) ? 1 : 0;
        }
        EXPECT_EQ (anOuter, 1u);
        EXPECT_EQ (aFace->SameSense, anExp.Current().Orientation() == TopAbs_FORWARD);
    }
    EXPECT_EQ (aHoledFaces, 2u);

    // A square face whose wire is stored reversed: the same loop, read the
    // other way round.
    const TopoDS_Wire aSquare =
        BRepBuilderAPI_MakePolygon (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.), gp_Pnt (1., 1., 0.), gp_Pnt (0., 1., 0.), true).Wire();
    const TopoDS_Face aForward = BRepBuilderAPI_MakeFace (gp_Pln(), aSquare).Face();
    TopoDS_Face       aReversedWire;
    BRep_Builder      aBuilder;
    aBuilder.MakeFace (aReversedWire, BRep_Tool::Surface (aForward), 1e-7);
    aBuilder.Add (aReversedWire, aSquare.Reversed());
    const auto aGen2 = Generator();
    const auto aFirst = Paste<vi::IFC4Schema_IfcAdvancedFace> (aForward, *aGen2);
    const auto aSecond = Paste<vi::IFC4Schema_IfcAdvancedFace> (aReversedWire, *aGen2);
    ASSERT_TRUE (aFirst && aSecond);
    ASSERT_EQ (aFirst->Bounds.size(), 1u);
    ASSERT_EQ (aSecond->Bounds.size(), 1u);
    EXPECT_TRUE (aFirst->Bounds.front()->Orientation);
    EXPECT_FALSE (aSecond->Bounds.front()->Orientation);
    EXPECT_EQ (aFirst->Bounds.front()->Bound, aSecond->Bounds.front()->Bound); // one wire, one loop
    EXPECT_TRUE (aFirst->SameSense);
    const auto aThird = Paste<vi::IFC4Schema_IfcAdvancedFace> (aForward.Reversed(), *Generator());
    ASSERT_TRUE (aThird);
    EXPECT_FALSE (aThird->SameSense);

    VeltoTest::LogCapture anInfo (velto::Base_Logger::INFO);
    const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (5.).Shape();
    const auto         aSphereFace = Paste<vi::IFC4Schema_IfcAdvancedFace> (First (aSphere, TopAbs_FACE), *Generator());
    ASSERT_TRUE (aSphereFace);
    const auto* aSphereLoop = dynamic_cast<const vi::IFC4Schema_IfcEdgeLoop*> (aSphereFace->Bounds.front()->Bound.get());
    ASSERT_TRUE (aSphereLoop);
    EXPECT_EQ (aSphereLoop->EdgeList.size(), 2u); // the seam twice, no pole edges
    EXPECT_EQ (anInfo.Count ("Degenerated edge skipped"), 2u) << anInfo.All();
}

// Edges inside or outside a face bound nothing: a loop has no place for
// them, and they are left out, said so; the face keeps its boundary. A face
// of such edges alone is no face.
TEST (IFCWGTopo_Drivers, EdgesThatBoundNothing)
{
    struct Case
    {
        const char*        myName;
        TopAbs_Orientation myOrientation;
        bool               isInOuterWire; //!< else a wire of its own
        bool               hasOuterWire;
        const char*        myWords[2];    //!< what the writer says, in its words
    };
    const Case aCases[] = {
        { "internal wire", TopAbs_INTERNAL, false, true, { "No edges converted", "Failed to convert wire 2" } },
        { "external wire", TopAbs_EXTERNAL, false, true, { "No edges converted", "Failed to convert wire 2" } },
        { "internal edge of the outer wire", TopAbs_INTERNAL, true, true, { "Not all edges converted", nullptr } },
        { "external edge of the outer wire", TopAbs_EXTERNAL, true, true, { "Not all edges converted", nullptr } },
        { "internal wire alone", TopAbs_INTERNAL, false, false, { "No edges converted", "No wires converted" } },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        const TopoDS_Face aFace = VeltoTest::MakeBoundingNothing (aCase.myOrientation, aCase.isInOuterWire, aCase.hasOuterWire).Face;
        VeltoTest::LogCapture aLog (velto::Base_Logger::WARNING);
        const auto            anIfcFace = Paste<vi::IFC4Schema_IfcAdvancedFace> (aFace, *Generator());
        for (const char* aWords : aCase.myWords) {
            if (aWords) {
                EXPECT_EQ (aLog.Count (aWords), 1u) << aWords << "\n" << aLog.All();
            }
        }
        if (!aCase.hasOuterWire) {
            EXPECT_FALSE (anIfcFace);
            continue;
        }
        // One bound, the square's four sides.
        ASSERT_TRUE (anIfcFace);
        ASSERT_EQ (anIfcFace->Bounds.size(), 1u);
        const auto* aLoop = dynamic_cast<const vi::IFC4Schema_IfcEdgeLoop*> (anIfcFace->Bounds.front()->Bound.get());
        ASSERT_TRUE (aLoop);
        EXPECT_EQ (aLoop->EdgeList.size(), 4u);
    }
}

// Shells and solids: a complete closed shell is closed, one with a face
// that fails is open with a warning, a lone face's shell is open silently;
// a solid whose only shell is open fails; voids are asked for turned round
// and listed last first; an open void is dropped.
TEST (IFCWGTopo_Drivers, ShellsAndSolids)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 10., 10.).Shape();
    const auto         aGen = Generator();
    EXPECT_TRUE ((Paste<vi::IFC4Schema_IfcClosedShell> (First (aBox, TopAbs_SHELL), *aGen)));

    // A face whose only edge has no 3D curve.
    BRep_Builder aBuilder;
    TopoDS_Edge  aCurveless;
    aBuilder.MakeEdge (aCurveless);
    TopoDS_Wire aWire;
    aBuilder.MakeWire (aWire);
    aBuilder.Add (aWire, aCurveless);
    TopoDS_Face aBroken;
    aBuilder.MakeFace (aBroken, new Geom_Plane (gp_Pln()), 1e-7);
    aBuilder.Add (aBroken, aWire);
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    for (TopExp_Explorer anExp (aBox, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aBuilder.Add (aShell, anExp.Current());
    }
    aBuilder.Add (aShell, aBroken);
    VeltoTest::LogCapture aLog (velto::Base_Logger::WARNING);
    const auto aGen2 = Generator();
    EXPECT_TRUE ((Paste<vi::IFC4Schema_IfcOpenShell> (aShell, *aGen2)));
    for (const char* aText : { "Edge does not have 3D curve", "No edges converted", "No wires converted", "Failed to convert face 7",
                               "Not all faces converted" }) {
        EXPECT_EQ (aLog.Count (aText), 1u) << aText << "\n" << aLog.All();
    }
    TopoDS_Shell aLone;
    aBuilder.MakeShell (aLone);
    aBuilder.Add (aLone, First (aBox, TopAbs_FACE));
    EXPECT_TRUE ((Paste<vi::IFC4Schema_IfcOpenShell> (aLone, *aGen2)));
    TopoDS_Solid anOpenSolid;
    aBuilder.MakeSolid (anOpenSolid);
    aBuilder.Add (anOpenSolid, aLone);
    EXPECT_FALSE ((Paste<vi::IFC4Schema_IfcAdvancedBrep> (anOpenSolid, *aGen2)));
    EXPECT_EQ (aLog.Count ("Outer shell id not closed - cannot create solid"), 1u) << aLog.All();
    TopoDS_Solid anEmptySolid;
    aBuilder.MakeSolid (anEmptySolid);
    EXPECT_FALSE ((Paste<vi::IFC4Schema_IfcAdvancedBrep> (anEmptySolid, *aGen2)));
    EXPECT_EQ (aLog.Count ("Solid has no shell"), 1u) << aLog.All();
    EXPECT_EQ (aGen2->RWInfo(), nullptr);

    // Three voids A, B, C and an open one between B and C.
    TopoDS_Solid aHollow;
    aBuilder.MakeSolid (aHollow);
    aBuilder.Add (aHollow, First (BRepPrimAPI_MakeBox (100., 100., 100.).Shape(), TopAbs_SHELL));
    std::vector<const vi::IFC4Schema_IfcClosedShell*> aVoids;
    const auto aGen3 = Generator();
    for (int i = 0; i < 3; ++i) {
        const TopoDS_Shape aVoid = First (BRepPrimAPI_MakeBox (gp_Pnt (10. + 30. * i, 10., 10.), 10., 10., 10.).Shape(), TopAbs_SHELL);
        aBuilder.Add (aHollow, aVoid.Reversed());
        if (i == 1) {
            aBuilder.Add (aHollow, aLone);
        }
        // The void as the solid asks for it: turned round again.
        aVoids.push_back (Paste<vi::IFC4Schema_IfcClosedShell> (aVoid, *aGen3).get());
    }
    const auto aBrep = Paste<vi::IFC4Schema_IfcAdvancedBrepWithVoids> (aHollow, *aGen3);
    ASSERT_TRUE (aBrep);
    ASSERT_EQ (aBrep->Voids.size(), 3u);
    EXPECT_EQ (aBrep->Voids[0].get(), aVoids[2]);
    EXPECT_EQ (aBrep->Voids[1].get(), aVoids[0]);
    EXPECT_EQ (aBrep->Voids[2].get(), aVoids[1]);
    EXPECT_TRUE (aBrep->Outer);
}

} // namespace IFCWGTopo_DriversTestLocal
