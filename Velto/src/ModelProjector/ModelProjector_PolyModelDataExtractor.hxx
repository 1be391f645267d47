#ifndef _ModelProjector_PolyModelDataExtractor_HeaderFile
#define _ModelProjector_PolyModelDataExtractor_HeaderFile

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelProjector_PolyEdge.hxx>

#include <array>
#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

typedef std::array<gp_Pnt, 3>                                                     ModelProjector_Triangle;
typedef std::vector<ModelProjector_Triangle, Base_Allocator<ModelProjector_Triangle>> ModelProjector_TriangleVector;
typedef std::vector<ModelData_IndexedTriangleSet, Base_Allocator<ModelData_IndexedTriangleSet>> ModelProjector_TriangleSetVector;

//! The mesh edges of the sets in the order of ExtractPolyEdges, without an
//! object each: what a view needs to tell which edges it draws (the count
//! and normals of their faces) and to make segments of those. A mesh of
//! 200 k triangles has 300 k edges, and an object per edge took more memory
//! than the kernel's whole mesh hidden-line removal.
struct ModelProjector_PolyEdgeTable
{
    struct Edge
    {
        uint32_t mySet;
        int      myFirstVertex;  //!< ends in the order the first face met them
        int      mySecondVertex;
        uint32_t myNbFaces;
        uint32_t myFaces[2];     //!< first two faces, numbered across the sets
    };

    std::vector<Edge>                        myEdges;
    std::vector<ModelData_BaseVector<float>> myNormals; //!< per face, numbered across the sets
};

//! The meshes of a model in world coordinates (one copy per instance), as
//! a flat list of triangles and a list of mesh edges.
class VELTO_EXPORT ModelProjector_PolyModelDataExtractor
{
public:
    explicit ModelProjector_PolyModelDataExtractor (const ModelData_Model& theModel);

    //! theParallel: the faces are read by several threads (same result).
    ModelProjector_TriangleVector ExtractTriangles (bool theParallel = true) const;

    //! One edge per distinct edge of each set, in first-met order.
    ModelProjector_PolyEdgeVector ExtractPolyEdges (bool theParallel = true) const;

    //! The same edges as a table.
    ModelProjector_PolyEdgeTable ExtractEdgeTable (bool theParallel = true) const;

    //! The generators move the sets out and keep them beside the edges.
    ModelProjector_TriangleSetVector& TriangleSets() { return mySets; }

private:
    ModelProjector_TriangleSetVector mySets;
    ModelData_Model                  myModel;
};

} // namespace internal
} // namespace velto

#endif
