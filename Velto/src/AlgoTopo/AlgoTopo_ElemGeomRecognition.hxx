#ifndef _AlgoTopo_ElemGeomRecognition_HeaderFile
#define _AlgoTopo_ElemGeomRecognition_HeaderFile

#include <AlgoTopo_GeomModification.hxx>

namespace velto {
namespace internal {

//! Makes the geometry modifier replace free-form geometry by elementary
//! geometry where the recognisers find it within 0.1: an edge's curve by a
//! line, circle or ellipse, a face's surface by a plane, cylinder, cone,
//! sphere or torus. Geometry that already is elementary is kept as the very
//! same object. Vertices never change; an edge whose curve is not recognised
//! is not rebuilt; every face with a surface is, on the recognised surface or
//! on a copy of its own.
class VELTO_EXPORT AlgoTopo_ElemGeomRecognition : public AlgoTopo_GeomModification
{
public:
    bool NewPoint (const TopoDS_Vertex& theVertex, gp_Pnt& thePoint, double& theTolerance) override;

    bool NewCurve (const TopoDS_Edge&                theEdge,
                   boost::intrusive_ptr<Geom_Curve>& theCurve,
                   std::array<double, 2>&            theRange,
                   TopLoc_Location&                  theLocation,
                   double&                           theTolerance) override;

    bool NewSurface (const TopoDS_Face&                  theFace,
                     boost::intrusive_ptr<Geom_Surface>& theSurface,
                     TopLoc_Location&                    theLocation,
                     double&                             theTolerance) override;
};

} // namespace internal
} // namespace velto

#endif
