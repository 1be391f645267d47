#ifndef _ModelSimplifier_PlacementVisitor_HeaderFile
#define _ModelSimplifier_PlacementVisitor_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Transformation.hxx>

#include <deque>

namespace velto {
namespace internal {

//! A scene-graph walk that knows where it is: Placement() is the product of
//! the transformations of the instances on the way from the root to the
//! element being visited.
class VELTO_EXPORT ModelSimplifier_PlacementVisitor : public ModelData_Model::VoidElementVisitor
{
public:
    ModelSimplifier_PlacementVisitor() : myPlacements (1, ModelData_Transformation()) {}

    bool VisitEnter (const ModelData_Instance& theInstance) override
    {
        myPlacements.push_back (myPlacements.back().Multiplied (theInstance.Transformation()));
        return true;
    }

    void VisitLeave (const ModelData_Instance&) override { myPlacements.pop_back(); }

    using ModelData_Model::VoidElementVisitor::VisitEnter;
    using ModelData_Model::VoidElementVisitor::VisitLeave;

protected:
    const ModelData_Transformation& Placement() const { return myPlacements.back(); }

private:
    std::deque<ModelData_Transformation> myPlacements;
};

} // namespace internal
} // namespace velto

#endif
