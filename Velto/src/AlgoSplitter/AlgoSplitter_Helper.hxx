#ifndef _AlgoSplitter_Helper_HeaderFile
#define _AlgoSplitter_Helper_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>
#include <VeltoHash.hxx>

#include <Bnd_Box.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Surface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include <boost/intrusive_ptr.hpp>

#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

//! Edges compared as the same underlying shape and location.
typedef std::unordered_set<TopoDS_Edge, VeltoHash<TopoDS_Edge>, VeltoEqual<TopoDS_Edge>, Base_Allocator<TopoDS_Edge>>
  AlgoSplitter_EdgeSet;
typedef std::unordered_set<TopoDS_Face, VeltoHash<TopoDS_Face>, VeltoEqual<TopoDS_Face>, Base_Allocator<TopoDS_Face>>
  AlgoSplitter_FaceSet;
typedef std::vector<TopoDS_Edge, Base_Allocator<TopoDS_Edge>> AlgoSplitter_EdgeVector;

//! The solid splitter's geometric and topological tests. Linear tolerance
//! 1e-7, angular 1e-12; directions are parallel also when opposite.
class VELTO_EXPORT AlgoSplitter_Helper
{
public:
    //! Coaxial in the same direction, then equal sizes.
    static bool SurfaceComparer (boost::intrusive_ptr<Geom_CylindricalSurface> theFirst,
                                 boost::intrusive_ptr<Geom_CylindricalSurface> theSecond);
    static bool SurfaceComparer (boost::intrusive_ptr<Geom_ConicalSurface> theFirst,
                                 boost::intrusive_ptr<Geom_ConicalSurface> theSecond);
    static bool SurfaceComparer (boost::intrusive_ptr<Geom_ToroidalSurface> theFirst,
                                 boost::intrusive_ptr<Geom_ToroidalSurface> theSecond);

    static bool AreParallel (const gp_Dir& theFirst, const gp_Dir& theSecond);

    //! The second box within the first, 1e-7 slack on every side.
    static bool DoesFirstBndBoxContainTheSecond (const Bnd_Box& theFirst, const Bnd_Box& theSecond);
    static bool DoPlanesCoincideInSpace (const gp_Pln& theFirst, const gp_Pln& theSecond);
    static bool DoLinesCoincideInSpace (const gp_Lin& theFirst, const gp_Lin& theSecond);

    //! A sub-shape at any depth that is the same (location included).
    static bool DoesShapeContainTheSameSubshape (const TopoDS_Shape& theShape, const TopoDS_Shape& theSubshape);
    //! The direct child that is the same, with its orientation inside the shape.
    static TopoDS_Shape GetSameProperSubshape (const TopoDS_Shape& theShape, const TopoDS_Shape& theSubshape);
    //! The direct children as multisets, orientation ignored.
    static bool AreSubshapesTheSame (const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond);

    //! Placed geometry with trimming wrappers removed; null when absent.
    static boost::intrusive_ptr<Geom_Surface> ExtractSurface (const TopoDS_Face& theFace);
    static boost::intrusive_ptr<Geom2d_Curve> ExtractPCurve (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                             double& theFirst, double& theLast);
    static boost::intrusive_ptr<Geom_Curve> ExtractCurve (const TopoDS_Edge& theEdge, double& theFirst, double& theLast);
    static boost::intrusive_ptr<Geom_Curve> ExtractCurve (const TopoDS_Edge& theEdge, double& theFirst);
    static boost::intrusive_ptr<Geom_Curve> ExtractCurve (const TopoDS_Edge& theEdge);

    //! Tangent faces along the edge, judged at its two ends.
    static bool IsFaceConnectionSmooth (const TopoDS_Face& theFirst, const TopoDS_Face& theSecond, const TopoDS_Edge& theEdge);

    //! The box of the shape in the coordinates of theSystem.
    static Bnd_Box GetPreferredCSLocalShapeBndBox (const TopoDS_Shape& theShape, const gp_Ax3& theSystem);
    static bool    IsShapeInside (const TopoDS_Shape& theOuter, const TopoDS_Shape& theInner, const gp_Ax3& theSystem);
    static bool    IsOneShapeInsideAnother (const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond, const gp_Ax3& theSystem);

    //! A face on the surface bounded by the wire, oriented to close the hole
    //! whose free boundary the wire is.
    static TopoDS_Face MakeHoleFillingFace (const opencascade::handle<Geom_Surface>& theSurface, const TopoDS_Wire& theWire);
};

} // namespace internal
} // namespace velto

#endif
