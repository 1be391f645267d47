/*
 * Holds an instance's reference and its optional transformation, the latter as an owned pointer in
 * an atomic. Null means that none is stored; the first read through Transformation stores an
 * identity, after which HasTransformation answers true.
 */
#include <ModelData_InstanceImpl.hxx>

#include <ModelData_SceneGraphElementReleaser.hxx>
#include <ModelData_SceneGraphElementWalker.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {
namespace internal {

ModelData_InstanceImpl::ModelData_InstanceImpl()
    : myTransformation (nullptr)
{
}

ModelData_InstanceImpl::~ModelData_InstanceImpl()
{
    delete myTransformation.load();
    ModelData_SceneGraphElementReleaser aReleaser;
    aReleaser.Defer (myReference);
}

ModelData_InstanceImpl::ModelData_InstanceImpl (const ModelData_InstanceImpl& theOther)
    : ModelData_SceneGraphElementImpl (theOther),
      myReference (theOther.myReference),
      myTransformation (nullptr)
{
    // The copy needs a transformation of its own, since each destructor deletes the pointer it
    // holds.
    if (const ModelData_Transformation* aTrsf = theOther.myTransformation.load (std::memory_order_acquire)) {
        myTransformation.store (new ModelData_Transformation (*aTrsf));
    }
}

int ModelData_InstanceImpl::GetTypeId()
{
    return ModelData_TypeIds::Instance;
}

int ModelData_InstanceImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_InstanceImpl::Construct()
{
    return ModelData_Instance (this);
}

void ModelData_InstanceImpl::Accept (ModelData_Model::ElementVisitor& theVisitor)
{
    ModelData_SceneGraphElementWalker::Walk (*this, theVisitor);
}

ModelData_SceneGraphElement ModelData_InstanceImpl::ShallowCopy() const
{
    return ModelData_Instance (new ModelData_InstanceImpl (*this));
}

// An instance has at most one child, so only a count of 0 removes anything.
void ModelData_InstanceImpl::TruncateChildren (size_t theCount)
{
    if (theCount == 0) {
        myReference.Nullify();
    }
}

const ModelData_Transformation& ModelData_InstanceImpl::Transformation()
{
    ModelData_Transformation* aTrsf = myTransformation.load (std::memory_order_acquire);
    if (aTrsf) {
        return *aTrsf;
    }
    // Readers on several threads may get here at once: one identity wins.
    ModelData_Transformation* anIdentity = new ModelData_Transformation();
    // On failure the exchange loads the winner's pointer into aTrsf. The losing thread then
    // deletes its own identity and returns the winner's, so all callers get the same object.
    if (myTransformation.compare_exchange_strong (aTrsf, anIdentity, std::memory_order_acq_rel)) {
        return *anIdentity;
    }
    delete anIdentity;
    return *aTrsf;
}

void ModelData_InstanceImpl::SetTransformation (const ModelData_Transformation& theTransformation)
{
    // An existing transformation is overwritten in place, so references handed out earlier by
    // Transformation stay valid and show the new value.
    if (ModelData_Transformation* aTrsf = myTransformation.load (std::memory_order_acquire)) {
        *aTrsf = theTransformation;
    } else {
        // The release store pairs with the acquire loads: a thread that sees the pointer also sees
        // the finished object.
        myTransformation.store (new ModelData_Transformation (theTransformation), std::memory_order_release);
    }
}

} // namespace internal
} // namespace velto
