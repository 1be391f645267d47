/*
 * Implements the storage behind assembly handles: an instance vector that is filled by appending,
 * cut back from its end and shared element by element with shallow copies.
 */
#include <ModelData_AssemblyImpl.hxx>

#include <ModelData_SceneGraphElementReleaser.hxx>
#include <ModelData_SceneGraphElementWalker.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {
namespace internal {

ModelData_AssemblyImpl::ModelData_AssemblyImpl() {}

ModelData_AssemblyImpl::~ModelData_AssemblyImpl()
{
    // The releaser is a local, so it is destroyed at the end of this body, before the member list
    // itself goes.
    ModelData_SceneGraphElementReleaser aReleaser;
    for (ModelData_Instance& anInstance : myInstances) {
        aReleaser.Defer (anInstance);
    }
}

ModelData_AssemblyImpl::ModelData_AssemblyImpl (const ModelData_AssemblyImpl& theOther)
    : ModelData_SceneGraphElementImpl (theOther),
      myInstances (theOther.myInstances)
{
}

int ModelData_AssemblyImpl::GetTypeId()
{
    return ModelData_TypeIds::Assembly;
}

int ModelData_AssemblyImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_AssemblyImpl::Construct()
{
    return ModelData_Assembly (this);
}

bool ModelData_AssemblyImpl::HasProvider() const
{
    // A provider datum counts only while the list is empty; after one AddInstance this returns
    // false even if the datum is still attached.
    return myInstances.empty() && HasProviderDatum();
}

void ModelData_AssemblyImpl::Accept (ModelData_Model::ElementVisitor& theVisitor)
{
    ModelData_SceneGraphElementWalker::Walk (*this, theVisitor);
}

ModelData_SceneGraphElement ModelData_AssemblyImpl::ShallowCopy() const
{
    return ModelData_Assembly (new ModelData_AssemblyImpl (*this));
}

void ModelData_AssemblyImpl::TruncateChildren (size_t theCount)
{
    // With five instances and a count of 2, the last three go; a count of 5 or more changes
    // nothing and never forms an iterator past the end.
    if (theCount < myInstances.size()) {
        myInstances.erase (myInstances.begin() + theCount, myInstances.end());
    }
}

const ModelData_Instance& ModelData_AssemblyImpl::AddInstance (const ModelData_Instance& theInstance)
{
    myInstances.push_back (theInstance);
    return myInstances.back();
}

} // namespace internal
} // namespace velto
