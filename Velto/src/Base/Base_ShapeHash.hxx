#ifndef _Base_ShapeHash_HeaderFile
#define _Base_ShapeHash_HeaderFile

#include <Base_HashCombine.hxx>

#include <TopoDS_Shape.hxx>

#include <climits>
#include <cstdint>

namespace velto {
namespace internal {

//! The kernel's hash code of a shape (underlying shape and location). The
//! kernel's HashCode(upper) goes away in later versions: every use of it in
//! the kit passes through here.
inline int Base_ShapeHashCode (const TopoDS_Shape& theShape, int theUpperBound = INT_MAX)
{
    return theShape.HashCode (theUpperBound);
}

//! Shapes that differ only in orientation hash apart.
struct OrientedShapeMapHash
{
    size_t operator() (const TopoDS_Shape& theShape) const
    {
        uint64_t aSeed = static_cast<uint64_t> (Base_ShapeHashCode (theShape, INT_MAX));
        Base_HashCombine (aSeed, static_cast<uint64_t> (theShape.Orientation()));
        return static_cast<size_t> (aSeed);
    }
};

//! Same underlying shape, equal locations, same orientation.
struct OrientedShapeMapEqual
{
    bool operator() (const TopoDS_Shape& theLeft, const TopoDS_Shape& theRight) const
    {
        return theLeft.IsEqual (theRight);
    }
};

//! Orientation ignored: underlying shape and location.
struct UnorientedShapeMapHash
{
    size_t operator() (const TopoDS_Shape& theShape) const
    {
        return static_cast<size_t> (Base_ShapeHashCode (theShape, INT_MAX));
    }
};

struct UnorientedShapeMapEqual
{
    bool operator() (const TopoDS_Shape& theLeft, const TopoDS_Shape& theRight) const
    {
        return theLeft.IsSame (theRight);
    }
};

//! By the underlying shape alone (location and orientation ignored).
struct TShapeMapHash
{
    size_t operator() (const TopoDS_Shape& theShape) const
    {
        const uint64_t a = static_cast<uint64_t> (reinterpret_cast<uintptr_t> (theShape.TShape().get()));
        return static_cast<size_t> (a + (a >> 3));
    }
};

struct TShapeMapEqual
{
    bool operator() (const TopoDS_Shape& theLeft, const TopoDS_Shape& theRight) const
    {
        return theLeft.TShape() == theRight.TShape();
    }
};

} // namespace internal
} // namespace velto

#endif
