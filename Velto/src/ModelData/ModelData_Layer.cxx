/*
 * Forwards the calls on a layer handle to the shared implementation behind it. Queries on a null
 * handle answer false or do nothing, while calls that change the layer first create an
 * implementation through CreatedImpl().
 */
#include <ModelData_Layer.hxx>

#include <ModelData_ImplTool.hxx>
#include <ModelData_LayerImpl.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {

ModelData_Layer::ItemVisitor::~ItemVisitor() {}

ModelData_Layer::ModelData_Layer (ModelData_BaseObject::initialized)
    : ModelData_BaseObject (new internal::ModelData_LayerImpl())
{
}

ModelData_Layer::ModelData_Layer (const Base_UTF16String& theName)
    : ModelData_BaseObject (new internal::ModelData_LayerImpl(), theName)
{
}

ModelData_Layer::ModelData_Layer (internal::ModelData_LayerImpl* theImpl)
    : ModelData_BaseObject (theImpl)
{
}

internal::ModelData_LayerImpl* ModelData_Layer::Impl() const
{
    // The unchecked cast relies on the constructors and CreatedImpl() installing nothing but a
    // layer implementation.
    return static_cast<internal::ModelData_LayerImpl*> (ModelData_BaseObject::Impl());
}

internal::ModelData_LayerImpl* ModelData_Layer::CreatedImpl()
{
    if (IsNull()) {
        internal::ModelData_ImplTool::SetImpl (new internal::ModelData_LayerImpl(), *this);
    }
    return Impl();
}

bool ModelData_Layer::IsVisible() const
{
    return !IsNull() && Impl()->IsVisible();
}

bool& ModelData_Layer::IsVisible()
{
    // The reference points into the implementation, so it must not outlive it, and writing through
    // it takes no lock.
    return CreatedImpl()->Visibility();
}

void ModelData_Layer::Add (const ModelData_SceneGraphElement& theElement)
{
    // A shortcut for known members; the implementation tests again while inserting, so uniqueness
    // does not depend on this check.
    if (!IsNull() && Impl()->Find (theElement)) {
        return;
    }
    CreatedImpl()->Add (theElement);
}

bool ModelData_Layer::Remove (const ModelData_SceneGraphElement& theElement)
{
    return !IsNull() && Impl()->Remove (theElement);
}

bool ModelData_Layer::Find (const ModelData_SceneGraphElement& theElement) const
{
    return !IsNull() && Impl()->Find (theElement);
}

void ModelData_Layer::Accept (ItemVisitor& theVisitor) const
{
    if (!IsNull()) {
        Impl()->Accept (theVisitor);
    }
}

int ModelData_Layer::GetTypeId()
{
    return internal::ModelData_TypeIds::Layer;
}

} // namespace velto
