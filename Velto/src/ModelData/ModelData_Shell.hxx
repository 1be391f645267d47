#ifndef _ModelData_Shell_HeaderFile
#define _ModelData_Shell_HeaderFile

#include <ModelData_Shape.hxx>
#include <ModelData_ShapeImpl.hxx>
#include <ModelData_Face.hxx>

#include <TopoDS_Shell.hxx>

namespace velto {

//! A shell view of a shape handle.
class VELTO_EXPORT ModelData_Shell : public ModelData_Shape
{
public:
    ModelData_Shell() {}

    //! Wraps the kernel object unchanged (a null one included).
    ModelData_Shell (const TopoDS_Shell& theShape) : ModelData_Shape (theShape, true) {}

    explicit ModelData_Shell (const ModelData_Face& theFace);
    bool Append (const ModelData_Face& theFace);

    //! The kernel object; requires a non-null handle.
    operator const TopoDS_Shell& () const { return static_cast<const TopoDS_Shell&> (static_cast<const TopoDS_Shape&> (*this)); }
    operator TopoDS_Shell& () { return static_cast<TopoDS_Shell&> (Impl()->Shape()); }

    //! The same handle read as a shell; the type is not checked.
    static const ModelData_Shell& Cast (const ModelData_Shape& theShape) { return static_cast<const ModelData_Shell&> (theShape); }
    static ModelData_Shell& Cast (ModelData_Shape& theShape) { return static_cast<ModelData_Shell&> (theShape); }
};

} // namespace velto

#endif
