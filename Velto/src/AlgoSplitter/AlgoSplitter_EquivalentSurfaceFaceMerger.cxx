/*
 * Joins neighbouring faces of a shell that lie on the same surface into single faces. Perform
 * keeps a queue of edges and an edge-to-face map; for each edge it looks up the two faces, tests
 * them with AreEquivalent and, if they match, swaps them in the shell for the result of Merge. Map
 * and shell must change together, because later lookups rely on the map describing the current
 * faces. Each merge leaves one face fewer, so the queue runs dry.
 */
#include <AlgoSplitter_EquivalentSurfaceFaceMerger.hxx>

#include <AlgoSplitter_Helper.hxx>

#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>

#include <deque>

namespace velto {
namespace internal {

namespace {

//! The first wire of the face that holds the edge, in the shell's frame.
TopoDS_Shape AlgoSplitter_MergerWire (const TopoDS_Face& theFace, const TopoDS_Edge& theEdge)
{
    // The iterator composes the face's orientation and location into each child, which is what
    // puts the wire in the shell's frame. A null shape is returned if no wire holds the edge.
    for (TopoDS_Iterator anIt (theFace); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() == TopAbs_WIRE && AlgoSplitter_Helper::DoesShapeContainTheSameSubshape (anIt.Value(), theEdge)) {
            return anIt.Value();
        }
    }
    return TopoDS_Shape();
}

//! A shape given in the shell's frame as a child of a parent standing there
//! with theParent's orientation and location.
TopoDS_Shape AlgoSplitter_MergerRelative (const TopoDS_Shape& theShape, const TopoDS_Shape& theParent)
{
    // Undoes what iterating the parent will apply. A child seen as REVERSED under a REVERSED
    // parent is stored FORWARD, and is seen as REVERSED again when the new parent is iterated.
    return theShape.Located (theParent.Location().Inverted() * theShape.Location())
      .Oriented (TopAbs::Compose (theShape.Orientation(), theParent.Orientation()));
}

} // namespace

bool AlgoSplitter_EquivalentSurfaceFaceMerger::AreEquivalent (const TopoDS_Face& theFirst, const TopoDS_Face& theSecond)
{
    if (theFirst.IsSame (theSecond)) {
        return false; // a seam
    }
    const boost::intrusive_ptr<Geom_Surface> aFirst = AlgoSplitter_Helper::ExtractSurface (theFirst);
    const boost::intrusive_ptr<Geom_Surface> aSecond = AlgoSplitter_Helper::ExtractSurface (theSecond);
    if (!aFirst || !aSecond) {
        return false;
    }
    if (aFirst == aSecond) {
        return true;
    }
    const Geom_Plane* aPlane1 = dynamic_cast<const Geom_Plane*> (aFirst.get());
    const Geom_Plane* aPlane2 = dynamic_cast<const Geom_Plane*> (aSecond.get());
    // Planes are compared by geometry; other surfaces match solely when both faces share one
    // surface object, so two equal cylinders held separately stay apart.
    return aPlane1 && aPlane2 && AlgoSplitter_Helper::DoPlanesCoincideInSpace (aPlane1->Pln(), aPlane2->Pln());
}

TopoDS_Face AlgoSplitter_EquivalentSurfaceFaceMerger::Merge (const TopoDS_Face& theFirst, const TopoDS_Face& theSecond,
                                                             const TopoDS_Edge& theEdge)
{
    // Everything is taken in the shell's frame and stored relative to its
    // new parent, so that every edge keeps its sense in the shell.
    const TopoDS_Shape aW1 = AlgoSplitter_MergerWire (theFirst, theEdge);
    const TopoDS_Shape aW2 = AlgoSplitter_MergerWire (theSecond, theEdge);
    if (aW1.IsNull() || aW2.IsNull()) {
        return TopoDS_Face();
    }
    TopoDS_Builder aBuilder;
    const TopoDS_Face aNewFace = TopoDS::Face (theFirst.EmptyCopied());
    // This handle shares its underlying shape with aNewFace, so children added to it appear in the
    // face that is returned. It stands FORWARD at the identity location because the builder adapts
    // a child to its parent's placement, which AlgoSplitter_MergerRelative has already done.
    TopoDS_Shape aFaceFrame = aNewFace.Located (TopLoc_Location()).Oriented (TopAbs_FORWARD);
    const TopoDS_Shape aNewWire = aW1.EmptyCopied();
    TopoDS_Shape aWireFrame = aNewWire.Located (TopLoc_Location()).Oriented (TopAbs_FORWARD);

    TopTools_IndexedMapOfShape anEdges1, anEdges2;
    TopExp::MapShapes (aW1, TopAbs_EDGE, anEdges1);
    TopExp::MapShapes (aW2, TopAbs_EDGE, anEdges2);
    bool hasEdges = false;
    for (TopoDS_Iterator anIt (aW1); anIt.More(); anIt.Next()) {
        // The map compares edges without regard to orientation, so every edge common to both wires
        // disappears, not just theEdge. Two squares with one common side leave a wire of six
        // edges; if nothing remains, no wire is added.
        if (!anEdges2.Contains (anIt.Value())) {
            aBuilder.Add (aWireFrame, AlgoSplitter_MergerRelative (anIt.Value(), aW1));
            hasEdges = true;
        }
    }
    for (TopoDS_Iterator anIt (aW2); anIt.More(); anIt.Next()) {
        if (!anEdges1.Contains (anIt.Value())) {
            // Relative to the first wire, not the second, because the new wire carries the first
            // wire's orientation and location.
            aBuilder.Add (aWireFrame, AlgoSplitter_MergerRelative (anIt.Value(), aW1));
            hasEdges = true;
        }
    }
    if (hasEdges) {
        aBuilder.Add (aFaceFrame, AlgoSplitter_MergerRelative (aNewWire, theFirst));
    }
    for (TopoDS_Iterator anIt (theFirst); anIt.More(); anIt.Next()) {
        if (!anIt.Value().IsEqual (aW1)) {
            aBuilder.Add (aFaceFrame, AlgoSplitter_MergerRelative (anIt.Value(), theFirst));
        }
    }
    // The second face's other wires, such as its holes, move over too, stored relative to the
    // first face because the new face copies its placement.
    for (TopoDS_Iterator anIt (theSecond); anIt.More(); anIt.Next()) {
        if (!anIt.Value().IsEqual (aW2)) {
            aBuilder.Add (aFaceFrame, AlgoSplitter_MergerRelative (anIt.Value(), theFirst));
        }
    }
    return aNewFace;
}

TopoDS_Shell AlgoSplitter_EquivalentSurfaceFaceMerger::Perform (const TopoDS_Shell& theShell)
{
    TopoDS_Shell aShell = theShell;
    // The builder refuses to add to or remove from a shape that is not free. The local shell
    // shares its underlying shape with theShell, so the caller's shell is changed as well.
    aShell.TShape()->Free (Standard_True);
    AlgoTopo_EdgeFaceIncidenceMap aMap (aShell);
    TopoDS_Builder aBuilder;
    // After a merge only the new face's edges can make a new pair: they are
    // queued again instead of the whole shell being scanned anew.
    std::deque<TopoDS_Edge> aQueue;
    for (TopExp_Explorer anExp (aShell, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aQueue.push_back (TopoDS::Edge (anExp.Current()));
    }
    while (!aQueue.empty()) {
        const TopoDS_Edge anEdge = aQueue.front();
        aQueue.pop_front();
        // A copy, because the loop below takes these faces out of the map while still walking the
        // list. An edge with fewer than two faces has nothing to merge; one queued twice is simply
        // looked up again.
        const AlgoTopo_FaceVector aFaces = aMap[anEdge];
        if (aFaces.size() < 2 || !AreEquivalent (aFaces[0], aFaces[1])) {
            continue;
        }
        const TopoDS_Face aNewFace = Merge (aFaces[0], aFaces[1], anEdge);
        // Merge found no wire with this edge in one of the faces; shell and map are still
        // untouched here, so the pair is left as it is.
        if (aNewFace.IsNull()) {
            continue;
        }
        aBuilder.Remove (aShell, aFaces[0]);
        aBuilder.Remove (aShell, aFaces[1]);
        aBuilder.Add (aShell, aNewFace);
        for (const TopoDS_Face& aTaken : aFaces) {
            aMap.RemoveFace (aTaken);
        }
        aMap.AddFace (aNewFace);
        for (TopExp_Explorer anExp (aNewFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            aQueue.push_back (TopoDS::Edge (anExp.Current()));
        }
    }
    return aShell;
}

} // namespace internal
} // namespace velto
