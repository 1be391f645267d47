#ifndef _ModelData_Wire_HeaderFile
#define _ModelData_Wire_HeaderFile

#include <ModelData_Shape.hxx>
#include <ModelData_ShapeImpl.hxx>
#include <ModelData_Edge.hxx>

#include <TopoDS_Wire.hxx>

namespace velto {

//! A wire view of a shape handle.
class VELTO_EXPORT ModelData_Wire : public ModelData_Shape
{
public:
    ModelData_Wire() {}

    //! Wraps the kernel object unchanged (a null one included).
    ModelData_Wire (const TopoDS_Wire& theShape) : ModelData_Shape (theShape, true) {}

    explicit ModelData_Wire (const ModelData_Edge& theEdge);

    //! Adds the edge in place (every handle sharing the wire sees it); false
    //! for a null edge. The kernel refuses a wire already added elsewhere.
    bool Append (const ModelData_Edge& theEdge);

    //! The kernel object; requires a non-null handle.
    operator const TopoDS_Wire& () const { return static_cast<const TopoDS_Wire&> (static_cast<const TopoDS_Shape&> (*this)); }
    operator TopoDS_Wire& () { return static_cast<TopoDS_Wire&> (Impl()->Shape()); }

    //! The same handle read as a wire; the type is not checked.
    static const ModelData_Wire& Cast (const ModelData_Shape& theShape) { return static_cast<const ModelData_Wire&> (theShape); }
    static ModelData_Wire& Cast (ModelData_Shape& theShape) { return static_cast<ModelData_Wire&> (theShape); }
};

} // namespace velto

#endif
