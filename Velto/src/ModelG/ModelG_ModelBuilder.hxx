#ifndef _ModelG_ModelBuilder_HeaderFile
#define _ModelG_ModelBuilder_HeaderFile

#include <ModelData_Model.hxx>
#include <ModelG_BaseBuilder.hxx>

namespace velto {
namespace internal {

//! A builder whose top-level elements become roots of a model and whose
//! appearances are shared through that model's repository.
class VELTO_EXPORT ModelG_ModelBuilder : public ModelG_BaseBuilder
{
public:
    explicit ModelG_ModelBuilder (const ModelData_Model& theModel);

    const ModelData_Model& Model() const { return myModel; }

protected:
    void AddRootElement (const ModelData_SceneGraphElement& theElement) override;

private:
    ModelData_Model myModel;
};

} // namespace internal
} // namespace velto

#endif
