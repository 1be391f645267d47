/*
 * Holds the working state of one scope: its range, the notifier that feeds the parent range, and
 * its place among the status's open scopes. The range reports changes and completion to the
 * notifier, which remembers how far it has passed them on. The status is referred to weakly, so an
 * open scope does not keep it alive.
 */
#ifndef _Base_ProgressScopeImpl_HeaderFile
#define _Base_ProgressScopeImpl_HeaderFile

#include <Base_ProgressStatusImpl.hxx>

#include <memory>

namespace velto {
class Base_ProgressScope;

namespace internal {

class VELTO_EXPORT Base_ProgressScopeImpl
{
public:
    //! Passes the scope's progress, weighted, to the parent range.
    class ParentRangeNotifier : public Base_ProgressRange::Observer
    {
    public:
        ParentRangeNotifier (Base_ProgressRange* theParent, float theWeight,
                             const std::weak_ptr<Base_ProgressStatusImpl>& theStatus)
            : myParent (theParent), myWeight (theWeight), myLast (0.f), myIsPassed (false), myStatus (theStatus)
        {}

        ParentRangeNotifier (const ParentRangeNotifier&) = delete;
        ParentRangeNotifier& operator= (const ParentRangeNotifier&) = delete;

        void ChangedValue (const Base_ProgressRange& theRange) override;
        void Completed (const Base_ProgressRange& theRange) override;

        float Weight() const { return myWeight; }

    private:
        void pass (const Base_ProgressRange& theRange);

    private:
        // Not owned: an enclosing scope must outlive its children.
        Base_ProgressRange*                  myParent;
        // In units of the parent range, already clamped to what remained there at opening.
        float                                myWeight;
        // The scope value last passed on, in the scope's own units; meaningful once myIsPassed is
        // set.
        float                                myLast;
        bool                                 myIsPassed;
        std::weak_ptr<Base_ProgressStatusImpl> myStatus; //!< the root range dies with it
    };

    Base_ProgressScopeImpl (const std::shared_ptr<Base_ProgressStatusImpl>& theStatus, Base_ProgressScope* thePublic,
                            Base_ProgressScope* theParent, Base_ProgressRange* theParentRange, float theWeight);
    ~Base_ProgressScopeImpl();

    Base_ProgressRange&       Range()       { return myRange; }
    const Base_ProgressRange& Range() const { return myRange; }

    const std::weak_ptr<Base_ProgressStatusImpl>& Status() const { return myWeakStatus; }
    Base_ProgressScope*                           Parent() const { return myParent; }
    float                                         Weight() const { return myNotifier.Weight(); }

    //! Weight of a new child: a negative weight takes the remainder.
    static float ClampWeight (const Base_ProgressRange& theParent, float theWeight);

private:
    Base_ProgressStatusImpl*               myStatus;
    std::weak_ptr<Base_ProgressStatusImpl> myWeakStatus;
    // Part of the status, so the destructor uses it only after locking myWeakStatus.
    Base_ProgressStatusImpl::ScopeManager* myManager;
    Base_ProgressScope*                    myPublic;
    // Null when the scope sits directly in the root range.
    Base_ProgressScope*                    myParent;
    // The range is destroyed first, and its destructor, which calls Complete(), still finds a live
    // notifier.
    ParentRangeNotifier                    myNotifier; //!< declared before the range it observes
    Base_ProgressRange                     myRange;
};

} // namespace internal
} // namespace velto

#endif
