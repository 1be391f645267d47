#include <Algo_Shape.hxx>

#include <TopoDS_Iterator.hxx>

namespace velto {
namespace internal {

TopoDS_Shape Algo_Shape::TrySimplify (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull() || theShape.ShapeType() > TopAbs_COMPSOLID) {
        return theShape;
    }
    TopoDS_Iterator anIt (theShape, true, true);
    if (!anIt.More()) {
        return theShape;
    }
    const TopoDS_Shape aChild = anIt.Value();
    anIt.Next();
    if (anIt.More()) {
        return theShape;
    }
    return TrySimplify (aChild);
}

} // namespace internal
} // namespace velto
