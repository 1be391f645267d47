#ifndef _X3DGeometry3D_VFMesh_HeaderFile
#define _X3DGeometry3D_VFMesh_HeaderFile

#include <X3DBase_ArenaAllocator.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <NCollection_StdAllocator.hxx>

#include <cstdint>
#include <deque>
#include <list>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

//! Vertex-face adjacency over the triangles of one face set: for every
//! vertex, the face corners that touch it, ordered into fans of
//! edge-connected faces on request. It copies what it needs from the face
//! set, can split a vertex whose faces form several fans into one vertex per
//! fan and can take new polygonal faces afterwards.
//!
//! A single-threaded working structure for one algorithm run: every record
//! and entry comes from its own arena, released in one step with the mesh.
//! Users read Vertices, Faces and Indices directly.
class VELTO_EXPORT X3DGeometry3D_VFMesh
{
public:
    //! One adjacency entry, kept in the list of the corner's vertex. The
    //! entry's own slot is (NextSlot + count - 1) mod count.
    struct VF
    {
        int32_t Face;
        int32_t NextSlot;
        int32_t PrevSlot;
    };

    typedef std::list<VF, X3DBase_ArenaAllocator<VF>> VFList;

    //! One vertex: its entries, in fan order once ordered.
    struct VertexType
    {
        explicit VertexType (const X3DBase_ArenaAllocator<VF>& theAlloc) : Faces (theAlloc) {}
        VFList Faces;
    };

    //! One face. The corner count is 32-bit: a boundary loop closed by one
    //! face may have any length.
    struct FaceType
    {
        int32_t  First     = -1; //!< position of slot 0 in Indices; -1 until filled
        int32_t  Attribute = 0;  //!< the producer's per-face value (-1 for faces added by closing)
        uint32_t Count     = 0;  //!< number of corners; 0 until filled
    };

    typedef std::deque<VertexType, X3DBase_ArenaAllocator<VertexType>> VertexSequence;
    typedef std::deque<FaceType, X3DBase_ArenaAllocator<FaceType>>     FaceSequence;
    typedef std::deque<int32_t, X3DBase_ArenaAllocator<int32_t>>       IndexSequence;
    typedef std::vector<VFList::iterator>                               FanStarts;

public:
    //! Builds the mesh over the face set's triangles; with theReorder, the
    //! entries of every vertex are ordered into fans, and with theSplit a
    //! vertex with several fans is split into one vertex per fan. Raises
    //! Standard_OutOfRange when a coordinate index lies outside the
    //! coordinates, and std::out_of_range when the per-triangle attribute
    //! list is shorter than the triangles.
    X3DGeometry3D_VFMesh (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theFaceSet,
                          bool theReorder, bool theSplit);

    ~X3DGeometry3D_VFMesh();

    X3DGeometry3D_VFMesh (const X3DGeometry3D_VFMesh&) = delete;
    X3DGeometry3D_VFMesh& operator= (const X3DGeometry3D_VFMesh&) = delete;

    //! Vertex at slot s of face f.
    int32_t Corner (int theFace, int theSlot) const
    {
        // the face set's triangles start at 3 f: no face record to fetch
        const int32_t aFirst = theFace < myNbTriangles ? 3 * theFace : Faces[theFace].First;
        return Indices[aFirst + theSlot];
    }

    //! The vertex that follows (precedes) the entry's vertex in its face.
    int32_t NextVertex (const VF& theEntry) const { return Corner (theEntry.Face, theEntry.NextSlot); }
    int32_t PrevVertex (const VF& theEntry) const { return Corner (theEntry.Face, theEntry.PrevSlot); }

    //! Appends one entry per corner of the face to its vertex's list.
    void ConnectToFace (int theFace);

    //! Reserves the index of a new vertex split from theVertex (the caller
    //! appends the record right after) and records its owner.
    int DuplicateVertex (int theVertex);

    //! The vertex a duplicate was split from (always an original vertex).
    int OwnerVertexIndex (int theVertex) const;

    //! First slot of the face holding the vertex, or -1.
    int FindVertexSlot (int theFace, int theVertex) const;

    bool IsDegenerated (const FaceType&) const { return false; }

    //! Gives every fan but the last its own new vertex; false only for an
    //! empty list of fan starts.
    bool SplitFacesAtVertex (int theVertex, FanStarts& theFanStarts);

    //! Orders the vertex's entries into fans; with theSplit, separates
    //! closed cycles and splits the vertex per fan.
    void ReorderFaces (int theVertex, bool theSplit);

    //! Appends a polygonal face and orders the entries of its vertices.
    void AddFace (int theAttribute, const std::list<int>& theVertices);

    //! Same for vertex lists with the kernel's allocator adapter.
    void AddFace (int theAttribute, const std::list<int, NCollection_StdAllocator<int>>& theVertices);

private:
    template <typename List>
    void AddFaceImpl (int theAttribute, const List& theVertices);


public:
    opencascade::handle<NCollection_IncAllocator> Allocator;
    VertexSequence                                Vertices;
    FaceSequence                                  Faces;
    IndexSequence                                 Indices;
    std::unordered_map<int, int, std::hash<int>, std::equal_to<int>,
                       NCollection_StdAllocator<std::pair<const int, int>>> Owners;

private:
    int32_t myNbTriangles = 0; //!< faces taken from the face set, First = 3 f
};

} // namespace internal
} // namespace velto

#endif
