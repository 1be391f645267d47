#ifndef _ModelAlgo_SceneGraphAccumulator_HeaderFile
#define _ModelAlgo_SceneGraphAccumulator_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelAlgo_SceneGraphAccumulatorHelper.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_RepresentationFilterVisitor.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>

#include <boost/container/deque.hpp>

#include <functional>
#include <memory>
#include <stack>
#include <unordered_map>
#include <utility>

namespace velto {
namespace internal {

//! Walks a scene graph once and folds every element's result into its
//! parent's, bottom-up, so that the root entry holds the value of the whole
//! model or element. Each distinct element is computed once: one met again
//! reuses its first result (so shared geometry stays shared).
//!
//! Helper: static Create() (the empty result), Update (element, result)
//! once per distinct element, static UpdateParent (element, result, parent,
//! parent result, is root, root count) once per occurrence. Visitor: a
//! representation visitor with a Result() member.
template <typename T, typename Helper, typename Visitor>
class ModelAlgo_SceneGraphAccumulator : public ModelData_Model::ElementVisitor
{
public:
    typedef std::pair<ModelData_SceneGraphElement, T> Entry;

    explicit ModelAlgo_SceneGraphAccumulator (bool theForceFlush)
        : myCache (0, ModelData_BaseObjectHash(), std::equal_to<ModelData_SceneGraphElement>(),
                   NCollection_StdAllocator<std::pair<const ModelData_SceneGraphElement, T> > (
                       new NCollection_IncAllocator (24600))),
          myHelper (new Helper()),
          myForceFlush (theForceFlush),
          mySelector (std::make_shared<ModelData_RepresentationMaskSelector> (ModelData_RM_Any)),
          myRootCount (0)
    {
        myStack.push (Entry (ModelData_SceneGraphElement(), Helper::Create()));
    }

    void SetSelector (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector) { mySelector = theSelector; }

    //! The accumulated value (after the walk).
    const T& Result() const { return myStack.top().second; }

    Helper& GetHelper() { return *myHelper; }

    void operator() (const ModelData_Part& thePart) override
    {
        if (DoVisitEnter (thePart)) {
            Visitor                                                  aVisitor;
            ModelAlgo_SceneGraphAccumulatorHelper::ForcedFlushFilter aFilter (myForceFlush);
            ModelData_RepresentationFilterVisitor                    aFilterVisitor (aVisitor, aFilter);
            thePart.Impl()->Accept (aFilterVisitor, mySelector, nullptr);
            myStack.top().second = aVisitor.Result();
        }
        DoVisitLeave();
    }

    // An element filter may hold back an element's enter but still pass its
    // leave on: only the leave of the element on top of the stack counts,
    // so that the stack stays balanced.
    bool VisitEnter (const ModelData_Assembly& theAssembly) override { return DoVisitEnter (theAssembly); }
    void VisitLeave (const ModelData_Assembly& theAssembly) override { LeaveIfEntered (theAssembly); }
    bool VisitEnter (const ModelData_Instance& theInstance) override { return DoVisitEnter (theInstance); }
    void VisitLeave (const ModelData_Instance& theInstance) override { LeaveIfEntered (theInstance); }

protected:
    bool DoVisitEnter (const ModelData_SceneGraphElement& theElement)
    {
        const auto aFound = myCache.find (theElement);
        if (aFound != myCache.end()) {
            myStack.push (Entry (theElement, aFound->second));
            return false;
        }
        myStack.push (Entry (theElement, Helper::Create()));
        return true;
    }

    void PushEmpty (const ModelData_SceneGraphElement& theElement) { myStack.push (Entry (theElement, Helper::Create())); }

    void LeaveIfEntered (const ModelData_SceneGraphElement& theElement)
    {
        if (myStack.size() > 1 && myStack.top().first == theElement) {
            DoVisitLeave();
        }
    }

    void DoVisitLeave()
    {
        Entry anEntry = myStack.top();
        myStack.pop();
        const bool isRoot = myStack.size() == 1;
        if (isRoot) {
            ++myRootCount;
        }
        Entry& aParent = myStack.top();
        if (myCache.find (anEntry.first) == myCache.end()) {
            myHelper->Update (anEntry.first, anEntry.second);
            Helper::UpdateParent (anEntry.first, anEntry.second, aParent.first, aParent.second, isRoot, myRootCount);
            myCache.emplace (anEntry.first, anEntry.second);
        } else {
            Helper::UpdateParent (anEntry.first, anEntry.second, aParent.first, aParent.second, isRoot, myRootCount);
        }
    }

protected:
    std::stack<Entry, boost::container::deque<Entry, Base_Allocator<Entry> > > myStack;
    std::unordered_map<ModelData_SceneGraphElement, T, ModelData_BaseObjectHash, std::equal_to<ModelData_SceneGraphElement>,
                       NCollection_StdAllocator<std::pair<const ModelData_SceneGraphElement, T> > >
                                                      myCache;
    std::unique_ptr<Helper>                           myHelper;
    bool                                              myForceFlush;
    std::shared_ptr<ModelData_RepresentationSelector> mySelector;
    int                                               myRootCount;
};

} // namespace internal
} // namespace velto

#endif
