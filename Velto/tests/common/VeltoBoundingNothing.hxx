#ifndef _VeltoBoundingNothing_HeaderFile
#define _VeltoBoundingNothing_HeaderFile

// A square face of 10 by 10 and a segment across it that bounds nothing:
// what the B-rep writers' tests give each writer alike.

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

namespace VeltoTest {

struct BoundingNothing
{
    TopoDS_Wire Outer;   //!< the square's four sides, and the segment if it is in it
    TopoDS_Wire Segment; //!< the wire that holds the segment: Outer, or one of its own
    TopoDS_Face Face;
};

//! The face, its segment of theOrientation (INTERNAL or EXTERNAL) in the
//! outer wire or in a wire of its own; without the outer wire when not
//! hasOuterWire, a face of the segment alone.
inline BoundingNothing MakeBoundingNothing (TopAbs_Orientation theOrientation, bool isInOuterWire, bool hasOuterWire = true)
{
    const TopoDS_Wire aSquare =
        BRepBuilderAPI_MakePolygon (gp_Pnt (0., 0., 0.), gp_Pnt (10., 0., 0.), gp_Pnt (10., 10., 0.), gp_Pnt (0., 10., 0.), true).Wire();
    const TopoDS_Edge aSegment = BRepBuilderAPI_MakeEdge (gp_Pnt (2., 5., 0.), gp_Pnt (8., 5., 0.));
    BRep_Builder      aBuilder;
    BoundingNothing   aShapes;
    aBuilder.MakeWire (aShapes.Outer);
    for (TopoDS_Iterator anIt (aSquare); anIt.More(); anIt.Next()) {
        aBuilder.Add (aShapes.Outer, anIt.Value());
    }
    if (isInOuterWire) {
        aShapes.Segment = aShapes.Outer;
    } else {
        aBuilder.MakeWire (aShapes.Segment);
    }
    aBuilder.Add (aShapes.Segment, aSegment.Oriented (theOrientation));
    aBuilder.MakeFace (aShapes.Face, new Geom_Plane (gp_Pln()), 1e-7);
    if (hasOuterWire) {
        aBuilder.Add (aShapes.Face, aShapes.Outer);
    }
    if (!isInOuterWire) {
        aBuilder.Add (aShapes.Face, aShapes.Segment);
    }
    return aShapes;
}

} // namespace VeltoTest

#endif
