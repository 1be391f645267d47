#ifndef _ModelData_Edge_HeaderFile
#define _ModelData_Edge_HeaderFile

#include <ModelData_Shape.hxx>
#include <ModelData_ShapeImpl.hxx>
#include <ModelData_Curve.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_Vertex.hxx>

#include <TopoDS_Edge.hxx>

namespace velto {

class ModelData_Face;

//! An edge view of a shape handle.
class VELTO_EXPORT ModelData_Edge : public ModelData_Shape
{
public:
    ModelData_Edge() {}

    //! Wraps the kernel object unchanged (a null one included).
    ModelData_Edge (const TopoDS_Edge& theShape) : ModelData_Shape (theShape, true) {}

    //! An edge over the whole curve.
    explicit ModelData_Edge (const ModelData_Curve& theCurve);
    //! An edge over [theFirst, theLast] of the curve.
    ModelData_Edge (const ModelData_Curve& theCurve, double theFirst, double theLast);
    //! An edge between two vertices on the curve. Hyperbolas and parabolas
    //! are trimmed to -700..700 first, where their points stay finite.
    ModelData_Edge (const ModelData_Curve& theCurve, const ModelData_Vertex& theStart, const ModelData_Vertex& theEnd);

    //! The 3D curve with the edge's location applied and its range; a null
    //! curve when the edge has none.
    ModelData_Curve Curve (double& theFirst, double& theLast) const;

    //! The curve on the face's surface and its range; null when none.
    ModelData_Curve2d PCurve (const ModelData_Face& theFace, double& theFirst, double& theLast) const;

    double Tolerance() const;

    //! The edge is a point in 3D (a sphere's pole).
    bool IsDegenerated() const;

    //! The edge has two curves on the face.
    bool IsSeam (const ModelData_Face& theFace) const;

    //! The vertex stored as forward and the one stored as reversed, whatever
    //! the edge's own orientation; null when absent.
    ModelData_Vertex StartVertex() const;
    ModelData_Vertex EndVertex() const;

    //! The kernel object; requires a non-null handle.
    operator const TopoDS_Edge& () const { return static_cast<const TopoDS_Edge&> (static_cast<const TopoDS_Shape&> (*this)); }
    operator TopoDS_Edge& () { return static_cast<TopoDS_Edge&> (Impl()->Shape()); }

    //! The same handle read as a edge; the type is not checked.
    static const ModelData_Edge& Cast (const ModelData_Shape& theShape) { return static_cast<const ModelData_Edge&> (theShape); }
    static ModelData_Edge& Cast (ModelData_Shape& theShape) { return static_cast<ModelData_Edge&> (theShape); }
};

} // namespace velto

#endif
