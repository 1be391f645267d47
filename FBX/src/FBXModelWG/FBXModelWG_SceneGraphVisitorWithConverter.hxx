/*
 * Adapts the converter, which is no element visitor itself, to the model's visiting interface. The
 * adapter keeps nothing but a pointer to the converter, and the scene grows there.
 */
#ifndef _FBXModelWG_SceneGraphVisitorWithConverter_HeaderFile
#define _FBXModelWG_SceneGraphVisitorWithConverter_HeaderFile

#include <ModelData_Model.hxx>

namespace velto {
namespace internal {

class FBXModelWG_SceneGraphConverter;

//! Hands every element of the model's visit to the converter; descends
//! everywhere.
class VELTO_EXPORT FBXModelWG_SceneGraphVisitorWithConverter : public ModelData_Model::ElementVisitor
{
public:
    // The converter is not copied and has to outlive this visitor; its MapParts is to be run
    // before the visit.
    explicit FBXModelWG_SceneGraphVisitorWithConverter (FBXModelWG_SceneGraphConverter& theConverter)
    : myConverter (&theConverter)
    {}

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;

private:
    FBXModelWG_SceneGraphConverter* myConverter;
};

} // namespace internal
} // namespace velto

#endif
