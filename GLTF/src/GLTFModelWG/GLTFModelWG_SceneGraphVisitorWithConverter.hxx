#ifndef _GLTFModelWG_SceneGraphVisitorWithConverter_HeaderFile
#define _GLTFModelWG_SceneGraphVisitorWithConverter_HeaderFile

#include <ModelData_Model.hxx>

namespace velto {
namespace internal {

class GLTFModelWG_SceneGraphConverter;

//! Hands every element of the model's visit to the converter; every
//! element is entered.
class VELTO_EXPORT GLTFModelWG_SceneGraphVisitorWithConverter : public ModelData_Model::ElementVisitor
{
public:
    explicit GLTFModelWG_SceneGraphVisitorWithConverter (GLTFModelWG_SceneGraphConverter& theConverter);

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;

private:
    GLTFModelWG_SceneGraphConverter& myConverter;
};

} // namespace internal
} // namespace velto

#endif
