#ifndef _Algo_ThreadSafeReShape_HeaderFile
#define _Algo_ThreadSafeReShape_HeaderFile

#include <Base_Macro.hxx>

#include <ShapeBuild_ReShape.hxx>

#include <mutex>

namespace velto {
namespace internal {

//! The kernel's re-shape context made safe for concurrent recording: several
//! healing tasks record their replacements into one context at once. Each
//! public operation holds one recursive mutex for its whole duration; it is
//! recursive because the kernel's Apply works through this object's own
//! virtual operations on the same thread.
//! ModeConsiderLocation hands out a reference read without the lock: set the
//! mode before the context is shared.
class VELTO_EXPORT Algo_ThreadSafeReShape : public ShapeBuild_ReShape
{
public:
    Algo_ThreadSafeReShape() {}

    void Clear() override;

    void Remove (const TopoDS_Shape& theShape) override;

    void Replace (const TopoDS_Shape& theShape, const TopoDS_Shape& theNewShape) override;

    Standard_Boolean IsRecorded (const TopoDS_Shape& theShape) const override;

    TopoDS_Shape Value (const TopoDS_Shape& theShape) const override;

    Standard_Integer Status (const TopoDS_Shape& theShape, TopoDS_Shape& theNewShape,
                             const Standard_Boolean theLast = Standard_False) override;

    TopoDS_Shape Apply (const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theUntil = TopAbs_SHAPE) override;

    Standard_Boolean& ModeConsiderLocation() override;

    TopoDS_Shape Apply (const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theUntil,
                        const Standard_Integer theBuildMode) override;

    Standard_Boolean Status (const ShapeExtend_Status theStatus) const override;

    DEFINE_STANDARD_RTTIEXT (Algo_ThreadSafeReShape, ShapeBuild_ReShape)

private:
    mutable std::recursive_mutex myMutex;
};

}
}

#endif
