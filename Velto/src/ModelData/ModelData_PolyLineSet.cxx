/*
 * Implements a handle to 3D polylines whose data lives in an X3D line set node. Counting, reading
 * and appending are passed on to that node, which the implementation object reaches through its
 * shape node. A set can start with a fresh node or share one given by the caller, and then changes
 * made through the set are changes to that node. Null handles count as empty, get a node on the
 * first append, and throw when a point is asked for.
 */
#include <ModelData_PolyLineSet.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PolyLineSetImpl.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

// Node() casts the stored geometry to a line set without a check, so both constructors must hand
// the base class a node of that type.
ModelData_PolyLineSetImpl::ModelData_PolyLineSetImpl()
    : ModelData_PolyVertexSetImpl (new X3DRendering_LineSet())
{
}

ModelData_PolyLineSetImpl::ModelData_PolyLineSetImpl (const opencascade::handle<X3DRendering_LineSet>& theNode)
    : ModelData_PolyVertexSetImpl (theNode)
{
}

int ModelData_PolyLineSetImpl::GetTypeId()
{
    return ModelData_TypeIds::PolyLineSet;
}

int ModelData_PolyLineSetImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PolyLineSetImpl::Construct()
{
    ModelData_PolyLineSet aHandle;
    ModelData_ImplTool::SetImpl (this, aHandle);
    return aHandle;
}

} // namespace internal

namespace {

// The reference does not keep the node alive; it is good for as long as something, such as the
// set, still holds the node.
inline internal::X3DRendering_LineSet& ModelData_PolyLineSet_Node (const ModelData_PolyLineSet& theSet)
{
    if (theSet.IsNull()) {
        throw Standard_NullObject ("ModelData_PolyLineSet: null set");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PolyLineSetImpl> (theSet)->Node();
}

} // namespace

ModelData_PolyLineSet::ModelData_PolyLineSet (ModelData_BaseObject::initialized)
    : ModelData_PolyVertexSet (new internal::ModelData_PolyLineSetImpl())
{
}

// The const is cast away because the reference-counted handle needs a mutable pointer. The node
// must have been created with new, since the last handle to let go deletes it.
ModelData_PolyLineSet::ModelData_PolyLineSet (const internal::X3DRendering_LineSet& theNode)
    : ModelData_PolyVertexSet (new internal::ModelData_PolyLineSetImpl (const_cast<internal::X3DRendering_LineSet*> (&theNode)))
{
}

ModelData_PolyLineSet::ModelData_PolyLineSet (internal::ModelData_PolyLineSetImpl* theImpl)
    : ModelData_PolyVertexSet (theImpl)
{
}

int ModelData_PolyLineSet::GetTypeId()
{
    return internal::ModelData_TypeIds::PolyLineSet;
}

int ModelData_PolyLineSet::NumberOfPolyLines() const
{
    return IsNull() ? 0 : ModelData_PolyLineSet_Node (*this).NumberOfPolylines();
}

int ModelData_PolyLineSet::NumberOfVertices (int thePolyLine) const
{
    return IsNull() ? 0 : ModelData_PolyLineSet_Node (*this).NumberOfVertices (thePolyLine);
}

// There is no point to return for a null set, so this throws where the counting methods give 0.
const ModelData_Point& ModelData_PolyLineSet::Coordinate (int thePolyLine, int theVertex) const
{
    return ModelData_PolyLineSet_Node (*this).Coordinate (thePolyLine, theVertex);
}

void ModelData_PolyLineSet::AddPolyLine (const ModelData_Point* thePoints, size_t theCount)
{
    if (IsNull()) {
        *this = ModelData_PolyLineSet (ModelData_BaseObject::initialized());
    }
    ModelData_PolyLineSet_Node (*this).AddPolyline (thePoints, theCount);
}

void ModelData_PolyLineSet::AddPolyLines (const ModelData_PolyLineSet& theOther)
{
    // Returning here also leaves a null target null, as nothing has been appended yet.
    if (theOther.IsNull()) {
        return;
    }
    // Read through the other node before adding, which also covers adding a
    // set to itself: the count is taken once and the points are copied out.
    const internal::X3DRendering_LineSet& aNode = ModelData_PolyLineSet_Node (theOther);
    const int aNbLines = aNode.NumberOfPolylines();
    std::vector<ModelData_Point, Base_Allocator<ModelData_Point>> aPoints;
    int anOffset = 0;
    for (int i = 0; i < aNbLines; ++i) {
        const int aCount = aNode.NumberOfVertices (i);
        // The qualified call picks the base class lookup by flat index instead of the one by
        // polyline and vertex. For counts 2, 0 and 3 the offsets are 0, 2 and 2; the empty
        // polyline gets a null pointer, so no point is looked up for it and the copied range is
        // empty.
        const ModelData_Point* aFirst = aCount > 0 ? &aNode.X3DRendering_X3DGeometryNode::Coordinate (anOffset) : nullptr;
        aPoints.assign (aFirst, aFirst + aCount);
        AddPolyLine (aPoints.data(), static_cast<size_t> (aCount));
        anOffset += aCount;
    }
}

} // namespace velto
