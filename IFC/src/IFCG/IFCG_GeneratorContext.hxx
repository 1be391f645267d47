#ifndef _IFCG_GeneratorContext_HeaderFile
#define _IFCG_GeneratorContext_HeaderFile

#include <AlgoGeom_SpatialIndex.hxx>
#include <Base_GeneratorContext.hxx>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

class Base_HandledObject;
class IFCG_BooleanMemo;
class IFCG_SoundFaceMemo;
class Base_ReaderParametersImpl;
class P21Base_Model;
class IFCSchema_IfcCartesianPoint;

//! What the geometry drivers of one generator share: the reader's options,
//! the edges already made between two vertices and the grid that merges
//! coincident points into one vertex, with the vertex of each point a poly
//! loop has used. No cache is locked: only one thread at a time may run the
//! drivers that use them (points, poly loops and the faces that build their
//! loops themselves) on one generator.
class VELTO_EXPORT IFCG_GeneratorContext : public Base_GeneratorContext
{
public:
    //! The two ends of an edge by their own shapes, the edge's first end
    //! first. The vertices of poly loops are the point grid's, none of them
    //! placed, so that a vertex is its own shape: a pair of plain pointers
    //! costs neither the copies of two vertices nor the hash of their
    //! locations, per side of every loop.
    typedef std::pair<const TopoDS_TShape*, const TopoDS_TShape*> VertexPair;

    //! A pair hashed and compared regardless of the order of its vertices.
    struct UnorderedVertexPairHasher
    {
        size_t operator() (const VertexPair& thePair) const;
    };
    struct UnorderedVertexPairEqual
    {
        bool operator() (const VertexPair& theLeft, const VertexPair& theRight) const;
    };

    typedef std::unordered_map<VertexPair, TopoDS_Edge, UnorderedVertexPairHasher, UnorderedVertexPairEqual> EdgeCacheType;

    //! The vertex of each point entity, null for a point that failed; kept
    //! for the generator's life, as the generator keeps what it converted.
    typedef std::unordered_map<const IFCSchema_IfcCartesianPoint*, TopoDS_Vertex> PointVertexType;

    //! Points registered by cell; the cell edge is twice the merge distance,
    //! so that a point's neighbours lie in two cells along each axis.
    struct PointGridType
    {
        typedef AlgoGeom_SpatialIndex<3>                            Cell;
        typedef std::vector<std::pair<gp_Pnt, TopoDS_Vertex>>       Entries;
        std::unordered_map<Cell, Entries, Cell::Hash>               Cells;
        double                                                      Step;
        gp_Pnt                                                      Origin;

        //! The vertex of a registered point closer than Step (the first
        //! found in the point's cell, then in the cells beside it), else a
        //! new vertex registered at P: theMade when given, a vertex at P made
        //! ahead (on another thread, say), which is dropped when P shares.
        TopoDS_Vertex MakeSharedVertex (const gp_Pnt& thePoint, const TopoDS_Vertex& theMade = TopoDS_Vertex());
    };

    explicit IFCG_GeneratorContext (const std::shared_ptr<Base_ReaderParametersImpl>& theParameters);

    const std::shared_ptr<Base_ReaderParametersImpl>& Parameters() const { return myParameters; }

    //! The entity model that numbers entities in messages; may be null.
    void SetEntities (const std::shared_ptr<const P21Base_Model>& theEntities) { myEntities = theEntities; }

    //! The instance number of the entity in the file, 0 when unknown.
    uint64_t Number (const Base_HandledObject* theEntity) const;

    EdgeCacheType&   EdgeCache() { return myEdgeCache; }
    PointGridType&   PointGrid() { return myPointGrid; }
    PointVertexType& PointVertices() { return myPointVertices; }

    //! A face whose wires the face set built ahead, in the set's order, and
    //! whose planar face was then built on another thread: its driver only
    //! tells what failed, in the order the face set lists its faces.
    struct BuiltFace
    {
        size_t      FailedBounds = 0; //!< bounds whose loop failed, told one by one
        bool        HasOuter = false;
        TopoDS_Face Face;             //!< null when it failed
        const char* Failure = nullptr;
        //! The segment maker refused a side of one of its loops: its driver
        //! throws as it would have building the loop itself.
        bool IsRefused = false;
    };
    typedef std::unordered_map<const Base_HandledObject*, BuiltFace> BuiltFaceType;

    //! The faces of the face set being converted built ahead; empty otherwise.
    BuiltFaceType& BuiltFaces() { return myBuiltFaces; }

    //! Drops the tables of shared vertices and edges, for a body whose
    //! conversion is over: they hold a node for each vertex and edge of it
    //! until the end of the read, which needs none of them.
    void ReleaseSharingTables();

    //! Notes a solid that its driver built sound: a prism of a checked
    //! profile face, say, which the healing would leave as it is after a
    //! walk of all its faces. Placing it by a location keeps it sound; any
    //! other change (a boolean, a copy, a turn inside out) makes a shape
    //! the note does not name. Drivers on several threads may note at once.
    void NoteBuiltSound (const TopoDS_Shape& theShape);

    //! Whether theShape is a shape noted by NoteBuiltSound in the same
    //! orientation, wherever it is placed.
    bool IsBuiltSound (const TopoDS_Shape& theShape) const;

    //! The booleans of the file made so far, by their operands' content;
    //! null where the generator has none.
    IFCG_BooleanMemo* BooleanMemo() const { return myBooleanMemo.get(); }
    void              SetBooleanMemo (const std::shared_ptr<IFCG_BooleanMemo>& theMemo) { myBooleanMemo = theMemo; }

    //! The kernel's checks of the file's profile faces; null where the
    //! generator has none.
    IFCG_SoundFaceMemo* SoundFaceMemo() const { return mySoundFaceMemo.get(); }
    void                SetSoundFaceMemo (const std::shared_ptr<IFCG_SoundFaceMemo>& theMemo) { mySoundFaceMemo = theMemo; }

private:
    std::shared_ptr<Base_ReaderParametersImpl> myParameters;
    std::shared_ptr<const P21Base_Model>       myEntities;
    EdgeCacheType                              myEdgeCache;
    PointGridType                              myPointGrid;
    PointVertexType                            myPointVertices;
    BuiltFaceType                              myBuiltFaces;
    //! The shapes noted built sound by their own shape, which keeps it alive.
    std::unordered_map<const TopoDS_TShape*, TopoDS_Shape> myBuiltSound;
    mutable std::mutex                                     myBuiltSoundMutex;
    std::shared_ptr<IFCG_BooleanMemo>                      myBooleanMemo;
    std::shared_ptr<IFCG_SoundFaceMemo>                    mySoundFaceMemo;
};

} // namespace internal
} // namespace velto

#endif
