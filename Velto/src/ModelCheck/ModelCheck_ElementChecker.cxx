/*
 * Walks a scene graph of assemblies, instances and parts as a visitor and records structural
 * problems in myResult. Two parallel stacks, myElements and myKinds, hold the path from the root
 * to the current element, so their tops describe the parent. The myVisited set limits the checks
 * of an element to its first visit. Entering checks against the parent before pushing, and leaving
 * pops.
 */
#include <ModelCheck_ElementChecker.hxx>

#include <ModelCheck_RepresentationChecker.hxx>
#include <ModelCheck_Result.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>

namespace velto {
namespace internal {

void ModelCheck_ElementChecker::Record (const ModelData_BaseObject& theObject, ModelCheck_ErrorCode theCode,
                                        ModelCheck_ErrorLevel theLevel)
{
    ModelCheck_Result::Key aKey;
    aKey.push_back (theObject);
    myResult.AddRecord (aKey, theCode, theLevel);
    myIsValid = false;
}

// Looks up the implementation, so different handles to the same element count as one.
bool ModelCheck_ElementChecker::WasVisited (const ModelData_SceneGraphElement& theElement) const
{
    return myVisited.count (theElement.Impl()) != 0;
}

void ModelCheck_ElementChecker::CheckParentType (const ModelData_SceneGraphElement& theElement, ElementType theExpected)
{
    // An empty stack means the element is the root and has no parent to judge. Otherwise a
    // mismatch is recorded on both the parent and the child.
    if (myElements.empty() || myKinds.back() == theExpected) {
        return;
    }
    Record (myElements.back(), ModelCheck_ErrorCode::InvalidChildType, ModelCheck_ErrorLevel::Warning1);
    Record (theElement, ModelCheck_ErrorCode::InvalidChildType, ModelCheck_ErrorLevel::Warning1);
}

void ModelCheck_ElementChecker::CheckRepresentations (const ModelData_Part& thePart)
{
    ModelCheck_RepresentationChecker aChecker (thePart, myResult);
    thePart.Accept (aChecker);
    // The nested checker keeps its own verdict, which has to be merged into this one.
    if (!aChecker.IsValid()) {
        myIsValid = false;
    }
    // Meaningful only after Accept, which is what lets the checker count representations.
    if (aChecker.NumberOfVisited() == 0) {
        Record (thePart, ModelCheck_ErrorCode::EmptyContent, ModelCheck_ErrorLevel::Warning3);
    }
}

// A part has no children to enter, so it is never pushed. When reached again through another
// instance it is skipped without a record, because sharing a part is allowed.
void ModelCheck_ElementChecker::operator() (const ModelData_Part& thePart)
{
    if (WasVisited (thePart)) {
        return;
    }
    CheckParentType (thePart, Instance);
    CheckRepresentations (thePart);
    myVisited.insert (thePart.Impl());
}

bool ModelCheck_ElementChecker::VisitEnter (const ModelData_Assembly& theAssembly)
{
    const bool isVisited = WasVisited (theAssembly);
    if (!isVisited) {
        CheckParentType (theAssembly, Instance);
        myVisited.insert (theAssembly.Impl());
    }
    // Pushed even when the assembly was seen before, so each enter needs exactly one VisitLeave,
    // including after a false return.
    myKinds.push_back (Assembly);
    myElements.push_back (theAssembly);
    return !isVisited;
}

bool ModelCheck_ElementChecker::VisitEnter (const ModelData_Instance& theInstance)
{
    if (myElements.empty()) {
        Record (theInstance, ModelCheck_ErrorCode::InvalidRootType, ModelCheck_ErrorLevel::Error);
    }
    const bool isVisited = WasVisited (theInstance);
    // Unlike parts and assemblies, an instance may occur only once. A second occurrence is
    // recorded on the parent and on the instance; without a parent, both records go to the
    // instance.
    if (isVisited) {
        Record (myElements.empty() ? static_cast<const ModelData_SceneGraphElement&> (theInstance) : myElements.back(),
                ModelCheck_ErrorCode::InvalidOccurence, ModelCheck_ErrorLevel::Error);
        Record (theInstance, ModelCheck_ErrorCode::InvalidOccurence, ModelCheck_ErrorLevel::Error);
    } else {
        CheckParentType (theInstance, Assembly);
        if (theInstance.Reference().IsNull()) {
            Record (theInstance, ModelCheck_ErrorCode::EmptyContent, ModelCheck_ErrorLevel::Warning1);
        }
        myVisited.insert (theInstance.Impl());
    }
    myElements.push_back (theInstance);
    myKinds.push_back (Instance);
    return !isVisited;
}

// Both stacks shrink together to stay aligned, and they must not be empty here.
void ModelCheck_ElementChecker::Leave()
{
    myKinds.pop_back();
    myElements.pop_back();
}

void ModelCheck_ElementChecker::VisitLeave (const ModelData_Assembly&)
{
    Leave();
}

void ModelCheck_ElementChecker::VisitLeave (const ModelData_Instance&)
{
    Leave();
}

} // namespace internal
} // namespace velto
