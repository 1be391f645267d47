#ifndef _ModelData_InstanceImpl_HeaderFile
#define _ModelData_InstanceImpl_HeaderFile

#include <ModelData_Instance.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>
#include <ModelData_Transformation.hxx>

#include <atomic>

namespace velto {
namespace internal {

//! The implementation of an instance: the reference and an optional
//! transformation.
class VELTO_EXPORT ModelData_InstanceImpl : public ModelData_SceneGraphElementImpl
{
public:
    ModelData_InstanceImpl();
    ~ModelData_InstanceImpl() override;

    static int GetTypeId();
    int TypeId() const override;
    ModelData_BaseObject Construct() override;

    //! An instance is never filled lazily.
    bool HasProvider() const override { return false; }
    void Accept (ModelData_Model::ElementVisitor& theVisitor) override;
    ModelData_SceneGraphElement ShallowCopy() const override;

    const ModelData_SceneGraphElement& Reference() const { return myReference; }
    void SetReference (const ModelData_SceneGraphElement& theElement) { myReference = theElement; }

    bool HasTransformation() const { return myTransformation.load (std::memory_order_acquire) != nullptr; }

    //! The stored transformation, storing the identity first when none is
    //! (safe when several readers do it at once).
    const ModelData_Transformation& Transformation();

    void SetTransformation (const ModelData_Transformation& theTransformation);

protected:
    ModelData_InstanceImpl (const ModelData_InstanceImpl& theOther);

    size_t NumberOfChildren() const override { return myReference.IsNull() ? 0 : 1; }
    void TruncateChildren (size_t theCount) override;

private:
    ModelData_SceneGraphElement               myReference;
    std::atomic<ModelData_Transformation*>    myTransformation;
};

} // namespace internal
} // namespace velto

#endif
