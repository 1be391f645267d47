#ifndef _ModelData_SceneGraphElementVisitorDecorator_HeaderFile
#define _ModelData_SceneGraphElementVisitorDecorator_HeaderFile

#include <Base_NoAssignment.hxx>
#include <ModelData_Model.hxx>

namespace velto {
namespace internal {

//! Wraps another element visitor (not owned) and changes what reaches it.
//! Both leave operations are passed on as they are.
class VELTO_EXPORT ModelData_SceneGraphElementVisitorDecorator : public ModelData_Model::ElementVisitor,
                                                                 public Base_NoAssignment
{
public:
    explicit ModelData_SceneGraphElementVisitorDecorator (ModelData_Model::ElementVisitor& theVisitor)
        : myVisitor (theVisitor) {}

    void VisitLeave (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;

protected:
    ModelData_Model::ElementVisitor& myVisitor;
};

} // namespace internal
} // namespace velto

#endif
