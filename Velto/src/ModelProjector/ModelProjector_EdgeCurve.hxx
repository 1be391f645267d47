/*
 * Adds to a projected curve the edge it was made from, so that later steps can get from a 2D piece
 * back to its topology; ModelProjector_Edge builds on this with faces.
 */
#ifndef _ModelProjector_EdgeCurve_HeaderFile
#define _ModelProjector_EdgeCurve_HeaderFile

#include <ModelProjector_Curve.hxx>

#include <TopoDS_Edge.hxx>

namespace velto {
namespace internal {

//! A projected curve that comes from an edge (a B-rep edge or a section edge).
class ModelProjector_EdgeCurve : public ModelProjector_Curve
{
public:
    // Edge() is a null shape after this.
    ModelProjector_EdgeCurve() = default;

    ModelProjector_EdgeCurve (const opencascade::handle<Geom2d_Curve>& theCurve2d,
                              const opencascade::handle<Geom_Curve>&   theCurve,
                              double                                   theTolerance,
                              const TopoDS_Edge&                       theEdge)
        : ModelProjector_Curve (theCurve2d, theCurve, theTolerance), myEdge (theEdge)
    {
    }

    // Declaring this suppresses the implicit move constructor, so moving a piece copies it; a new
    // field must be added to the list by hand.
    ModelProjector_EdgeCurve (const ModelProjector_EdgeCurve& theOther)
        : ModelProjector_Curve (theOther), myEdge (theOther.myEdge)
    {
    }

    const TopoDS_Edge& Edge() const { return myEdge; }

private:
    TopoDS_Edge myEdge;
};

} // namespace internal
} // namespace velto

#endif
