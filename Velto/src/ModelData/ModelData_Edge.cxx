/*
 * Builds edges with the kernel's edge maker and answers questions about them through BRep_Tool and
 * TopExp. The constructors take the finished kernel edge and hand it to the shape base. The
 * queries go through one helper that views the handle as a kernel edge, and curves found this way
 * are wrapped by the factory.
 */
#include <ModelData_Edge.hxx>

#include <ModelData_Face.hxx>
#include <ModelData_Factory.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

namespace velto {

namespace {

inline const TopoDS_Edge& ModelData_Edge_Kernel (const ModelData_Shape& theEdge)
{
    return TopoDS::Edge (static_cast<const TopoDS_Shape&> (theEdge));
}

// Hyperbolas and parabolas are unbounded; between two vertices they are
// built on a finite piece whose points stay representable (cosh overflows
// beyond about 710).
Handle (Geom_Curve) ModelData_Edge_BoundedCurve (const ModelData_Curve& theCurve)
{
    const Handle (Geom_Curve)& aCurve = theCurve;
    if (theCurve.Type() == ModelData_CT_Hyperbola || theCurve.Type() == ModelData_CT_Parabola) {
        // At 700 cosh is about 5e303, still below the double limit of about 1.8e308.
        return new Geom_TrimmedCurve (aCurve, -700., 700.);
    }
    return aCurve;
}

} // namespace

// Edge() throws the kernel's StdFail_NotDone when the edge could not be built, so this constructor
// and the two below can throw.
ModelData_Edge::ModelData_Edge (const ModelData_Curve& theCurve)
    : ModelData_Shape (BRepBuilderAPI_MakeEdge (static_cast<const Handle (Geom_Curve)&> (theCurve)).Edge(), true)
{
}

ModelData_Edge::ModelData_Edge (const ModelData_Curve& theCurve, double theFirst, double theLast)
    : ModelData_Shape (BRepBuilderAPI_MakeEdge (static_cast<const Handle (Geom_Curve)&> (theCurve), theFirst, theLast).Edge(), true)
{
}

// The kernel finds the edge's range by projecting the vertices onto the curve, so a vertex lying
// off the curve makes the construction fail.
ModelData_Edge::ModelData_Edge (const ModelData_Curve& theCurve, const ModelData_Vertex& theStart, const ModelData_Vertex& theEnd)
    : ModelData_Shape (BRepBuilderAPI_MakeEdge (ModelData_Edge_BoundedCurve (theCurve),
                                                static_cast<const TopoDS_Vertex&> (theStart),
                                                static_cast<const TopoDS_Vertex&> (theEnd)).Edge(),
                       true)
{
}

ModelData_Curve ModelData_Edge::Curve (double& theFirst, double& theLast) const
{
    // With a location on the edge, the kernel returns a transformed copy, so changing that curve
    // does not change the edge.
    return internal::ModelData_Factory::Create (BRep_Tool::Curve (ModelData_Edge_Kernel (*this), theFirst, theLast));
}

ModelData_Curve2d ModelData_Edge::PCurve (const ModelData_Face& theFace, double& theFirst, double& theLast) const
{
    // On a seam the orientations of edge and face decide which of the two curves is returned.
    return internal::ModelData_Factory::Create (
        BRep_Tool::CurveOnSurface (ModelData_Edge_Kernel (*this), static_cast<const TopoDS_Face&> (theFace), theFirst, theLast));
}

double ModelData_Edge::Tolerance() const
{
    return BRep_Tool::Tolerance (ModelData_Edge_Kernel (*this));
}

bool ModelData_Edge::IsDegenerated() const
{
    // Reads a flag stored in the edge; no geometry is measured.
    return BRep_Tool::Degenerated (ModelData_Edge_Kernel (*this));
}

bool ModelData_Edge::IsSeam (const ModelData_Face& theFace) const
{
    return BRep_Tool::IsClosed (ModelData_Edge_Kernel (*this), static_cast<const TopoDS_Face&> (theFace));
}

ModelData_Vertex ModelData_Edge::StartVertex() const
{
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices (ModelData_Edge_Kernel (*this), aFirst, aLast);
    // On a closed edge, such as a full circle, StartVertex() and EndVertex() give the same point.
    return aFirst.IsNull() ? ModelData_Vertex() : ModelData_Vertex (aFirst);
}

ModelData_Vertex ModelData_Edge::EndVertex() const
{
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices (ModelData_Edge_Kernel (*this), aFirst, aLast);
    return aLast.IsNull() ? ModelData_Vertex() : ModelData_Vertex (aLast);
}

} // namespace velto
