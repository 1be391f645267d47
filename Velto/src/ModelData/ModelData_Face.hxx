#ifndef _ModelData_Face_HeaderFile
#define _ModelData_Face_HeaderFile

#include <ModelData_Shape.hxx>
#include <ModelData_ShapeImpl.hxx>
#include <ModelData_Surface.hxx>
#include <ModelData_Wire.hxx>

#include <TopoDS_Face.hxx>

namespace velto {

//! A face view of a shape handle.
class VELTO_EXPORT ModelData_Face : public ModelData_Shape
{
public:
    ModelData_Face() {}

    //! Wraps the kernel object unchanged (a null one included).
    ModelData_Face (const TopoDS_Face& theShape) : ModelData_Shape (theShape, true) {}

    //! A face on the surface: bounded by its natural limits when
    //! theIsBounded, else without any wire.
    ModelData_Face (const ModelData_Surface& theSurface, bool theIsBounded);
    //! The face on the surface bounded by the wire.
    ModelData_Face (const ModelData_Surface& theSurface, const ModelData_Wire& theWire);
    //! The face on a parameter rectangle.
    ModelData_Face (const ModelData_Surface& theSurface, double theUMin, double theUMax, double theVMin, double theVMax);

    //! The surface with the face's location applied.
    ModelData_Surface Surface() const;

    //! The outer wire as the kernel's analysis finds it; null when none.
    ModelData_Wire OuterWire() const;

    bool Append (const ModelData_Wire& theWire);

    //! The kernel object; requires a non-null handle.
    operator const TopoDS_Face& () const { return static_cast<const TopoDS_Face&> (static_cast<const TopoDS_Shape&> (*this)); }
    operator TopoDS_Face& () { return static_cast<TopoDS_Face&> (Impl()->Shape()); }

    //! The same handle read as a face; the type is not checked.
    static const ModelData_Face& Cast (const ModelData_Shape& theShape) { return static_cast<const ModelData_Face&> (theShape); }
    static ModelData_Face& Cast (ModelData_Shape& theShape) { return static_cast<ModelData_Face&> (theShape); }
};

} // namespace velto

#endif
