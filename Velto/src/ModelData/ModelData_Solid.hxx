#ifndef _ModelData_Solid_HeaderFile
#define _ModelData_Solid_HeaderFile

#include <ModelData_Shape.hxx>
#include <ModelData_ShapeImpl.hxx>
#include <ModelData_Shell.hxx>

#include <TopoDS_Solid.hxx>

namespace velto {

//! A solid view of a shape handle.
class VELTO_EXPORT ModelData_Solid : public ModelData_Shape
{
public:
    ModelData_Solid() {}

    //! Wraps the kernel object unchanged (a null one included).
    ModelData_Solid (const TopoDS_Solid& theShape) : ModelData_Shape (theShape, true) {}

    explicit ModelData_Solid (const ModelData_Shell& theShell);
    bool Append (const ModelData_Shell& theShell);

    //! The kernel object; requires a non-null handle.
    operator const TopoDS_Solid& () const { return static_cast<const TopoDS_Solid&> (static_cast<const TopoDS_Shape&> (*this)); }
    operator TopoDS_Solid& () { return static_cast<TopoDS_Solid&> (Impl()->Shape()); }

    //! The same handle read as a solid; the type is not checked.
    static const ModelData_Solid& Cast (const ModelData_Shape& theShape) { return static_cast<const ModelData_Solid&> (theShape); }
    static ModelData_Solid& Cast (ModelData_Shape& theShape) { return static_cast<ModelData_Solid&> (theShape); }
};

} // namespace velto

#endif
