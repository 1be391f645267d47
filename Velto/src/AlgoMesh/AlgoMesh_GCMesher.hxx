#ifndef _AlgoMesh_GCMesher_HeaderFile
#define _AlgoMesh_GCMesher_HeaderFile

#include <AlgoMesh_MapTypes.hxx>
#include <AlgoMesh_MeshBuildHelper.hxx>
#include <AlgoMesh_TriangulationDataHelper.hxx>
#include <Base_Macro.hxx>
#include <ModelData_IndexedTriangleSet.hxx>

#include <Geom_Surface.hxx>
#include <TopoDS_Face.hxx>

#include <boost/intrusive_ptr.hpp>

class Adaptor3d_Surface;

namespace velto {
class ModelData_Box2d;
namespace internal {

class AlgoMesh_MesherParameters;

//! Meshes a face whose domain is not a plain rectangle: a quad tree inside,
//! a constrained Delaunay band between it and the shared edge nodes.
class VELTO_EXPORT AlgoMesh_GCMesher
{
public:
    static ModelData_IndexedTriangleSet Triangulate (const TopoDS_Face& theFace, const DiscrEdgeMapType& theDiscrEdges,
                                                     const AlgoMesh_MesherParameters& theParameters, EdgeMapType& theEdgeNodes);

    static ModelData_IndexedTriangleSet Triangulate (const TopoDS_Face& theFace, const DiscrEdgeMapType& theDiscrEdges,
                                                     const AlgoMesh_MesherParameters& theParameters, EdgeMapType& theEdgeNodes,
                                                     AlgoMesh_TriangulationData& theData);

    //! The face's surface in the frame its triangulation is stored in.
    static boost::intrusive_ptr<Geom_Surface> GetSurface (const TopoDS_Face& theFace);

    //! A triangle (points 1, 2, 3) that holds the whole domain.
    static void AddSuperstructure (const ModelData_Box2d& theBox, AlgoMesh_TriangulationData& theData);

    static void FillPointsMaps (const AlgoMesh_MeshBuildHelper::FixedEdgeColType&    theFixed,
                                const AlgoMesh_MeshBuildHelper::MixedEdgeColType&    theMixed,
                                const AlgoMesh_MeshBuildHelper::QuadTreeEdgeColType& theGridEdges,
                                const AlgoMesh_TriangulationData&                     theData,
                                AlgoMesh_TriangulationDataHelper::PolygonSplitMap&    thePolygonSplits,
                                AlgoMesh_TriangulationDataHelper::GridSplitMap&       theGridSplits);

    static void AddExtraFixedEdges (const AlgoMesh_MeshBuildHelper::FixedEdgeColType&    theFixed,
                                    const AlgoMesh_MeshBuildHelper::MixedEdgeColType&    theMixed,
                                    const AlgoMesh_MeshBuildHelper::QuadTreeEdgeColType& theGridEdges, AlgoMesh_QuadTree& theTree,
                                    AlgoMesh_TriangulationDataHelper::PolygonSplitMap& thePolygonSplits,
                                    AlgoMesh_TriangulationDataHelper::GridSplitMap& theGridSplits, AlgoMesh_TriangulationData& theData);

    //! Halves, some rounds, the band's free and extra edges whose chords, and
    //! splits the band's triangles whose centroids, leave the surface by
    //! more than the chordal deflection.
    static void RefineByDeflection (AlgoMesh_TriangulationData& theData, const Adaptor3d_Surface& theAdaptor, double theDeflection);

    //! Flips free and extra edges of the band's triangles whose chords,
    //! between the nodes' places theNodes (by point id), turn against the
    //! surface, while a flip leaves fewer such triangles or lays as many
    //! closer to the surface.
    static void FlipTurnedTriangles (AlgoMesh_TriangulationData& theData, const Adaptor3d_Surface& theAdaptor,
                                     const std::vector<gp_Pnt>& theNodes);

    //! Removes what lies on the outer side of the recorded boundary edges.
    static void RemoveExcess (AlgoMesh_TriangulationDataHelper::OutsideEdges& theOutside, AlgoMesh_TriangulationData& theData);
};

} // namespace internal
} // namespace velto

#endif
