#ifndef _ModelData_Vertex_HeaderFile
#define _ModelData_Vertex_HeaderFile

#include <ModelData_Shape.hxx>
#include <ModelData_ShapeImpl.hxx>
#include <ModelData_Point.hxx>

#include <TopoDS_Vertex.hxx>

namespace velto {

//! A vertex view of a shape handle.
class VELTO_EXPORT ModelData_Vertex : public ModelData_Shape
{
public:
    ModelData_Vertex() {}

    //! Wraps the kernel object unchanged (a null one included).
    ModelData_Vertex (const TopoDS_Vertex& theShape) : ModelData_Shape (theShape, true) {}

    //! A new kernel vertex at the point.
    explicit ModelData_Vertex (const ModelData_Point& thePoint);

    //! The point with the vertex's location applied.
    ModelData_Point Point() const;
    double Tolerance() const;

    //! The kernel object; requires a non-null handle.
    operator const TopoDS_Vertex& () const { return static_cast<const TopoDS_Vertex&> (static_cast<const TopoDS_Shape&> (*this)); }
    operator TopoDS_Vertex& () { return static_cast<TopoDS_Vertex&> (Impl()->Shape()); }

    //! The same handle read as a vertex; the type is not checked.
    static const ModelData_Vertex& Cast (const ModelData_Shape& theShape) { return static_cast<const ModelData_Vertex&> (theShape); }
    static ModelData_Vertex& Cast (ModelData_Shape& theShape) { return static_cast<ModelData_Vertex&> (theShape); }
};

} // namespace velto

#endif
