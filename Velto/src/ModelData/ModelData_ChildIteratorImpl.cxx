/*
 * Walks the direct children of a shape in one of three modes fixed at construction: by index over
 * a body list, once over a body's single content, or through a kernel iterator. HasNext() and
 * Next() must branch in the same order.
 */
#include <ModelData_ChildIteratorImpl.hxx>

#include <ModelData_BodyList.hxx>
#include <ModelData_ShapeFactory.hxx>

namespace velto {

ModelData_ChildIteratorImpl::ModelData_ChildIteratorImpl (const ModelData_Shape& theShape)
    : myShape (theShape),
      myType (theShape.Type())
{
    const TopoDS_Shape& aShape = theShape;
    if (myType == ModelData_ST_BodyList) {
        return;
    }
    // A body over a single solid (shell, ...) has that content as its one
    // child; a body over a compound has the compound's children.
    myIsSingle = myType == ModelData_ST_Body && !aShape.IsNull() && aShape.ShapeType() != TopAbs_COMPOUND;
    if (!myIsSingle && !aShape.IsNull()) {
        // The two flags compose the parent's orientation and location into each child, so children
        // come out placed as seen from the parent.
        myIterator.Initialize (aShape, true, true);
    }
}

bool ModelData_ChildIteratorImpl::HasNext() const
{
    if (myType == ModelData_ST_BodyList) {
        return myPosition < ModelData_BodyList::Cast (myShape).Size();
    }
    if (myIsSingle) {
        return !myIsDone;
    }
    return myIterator.More();
}

ModelData_Shape ModelData_ChildIteratorImpl::Next()
{
    if (myType == ModelData_ST_BodyList) {
        return ModelData_BodyList::Cast (myShape).Element (myPosition++);
    }
    if (myIsSingle) {
        myIsDone = true;
        ++myPosition;
        return ModelData_ShapeFactory::Create (myShape);
    }
    // The child is built before the iterator advances, since Value() refers to the current
    // position.
    const ModelData_Shape aChild = ModelData_ShapeFactory::Create (myIterator.Value());
    myIterator.Next();
    ++myPosition;
    return aChild;
}

} // namespace velto
