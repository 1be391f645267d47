#ifndef _ModelProjector_PolyModelDataExtractor_HeaderFile
#define _ModelProjector_PolyModelDataExtractor_HeaderFile

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelProjector_PolyEdge.hxx>

#include <array>

namespace velto {
namespace internal {

typedef std::array<gp_Pnt, 3>                                                     ModelProjector_Triangle;
typedef std::vector<ModelProjector_Triangle, Base_Allocator<ModelProjector_Triangle>> ModelProjector_TriangleVector;
typedef std::vector<ModelData_IndexedTriangleSet, Base_Allocator<ModelData_IndexedTriangleSet>> ModelProjector_TriangleSetVector;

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

    //! The generators move the sets out and keep them beside the edges.
    ModelProjector_TriangleSetVector& TriangleSets() { return mySets; }

private:
    ModelProjector_TriangleSetVector mySets;
    ModelData_Model                  myModel;
};

} // namespace internal
} // namespace velto

#endif
