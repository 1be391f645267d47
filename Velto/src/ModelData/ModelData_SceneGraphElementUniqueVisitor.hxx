#ifndef _ModelData_SceneGraphElementUniqueVisitor_HeaderFile
#define _ModelData_SceneGraphElementUniqueVisitor_HeaderFile

#include <ModelData_SceneGraphElementVisitorDecorator.hxx>

#include <memory>

namespace velto {

namespace internal {
class ModelData_SceneGraphElementUniqueVisitorImpl;
}

//! Passes each part on once, and walks the subtree of each assembly and
//! instance only the first time it is met (later meetings are still
//! announced to the wrapped visitor with VisitEnter and VisitLeave). Copies
//! share the set of visited elements, which is safe for use from several
//! threads at once: each element is new to exactly one of them.
class VELTO_EXPORT ModelData_SceneGraphElementUniqueVisitor
    : public internal::ModelData_SceneGraphElementVisitorDecorator
{
public:
    explicit ModelData_SceneGraphElementUniqueVisitor (ModelData_Model::ElementVisitor& theVisitor);
    ModelData_SceneGraphElementUniqueVisitor (const ModelData_SceneGraphElementUniqueVisitor& theOther);
    ~ModelData_SceneGraphElementUniqueVisitor() override;

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    using internal::ModelData_SceneGraphElementVisitorDecorator::VisitLeave;

    //! True when the element was not met before (and is now recorded).
    bool Insert (const ModelData_SceneGraphElement& theElement);

private:
    std::shared_ptr<internal::ModelData_SceneGraphElementUniqueVisitorImpl> myImpl;
};

} // namespace velto

#endif
