#include <Algo_ThreadSafeReShape.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (Algo_ThreadSafeReShape, ShapeBuild_ReShape)

void Algo_ThreadSafeReShape::Clear()
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    BRepTools_ReShape::Clear();
}

void Algo_ThreadSafeReShape::Remove (const TopoDS_Shape& theShape)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    BRepTools_ReShape::Remove (theShape);
}

void Algo_ThreadSafeReShape::Replace (const TopoDS_Shape& theShape, const TopoDS_Shape& theNewShape)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    replace (theShape, theNewShape, TReplacementKind_Modify);
}

Standard_Boolean Algo_ThreadSafeReShape::IsRecorded (const TopoDS_Shape& theShape) const
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return BRepTools_ReShape::IsRecorded (theShape);
}

TopoDS_Shape Algo_ThreadSafeReShape::Value (const TopoDS_Shape& theShape) const
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return BRepTools_ReShape::Value (theShape);
}

Standard_Integer Algo_ThreadSafeReShape::Status (const TopoDS_Shape& theShape, TopoDS_Shape& theNewShape,
                                                 const Standard_Boolean theLast)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return ShapeBuild_ReShape::Status (theShape, theNewShape, theLast);
}

TopoDS_Shape Algo_ThreadSafeReShape::Apply (const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theUntil)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return ShapeBuild_ReShape::Apply (theShape, theUntil);
}

Standard_Boolean& Algo_ThreadSafeReShape::ModeConsiderLocation()
{
    // No lock: the caller reads and writes the flag through the reference
    // after any lock taken here would be gone (see the class comment).
    return ShapeBuild_ReShape::ModeConsiderLocation();
}

TopoDS_Shape Algo_ThreadSafeReShape::Apply (const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theUntil,
                                            const Standard_Integer theBuildMode)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return ShapeBuild_ReShape::Apply (theShape, theUntil, theBuildMode);
}

Standard_Boolean Algo_ThreadSafeReShape::Status (const ShapeExtend_Status theStatus) const
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return ShapeBuild_ReShape::Status (theStatus);
}

}
}
