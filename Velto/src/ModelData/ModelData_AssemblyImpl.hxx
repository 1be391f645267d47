/*
 * Declares the implementation class that holds an assembly's instances and answers the scene
 * graph's virtual calls for visiting, copying and counting children.
 */
#ifndef _ModelData_AssemblyImpl_HeaderFile
#define _ModelData_AssemblyImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The implementation of an assembly: its instances in insertion order.
class VELTO_EXPORT ModelData_AssemblyImpl : public ModelData_SceneGraphElementImpl
{
public:
    typedef std::vector<ModelData_Instance, Base_Allocator<ModelData_Instance> > InstanceList;

public:
    ModelData_AssemblyImpl();
    ~ModelData_AssemblyImpl() override;

    static int GetTypeId();
    int TypeId() const override;
    ModelData_BaseObject Construct() override;

    bool HasProvider() const override;
    void Accept (ModelData_Model::ElementVisitor& theVisitor) override;
    ModelData_SceneGraphElement ShallowCopy() const override;

    // Gives read access only, so the list changes solely through AddInstance and TruncateChildren.
    const InstanceList& Instances() const { return myInstances; }

    // Appends without a null check, which the caller makes where it matters. The returned
    // reference holds only until the list next changes.
    const ModelData_Instance& AddInstance (const ModelData_Instance& theInstance);

protected:
    // Protected, so that outside code copies through ShallowCopy, which wraps the result in a
    // handle.
    ModelData_AssemblyImpl (const ModelData_AssemblyImpl& theOther);

    // Taken before children are added, this count can be passed to TruncateChildren to drop the
    // additions.
    size_t NumberOfChildren() const override { return myInstances.size(); }
    void TruncateChildren (size_t theCount) override;

private:
    InstanceList myInstances;
};

} // namespace internal
} // namespace velto

#endif
