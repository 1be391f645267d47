#ifndef _AlgoMesh_Helper_HeaderFile
#define _AlgoMesh_Helper_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <ModelData_Box2d.hxx>
#include <ModelData_Point2d.hxx>

#include <Bnd_Box2d.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_XYZ.hxx>

#include <boost/container/deque.hpp>
#include <boost/container/small_vector.hpp>

#include <array>
#include <cstdint>

#include <vector>

class Adaptor3d_Surface;

namespace velto {
namespace internal {

class AlgoMesh_SplitResult;
class AlgoMesh_TriangulationData;

//! Small planar predicates and face queries of the face mesher. Stateless,
//! safe from any thread.
class VELTO_EXPORT AlgoMesh_Helper
{
public:
    typedef boost::container::deque<TopoDS_Wire, Base_Allocator<TopoDS_Wire>> WireList;
    typedef boost::container::deque<TopoDS_Edge, Base_Allocator<TopoDS_Edge>> EdgeList;
    typedef std::vector<Bnd_Box2d, Base_Allocator<Bnd_Box2d>>                 BoxList;
    typedef boost::container::small_vector<uint32_t, 16, Base_Allocator<uint32_t>> TriangleList;
    typedef boost::container::small_vector<int32_t, 32, Base_Allocator<int32_t>>   HoleChain;
    typedef std::array<HoleChain, 2>                                                HoleChains;

    //! Counter-clockwise or collinear (within (1e-7)^2 unnormalised).
    static bool IsLeftTurn (const ModelData_Point2d& theA, const ModelData_Point2d& theB, const ModelData_Point2d& theC);

    //! Strictly inside segment ab, more than 1e-7 from both ends.
    static bool IsPointOnSegment (const gp_Pnt2d& theA, const gp_Pnt2d& theB, const gp_Pnt2d& theP);

    //! Crossing, touching and collinear overlap all count.
    static bool IntersectingSegSeg (const gp_Pnt2d& theA, const gp_Pnt2d& theB, const gp_Pnt2d& theC, const gp_Pnt2d& theD);

    static double GetAreaBBox (Bnd_Box2d theBox);

    //! Both sides at least 1e-7.
    static bool CheckDomainIsValid (const ModelData_Box2d& theBox);

    //! The distance from the surface of thePoint, a point of a chord between
    //! mesh nodes, looked for near the parameters (theU, theV): the surface
    //! point there, and when that lies farther than theDeflection a few
    //! Gauss-Newton steps towards the point's foot, kept inside theRange.
    //! Where the parametrization is uneven, as across a cone, the middle of
    //! a chord lies beside the surface point of other parameters than the
    //! middle ones.
    static double ChordDeviation (const Adaptor3d_Surface& theSurface, const ModelData_Box2d& theRange, double theU, double theV,
                                  const gp_XYZ& thePoint, double theDeflection);

    //! The same shape record, identity location, forward.
    static TopoDS_Shape FromTShape (const TopoDS_Shape& theShape);
    static TopoDS_Shape FromTShape (const TopoDS_TShape& theTShape);

    //! One wire of four edge occurrences, each with a 3D curve and an iso
    //! line pcurve; theBox grows by the edges' UV end points.
    static bool IsRectangularDomain (const TopoDS_Face& theFace, ModelData_Box2d& theBox);

    static EdgeList GetEdges (const TopoDS_Wire& theWire);
    static BoxList  CollectBBoxes (const TopoDS_Face& theFace, const WireList& theWires);

    //! The wire of the largest UV box first.
    static WireList GetSortedWires (const TopoDS_Face& theFace);

    // Enforcing a segment between two triangulation points.

    //! Walks from the fan of theFrom's point to theTo across Free edges only;
    //! false (nothing changed) when the segment would cross a constraint,
    //! touch a vertex or leave the triangulation.
    static bool IntersectTriangles (const AlgoMesh_TriangulationData& theData, const AlgoMesh_SplitResult& theFrom,
                                    uint32_t theTo, TriangleList& theCrossed);
    //! Removes the crossed triangles and refills both holes; the edge a -> b.
    static int32_t RemoveAndBuild (AlgoMesh_TriangulationData& theData, uint32_t theA, uint32_t theB,
                                   const TriangleList& theCrossed, TriangleList& theNewTriangles);
    //! Cuts ears from both hole chains; the closing edge, 0 when stuck.
    static int32_t FillHole (AlgoMesh_TriangulationData& theData, const HoleChains& theHoles, TriangleList& theNewTriangles);
};

} // namespace internal
} // namespace velto

#endif
