/*
 * Makes a walk visible in the trace log without changing what is visited: it wraps another
 * visitor, and the leave calls inherited from the decorator go through untraced.
 */
#ifndef _ModelData_SceneGraphElementLoggerVisitor_HeaderFile
#define _ModelData_SceneGraphElementLoggerVisitor_HeaderFile

#include <ModelData_SceneGraphElementVisitorDecorator.hxx>

namespace velto {
namespace internal {

//! Traces the walk ("Part", "Assembly", "Instance") before passing each
//! call on.
class VELTO_EXPORT ModelData_SceneGraphElementLoggerVisitor : public ModelData_SceneGraphElementVisitorDecorator
{
public:
    // The place in a chain matters: around a filter visitor it traces all that the filter is
    // offered, inside one only what the filter accepts.
    explicit ModelData_SceneGraphElementLoggerVisitor (ModelData_Model::ElementVisitor& theVisitor)
        : ModelData_SceneGraphElementVisitorDecorator (theVisitor) {}

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    using ModelData_SceneGraphElementVisitorDecorator::VisitLeave;
};

} // namespace internal
} // namespace velto

#endif
