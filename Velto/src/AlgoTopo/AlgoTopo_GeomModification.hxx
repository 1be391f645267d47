#ifndef _AlgoTopo_GeomModification_HeaderFile
#define _AlgoTopo_GeomModification_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>

#include <boost/intrusive_ptr.hpp>

#include <array>

namespace velto {
namespace internal {

//! What the geometry modifier asks of each sub-shape: whether its point,
//! 3D curve or surface is replaced, and by what. Every shape passed is bare:
//! forward, without location, so its geometry is seen in the underlying
//! shape's own frame. True means replaced and fills the outputs; false
//! leaves the geometry as it is.
class VELTO_EXPORT AlgoTopo_GeomModification
{
public:
    virtual bool NewPoint (const TopoDS_Vertex& theVertex, gp_Pnt& thePoint, double& theTolerance) = 0;

    virtual bool NewCurve (const TopoDS_Edge&                theEdge,
                           boost::intrusive_ptr<Geom_Curve>& theCurve,
                           std::array<double, 2>&            theRange,
                           TopLoc_Location&                  theLocation,
                           double&                           theTolerance) = 0;

    virtual bool NewSurface (const TopoDS_Face&                  theFace,
                             boost::intrusive_ptr<Geom_Surface>& theSurface,
                             TopLoc_Location&                    theLocation,
                             double&                             theTolerance) = 0;

    virtual ~AlgoTopo_GeomModification() {}
};

} // namespace internal
} // namespace velto

#endif
