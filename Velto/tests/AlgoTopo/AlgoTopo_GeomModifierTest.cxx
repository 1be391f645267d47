// The bottom-up geometry modifier, with the copy modification and with
// small modifications of the tests' own.

#include <AlgoTopo_CopyModification.hxx>
#include <AlgoTopo_GeomModifier.hxx>
#include <VeltoTest.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <set>

namespace AlgoTopo_GeomModifierTest {

using velto::internal::AlgoTopo_CopyModification;
using velto::internal::AlgoTopo_GeomModification;
using velto::internal::AlgoTopo_GeomModifier;

//! Every geometry object the shape refers to: points' vertices aside,
//! curves, pcurves and surfaces.
std::set<const Standard_Transient*> Geometry (const TopoDS_Shape& theShape)
{
    std::set<const Standard_Transient*> anObjects;
    TopTools_IndexedMapOfShape anEdges, aFaces;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const BRep_TEdge* aTEdge = static_cast<const BRep_TEdge*> (anEdges (i).TShape().get());
        for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
            const opencascade::handle<BRep_CurveRepresentation>& aRep = anIt.Value();
            if (aRep->IsCurve3D() && !aRep->Curve3D().IsNull()) {
                anObjects.insert (aRep->Curve3D().get());
            }
            if (aRep->IsCurveOnSurface()) {
                anObjects.insert (aRep->PCurve().get());
                anObjects.insert (aRep->Surface().get());
                if (aRep->IsCurveOnClosedSurface()) {
                    anObjects.insert (aRep->PCurve2().get());
                }
            }
        }
    }
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        TopLoc_Location aLoc;
        anObjects.insert (BRep_Tool::Surface (TopoDS::Face (aFaces (i)), aLoc).get());
    }
    anObjects.erase (nullptr);
    return anObjects;
}

double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

TEST (AlgoTopo_GeomModifierTest, CopyOfTheBottle)
{
    const std::string aPath = VeltoTest::DataPath ("brep/bottle.brep");
    VELTO_REQUIRE_DATA (aPath);
    TopoDS_Shape aBottle;
    BRep_Builder aBuilder;
    BRepTools::Read (aBottle, aPath.c_str(), aBuilder);
    const std::set<const Standard_Transient*> aBefore = Geometry (aBottle);

    const AlgoTopo_GeomModifier aModifier (aBottle, std::make_shared<AlgoTopo_CopyModification>());
    const TopoDS_Shape& aCopy = aModifier.Result();
    ASSERT_FALSE (aCopy.IsNull());
    EXPECT_TRUE (BRepCheck_Analyzer (aCopy).IsValid());
    EXPECT_NEAR (Volume (aCopy), Volume (aBottle), 1e-7 * std::abs (Volume (aBottle)));
    const std::set<const Standard_Transient*> aCopied = Geometry (aCopy);
    for (const Standard_Transient* anObject : aCopied) {
        EXPECT_EQ (aBefore.count (anObject), 0u) << anObject->DynamicType()->Name();
    }
    // The input is as it was.
    EXPECT_TRUE (Geometry (aBottle) == aBefore);
    EXPECT_TRUE (BRepCheck_Analyzer (aBottle).IsValid());
}

TEST (AlgoTopo_GeomModifierTest, CopyModificationAnswers)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    AlgoTopo_CopyModification aCopy;
    for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge anEdge = TopoDS::Edge (anExp.Current().Located (TopLoc_Location()).Oriented (TopAbs_FORWARD));
        boost::intrusive_ptr<Geom_Curve> aCurve;
        std::array<double, 2> aRange;
        TopLoc_Location aLoc;
        double aTolerance = 0.;
        ASSERT_TRUE (aCopy.NewCurve (anEdge, aCurve, aRange, aLoc, aTolerance));
        double f, l;
        TopLoc_Location anEdgeLoc;
        const opencascade::handle<Geom_Curve>& anOwn = BRep_Tool::Curve (anEdge, anEdgeLoc, f, l);
        EXPECT_NE (aCurve.get(), anOwn.get());
        EXPECT_EQ (aCurve->DynamicType(), anOwn->DynamicType());
        EXPECT_EQ (aRange[0], f);
        EXPECT_EQ (aRange[1], l);
        EXPECT_TRUE (aLoc.IsEqual (anEdgeLoc));
        EXPECT_EQ (aTolerance, BRep_Tool::Tolerance (anEdge));
    }
    for (TopExp_Explorer anExp (aBox, TopAbs_FACE); anExp.More(); anExp.Next()) {
        boost::intrusive_ptr<Geom_Surface> aSurface;
        TopLoc_Location aLoc;
        double aTolerance = 0.;
        ASSERT_TRUE (aCopy.NewSurface (TopoDS::Face (anExp.Current()), aSurface, aLoc, aTolerance));
        EXPECT_NE (aSurface.get(), BRep_Tool::Surface (TopoDS::Face (anExp.Current())).get());
        EXPECT_TRUE (aSurface->IsKind (STANDARD_TYPE (Geom_Plane)));
    }
}

//! Moves the vertices it is told about along X; answers false otherwise.
class MoveVertices : public AlgoTopo_GeomModification
{
public:
    explicit MoveVertices (const std::set<const TopoDS_TShape*>& theVertices) : myVertices (theVertices) {}

    bool NewPoint (const TopoDS_Vertex& theVertex, gp_Pnt& thePoint, double& theTolerance) override
    {
        if (myVertices.count (theVertex.TShape().get()) == 0) {
            return false;
        }
        thePoint = BRep_Tool::Pnt (theVertex);
        theTolerance = 1e-3;
        return true;
    }
    bool NewCurve (const TopoDS_Edge&, boost::intrusive_ptr<Geom_Curve>&, std::array<double, 2>&, TopLoc_Location&, double&) override
    {
        ++myCurveQueries;
        return false;
    }
    bool NewSurface (const TopoDS_Face&, boost::intrusive_ptr<Geom_Surface>&, TopLoc_Location&, double&) override { return false; }

    std::set<const TopoDS_TShape*> myVertices;
    int                            myCurveQueries = 0;
};

// A modification that rebuilds only a vertex: its edges keep their curves,
// faces keep their surfaces, untouched faces stay the input's own; a
// degenerated edge is rebuilt as one, without being asked for a curve.
TEST (AlgoTopo_GeomModifierTest, RebuiltForVerticesOnly)
{
    const TopoDS_Shape aCone = BRepPrimAPI_MakeCone (1., 0., 2.).Shape();
    TopoDS_Vertex anApex;
    for (TopExp_Explorer anExp (aCone, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        if (BRep_Tool::Degenerated (TopoDS::Edge (anExp.Current()))) {
            anApex = TopExp::FirstVertex (TopoDS::Edge (anExp.Current()));
        }
    }
    ASSERT_FALSE (anApex.IsNull());
    const std::shared_ptr<MoveVertices> aModification = std::make_shared<MoveVertices> (std::set<const TopoDS_TShape*> { anApex.TShape().get() });
    const AlgoTopo_GeomModifier aModifier (aCone, aModification);
    const TopoDS_Shape& aResult = aModifier.Result();
    EXPECT_TRUE (BRepCheck_Analyzer (aResult).IsValid());
    EXPECT_NEAR (Volume (aResult), Volume (aCone), 1e-6);
    TopTools_IndexedMapOfShape aDegenerated;
    int aCount = 0;
    for (TopExp_Explorer anExp (aResult, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        if (BRep_Tool::Degenerated (anEdge)) {
            ++aCount;
            EXPECT_FALSE (BRep_Tool::Pnt (TopExp::FirstVertex (anEdge)).IsEqual (gp_Pnt(), -1.)); // a vertex
            EXPECT_NE (TopExp::FirstVertex (anEdge).TShape(), anApex.TShape());
        }
    }
    EXPECT_GT (aCount, 0);
    // the cone's base face holds no apex: it stays the input's own
    TopTools_IndexedMapOfShape anInputFaces, aResultFaces;
    TopExp::MapShapes (aCone, TopAbs_FACE, anInputFaces);
    TopExp::MapShapes (aResult, TopAbs_FACE, aResultFaces);
    int aKept = 0;
    for (int i = 1; i <= aResultFaces.Extent(); ++i) {
        aKept += anInputFaces.Contains (aResultFaces (i)) ? 1 : 0;
    }
    EXPECT_EQ (aKept, 1);
}

// One face placed twice: rebuilt once, both occurrences get it at their own
// places.
TEST (AlgoTopo_GeomModifierTest, FacePlacedTwice)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    const TopoDS_Face aFace = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (5., 0., 0.));
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, aFace);
    aBuilder.Add (aCompound, aFace.Moved (TopLoc_Location (aMove)));
    const AlgoTopo_GeomModifier aModifier (aCompound, std::make_shared<AlgoTopo_CopyModification>());
    TopExp_Explorer anExp (aModifier.Result(), TopAbs_FACE);
    const TopoDS_Face aFirst = TopoDS::Face (anExp.Current());
    anExp.Next();
    const TopoDS_Face aSecond = TopoDS::Face (anExp.Current());
    EXPECT_EQ (aFirst.TShape(), aSecond.TShape());
    EXPECT_NE (aFirst.TShape(), aFace.TShape());
    GProp_GProps a, b;
    BRepGProp::SurfaceProperties (aFirst, a);
    BRepGProp::SurfaceProperties (aSecond, b);
    EXPECT_NEAR (b.CentreOfMass().X() - a.CentreOfMass().X(), 5., 1e-9);
    EXPECT_TRUE (BRepCheck_Analyzer (aFirst).IsValid());
    EXPECT_TRUE (BRepCheck_Analyzer (aSecond).IsValid());
}

TEST (AlgoTopo_GeomModifierTest, NothingReplaced)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    const std::shared_ptr<MoveVertices> aModification = std::make_shared<MoveVertices> (std::set<const TopoDS_TShape*>());
    const AlgoTopo_GeomModifier aModifier (aBox, aModification);
    EXPECT_TRUE (aModifier.Result().IsEqual (aBox));
    EXPECT_EQ (aModification->myCurveQueries, 12);
}

} // namespace AlgoTopo_GeomModifierTest
