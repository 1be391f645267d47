#ifndef _ModelData_SceneGraphElementFilterVisitor_HeaderFile
#define _ModelData_SceneGraphElementFilterVisitor_HeaderFile

#include <ModelData_SceneGraphElementFilter.hxx>
#include <ModelData_SceneGraphElementVisitorDecorator.hxx>

namespace velto {
namespace internal {

//! Passes on only the elements the filter accepts. A rejected assembly or
//! instance is not entered (the wrapped visitor is not asked) and its
//! subtree is not walked, but its VisitLeave still reaches the wrapped
//! visitor.
class VELTO_EXPORT ModelData_SceneGraphElementFilterVisitor : public ModelData_SceneGraphElementVisitorDecorator
{
public:
    ModelData_SceneGraphElementFilterVisitor (ModelData_Model::ElementVisitor& theVisitor,
                                              const ModelData_SceneGraphElementFilter& theFilter)
        : ModelData_SceneGraphElementVisitorDecorator (theVisitor), myFilter (theFilter) {}

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    using ModelData_SceneGraphElementVisitorDecorator::VisitLeave;

private:
    const ModelData_SceneGraphElementFilter& myFilter;
};

} // namespace internal
} // namespace velto

#endif
