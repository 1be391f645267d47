#ifndef _AlgoMesh_EdgeDiscretizer_HeaderFile
#define _AlgoMesh_EdgeDiscretizer_HeaderFile

#include <AlgoMesh_Helper.hxx>
#include <AlgoMesh_MapTypes.hxx>
#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt.hxx>

#include <memory>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

class AlgoMesh_MesherParameters;

//! Discretises the edges of general faces once for all their faces, by
//! chordal and angular deflection, and refines the wires of each face in its
//! parameter plane until no two segments cross.
class VELTO_EXPORT AlgoMesh_EdgeDiscretizer
{
public:
    typedef std::vector<gp_Pnt, Base_Allocator<gp_Pnt>> PointVector;
    typedef std::vector<double, Base_Allocator<double>> ParameterVector;

    static void AddDiscretization (const TopoDS_Face& theFace, const std::shared_ptr<AlgoMesh_MesherParameters>& theParameters,
                                   DiscrEdgeMapType& theDiscrEdges);

    static void DoAddDiscretization (const TopoDS_Face& theFace, const std::shared_ptr<AlgoMesh_MesherParameters>& theParameters,
                                     DiscrEdgeMapType& theDiscrEdges, unsigned long& theAttempts);

    //! Samples the face's edges into the map; with theKeepExisting an edge
    //! the map holds already is left as it is.
    static void ComputeDiscretization (const TopoDS_Face& theFace, const std::shared_ptr<AlgoMesh_MesherParameters>& theParameters,
                                       bool theKeepExisting, DiscrEdgeMapType& theDiscrEdges);

    //! The parameters of one edge: tangential-deflection samples, those in
    //! the tolerance ball of an end vertex left out; the pcurve's ends on
    //! theFace for an edge without 3D curve.
    static AlgoMesh_ParameterList SampleEdge (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                              const AlgoMesh_MesherParameters& theParameters);

    //! Edge records, by address.
    typedef std::unordered_set<const TopoDS_TShape*> EdgeSet;

    //! Samples (in parallel when the parameters allow) every edge with a 3D
    //! curve of the faces that the map does not hold yet, then refines each
    //! across the faces (RefineAcross): the face pass then finds them there.
    //! Each edge keeps to the parameters' face budget; one past it is left
    //! out of the map and put into theSpent.
    static void PresampleEdges (const std::vector<TopoDS_Face>& theFaces, const AlgoMesh_MesherParameters& theParameters,
                                DiscrEdgeMapType& theDiscrEdges, EdgeSet& theSpent);

    //! Halves the chords of theEdge's parameters (on its 3D curve) that bow
    //! out by more than theFace's surface is let bow across the edge within
    //! the angular deflection: the surface's radius across the edge times
    //! 1 - cos of half the angle. Along a fillet of a small radius on a
    //! long, gently curved path the deflection lets a boundary chord run
    //! far; the face's triangles on it would stand steeply across the
    //! fillet, adding area and turning their normals away.
    static void RefineAcross (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const AlgoMesh_MesherParameters& theParameters,
                              AlgoMesh_ParameterList& theList);

    //! Appends the samples of a free edge: at least two.
    static void ComputeDiscretizationForSingleEdge (const TopoDS_Edge& theEdge, const std::shared_ptr<AlgoMesh_MesherParameters>& theParameters,
                                                    PointVector& thePoints, ParameterVector& theParams);

    // Checks of the discretised wires in the parameter plane; they insert
    // parameters where segments cross and throw when that needs too many.
    static void CheckIntersection (const TopoDS_Face& theFace, DiscrEdgeMapType& theDiscrEdges);
    static void CheckDegeneratedWires (const TopoDS_Face& theFace, const TopoDS_Wire& theWire, DiscrEdgeMapType& theDiscrEdges);
    static void CheckSelfIntersection (const TopoDS_Wire& theWire, const TopoDS_Face& theFace, DiscrEdgeMapType& theDiscrEdges);
    static void CheckIntersectionBetweenWires (const TopoDS_Face& theFace, const AlgoMesh_Helper::WireList& theWires,
                                               DiscrEdgeMapType& theDiscrEdges);
};

} // namespace internal
} // namespace velto

#endif
