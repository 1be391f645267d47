#ifndef _VeltoShapeMeasures_HeaderFile
#define _VeltoShapeMeasures_HeaderFile

// What reader tests compare with the kernel's own readers: counts, size and
// validity of a shape.

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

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

} // namespace VeltoTest

#endif
