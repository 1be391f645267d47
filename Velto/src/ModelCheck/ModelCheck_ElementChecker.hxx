/*
 * Declares the visitor that a model traversal drives through its part, assembly and instance
 * overrides, and that reports into a result object passed in from outside. The overrides work on
 * one shared state, made up of two vectors, a set of addresses and a flag, so a checker carries
 * what it met from one element to the next.
 */
#ifndef _ModelCheck_ElementChecker_HeaderFile
#define _ModelCheck_ElementChecker_HeaderFile

#include <Base_Macro.hxx>
#include <ModelCheck_ErrorCode.hxx>
#include <ModelCheck_ErrorLevel.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElement.hxx>

#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

class ModelCheck_Result;

//! The model checker's walk over the scene graph: parts under instances,
//! instances under assemblies, each instance object once.
class VELTO_EXPORT ModelCheck_ElementChecker : public ModelData_Model::ElementVisitor
{
public:
    enum ElementType
    {
        Instance = 0,
        Assembly = 1
    };

    explicit ModelCheck_ElementChecker (ModelCheck_Result& theResult) : myResult (theResult) {}

    void operator() (const ModelData_Part& thePart) override;
    bool VisitEnter (const ModelData_Assembly& theAssembly) override;
    void VisitLeave (const ModelData_Assembly& theAssembly) override;
    bool VisitEnter (const ModelData_Instance& theInstance) override;
    void VisitLeave (const ModelData_Instance& theInstance) override;

    // The flag starts as true, so a checker that has visited nothing reports a valid model.
    bool IsValid() const { return myIsValid; }

private:
    void CheckParentType (const ModelData_SceneGraphElement& theElement, ElementType theExpected);
    void CheckRepresentations (const ModelData_Part& thePart);
    bool WasVisited (const ModelData_SceneGraphElement& theElement) const;
    void Record (const ModelData_BaseObject& theObject, ModelCheck_ErrorCode theCode, ModelCheck_ErrorLevel theLevel);
    void Leave();

    std::vector<ElementType>                 myKinds;
    std::vector<ModelData_SceneGraphElement> myElements;
    // Plain addresses, which do not keep the objects behind them alive.
    std::unordered_set<const void*>          myVisited;
    // Held by reference: the result must outlive the checker, and the checker cannot be assigned.
    ModelCheck_Result&                       myResult;
    bool                                     myIsValid = true;
};

} // namespace internal
} // namespace velto

#endif
