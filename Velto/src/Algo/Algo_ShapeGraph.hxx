#ifndef _Algo_ShapeGraph_HeaderFile
#define _Algo_ShapeGraph_HeaderFile

#include <Base_Macro.hxx>

#include <BRepTools_ReShape.hxx>
#include <NCollection_BaseAllocator.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_IndexedMap.hxx>
#include <NCollection_List.hxx>
#include <NCollection_Map.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_TShape.hxx>

#include <atomic>
#include <vector>

namespace velto {
namespace internal {

//! The per-face operation of a shape graph; called from several threads at
//! once on one object.
class VELTO_EXPORT ShapeProcessor
{
public:
    virtual ~ShapeProcessor() {}
    virtual void Process (const TopoDS_Shape& theShape) const = 0;
};

//! The library's processor; it does nothing yet.
class VELTO_EXPORT ShapeFixer : public ShapeProcessor
{
public:
    void Process (const TopoDS_Shape& theShape) const override;
};

//! The history of one node of a shape graph.
class VELTO_EXPORT ShapeGraph_ReShape : public ShapeBuild_ReShape
{
public:
    //! Would take over another node's history about the shared vertices;
    //! does nothing yet.
    void Join (const opencascade::handle<BRepTools_ReShape>& theOther, const NCollection_Map<TopoDS_TShape*>& theShared);

    DEFINE_STANDARD_RTTIEXT (ShapeGraph_ReShape, ShapeBuild_ReShape)
};

//! The faces of a list of shapes as a directed acyclic graph in which, of
//! all faces using a vertex, every earlier one precedes every later one, so
//! that a per-face operation runs in parallel while faces sharing a vertex
//! never run at once. Faces and free vertices are nodes, keyed by their
//! underlying shape: the placed uses of one face share one node.
//! Use: ComputeDAG, ComputeRoots, ParallelExecute (or SerialExecute of nodes
//! in a valid order), CollectResults. The counters are consumed by a run.
class VELTO_EXPORT ShapeGraph
{
public:
    typedef NCollection_Map<TopoDS_TShape*> Connection;

    class VELTO_EXPORT Node
    {
    public:
        Node (TopoDS_TShape* theShape, const ShapeProcessor* theProcessor, const opencascade::handle<NCollection_BaseAllocator>& theAllocator);
        Node (const Node& theOther);
        Node& operator= (const Node&) = delete;

        //! A new history of its own, joined with those of its predecessors.
        void PreProcess();

        //! PreProcess, then the processor on the bare face.
        void Process();

        NCollection_DataMap<Node*, Connection>  myPredecessors;
        NCollection_IndexedMap<Node*>           mySuccessors;
        opencascade::handle<BRepTools_ReShape>  myReShape;
        TopoDS_TShape*                          myShape;
        std::atomic<int>                        myCounter;
        const ShapeProcessor*                   myProcessor;
    };

    //! The input shapes, the processor given to every node and the allocator
    //! of the nodes' maps (the kernel's common one when null).
    ShapeGraph (const NCollection_List<TopoDS_Shape>& theShapes,
                const ShapeProcessor*                 theProcessor,
                const opencascade::handle<NCollection_BaseAllocator>& theAllocator = opencascade::handle<NCollection_BaseAllocator>());

    //! The history CollectResults applies to the input shapes.
    void SetResultReShape (const opencascade::handle<BRepTools_ReShape>& theReShape) { myResultReShape = theReShape; }

    Node* FindOrCreateNode (TopoDS_TShape* theShape);

    void ComputeDAG();
    void ComputeRoots (std::vector<Node*>& theRoots);
    void SerialExecute (const std::vector<Node*>& theNodes);
    void ParallelExecute (const std::vector<Node*>& theNodes);
    void CollectResults (NCollection_List<TopoDS_Shape>& theResults) const;

    //! Would merge the nodes' histories; does nothing yet.
    void Reduce();

    const NCollection_IndexedDataMap<TopoDS_TShape*, Node>& Nodes() const { return myNodes; }

private:
    NCollection_List<TopoDS_Shape>                                                  myShapes;
    NCollection_IndexedDataMap<TopoDS_TShape*, NCollection_IndexedMap<TopoDS_TShape*>> myVertexFaces;
    opencascade::handle<NCollection_BaseAllocator>                                  myAllocator;
    NCollection_IndexedDataMap<TopoDS_TShape*, Node>                                myNodes;
    const ShapeProcessor*                                                           myProcessor;
    opencascade::handle<BRepTools_ReShape>                                          myResultReShape;
};

} // namespace internal
} // namespace velto

#endif
