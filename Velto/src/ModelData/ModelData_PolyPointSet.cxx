/*
 * Implements a handle to a cloud of 3D points held in an X3D point set node. The handle owns an
 * implementation object, which reaches the node through its shape node; appending passes the
 * points straight to that node. A null handle gets a new node on the first append, whereas a set
 * made over an existing node writes into that shared node.
 */
#include <ModelData_PolyPointSet.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PolyPointSetImpl.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {

namespace internal {

ModelData_PolyPointSetImpl::ModelData_PolyPointSetImpl()
    : ModelData_PolyVertexSetImpl (new X3DRendering_PointSet())
{
}

// The node has to be a point set, because Node() casts the stored geometry back to that type
// without a check.
ModelData_PolyPointSetImpl::ModelData_PolyPointSetImpl (const opencascade::handle<X3DRendering_PointSet>& theNode)
    : ModelData_PolyVertexSetImpl (theNode)
{
}

int ModelData_PolyPointSetImpl::GetTypeId()
{
    return ModelData_TypeIds::PolyPointSet;
}

int ModelData_PolyPointSetImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PolyPointSetImpl::Construct()
{
    ModelData_PolyPointSet aHandle;
    ModelData_ImplTool::SetImpl (this, aHandle);
    return aHandle;
}

} // namespace internal

ModelData_PolyPointSet::ModelData_PolyPointSet (ModelData_BaseObject::initialized)
    : ModelData_PolyVertexSet (new internal::ModelData_PolyPointSetImpl())
{
}

// Sharing needs a mutable pointer for the reference count, hence the const cast. Points added
// later show up in the caller's node, which must be allocated with new.
ModelData_PolyPointSet::ModelData_PolyPointSet (const internal::X3DRendering_PointSet& theNode)
    : ModelData_PolyVertexSet (new internal::ModelData_PolyPointSetImpl (const_cast<internal::X3DRendering_PointSet*> (&theNode)))
{
}

ModelData_PolyPointSet::ModelData_PolyPointSet (internal::ModelData_PolyPointSetImpl* theImpl)
    : ModelData_PolyVertexSet (theImpl)
{
}

int ModelData_PolyPointSet::GetTypeId()
{
    return internal::ModelData_TypeIds::PolyPointSet;
}

void ModelData_PolyPointSet::Add (const ModelData_Point* thePoints, size_t theCount)
{
    // Only this handle receives the new set; other handles copied from it while null remain null.
    if (IsNull()) {
        *this = ModelData_PolyPointSet (ModelData_BaseObject::initialized());
    }
    internal::ModelData_ImplTool::ImplOf<internal::ModelData_PolyPointSetImpl> (*this)->Node().AddCoordinates (thePoints, theCount);
}

} // namespace velto
