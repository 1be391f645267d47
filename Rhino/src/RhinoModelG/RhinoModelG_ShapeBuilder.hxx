#ifndef _RhinoModelG_ShapeBuilder_HeaderFile
#define _RhinoModelG_ShapeBuilder_HeaderFile

#include <RhinoModelG_GeomConverter.hxx>

#include <BRepBuilderAPI_MakeWire.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Builds kernel shapes from the objects of a 3dm file: B-reps (faces from
//! surfaces and trim loops, edges from 3D curves), extrusions (a swept
//! profile, capped on request), curves (wires) and surfaces (faces over the
//! whole surface). The shapes are not healed here. A null shape means
//! nothing could be built.
class VELTO_EXPORT RhinoModelG_ShapeBuilder
{
public:
    //! With theReadPCurves the faces' parameter-space curves come from the
    //! trims; otherwise they are left for healing to compute.
    RhinoModelG_ShapeBuilder (const RhinoModelG_GeomConverter& theConverter, bool theReadPCurves);

    //! What a B-rep's shape is built without: the edges and faces whose
    //! geometry is missing or cannot be converted.
    struct Lost
    {
        size_t Edges = 0;
        size_t Faces = 0;
    };

    //! The B-rep's faces, as a solid when they close; theLost counts what
    //! is left out (its caller tells the loss, naming the object). With
    //! theFaces, it receives each face of the file in the file's order, a
    //! null face for one left out.
    TopoDS_Shape Brep (const RhinoBase_Brep& theBrep, Lost& theLost, std::vector<TopoDS_Face>* theFaces = nullptr) const;
    TopoDS_Shape Curve (const RhinoBase_Curve& theCurve) const;
    TopoDS_Shape Surface (const RhinoBase_Surface& theSurface) const;
    TopoDS_Shape Extrusion (const RhinoBase_Extrusion& theExtrusion) const;

private:
    //! Adds the curve's edges, placed: a polycurve by its segments, a
    //! polyline by its straight pieces, anything else as one edge.
    bool AddEdges (const RhinoBase_Curve& theCurve, const gp_Trsf& thePlacement, BRepBuilderAPI_MakeWire& theWire,
                   int theDepth) const;

private:
    const RhinoModelG_GeomConverter& myConverter;
    bool                             myReadPCurves;
};

} // namespace internal
} // namespace velto

#endif
