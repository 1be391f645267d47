/*
 * Implements the public shape handle as a thin layer over a shared implementation object that
 * holds one kernel shape. Building from a kernel shape goes through the shape factory, which picks
 * the typed view; the two-argument constructor goes around it. Queries read the kernel shape
 * through the conversion operator, which has an answer for a null handle too, and a change of
 * orientation gives a new handle. IsSame and IsEqual take their rules from the comparison
 * functors, and the iterator passes its calls on to one of two implementations.
 */
#include <ModelData_Shape.hxx>

#include <Base_GPEqual.hxx>
#include <Base_OCCHelper.hxx>
#include <Base_ShapeHash.hxx>
#include <ModelData_ChildIteratorImpl.hxx>
#include <ModelData_ShapeExplorerImpl.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_ShapeImpl.hxx>

#include <climits>

namespace velto {

ModelData_Shape::ModelData_Shape (const TopoDS_Shape& theShape)
{
    // The factory may settle on a body, a solid or another view; this handle then takes over the
    // object that the local handle holds.
    const ModelData_Shape aShape = ModelData_ShapeFactory::Create (theShape);
    SetImpl (aShape.Impl());
}

ModelData_Shape::ModelData_Shape (const TopoDS_Shape& theShape, bool)
    : Base_PublicObject (new internal::ModelData_ShapeImpl (theShape))
{
}

ModelData_Shape::ModelData_Shape (internal::ModelData_ShapeImpl* theImpl)
    : Base_PublicObject (theImpl)
{
}

internal::ModelData_ShapeImpl* ModelData_Shape::Impl() const
{
    return static_cast<internal::ModelData_ShapeImpl*> (Base_PublicObject::Impl());
}

ModelData_Shape::operator const TopoDS_Shape& () const
{
    const internal::ModelData_ShapeImpl* anImpl = Impl();
    // The result refers into the implementation object, so it must not be used after the last
    // handle to that object is gone.
    return anImpl ? anImpl->Shape() : internal::Base_OCCHelper::NullShape();
}

ModelData_ShapeType ModelData_Shape::Type() const
{
    const internal::ModelData_ShapeImpl* anImpl = Impl();
    return anImpl ? static_cast<ModelData_ShapeType> (anImpl->Type()) : ModelData_ST_Undefined;
}

bool ModelData_Shape::IsNull() const
{
    const internal::ModelData_ShapeImpl* anImpl = Impl();
    return anImpl == nullptr || anImpl->Shape().IsNull();
}

ModelData_ShapeOrientation ModelData_Shape::Orientation() const
{
    switch (static_cast<const TopoDS_Shape&> (*this).Orientation()) {
        case TopAbs_FORWARD:  return ModelData_SO_Forward;
        case TopAbs_REVERSED: return ModelData_SO_Reversed;
        // Internal and external shapes end here, and so does a null one, because an empty kernel
        // shape starts out as external.
        default:              return ModelData_SO_Undefined;
    }
}

ModelData_Shape ModelData_Shape::Oriented (ModelData_ShapeOrientation theOrientation) const
{
    if (IsNull() || (theOrientation != ModelData_SO_Forward && theOrientation != ModelData_SO_Reversed)) {
        return ModelData_Shape();
    }
    // Orientation belongs to the kernel handle, not to the shared topological data, so turning
    // this copy leaves the original alone. The factory then types the copy anew from its kernel
    // kind.
    TopoDS_Shape aShape = *this;
    aShape.Orientation (theOrientation == ModelData_SO_Forward ? TopAbs_FORWARD : TopAbs_REVERSED);
    return ModelData_ShapeFactory::Create (aShape);
}

ModelData_Shape ModelData_Shape::Reversed() const
{
    if (IsNull()) {
        return ModelData_Shape();
    }
    return Oriented (Orientation() == ModelData_SO_Forward ? ModelData_SO_Reversed : ModelData_SO_Forward);
}

bool ModelData_Shape::IsSame (const ModelData_Shape& theOther) const
{
    return ModelData_UnorientedShapeEqual() (*this, theOther);
}

bool ModelData_Shape::IsEqual (const ModelData_Shape& theOther) const
{
    return ModelData_OrientedShapeEqual() (*this, theOther);
}

void* ModelData_Shape::operator new (size_t theSize)     { return velto_malloc (theSize); }
void  ModelData_Shape::operator delete (void* thePtr)    { velto_free (thePtr); }
void* ModelData_Shape::operator new[] (size_t theSize)   { return velto_malloc (theSize); }
void  ModelData_Shape::operator delete[] (void* thePtr)  { velto_free (thePtr); }

ModelData_Shape::Iterator::Iterator (const ModelData_Shape& theShape)
    : myImpl (new ModelData_ChildIteratorImpl (theShape))
{
}

ModelData_Shape::Iterator::Iterator (const ModelData_Shape& theShape, ModelData_ShapeType theType)
    : myImpl (new ModelData_ShapeExplorerImpl (theShape, theType))
{
}

bool ModelData_Shape::Iterator::HasNext() const
{
    // Both implementations derive from this base, so the virtual call reaches the one that the
    // constructor chose.
    return static_cast<const ModelData_ShapeIteratorImpl*> (myImpl.get())->HasNext();
}

ModelData_Shape ModelData_Shape::Iterator::Next()
{
    return static_cast<ModelData_ShapeIteratorImpl*> (myImpl.get())->Next();
}

bool ModelData_UnorientedShapeEqual::operator() (const ModelData_Shape& theLeft, const ModelData_Shape& theRight) const
{
    const bool aLeftNull = theLeft.IsNull(), aRightNull = theRight.IsNull();
    if (aLeftNull || aRightNull) {
        // Two null shapes give true; a null against a real shape gives false.
        return aLeftNull == aRightNull;
    }
    const TopoDS_Shape& aL = theLeft;
    const TopoDS_Shape& aR = theRight;
    // Composed transformations are compared, not location objects, so different chains of moves
    // can match: two moves of 5 along an axis equal one of 10.
    return aL.TShape() == aR.TShape()
        && internal::operator== (aL.Location().Transformation(), aR.Location().Transformation());
}

bool ModelData_OrientedShapeEqual::operator() (const ModelData_Shape& theLeft, const ModelData_Shape& theRight) const
{
    const bool aLeftNull = theLeft.IsNull(), aRightNull = theRight.IsNull();
    if (aLeftNull || aRightNull) {
        return aLeftNull == aRightNull;
    }
    // The kernel compares the location objects themselves here, so this test is stricter on
    // placement than the unoriented one.
    return static_cast<const TopoDS_Shape&> (theLeft).IsEqual (theRight);
}

size_t ModelData_UnorientedShapeHash::operator() (const ModelData_Shape& theShape) const
{
    return static_cast<size_t> (internal::Base_ShapeHashCode (theShape, INT_MAX));
}

size_t ModelData_OrientedShapeHash::operator() (const ModelData_Shape& theShape) const
{
    return internal::OrientedShapeMapHash() (theShape);
}

} // namespace velto
