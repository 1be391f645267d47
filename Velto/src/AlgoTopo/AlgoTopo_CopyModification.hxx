#ifndef _AlgoTopo_CopyModification_HeaderFile
#define _AlgoTopo_CopyModification_HeaderFile

#include <AlgoTopo_GeomModification.hxx>

namespace velto {
namespace internal {

//! Makes the geometry modifier produce a deep copy: every point, curve and
//! surface is a new object of the same kind, with the input's tolerances and
//! locations, sharing nothing with the input.
class VELTO_EXPORT AlgoTopo_CopyModification : public AlgoTopo_GeomModification
{
public:
    bool NewPoint (const TopoDS_Vertex& theVertex, gp_Pnt& thePoint, double& theTolerance) override;

    //! False for an edge without 3D curve.
    bool NewCurve (const TopoDS_Edge&                theEdge,
                   boost::intrusive_ptr<Geom_Curve>& theCurve,
                   std::array<double, 2>&            theRange,
                   TopLoc_Location&                  theLocation,
                   double&                           theTolerance) override;

    //! False for a face without surface.
    bool NewSurface (const TopoDS_Face&                  theFace,
                     boost::intrusive_ptr<Geom_Surface>& theSurface,
                     TopLoc_Location&                    theLocation,
                     double&                             theTolerance) override;
};

} // namespace internal
} // namespace velto

#endif
