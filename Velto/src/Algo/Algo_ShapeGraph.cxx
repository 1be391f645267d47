/*
 * Schedules the processing of faces so that two faces sharing a vertex do not run at the same
 * time. ComputeDAG first collects the faces around each vertex, then links every earlier face to
 * every later one and counts each node's predecessors. ComputeRoots picks the nodes that wait for
 * nothing, and ParallelExecute starts from these and releases the others as their counters reach
 * zero. Each node has its own replacement context, which its successors read when their turn
 * comes, so the order also protects that hand-over.
 */
#include <Algo_ShapeGraph.hxx>

#include <TopExp_Explorer.hxx>

#include <tbb/parallel_for_each.h>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ShapeGraph_ReShape, ShapeBuild_ReShape)

void ShapeFixer::Process (const TopoDS_Shape&) const {}

void ShapeGraph_ReShape::Join (const opencascade::handle<BRepTools_ReShape>&, const NCollection_Map<TopoDS_TShape*>&) {}

// The node keeps a bare pointer and no ownership, so the shapes given to the graph must outlive
// it. The context stays null until PreProcess makes one.
ShapeGraph::Node::Node (TopoDS_TShape* theShape, const ShapeProcessor* theProcessor,
                        const opencascade::handle<NCollection_BaseAllocator>& theAllocator)
: myPredecessors (1, theAllocator),
  mySuccessors (1, theAllocator),
  myShape (theShape),
  myCounter (0),
  myProcessor (theProcessor)
{
}

// Needed because the indexed map stores a copy of the node passed to Add, and an atomic counter
// cannot be copied by itself: its value is loaded instead. The load is no lock, so nodes are to be
// copied before the execution starts.
ShapeGraph::Node::Node (const Node& theOther)
: myPredecessors (theOther.myPredecessors),
  mySuccessors (theOther.mySuccessors),
  myReShape (theOther.myReShape),
  myShape (theOther.myShape),
  myCounter (theOther.myCounter.load()),
  myProcessor (theOther.myProcessor)
{
}

// Runs at the start of Process, when the predecessors are done and their contexts no longer
// change. Each is passed to Join together with the vertices shared with it.
void ShapeGraph::Node::PreProcess()
{
    opencascade::handle<ShapeGraph_ReShape> aReShape = new ShapeGraph_ReShape();
    // Makes the context tell apart uses of one sub-shape at different locations.
    aReShape->ModeConsiderLocation() = Standard_True;
    for (NCollection_DataMap<Node*, Connection>::Iterator anIt (myPredecessors); anIt.More(); anIt.Next()) {
        aReShape->Join (anIt.Key()->myReShape, anIt.Value());
    }
    // Stored only once it has been through all the predecessors; from then on the successors can
    // reach it.
    myReShape = aReShape;
}

void ShapeGraph::Node::Process()
{
    PreProcess();
    TopoDS_Shape aShape;
    // Rebuilds a shape from the bare underlying one, with no location and forward: the processor
    // sees the face in its own coordinates and not as placed in the model. The handle made here
    // shares the reference count held in the object.
    aShape.TShape (opencascade::handle<TopoDS_TShape> (myShape));
    aShape.Orientation (TopAbs_FORWARD);
    if (myProcessor) {
        myProcessor->Process (aShape);
    }
}

ShapeGraph::ShapeGraph (const NCollection_List<TopoDS_Shape>& theShapes, const ShapeProcessor* theProcessor,
                        const opencascade::handle<NCollection_BaseAllocator>& theAllocator)
: myShapes (theShapes),
  myAllocator (theAllocator),
  myProcessor (theProcessor)
{
}

// Gives one node per underlying shape, so a face found through several vertices or at several
// locations is the same node. The returned address is kept in the links between nodes, which
// relies on the map not moving its entries when it grows.
ShapeGraph::Node* ShapeGraph::FindOrCreateNode (TopoDS_TShape* theShape)
{
    if (Node* aNode = myNodes.ChangeSeek (theShape)) {
        return aNode;
    }
    // A null allocator is allowed and stands for the kernel's common one.
    const opencascade::handle<NCollection_BaseAllocator> anAllocator =
      myAllocator.IsNull() ? NCollection_BaseAllocator::CommonBaseAllocator() : myAllocator;
    const int anIndex = myNodes.Add (theShape, Node (theShape, myProcessor, anAllocator));
    return &myNodes.ChangeFromIndex (anIndex);
}

void ShapeGraph::ComputeDAG()
{
    for (NCollection_List<TopoDS_Shape>::Iterator aShapeIt (myShapes); aShapeIt.More(); aShapeIt.Next()) {
        for (TopExp_Explorer aFaceExp (aShapeIt.Value(), TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
            TopoDS_TShape* aFace = aFaceExp.Current().TShape().get();
            for (TopExp_Explorer aVertexExp (aFaceExp.Current(), TopAbs_VERTEX); aVertexExp.More(); aVertexExp.Next()) {
                TopoDS_TShape* aVertex = aVertexExp.Current().TShape().get();
                NCollection_IndexedMap<TopoDS_TShape*>* aFaces = myVertexFaces.ChangeSeek (aVertex);
                if (!aFaces) {
                    aFaces = &myVertexFaces.ChangeFromIndex (myVertexFaces.Add (aVertex, NCollection_IndexedMap<TopoDS_TShape*>()));
                }
                // Repeats are ignored, and a vertex is met once for each edge that uses it. Faces
                // keep the order in which they were first met, which is the same around every
                // vertex; links therefore always run from earlier to later and cannot form a
                // cycle.
                aFaces->Add (aFace);
            }
        }
        // Vertices outside faces get an empty set as a mark that they are to be nodes themselves.
        // One already known from a face is left alone, as the nodes of its faces cover it.
        for (TopExp_Explorer aVertexExp (aShapeIt.Value(), TopAbs_VERTEX, TopAbs_FACE); aVertexExp.More(); aVertexExp.Next()) {
            TopoDS_TShape* aVertex = aVertexExp.Current().TShape().get();
            if (!myVertexFaces.Contains (aVertex)) {
                myVertexFaces.Add (aVertex, NCollection_IndexedMap<TopoDS_TShape*>());
            }
        }
    }
    // Every earlier user of a vertex precedes every later one: two later
    // users must not run at once either, though a first user links both.
    for (int v = 1; v <= myVertexFaces.Extent(); ++v) {
        TopoDS_TShape* aVertex = myVertexFaces.FindKey (v);
        const NCollection_IndexedMap<TopoDS_TShape*>& aFaces = myVertexFaces (v);
        if (aFaces.IsEmpty()) {
            FindOrCreateNode (aVertex)->myCounter = 0;
            continue;
        }
        // Done for a single face too, where the pair loop below does nothing: a face that shares
        // no vertex still needs its node.
        for (int i = 1; i <= aFaces.Extent(); ++i) {
            FindOrCreateNode (aFaces (i));
        }
        for (int i = 1; i <= aFaces.Extent(); ++i) {
            Node* anEarlier = FindOrCreateNode (aFaces (i));
            for (int j = i + 1; j <= aFaces.Extent(); ++j) {
                Node* aLater = FindOrCreateNode (aFaces (j));
                // Counts a predecessor once, however many vertices link the two. Faces A and B
                // with a common edge share two vertices: B's counter becomes 1 and the connection
                // holds both. Counting 2 would leave B waiting for ever, as A releases it only
                // once.
                if (!anEarlier->mySuccessors.Contains (aLater)) {
                    anEarlier->mySuccessors.Add (aLater);
                    ++aLater->myCounter;
                }
                Connection* aConnection = aLater->myPredecessors.ChangeSeek (anEarlier);
                if (!aConnection) {
                    aConnection = aLater->myPredecessors.Bound (anEarlier, Connection (1, aLater->myPredecessors.Allocator()));
                }
                aConnection->Add (aVertex);
            }
        }
    }
}

// To be called after ComputeDAG and before the execution, which counts the same counters down. The
// pointers lead into the graph's own map and are valid as long as its nodes are.
void ShapeGraph::ComputeRoots (std::vector<Node*>& theRoots)
{
    theRoots.clear();
    for (int i = 1; i <= myNodes.Extent(); ++i) {
        Node& aNode = myNodes.ChangeFromIndex (i);
        if (aNode.myCounter.load() == 0) {
            theRoots.push_back (&aNode);
        }
    }
}

// Handles just the nodes given, in the order given, and neither reads nor lowers the counters, so
// a list with dependent nodes has to be in a valid order already.
void ShapeGraph::SerialExecute (const std::vector<Node*>& theNodes)
{
    for (Node* aNode : theNodes) {
        aNode->Process();
    }
}

void ShapeGraph::ParallelExecute (const std::vector<Node*>& theNodes)
{
    // A node is handed to the loop when its last predecessor is done.
    tbb::parallel_for_each (theNodes.begin(), theNodes.end(), [] (Node* theNode, tbb::feeder<Node*>& theFeeder) {
        theNode->Process();
        for (int i = 1; i <= theNode->mySuccessors.Extent(); ++i) {
            Node* aSuccessor = theNode->mySuccessors (i);
            // The subtraction returns the value before it, so exactly one predecessor sees 1 and
            // feeds the successor, even when several finish together. With faces A, B and C around
            // one vertex the counters are 0, 1 and 2: A releases B and lowers C to 1, then B
            // releases C. The run uses the counters up.
            if (aSuccessor->myCounter.fetch_sub (1) == 1) {
                theFeeder.add (aSuccessor);
            }
        }
    });
}

// Without a result context the list is left empty; otherwise it has one entry for each input
// shape, in the same order.
void ShapeGraph::CollectResults (NCollection_List<TopoDS_Shape>& theResults) const
{
    theResults.Clear();
    if (myResultReShape.IsNull()) {
        return;
    }
    for (NCollection_List<TopoDS_Shape>::Iterator anIt (myShapes); anIt.More(); anIt.Next()) {
        theResults.Append (myResultReShape->Apply (anIt.Value(), TopAbs_SHAPE));
    }
}

void ShapeGraph::Reduce() {}

} // namespace internal
} // namespace velto
