#ifndef _VeltoShapeMeasures_HeaderFile
#define _VeltoShapeMeasures_HeaderFile

// What reader tests compare with the kernel's own readers: counts, size and
// validity of a shape.

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <cmath>

namespace VeltoTest {

struct ShapeMeasures
{
    int    Solids = 0, Shells = 0, Faces = 0;
    double Volume = 0., Area = 0.;
    bool   IsValid = true;
};

//! Solids are measured one by one and their volumes taken unsigned, so a
//! solid the kernel sees inside-out still adds its size. A positive
//! theAccuracy integrates adaptively to that relative error: the kernel's
//! default fixed-order rule is off by several percent on faces bounded by
//! long high-degree p-curves, and by different amounts for two readers that
//! split the same boundary into different edges.
inline ShapeMeasures Measure (const TopoDS_Shape& theShape, double theAccuracy = 0.)
{
    ShapeMeasures aResult;
    if (theShape.IsNull()) {
        return aResult;
    }
    TopTools_IndexedMapOfShape aSolids, aShells, aFaces;
    TopExp::MapShapes (theShape, TopAbs_SOLID, aSolids);
    TopExp::MapShapes (theShape, TopAbs_SHELL, aShells);
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    aResult.Solids = aSolids.Extent();
    aResult.Shells = aShells.Extent();
    aResult.Faces  = aFaces.Extent();
    for (int i = 1; i <= aSolids.Extent(); ++i) {
        GProp_GProps aProps;
        if (theAccuracy > 0.) {
            BRepGProp::VolumeProperties (aSolids (i), aProps, theAccuracy);
        } else {
            BRepGProp::VolumeProperties (aSolids (i), aProps);
        }
        aResult.Volume += std::abs (aProps.Mass());
    }
    GProp_GProps anArea;
    if (theAccuracy > 0.) {
        BRepGProp::SurfaceProperties (theShape, anArea, theAccuracy);
    } else {
        BRepGProp::SurfaceProperties (theShape, anArea);
    }
    aResult.Area    = anArea.Mass();
    aResult.IsValid = BRepCheck_Analyzer (theShape).IsValid();
    return aResult;
}

//! The distinct degenerated edges of the shape (those closing a face at a
//! pole of its surface).
inline int DegeneratedEdgeCount (const TopoDS_Shape& theShape)
{
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    int aCount = 0;
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        aCount += BRep_Tool::Degenerated (TopoDS::Edge (anEdges (i))) ? 1 : 0;
    }
    return aCount;
}

//! The kernel's measure of how far an edge's 3D curve strays from its curves
//! on a face (a seam's both): the farthest of theNbPoints + 1 points of the
//! 3D curve from its projection onto them.
inline double FaceSideDeviation (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, int theNbPoints = 400)
{
    double f = 0., l = 0.;
    const GeomAdaptor_Curve aCurve (BRep_Tool::Curve (theEdge, f, l), f, l);
    double aMax = 0.;
    for (const TopoDS_Edge& aSide : { theEdge, TopoDS::Edge (theEdge.Reversed()) }) {
        double pf = 0., pl = 0.;
        const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (aSide, theFace, pf, pl);
        const Adaptor3d_CurveOnSurface anOnFace (new Geom2dAdaptor_Curve (aPCurve, pf, pl), new GeomAdaptor_Surface (BRep_Tool::Surface (theFace)));
        for (int i = 0; i <= theNbPoints; ++i) {
            gp_Pnt aProjection;
            double aParameter = 0.;
            aMax = std::max (aMax, ShapeAnalysis_Curve().Project (anOnFace, aCurve.Value (f + (l - f) * i / theNbPoints), 1e-9, aProjection, aParameter));
        }
    }
    return aMax;
}

} // namespace VeltoTest

#endif
