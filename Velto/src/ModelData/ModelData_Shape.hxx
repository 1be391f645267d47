#ifndef _ModelData_Shape_HeaderFile
#define _ModelData_Shape_HeaderFile

#include <Base_Macro.hxx>
#include <Base_PublicObject.hxx>
#include <ModelData_ShapeType.hxx>

#include <TopoDS_Shape.hxx>

#include <cstddef>

namespace velto {

namespace internal {
class ModelData_ShapeImpl;
}

class ModelData_ShapeIteratorImpl;

//! The public handle of B-rep topology: shares an implementation object
//! holding one kernel shape. A null handle (or one over a null kernel shape)
//! is a null shape of type ModelData_ST_Undefined. Typed views (body, solid,
//! ..., vertex) are the same handle read as another class.
class VELTO_EXPORT ModelData_Shape : public Base_PublicObject
{
public:
    class Iterator;

    ModelData_Shape() {}

    //! Wrapped by the shape factory, so a compound becomes a body or a body
    //! list and a solid a ModelData_Solid.
    ModelData_Shape (const TopoDS_Shape& theShape);

    //! Wrapped unchanged in a new plain implementation object, whatever its
    //! kind (the typed views use this); the flag has no effect.
    ModelData_Shape (const TopoDS_Shape& theShape, bool theFlag);

    //! Adopts the implementation object.
    explicit ModelData_Shape (internal::ModelData_ShapeImpl* theImpl);

    ModelData_Shape (const ModelData_Shape& theOther) = default;
    ModelData_Shape (ModelData_Shape&& theOther) = default;
    ModelData_Shape& operator= (const ModelData_Shape& theOther) = default;
    ModelData_Shape& operator= (ModelData_Shape&& theOther) = default;

    void Assign (const ModelData_Shape& theOther) { *this = theOther; }

    internal::ModelData_ShapeImpl* Impl() const;

    //! The wrapped kernel shape; a shared empty shape for a null handle.
    operator const TopoDS_Shape& () const;

    ModelData_ShapeType Type() const;

    //! No implementation object, or a kernel shape without topological data.
    bool IsNull() const;

    //! Forward 0, reversed 1, internal, external and null 16.
    ModelData_ShapeOrientation Orientation() const;

    //! A new handle over the kernel shape with the given orientation, made by
    //! the shape factory; null for a null shape or an orientation other than
    //! forward and reversed.
    ModelData_Shape Oriented (ModelData_ShapeOrientation theOrientation) const;

    //! Forward becomes reversed; anything else becomes forward.
    ModelData_Shape Reversed() const;

    //! Same topological data and location transformation, any orientation.
    bool IsSame (const ModelData_Shape& theOther) const;

    //! Same topological data, identical location and same orientation.
    bool IsEqual (const ModelData_Shape& theOther) const;
    bool operator== (const ModelData_Shape& theOther) const { return IsEqual (theOther); }
    bool operator!= (const ModelData_Shape& theOther) const { return !IsEqual (theOther); }

    static void* operator new (size_t theSize);
    static void  operator delete (void* thePtr);
    static void* operator new[] (size_t theSize);
    static void  operator delete[] (void* thePtr);
    static void* operator new (size_t, void* thePlace) { return thePlace; }
    static void  operator delete (void*, void*) {}
};

//! Walks a shape: its direct children, or every sub-shape of one type at
//! any depth. Returned shapes are wrapped by the shape factory.
class VELTO_EXPORT ModelData_Shape::Iterator
{
public:
    //! The direct children.
    explicit Iterator (const ModelData_Shape& theShape);

    //! Every sub-shape of theType, in the kernel's depth-first order; a
    //! sub-shape reached through several parents comes once per occurrence.
    Iterator (const ModelData_Shape& theShape, ModelData_ShapeType theType);

    bool HasNext() const;

    //! The next shape; call only while HasNext() is true.
    ModelData_Shape Next();

private:
    internal::Base_Handle myImpl;
};

//! Equality ignoring orientation: same topological data and locations whose
//! transformations are equal within 1e-9. Two null shapes are equal.
struct VELTO_EXPORT ModelData_UnorientedShapeEqual
{
    bool operator() (const ModelData_Shape& theLeft, const ModelData_Shape& theRight) const;
};

//! Equality with orientation: same topological data, identical locations
//! and the same orientation. Two null shapes are equal.
struct VELTO_EXPORT ModelData_OrientedShapeEqual
{
    bool operator() (const ModelData_Shape& theLeft, const ModelData_Shape& theRight) const;
};

//! The kernel hash code (topological data and location).
struct VELTO_EXPORT ModelData_UnorientedShapeHash
{
    size_t operator() (const ModelData_Shape& theShape) const;
};

//! The kernel hash code combined with the orientation.
struct VELTO_EXPORT ModelData_OrientedShapeHash
{
    size_t operator() (const ModelData_Shape& theShape) const;
};

} // namespace velto

#endif
