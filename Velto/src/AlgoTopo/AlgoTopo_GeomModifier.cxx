#include <AlgoTopo_GeomModifier.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>

namespace velto {
namespace internal {

namespace {

//! The sub-shape forward and without location.
TopoDS_Shape AlgoTopo_GeomModifierBare (const TopoDS_Shape& theShape)
{
    return theShape.Located (TopLoc_Location()).Oriented (TopAbs_FORWARD);
}

//! The distinct underlying shapes of one type, in explorer order.
template <typename Function>
void AlgoTopo_GeomModifierForEach (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType, Function theFunction)
{
    std::unordered_set<TopoDS_Shape, TShapeMapHash, TShapeMapEqual> aMet;
    for (TopExp_Explorer anExp (theShape, theType); anExp.More(); anExp.Next()) {
        if (aMet.insert (anExp.Current()).second) {
            theFunction (AlgoTopo_GeomModifierBare (anExp.Current()));
        }
    }
}

//! The flags of the old underlying shape on the new one; modified clears
//! checked, which is set right after.
void AlgoTopo_GeomModifierCopyFlags (const TopoDS_Shape& theOld, TopoDS_Shape& theNew)
{
    theNew.Orientable (theOld.Orientable());
    theNew.Infinite (theOld.Infinite());
    theNew.Modified (theOld.Modified());
    theNew.Checked (theOld.Checked());
    theNew.Closed (theOld.Closed());
    theNew.Convex (theOld.Convex());
}

//! Whether the pcurve lies on the new face's surface where it lay on the old
//! one: the new surface keeps the old parametrisation along it.
bool AlgoTopo_GeomModifierSameOnSurfaces (const opencascade::handle<Geom2d_Curve>& thePCurve,
                                          double                                   theFirst,
                                          double                                   theLast,
                                          const TopoDS_Face&                       theOldFace,
                                          const TopoDS_Face&                       theNewFace,
                                          double                                   theTolerance)
{
    const opencascade::handle<Geom_Surface> anOld = BRep_Tool::Surface (theOldFace);
    const opencascade::handle<Geom_Surface> aNew = BRep_Tool::Surface (theNewFace);
    if (anOld.IsNull() || aNew.IsNull()) {
        return false;
    }
    const int aSamples = 7;
    for (int i = 0; i < aSamples; ++i) {
        const gp_Pnt2d aUV = thePCurve->Value (theFirst + (theLast - theFirst) * i / (aSamples - 1));
        if (anOld->Value (aUV.X(), aUV.Y()).Distance (aNew->Value (aUV.X(), aUV.Y())) > theTolerance) {
            return false;
        }
    }
    return true;
}

} // namespace

AlgoTopo_GeomModifier::AlgoTopo_GeomModifier (const TopoDS_Shape&                                theShape,
                                              const std::shared_ptr<AlgoTopo_GeomModification>& theModification)
: myModification (theModification),
  myShape (theShape),
  myReShape (new ShapeBuild_ReShape())
{
    Perform();
}

void AlgoTopo_GeomModifier::Perform()
{
    myReShape->ModeConsiderLocation() = Standard_True;
    ProcessVertices();
    ProcessEdges();
    ProcessFaces();
    Rebuild (myShape);
}

bool AlgoTopo_GeomModifier::Newshape (const TopoDS_Shape& theShape, TopoDS_Shape& theNewShape) const
{
    const ReplacementTable::const_iterator anIt = myReplacements.find (theShape);
    if (anIt == myReplacements.end()) {
        theNewShape = theShape;
        return false;
    }
    // Stored forward at the identity: placed where the query stands, so that
    // a vertex placed inside its edge stays in place.
    theNewShape = anIt->second.Located (theShape.Location()).Oriented (theShape.Orientation());
    return true;
}

void AlgoTopo_GeomModifier::Rebuild (TopoDS_Shape& theShape)
{
    myResult = myReShape->Apply (theShape, TopAbs_SHAPE);
}

void AlgoTopo_GeomModifier::Record (const TopoDS_Shape& theOld, const TopoDS_Shape& theNew)
{
    myReplacements.emplace (theOld, theNew);
    myReShape->Replace (theOld, theNew);
}

void AlgoTopo_GeomModifier::ProcessVertices()
{
    AlgoTopo_GeomModifierForEach (myShape, TopAbs_VERTEX, [this] (const TopoDS_Shape& theVertex) {
        gp_Pnt aPoint (0., 0., 0.);
        double aTolerance = 0.;
        if (!myModification->NewPoint (TopoDS::Vertex (theVertex), aPoint, aTolerance)) {
            return;
        }
        TopoDS_Vertex aNew;
        BRep_Builder aBuilder;
        aBuilder.MakeVertex (aNew, aPoint, aTolerance);
        Record (theVertex, aNew);
    });
}

void AlgoTopo_GeomModifier::AskSurfaces()
{
    AlgoTopo_GeomModifierForEach (myShape, TopAbs_FACE, [this] (const TopoDS_Shape& theFace) {
        SurfaceAnswer anAnswer;
        anAnswer.myIsNew =
          myModification->NewSurface (TopoDS::Face (theFace), anAnswer.mySurface, anAnswer.myLocation, anAnswer.myTolerance);
        if (anAnswer.myIsNew) {
            for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                myOnNewSurfaces.insert (anExp.Current());
            }
        }
        mySurfaces.emplace (theFace, anAnswer);
    });
}

void AlgoTopo_GeomModifier::ProcessEdges()
{
    // The surfaces first: an edge of a face that gets a new surface is
    // rebuilt, so that its pcurve on the new surface goes on a new edge and
    // the input's edges stay as they are.
    AskSurfaces();
    AlgoTopo_GeomModifierForEach (myShape, TopAbs_EDGE, [this] (const TopoDS_Shape& theShape) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (theShape);
        TopoDS_Vertex aV1, aV2;
        TopExp::Vertices (anEdge, aV1, aV2);
        const bool isDegenerated = BRep_Tool::Degenerated (anEdge);
        boost::intrusive_ptr<Geom_Curve> aCurve;
        std::array<double, 2> aRange = { 0., 0. };
        TopLoc_Location aLocation;
        double aTolerance = 0.;
        const bool isNewCurve = !isDegenerated && myModification->NewCurve (anEdge, aCurve, aRange, aLocation, aTolerance);
        TopoDS_Shape aNV1, aNV2;
        const bool isNewV1 = !aV1.IsNull() && Newshape (aV1, aNV1);
        const bool isNewV2 = !aV2.IsNull() && Newshape (aV2, aNV2);
        if (!isNewCurve && !isNewV1 && !isNewV2 && myOnNewSurfaces.count (anEdge) == 0) {
            return;
        }
        TopoDS_Edge aNew;
        BRep_Builder aBuilder;
        aBuilder.MakeEdge (aNew);
        if (isDegenerated) {
            aBuilder.UpdateEdge (aNew, BRep_Tool::Tolerance (anEdge));
            aBuilder.Degenerated (aNew, Standard_True);
        } else {
            if (!isNewCurve) {
                // Rebuilt for its vertices or its face: the old curve stays.
                aTolerance = BRep_Tool::Tolerance (anEdge);
                opencascade::handle<Geom_Curve> anOld = BRep_Tool::Curve (anEdge, aLocation, aRange[0], aRange[1]);
                aCurve = anOld.get();
            }
            if (aCurve) {
                aBuilder.UpdateEdge (aNew, opencascade::handle<Geom_Curve> (aCurve.get()), aLocation, aTolerance);
                aBuilder.Range (aNew, aRange[0], aRange[1]);
            }
            aBuilder.UpdateEdge (aNew, aTolerance);
        }
        if (!aV1.IsNull()) {
            aBuilder.Add (aNew, aNV1.Oriented (TopAbs_FORWARD));
        }
        if (!aV2.IsNull()) {
            aBuilder.Add (aNew, aNV2.Oriented (TopAbs_REVERSED));
        }
        aNew.Location (anEdge.Location());
        Record (anEdge, aNew);
    });
}

bool AlgoTopo_GeomModifier::FillWire (const TopoDS_Shape& theOldWire,
                                      const TopoDS_Face&  theOldFace,
                                      const TopoDS_Face&  theNewFace,
                                      TopoDS_Shape&       theNewWire) const
{
    BRep_Builder aBuilder;
    bool isMissing = false;
    const double aTolerance = std::max (BRep_Tool::Tolerance (theNewFace), 1e-7);
    for (TopoDS_Iterator anIt (theOldWire, Standard_False, Standard_False); anIt.More(); anIt.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
        TopoDS_Shape aNew;
        Newshape (anEdge, aNew);
        aBuilder.Add (theNewWire, aNew);
        if (aNew.IsSame (anEdge)) {
            continue; // the face keeps its surface and this edge its pcurves
        }
        // The pcurves of the edge on the old face, copied where the new
        // surface keeps the old parametrisation; the others are left to the
        // wire fixing, which projects.
        const TopoDS_Edge anInFace = TopoDS::Edge (anEdge.Moved (theOldWire.Location()));
        const TopoDS_Edge aNewInFace = TopoDS::Edge (aNew.Moved (theOldWire.Location()));
        double aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anInFace, theOldFace, aFirst, aLast);
        if (aPCurve.IsNull() || !AlgoTopo_GeomModifierSameOnSurfaces (aPCurve, aFirst, aLast, theOldFace, theNewFace, aTolerance)) {
            isMissing = true;
            continue;
        }
        const double anEdgeTolerance = BRep_Tool::Tolerance (TopoDS::Edge (aNew));
        if (BRep_Tool::IsClosed (anInFace, theOldFace)) {
            const TopoDS_Edge aForward = TopoDS::Edge (anInFace.Oriented (TopAbs_FORWARD));
            const TopoDS_Edge aReversed = TopoDS::Edge (anInFace.Oriented (TopAbs_REVERSED));
            const opencascade::handle<Geom2d_Curve> aC1 = BRep_Tool::CurveOnSurface (aForward, theOldFace, aFirst, aLast);
            const opencascade::handle<Geom2d_Curve> aC2 = BRep_Tool::CurveOnSurface (aReversed, theOldFace, aFirst, aLast);
            aBuilder.UpdateEdge (TopoDS::Edge (aNewInFace.Oriented (TopAbs_FORWARD)),
                                 opencascade::handle<Geom2d_Curve>::DownCast (aC1->Copy()),
                                 opencascade::handle<Geom2d_Curve>::DownCast (aC2->Copy()), theNewFace, anEdgeTolerance);
        } else {
            aBuilder.UpdateEdge (aNewInFace, opencascade::handle<Geom2d_Curve>::DownCast (aPCurve->Copy()), theNewFace, anEdgeTolerance);
        }
        aBuilder.Range (aNewInFace, theNewFace, aFirst, aLast);
    }
    return isMissing;
}

void AlgoTopo_GeomModifier::ProcessFaces()
{
    AlgoTopo_GeomModifierForEach (myShape, TopAbs_FACE, [this] (const TopoDS_Shape& theShape) {
        const TopoDS_Face& aFace = TopoDS::Face (theShape);
        const SurfaceAnswer& anAnswer = mySurfaces[aFace];
        bool hasNewEdge = false;
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More() && !hasNewEdge; anExp.Next()) {
            TopoDS_Shape aNew;
            hasNewEdge = Newshape (anExp.Current(), aNew);
        }
        if (!anAnswer.myIsNew && !hasNewEdge) {
            return;
        }
        opencascade::handle<Geom_Surface> aSurface (anAnswer.mySurface.get());
        TopLoc_Location aLocation = anAnswer.myLocation;
        double aTolerance = anAnswer.myTolerance;
        if (!anAnswer.myIsNew) {
            // Rebuilt for its edges: the old surface stays.
            aSurface = BRep_Tool::Surface (aFace, aLocation);
            aTolerance = BRep_Tool::Tolerance (aFace);
        }
        TopoDS_Face aNewFace;
        BRep_Builder aBuilder;
        aBuilder.MakeFace (aNewFace, aSurface, aLocation, aTolerance);
        aBuilder.NaturalRestriction (aNewFace, BRep_Tool::NaturalRestriction (aFace));
        for (TopoDS_Iterator anIt (aFace, Standard_False, Standard_False); anIt.More(); anIt.Next()) {
            const TopoDS_Shape& aWire = anIt.Value();
            if (aWire.ShapeType() != TopAbs_WIRE) {
                continue;
            }
            TopoDS_Wire aNewWire;
            aBuilder.MakeWire (aNewWire);
            // Pcurves missing on the new surface are projected by the kernel's
            // wire fixing; the wire built here is kept, the edges take the
            // fixer's changes. A wire whose pcurves were all copied needs no
            // fixing, and its other repairs (shifting pcurves by a period)
            // can spoil a valid wire.
            if (FillWire (aWire, aFace, aNewFace, aNewWire)) {
                opencascade::handle<ShapeFix_Wire> aFixer =
                  new ShapeFix_Wire (TopoDS::Wire (aNewWire.Located (aWire.Location())), aNewFace, 1e-7);
                aFixer->Perform();
            }
            AlgoTopo_GeomModifierCopyFlags (aWire, aNewWire);
            aNewWire.Orientation (aWire.Orientation());
            aNewWire.Location (aWire.Location());
            aBuilder.Add (aNewFace, aNewWire);
        }
        AlgoTopo_GeomModifierCopyFlags (aFace, aNewFace);
        aNewFace.Orientation (aFace.Orientation());
        aNewFace.Location (aFace.Location());
        Record (aFace, aNewFace);
    });
}

} // namespace internal
} // namespace velto
