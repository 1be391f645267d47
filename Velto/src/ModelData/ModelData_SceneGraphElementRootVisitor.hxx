#ifndef _ModelData_SceneGraphElementRootVisitor_HeaderFile
#define _ModelData_SceneGraphElementRootVisitor_HeaderFile

#include <ModelData_SceneGraphElementVisitorDecorator.hxx>

namespace velto {
namespace internal {

//! Shows the wrapped visitor the top level only: nothing below a root is
//! visited.
class VELTO_EXPORT ModelData_SceneGraphElementRootVisitor : public ModelData_SceneGraphElementVisitorDecorator
{
public:
    explicit ModelData_SceneGraphElementRootVisitor (ModelData_Model::ElementVisitor& theVisitor)
        : ModelData_SceneGraphElementVisitorDecorator (theVisitor) {}

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    using ModelData_SceneGraphElementVisitorDecorator::VisitLeave;
};

} // namespace internal
} // namespace velto

#endif
