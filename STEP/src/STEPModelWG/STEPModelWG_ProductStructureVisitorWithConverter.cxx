/*
 * Forwards each step of the scene graph walk to the converter, together with the element's result
 * and whether it is new. Results are kept in one map, so an element met again gets the same result
 * object. The enter methods return whether the walk should go below the element, and the leave
 * methods look up the result stored on entry.
 */
#include <STEPModelWG_ProductStructureVisitorWithConverter.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>

namespace velto {
namespace internal {

// The returned reference points into the map and stays valid when later insertions rehash it.
template <typename E>
const STEPModelWG_ProductStructureVisitorWithConverter::ResultPtr& STEPModelWG_ProductStructureVisitorWithConverter::Find (
    const E& theElement, bool& theIsNew)
{
    const auto anIt = myResults.find (theElement);
    theIsNew        = anIt == myResults.end();
    if (!theIsNew) {
        return anIt->second;
    }
    return myResults.emplace (theElement, myConverter.Map (theElement)).first->second;
}

void STEPModelWG_ProductStructureVisitorWithConverter::operator() (const ModelData_Part& thePart)
{
    bool isNew = false;
    const ResultPtr& aResult = Find (thePart, isNew);
    myConverter (thePart, aResult, isNew);
}

bool STEPModelWG_ProductStructureVisitorWithConverter::VisitEnter (const ModelData_Assembly& theAssembly)
{
    bool isNew = false;
    const ResultPtr& aResult = Find (theAssembly, isNew);
    myConverter.VisitEnter (theAssembly, aResult, isNew);
    return isNew;
}

void STEPModelWG_ProductStructureVisitorWithConverter::VisitLeave (const ModelData_Assembly& theAssembly)
{
    const auto anIt = myResults.find (theAssembly);
    if (anIt != myResults.end()) {
        myConverter.VisitLeave (theAssembly, anIt->second);
    }
}

bool STEPModelWG_ProductStructureVisitorWithConverter::VisitEnter (const ModelData_Instance& theInstance)
{
    // An instance at the top of the model has no parent to be placed in:
    // it stands for its referenced element.
    if (!myConverter.HasOpenAssembly()) {
        return true;
    }
    bool isNew = false;
    const ResultPtr& aResult = Find (theInstance, isNew);
    myConverter.VisitEnter (theInstance, aResult, isNew);
    // A null result is stored as well, so the instance is not mapped again, and its content is not
    // walked.
    return isNew && aResult;
}

void STEPModelWG_ProductStructureVisitorWithConverter::VisitLeave (const ModelData_Instance& theInstance)
{
    // An instance let through at the top was not mapped on entry, so the lookup may find nothing.
    const auto anIt = myResults.find (theInstance);
    if (anIt != myResults.end()) {
        myConverter.VisitLeave (theInstance, anIt->second);
    }
}

} // namespace internal
} // namespace velto
