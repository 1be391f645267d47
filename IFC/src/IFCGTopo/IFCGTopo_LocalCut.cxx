#include <IFCGTopo_LocalCut.hxx>

#include <BOPAlgo_Builder.hxx>
#include <BOPAlgo_PaveFiller.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Message_ProgressScope.hxx>
#include <NCollection_DataMap.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The solid theShape is, or the one solid a compound of it holds; null
//! otherwise.
TopoDS_Shape TheSolid (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull()) {
        return TopoDS_Shape();
    }
    if (theShape.ShapeType() == TopAbs_SOLID) {
        return theShape;
    }
    if (theShape.ShapeType() != TopAbs_COMPOUND) {
        return TopoDS_Shape();
    }
    TopoDS_Shape aSolid;
    for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
        if (!aSolid.IsNull()) {
            return TopoDS_Shape();
        }
        aSolid = TheSolid (anIt.Value());
        if (aSolid.IsNull()) {
            return TopoDS_Shape();
        }
    }
    return aSolid;
}

Bnd_Box BoxOf (const TopoDS_Shape& theShape, double theMargin)
{
    Bnd_Box aBox;
    BRepBndLib::Add (theShape, aBox, false);
    aBox.Enlarge (theMargin);
    return aBox;
}

//! Whether theFaces make one closed shell: each edge used by two faces, once
//! each way, and each face reached from the first across edges.
bool IsOneClosedShell (const std::vector<TopoDS_Shape>& theFaces)
{
    if (theFaces.empty()) {
        return false;
    }
    NCollection_DataMap<TopoDS_Shape, std::vector<int>, TopTools_ShapeMapHasher> aUses;
    NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher>              aBalance;
    for (size_t i = 0; i < theFaces.size(); ++i) {
        for (TopExp_Explorer anEdges (theFaces[i], TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
            if (BRep_Tool::Degenerated (anEdge)) {
                continue;
            }
            const TopAbs_Orientation anOrientation = anEdge.Orientation();
            if (anOrientation != TopAbs_FORWARD && anOrientation != TopAbs_REVERSED) {
                return false;
            }
            if (!aUses.IsBound (anEdge)) {
                aUses.Bind (anEdge, std::vector<int>());
                aBalance.Bind (anEdge, 0);
            }
            aUses.ChangeFind (anEdge).push_back (static_cast<int> (i));
            aBalance.ChangeFind (anEdge) += anOrientation == TopAbs_FORWARD ? 1 : -1;
        }
    }
    // A seam is used twice by one face, and so is left out of the walk.
    std::vector<std::vector<int>> aNeighbours (theFaces.size());
    for (NCollection_DataMap<TopoDS_Shape, std::vector<int>, TopTools_ShapeMapHasher>::Iterator anIt (aUses); anIt.More(); anIt.Next()) {
        const std::vector<int>& aFaces = anIt.Value();
        if (aFaces.size() != 2 || aBalance.Find (anIt.Key()) != 0) {
            return false;
        }
        if (aFaces[0] != aFaces[1]) {
            aNeighbours[aFaces[0]].push_back (aFaces[1]);
            aNeighbours[aFaces[1]].push_back (aFaces[0]);
        }
    }
    std::vector<bool> isReached (theFaces.size(), false);
    std::vector<int>  aQueue (1, 0);
    isReached[0] = true;
    for (size_t i = 0; i < aQueue.size(); ++i) {
        for (const int aNext : aNeighbours[aQueue[i]]) {
            if (!isReached[aNext]) {
                isReached[aNext] = true;
                aQueue.push_back (aNext);
            }
        }
    }
    return aQueue.size() == theFaces.size();
}

//! A point inside theHole's loop on its face's surface: the middle of its
//! first edge in the face's parameters, where theFace (a piece of the face,
//! on its surface) holds a curve of the edge.
bool PointOf (const TopoDS_Shape& theHole, const TopoDS_Face& theFace, gp_Pnt2d& thePoint, double& theTolerance)
{
    for (TopExp_Explorer anEdges (theHole, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        double                     aFirst = 0., aLast = 0.;
        const Handle (Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst, aLast);
        if (aCurve.IsNull()) {
            return false;
        }
        thePoint = aCurve->Value (0.5 * (aFirst + aLast));
        theTolerance = BRep_Tool::Tolerance (anEdge);
        return true;
    }
    return false;
}

//! A face the cut comes near: as given, or without the holes it keeps
//! clear of the tools (myHoles, each as the forward face holds it).
struct NearFace
{
    TopoDS_Face               myFace;
    TopoDS_Face               myReduced;
    std::vector<TopoDS_Shape> myHoles;
};

//! Whether a face of theTools lies on the plane of one of theFaces within
//! theMargin, their boxes meeting: the kernel cuts such a face and the
//! body's as one, which the pieces' sides cannot tell apart, and an opening
//! flush with a body's face is common; found before the kernel's work, not
//! after it.
bool HasAFaceOnAFace (const std::vector<TopoDS_Shape>& theTools, const std::vector<NearFace>& theFaces, double theMargin)
{
    std::vector<std::pair<gp_Pln, Bnd_Box>> aPlanes;
    for (const NearFace& aFace : theFaces) {
        const BRepAdaptor_Surface aSurface (aFace.myReduced, false);
        if (aSurface.GetType() == GeomAbs_Plane) {
            aPlanes.emplace_back (aSurface.Plane(), BoxOf (aFace.myReduced, theMargin));
        }
    }
    for (const TopoDS_Shape& aTool : theTools) {
        for (TopExp_Explorer aFaces (aTool, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            const Bnd_Box aBox = BoxOf (aFaces.Current(), theMargin);
            for (const std::pair<gp_Pln, Bnd_Box>& aPlane : aPlanes) {
                if (aPlane.second.IsOut (aBox)) {
                    continue;
                }
                bool isOn = true;
                for (TopExp_Explorer aCorners (aFaces.Current(), TopAbs_VERTEX); isOn && aCorners.More(); aCorners.Next()) {
                    isOn = aPlane.first.Distance (BRep_Tool::Pnt (TopoDS::Vertex (aCorners.Current()))) <= theMargin;
                }
                if (isOn) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace

TopoDS_Shape IFCGTopo_LocalCut::Perform (const TopoDS_Shape&          theBody,
                                         const TopTools_ListOfShape&  theTools,
                                         double                       theFuzzyValue,
                                         const Message_ProgressRange& theRange,
                                         bool&                        theHasWarnings)
{
    theHasWarnings = false;
    const TopoDS_Shape aSolid = TheSolid (theBody);
    if (aSolid.IsNull() || theTools.IsEmpty()) {
        return TopoDS_Shape();
    }
    int aNbShells = 0;
    for (TopoDS_Iterator anIt (aSolid); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_SHELL) {
            return TopoDS_Shape();
        }
        ++aNbShells;
    }
    std::vector<TopoDS_Shape> aBodyFaces;
    for (TopExp_Explorer aFaces (aSolid, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const TopAbs_Orientation anOrientation = aFaces.Current().Orientation();
        if (anOrientation != TopAbs_FORWARD && anOrientation != TopAbs_REVERSED) {
            return TopoDS_Shape();
        }
        aBodyFaces.push_back (aFaces.Current());
    }
    if (aNbShells != 1 || !IsOneClosedShell (aBodyFaces)) {
        return TopoDS_Shape();
    }
    std::vector<TopoDS_Shape> aTools;
    double                    aWidest = 0.;
    for (TopTools_ListOfShape::Iterator anIt (theTools); anIt.More(); anIt.Next()) {
        const TopoDS_Shape aTool = TheSolid (anIt.Value());
        if (aTool.IsNull()) {
            return TopoDS_Shape();
        }
        aTools.push_back (aTool);
        for (const TopAbs_ShapeEnum aType : { TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE }) {
            if (TopExp_Explorer (aTool, aType).More()) {
                aWidest = std::max (aWidest, BRep_Tool::MaxTolerance (aTool, aType));
            }
        }
    }
    for (const TopAbs_ShapeEnum aType : { TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE }) {
        aWidest = std::max (aWidest, BRep_Tool::MaxTolerance (aSolid, aType));
    }
    // The kernel pairs what lies within the sum of its tolerances and the
    // fuzzy value: each box widened by that sum and more is met by no box
    // of what the kernel changes unless it is near too.
    const double         aMargin = 2. * (theFuzzyValue + aWidest) + Precision::Confusion();
    std::vector<Bnd_Box> aToolBoxes;
    for (const TopoDS_Shape& aTool : aTools) {
        aToolBoxes.push_back (BoxOf (aTool, aMargin));
    }
    // Tools that meet are split against each other, and their shared pieces
    // would need telling apart: the whole body's cut handles them.
    for (size_t i = 0; i < aToolBoxes.size(); ++i) {
        for (size_t j = i + 1; j < aToolBoxes.size(); ++j) {
            if (!aToolBoxes[i].IsOut (aToolBoxes[j])) {
                return TopoDS_Shape();
            }
        }
    }
    const auto isNear = [&] (const TopoDS_Shape& theShape) {
        const Bnd_Box aBox = BoxOf (theShape, aMargin);
        return std::any_of (aToolBoxes.begin(), aToolBoxes.end(), [&] (const Bnd_Box& theTool) { return !theTool.IsOut (aBox); });
    };
    BRep_Builder            aBuilder;
    std::vector<NearFace>   aNear;
    std::vector<int>        aNearOf (aBodyFaces.size(), -1);
    TopoDS_Compound         aNearFaces;
    bool                    isReduced = false;
    aBuilder.MakeCompound (aNearFaces);
    for (size_t i = 0; i < aBodyFaces.size(); ++i) {
        const TopoDS_Face& aFace = TopoDS::Face (aBodyFaces[i]);
        if (!isNear (aFace)) {
            continue;
        }
        NearFace           aPart;
        const TopoDS_Face  aForward = TopoDS::Face (aFace.Oriented (TopAbs_FORWARD));
        const TopoDS_Wire  anOuter = BRepTools::OuterWire (aForward);
        // Holes of planes alone: on a curved face, two loops of a band
        // around a cylinder are no outer loop and hole.
        const bool         isPlane = BRepAdaptor_Surface (aForward, false).GetType() == GeomAbs_Plane;
        std::vector<TopoDS_Shape> aKept;
        for (TopoDS_Iterator aWires (aForward); aWires.More(); aWires.Next()) {
            if (aWires.Value().ShapeType() != TopAbs_WIRE) {
                return TopoDS_Shape();
            }
            (!isPlane || aWires.Value().IsSame (anOuter) || isNear (aWires.Value()) ? aKept : aPart.myHoles).push_back (aWires.Value());
        }
        aPart.myFace = aFace;
        aPart.myReduced = aFace;
        if (!aPart.myHoles.empty()) {
            TopLoc_Location              aLocation;
            const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (aForward, aLocation);
            TopoDS_Face                  aReduced;
            aBuilder.MakeFace (aReduced, aSurface, aLocation, BRep_Tool::Tolerance (aForward));
            for (const TopoDS_Shape& aWire : aKept) {
                aBuilder.Add (aReduced, aWire);
            }
            aPart.myReduced = TopoDS::Face (aReduced.Oriented (aFace.Orientation()));
            isReduced = true;
        }
        aNearOf[i] = static_cast<int> (aNear.size());
        aBuilder.Add (aNearFaces, aPart.myReduced);
        aNear.push_back (aPart);
    }
    if (!isReduced || HasAFaceOnAFace (aTools, aNear, aMargin)) {
        return TopoDS_Shape();
    }

    TopTools_ListOfShape anArguments;
    anArguments.Append (aNearFaces);
    for (const TopoDS_Shape& aTool : aTools) {
        anArguments.Append (aTool);
    }
    Message_ProgressScope aScope (theRange, nullptr, 2.);
    // As the whole body's cut: on one thread, the operands left as they are.
    BOPAlgo_PaveFiller aFiller;
    aFiller.SetArguments (anArguments);
    aFiller.SetFuzzyValue (theFuzzyValue);
    aFiller.SetUseOBB (true);
    aFiller.SetRunParallel (false);
    aFiller.SetNonDestructive (true);
    aFiller.Perform (aScope.Next());
    if (aFiller.HasErrors()) {
        return TopoDS_Shape();
    }
    BOPAlgo_Builder aSplit;
    aSplit.SetArguments (anArguments);
    aSplit.SetRunParallel (false);
    aSplit.SetNonDestructive (true);
    aSplit.SetToFillHistory (false);
    aSplit.PerformWithFiller (aFiller, aScope.Next());
    if (aSplit.HasErrors()) {
        return TopoDS_Shape();
    }
    theHasWarnings = aFiller.HasWarnings() || aSplit.HasWarnings();
    const TopTools_DataMapOfShapeListOfShape& anImages = aSplit.Images();
    const auto aPiecesOf = [&] (const TopoDS_Shape& theShape) {
        if (anImages.IsBound (theShape)) {
            return anImages.Find (theShape);
        }
        TopTools_ListOfShape aSame;
        aSame.Append (theShape);
        return aSame;
    };

    // Each piece of the body's faces, as the body turns it.
    TopTools_DataMapOfShapeInteger aBodyPieces;
    std::vector<TopTools_ListOfShape> aNearPieces (aNear.size());
    for (size_t i = 0; i < aBodyFaces.size(); ++i) {
        if (aNearOf[i] < 0) {
            aBodyPieces.Bind (aBodyFaces[i], aBodyFaces[i].Orientation());
            continue;
        }
        aNearPieces[aNearOf[i]] = aPiecesOf (aNear[aNearOf[i]].myReduced);
        for (TopTools_ListOfShape::Iterator aPieces (aNearPieces[aNearOf[i]]); aPieces.More(); aPieces.Next()) {
            aBodyPieces.Bind (aPieces.Value(), aPieces.Value().Orientation());
        }
    }
    TopTools_MapOfShape aToolPieces;
    for (const TopoDS_Shape& aTool : aTools) {
        for (TopExp_Explorer aFaces (aTool, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            const TopTools_ListOfShape aFacePieces = aPiecesOf (aFaces.Current());
            for (TopTools_ListOfShape::Iterator aPieces (aFacePieces); aPieces.More(); aPieces.Next()) {
                if (aBodyPieces.IsBound (aPieces.Value())) {
                    return TopoDS_Shape();
                }
                aToolPieces.Add (aPieces.Value());
            }
        }
    }
    // A piece of a tool lies inside the body where a piece of the body's
    // faces bounds it turned as the body turns it (the piece's outside is
    // the body's), outside where turned the other way. The pieces of the
    // body's faces inside a tool bound its pieces, and go; the faces of the
    // pieces inside turn to face into the opening.
    TopTools_MapOfShape       aTaken;
    std::vector<TopoDS_Shape> anOpeningFaces;
    for (const TopoDS_Shape& aTool : aTools) {
        const TopTools_ListOfShape aToolParts = aPiecesOf (aTool);
        for (TopTools_ListOfShape::Iterator aParts (aToolParts); aParts.More(); aParts.Next()) {
            int aNbIn = 0, aNbOut = 0;
            for (TopExp_Explorer aFaces (aParts.Value(), TopAbs_FACE); aFaces.More(); aFaces.Next()) {
                const TopoDS_Shape& aFace = aFaces.Current();
                if (aBodyPieces.IsBound (aFace)) {
                    aTaken.Add (aFace);
                    ++(aFace.Orientation() == aBodyPieces.Find (aFace) ? aNbIn : aNbOut);
                }
            }
            if ((aNbIn > 0) == (aNbOut > 0)) {
                return TopoDS_Shape();
            }
            for (TopExp_Explorer aFaces (aParts.Value(), TopAbs_FACE); aNbIn > 0 && aFaces.More(); aFaces.Next()) {
                if (aToolPieces.Contains (aFaces.Current())) {
                    anOpeningFaces.push_back (aFaces.Current().Reversed());
                }
            }
        }
    }

    std::vector<TopoDS_Shape> aResultFaces;
    for (size_t i = 0; i < aBodyFaces.size(); ++i) {
        if (aNearOf[i] < 0) {
            aResultFaces.push_back (aBodyFaces[i]);
            continue;
        }
        const NearFace&           aPart = aNear[aNearOf[i]];
        std::vector<TopoDS_Shape> aKept;
        for (TopTools_ListOfShape::Iterator aPieces (aNearPieces[aNearOf[i]]); aPieces.More(); aPieces.Next()) {
            if (!aTaken.Contains (aPieces.Value())) {
                aKept.push_back (aPieces.Value());
            }
        }
        if (aPart.myHoles.empty()) {
            aResultFaces.insert (aResultFaces.end(), aKept.begin(), aKept.end());
            continue;
        }
        // The holes the reduced face left out go back to the kept piece that
        // holds them; the face itself where the kernel left it whole.
        if (aKept.size() == 1 && aKept.front().IsEqual (aPart.myReduced)) {
            aResultFaces.push_back (aPart.myFace);
            continue;
        }
        TopLoc_Location              aLocation;
        const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (TopoDS::Face (aPart.myReduced), aLocation);
        std::vector<std::vector<TopoDS_Shape>> aHolesOf (aKept.size());
        for (const TopoDS_Shape& aHole : aPart.myHoles) {
            // A hole clear of the tools lies clear of the pieces inside
            // them: where one piece is kept, it holds every hole.
            if (aKept.size() == 1) {
                aHolesOf.front().push_back (aHole);
                continue;
            }
            int aHolder = -1;
            for (size_t k = 0; k < aKept.size(); ++k) {
                const TopoDS_Face aPiece = TopoDS::Face (aKept[k].Oriented (TopAbs_FORWARD));
                TopLoc_Location   aPieceLocation;
                gp_Pnt2d          aPoint;
                double            aTolerance = 0.;
                if (BRep_Tool::Surface (aPiece, aPieceLocation) != aSurface || !(aPieceLocation == aLocation)
                    || !PointOf (aHole, aPiece, aPoint, aTolerance)) {
                    return TopoDS_Shape();
                }
                if (BRepClass_FaceClassifier (aPiece, aPoint, aTolerance).State() == TopAbs_IN) {
                    if (aHolder >= 0) {
                        return TopoDS_Shape();
                    }
                    aHolder = static_cast<int> (k);
                }
            }
            if (aHolder < 0) {
                return TopoDS_Shape();
            }
            aHolesOf[aHolder].push_back (aHole);
        }
        for (size_t k = 0; k < aKept.size(); ++k) {
            if (aHolesOf[k].empty()) {
                aResultFaces.push_back (aKept[k]);
                continue;
            }
            const TopoDS_Face aPiece = TopoDS::Face (aKept[k].Oriented (TopAbs_FORWARD));
            TopoDS_Face       aWhole;
            aBuilder.MakeFace (aWhole, aSurface, aLocation, BRep_Tool::Tolerance (aPiece));
            for (TopoDS_Iterator aWires (aPiece); aWires.More(); aWires.Next()) {
                aBuilder.Add (aWhole, aWires.Value());
            }
            for (const TopoDS_Shape& aHole : aHolesOf[k]) {
                aBuilder.Add (aWhole, aHole);
            }
            aResultFaces.push_back (aWhole.Oriented (aKept[k].Orientation()));
        }
    }
    aResultFaces.insert (aResultFaces.end(), anOpeningFaces.begin(), anOpeningFaces.end());
    if (!IsOneClosedShell (aResultFaces)) {
        return TopoDS_Shape();
    }
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    for (const TopoDS_Shape& aFace : aResultFaces) {
        aBuilder.Add (aShell, aFace);
    }
    aShell.Closed (true);
    TopoDS_Solid aResult;
    aBuilder.MakeSolid (aResult);
    aBuilder.Add (aResult, aShell);
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, aResult);
    return aCompound;
}

} // namespace internal
} // namespace velto
