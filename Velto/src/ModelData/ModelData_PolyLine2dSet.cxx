/*
 * Implements a handle to planar polylines kept as one flat list of points plus a list of vertex
 * counts. A polyline has no stored start, so readers find it by summing the counts before it.
 * Reading methods go through a helper that refuses a null handle, while the adding methods create
 * the implementation on demand. Appending another set replays its polylines one by one through the
 * single-polyline method, which keeps points and counts in step.
 */
#include <ModelData_PolyLine2dSet.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PolyLine2dSetImpl.hxx>
#include <ModelData_TypeIds.hxx>

#include <Standard_NullObject.hxx>

namespace velto {

namespace internal {

int ModelData_PolyLine2dSetImpl::GetTypeId()
{
    return ModelData_TypeIds::PolyLine2dSet;
}

int ModelData_PolyLine2dSetImpl::TypeId() const
{
    return GetTypeId();
}

// The local handle starts null and is pointed at this object, so the caller gets a typed handle to
// the existing data rather than a new set.
ModelData_BaseObject ModelData_PolyLine2dSetImpl::Construct()
{
    ModelData_PolyLine2dSet aHandle;
    ModelData_ImplTool::SetImpl (this, aHandle);
    return aHandle;
}

} // namespace internal

namespace {

// Turns use of a null handle into an exception before the implementation is reached. Coordinate
// relies on this, as it has no null check of its own.
inline internal::ModelData_PolyLine2dSetImpl* ModelData_PolyLine2dSet_Impl (const ModelData_PolyLine2dSet& theSet)
{
    if (theSet.IsNull()) {
        throw Standard_NullObject ("ModelData_PolyLine2dSet: null set");
    }
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PolyLine2dSetImpl> (theSet);
}

} // namespace

ModelData_PolyLine2dSet::ModelData_PolyLine2dSet (ModelData_BaseObject::initialized)
    : ModelData_PolyVertex2dSet (new internal::ModelData_PolyLine2dSetImpl())
{
}

ModelData_PolyLine2dSet::ModelData_PolyLine2dSet (internal::ModelData_PolyLine2dSetImpl* theImpl)
    : ModelData_PolyVertex2dSet (theImpl)
{
}

int ModelData_PolyLine2dSet::GetTypeId()
{
    return internal::ModelData_TypeIds::PolyLine2dSet;
}

int ModelData_PolyLine2dSet::NumberOfPolyLines() const
{
    return IsNull() ? 0 : static_cast<int> (ModelData_PolyLine2dSet_Impl (*this)->VertexCounts().size());
}

int ModelData_PolyLine2dSet::NumberOfVertices (int thePolyLine) const
{
    // Polylines are numbered from 0, so a negative index also gives 0.
    if (IsNull() || thePolyLine < 0 || thePolyLine >= NumberOfPolyLines()) {
        return 0;
    }
    return ModelData_PolyLine2dSet_Impl (*this)->VertexCounts()[thePolyLine];
}

const ModelData_Point2d& ModelData_PolyLine2dSet::Coordinate (int thePolyLine, int theVertex) const
{
    const internal::ModelData_PolyLine2dSetImpl* anImpl = ModelData_PolyLine2dSet_Impl (*this);
    // With counts 3, 2 and 4, vertex 1 of polyline 2 is at 3 + 2 + 1 = 6 in the flat list. Both
    // indices must be in range, as neither is checked here.
    size_t anOffset = 0;
    for (int i = 0; i < thePolyLine; ++i) {
        anOffset += static_cast<size_t> (anImpl->VertexCounts()[i]);
    }
    return anImpl->Coordinates()[anOffset + theVertex];
}

void ModelData_PolyLine2dSet::AddPolyLine (const ModelData_Point2d* thePoints, size_t theCount)
{
    // This handle itself is reassigned, so copies taken while it was null stay null.
    if (IsNull()) {
        *this = ModelData_PolyLine2dSet (ModelData_BaseObject::initialized());
    }
    ModelData_PolyLine2dSet_Impl (*this)->AddPolyLine (thePoints, theCount);
}

void ModelData_PolyLine2dSet::AddPolyLines (const ModelData_PolyLine2dSet& theOther)
{
    if (theOther.IsNull()) {
        return;
    }
    const internal::ModelData_PolyLine2dSetImpl* anOther = ModelData_PolyLine2dSet_Impl (theOther);
    // Copies first: the other set may be this one, whose vectors grow.
    const internal::ModelData_PolyVertex2dSetImpl::PointVector aPoints = anOther->Coordinates();
    const internal::ModelData_PolyLine2dSetImpl::CountVector aCounts = anOther->VertexCounts();
    size_t anOffset = 0;
    for (int32_t aCount : aCounts) {
        // For counts 2 and 3 the calls start at points 0 and 2.
        AddPolyLine (aPoints.data() + anOffset, static_cast<size_t> (aCount));
        anOffset += static_cast<size_t> (aCount);
    }
}

} // namespace velto
