#ifndef _ModelData_SceneGraphElementVisitorDispatcher_HeaderFile
#define _ModelData_SceneGraphElementVisitorDispatcher_HeaderFile

#include <Base_NoAssignment.hxx>
#include <ModelData_Model.hxx>

namespace velto {
namespace internal {

//! Sends each kind of element to its own visitor (none owned): a part is
//! visited by the part visitor; an assembly's or instance's whole subtree
//! is walked by the assembly or instance visitor, and the dispatcher's own
//! walk descends as well.
class VELTO_EXPORT ModelData_SceneGraphElementVisitorDispatcher : public ModelData_Model::ElementVisitor,
                                                                 public Base_NoAssignment
{
public:
    ModelData_SceneGraphElementVisitorDispatcher (ModelData_Model::ElementVisitor& thePartVisitor,
                                                  ModelData_Model::ElementVisitor& theAssemblyVisitor,
                                                  ModelData_Model::ElementVisitor& theInstanceVisitor)
        : myPartVisitor (thePartVisitor),
          myAssemblyVisitor (theAssemblyVisitor),
          myInstanceVisitor (theInstanceVisitor)
    {
    }

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;

private:
    ModelData_Model::ElementVisitor& myPartVisitor;
    ModelData_Model::ElementVisitor& myAssemblyVisitor;
    ModelData_Model::ElementVisitor& myInstanceVisitor;
};

} // namespace internal
} // namespace velto

#endif
