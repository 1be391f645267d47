/*
 * Keeps an ordered list of vertex sets together with an X3D group that holds their nodes in the
 * same order. The handle class forwards to the implementation and creates it on the first append
 * of a non-null shape. Sets and nodes are added together in the implementation's Append, which is
 * what keeps the two in step.
 */
#include <ModelData_PolyShapeList.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_PolyShapeListImpl.hxx>
#include <ModelData_PolyVertexSetImpl.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {

namespace internal {

ModelData_PolyShapeListImpl::ModelData_PolyShapeListImpl()
    : myGroup (new X3DGrouping_Group())
{
}

int ModelData_PolyShapeListImpl::GetTypeId()
{
    return ModelData_TypeIds::PolyShapeList;
}

int ModelData_PolyShapeListImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PolyShapeListImpl::Construct()
{
    ModelData_PolyShapeList aHandle;
    ModelData_ImplTool::SetImpl (this, aHandle);
    return aHandle;
}

opencascade::handle<X3DCore_X3DChildNode> ModelData_PolyShapeListImpl::ToX3D() const
{
    return opencascade::handle<X3DCore_X3DChildNode> (myGroup.get());
}

void ModelData_PolyShapeListImpl::Append (const ModelData_PolyShape& theShape)
{
    if (theShape.IsNull()) {
        return;
    }
    if (theShape.TypeId() == GetTypeId()) {
        // Copied first: the list may be appended to itself.
        const SetVector aSets = ModelData_ImplTool::ImplOf<ModelData_PolyShapeListImpl> (theShape)->Sets();
        // Each call takes the single-set path below, so a list of 2 appended to itself ends with 4
        // sets and 4 group children.
        for (const ModelData_PolyVertexSet& aSet : aSets) {
            Append (aSet);
        }
        return;
    }
    // What is neither null nor a list is taken for a vertex set without a further check, so
    // callers must pass no other kind.
    const ModelData_PolyVertexSet& aSet = static_cast<const ModelData_PolyVertexSet&> (theShape);
    mySets.push_back (aSet);
    myGroup->AddChildren (ModelData_ImplTool::ImplOf<ModelData_PolyVertexSetImpl> (aSet)->ToX3D());
}

} // namespace internal

ModelData_PolyShapeList::ModelData_PolyShapeList (ModelData_BaseObject::initialized)
    : ModelData_PolyShape (new internal::ModelData_PolyShapeListImpl())
{
}

ModelData_PolyShapeList::ModelData_PolyShapeList (internal::ModelData_PolyShapeListImpl* theImpl)
    : ModelData_PolyShape (theImpl)
{
}

int ModelData_PolyShapeList::GetTypeId()
{
    return internal::ModelData_TypeIds::PolyShapeList;
}

size_t ModelData_PolyShapeList::Size() const
{
    return IsNull() ? 0 : internal::ModelData_ImplTool::ImplOf<internal::ModelData_PolyShapeListImpl> (*this)->Sets().size();
}

const ModelData_PolyVertexSet& ModelData_PolyShapeList::Element (size_t theIndex) const
{
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PolyShapeListImpl> (*this)->Sets()[theIndex];
}

ModelData_PolyVertexSet& ModelData_PolyShapeList::Access (size_t theIndex)
{
    // Meant for changing a set in place: assigning a different set here would leave the old set's
    // node in the group.
    return internal::ModelData_ImplTool::ImplOf<internal::ModelData_PolyShapeListImpl> (*this)->Sets()[theIndex];
}

void ModelData_PolyShapeList::Append (const ModelData_PolyShape& theShape)
{
    // Tested before the list is created, so appending a null shape leaves a null list null, and
    // HasNodes of the representation stays false.
    if (theShape.IsNull()) {
        return;
    }
    if (IsNull()) {
        *this = ModelData_PolyShapeList (ModelData_BaseObject::initialized());
    }
    internal::ModelData_ImplTool::ImplOf<internal::ModelData_PolyShapeListImpl> (*this)->Append (theShape);
}

} // namespace velto
