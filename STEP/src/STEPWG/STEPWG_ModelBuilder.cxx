#include <STEPWG_ModelBuilder.hxx>

#include <STEPBase_GenericEntityVisitor.hxx>
#include <STEPBase_Model.hxx>
#include <P21Base_VisitedSet.hxx>
#include <P21Schema_AttributeVisitor.hxx>

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <type_traits>

namespace velto {
namespace internal {

namespace STEPWG_ModelBuilderLocal {

//! Numbers every entity when the walk first leaves one of its class levels.
//! A class level is entered only while its entity is unnumbered, so each
//! entity is walked once; the few second supertypes that hold references of
//! their own are always entered (their entities are numbered through the
//! first supertype before the walk gets there).
//! The entities met are numbered by R (below) and the few kept apart (the
//! parts of complex instances). A class level not entered is left at once:
//! its leaving is known to change nothing and asks R nothing.
template <typename R>
class EntityAppender : public STEPBase_GenericEntityVisitor<EntityAppender<R>>
{
public:
    using STEPBase_GenericEntityVisitor<EntityAppender<R>>::VisitEnter;
    using STEPBase_GenericEntityVisitor<EntityAppender<R>>::VisitLeave;

    explicit EntityAppender (R& theNumbers) : myNumbers (theNumbers), mySkipped (nullptr) {}

    template <typename T>
    bool Enter (const T& theEntity, STEPBase_EntityKind theKind)
    {
        if (!myNumbers.Descend()) {
            return false;
        }
        if (theKind == STEPBase_EntityKind_Value) {
            return true; // a typed value may hold references (lists of items)
        }
        excludeParts (theEntity);
        const STEPSchema_BaseEntity& anEntity = theEntity;
        if (isMet (anEntity)) {
            mySkipped = &anEntity;
            return false;
        }
        return true;
    }

    template <typename T>
    void Leave (const T& theEntity, STEPBase_EntityKind theKind)
    {
        myNumbers.Ascend();
        if (theKind == STEPBase_EntityKind_Value) {
            return;
        }
        const STEPSchema_BaseEntity& anEntity = theEntity;
        if (mySkipped == &anEntity) {
            mySkipped = nullptr;
            return;
        }
        if (isMet (anEntity)) {
            return;
        }
        if (myExcluded.Contains (&anEntity) || !myNumbers.Add (anEntity)) {
            myApart.Insert (&anEntity);
        }
    }

    bool VisitEnter (const STEPSchema_BoundedCurve&) override { return myNumbers.Descend(); }
    bool VisitEnter (const STEPSchema_CharacterizedObject&) override { return myNumbers.Descend(); }
    bool VisitEnter (const STEPSchema_Colour&) override { return myNumbers.Descend(); }
    bool VisitEnter (const STEPSchema_GenericLiteral&) override { return myNumbers.Descend(); }
    bool VisitEnter (const STEPSchema_GeometricRepresentationItem&) override { return myNumbers.Descend(); }
    bool VisitEnter (const STEPSchema_IntLiteral&) override { return myNumbers.Descend(); }
    bool VisitEnter (const STEPSchema_MeasureWithUnit&) override { return myNumbers.Descend(); }
    bool VisitEnter (const STEPSchema_Path&) override { return myNumbers.Descend(); }
    bool VisitEnter (const STEPSchema_RealLiteral&) override { return myNumbers.Descend(); }

private:
    bool isMet (const STEPSchema_BaseEntity& theEntity) const
    {
        return myNumbers.IsMet (theEntity) || myApart.Contains (&theEntity);
    }

    //! Parts of a complex instance are written inside it, never as instances
    //! of their own.
    template <typename T>
    typename std::enable_if<std::is_base_of<P21Schema_CombinedEntity, T>::value>::type excludeParts (const T& theEntity)
    {
        for (const P21Schema_EntityPtr& aPart : theEntity.myParts) {
            if (const STEPSchema_BaseEntity* aStepPart = dynamic_cast<const STEPSchema_BaseEntity*> (aPart.get())) {
                if (myExcluded.Insert (aStepPart)) {
                    myNumbers.Exclude (*aStepPart);
                }
            }
        }
    }

    template <typename T>
    typename std::enable_if<!std::is_base_of<P21Schema_CombinedEntity, T>::value>::type excludeParts (const T&)
    {}

private:
    R&                 myNumbers;
    P21Base_VisitedSet myExcluded; //!< parts of the complex instances met
    P21Base_VisitedSet myApart;    //!< entities met that are not numbered
    //! The level just not entered: the next call leaves it.
    const STEPSchema_BaseEntity* mySkipped;
};

//! Numbers into the model itself, in one walk over all the roots. The model
//! finds its entities through their slots, most of the time without a
//! table by address, which the walk asks once or twice for every reference.
class ModelNumbers
{
public:
    explicit ModelNumbers (STEPBase_Model& theModel) : myModel (theModel) {}

    bool IsMet (const STEPSchema_BaseEntity& theEntity) const { return myModel.IndexOf (&theEntity) != P21Base_Model::NotFound; }
    bool Add (const STEPSchema_BaseEntity& theEntity)
    {
        return myModel.Insert (myModel.Size() + 1, P21Schema_EntityPtr (const_cast<STEPSchema_BaseEntity*> (&theEntity)));
    }
    void Exclude (const STEPSchema_BaseEntity&) {}
    bool Descend() { return true; }
    void Ascend() {}

private:
    STEPBase_Model& myModel;
};

//! Lists what one run of roots, walked on its own, would number, and marks
//! it with the run's index. An entity an earlier run marked counts as met:
//! whatever it reaches an earlier run numbers too, so skipping it changes
//! none of the entities this run keeps, whether the mark came in time or
//! not. The run is given up (Failed) where the lists might not merge into
//! the numbers of one walk: an entity a model holds, or a walk so deep that
//! the walk over all roots might stop short.
class RunNumbers
{
public:
    RunNumbers (uint32_t theRun, P21Base_Model::RunList& theList, P21Base_Model::RunList& theParts)
    : myList (theList), myParts (theParts), myRun (theRun), myDepth (0), myIsFailed (false)
    {}

    bool IsMet (const STEPSchema_BaseEntity& theEntity) const { return P21Base_Model::IsMarked (theEntity, myRun); }
    bool Add (const STEPSchema_BaseEntity& theEntity)
    {
        myList.push_back (&theEntity);
        myIsFailed = myIsFailed || !P21Base_Model::MarkRun (theEntity, myRun);
        return true;
    }
    void Exclude (const STEPSchema_BaseEntity& thePart) { myParts.push_back (&thePart); }

    //! Counts class levels, of which each referenced entity has one or more:
    //! stopping well before the walk's own depth limit keeps the walk from
    //! ever reaching it (and warning) on a worker thread.
    bool Descend()
    {
        ++myDepth;
        if (myDepth > P21Schema_AttributeVisitor::MaxDepth() / 2) {
            myIsFailed = true;
        }
        return !myIsFailed;
    }
    void Ascend() { --myDepth; }

    bool IsFailed() const { return myIsFailed; }

private:
    P21Base_Model::RunList& myList;
    P21Base_Model::RunList& myParts;
    uint32_t                myRun;
    unsigned                myDepth;
    bool                    myIsFailed;
};

//! Roots per run at least: a run walks the entities its roots share with
//! earlier runs again, and a few hundred entities are not worth a task.
constexpr size_t THE_MIN_RUN = 4;

//! Numbers theModel in runs walked on all threads; false (theModel and the
//! entities as they were) where the runs cannot stand for one walk.
bool BuildInRuns (const STEPWG_ModelBuilder::EntityList& theRoots, STEPBase_Model& theModel)
{
    const size_t aThreads = static_cast<size_t> (std::max (1, tbb::this_task_arena::max_concurrency()));
    if (aThreads < 2 || theRoots.size() < 2 * THE_MIN_RUN) {
        return false;
    }
    // The marks live in the entities' slots, and writers share a few
    // entities (the default placement): one numbering in runs at a time.
    static std::atomic<bool> THE_IS_BUSY (false);
    if (THE_IS_BUSY.exchange (true)) {
        return false;
    }
    struct Release
    {
        ~Release() { THE_IS_BUSY = false; }
    } aRelease;
    // Several runs a thread, so that the runs of large roots even out.
    const size_t aCount = std::min (theRoots.size() / THE_MIN_RUN, 64 * aThreads);
    std::vector<P21Base_Model::RunList> aRuns (aCount), aParts (aCount);
    std::atomic<bool>                   isFailed (false);
    // A mark left behind would make a later numbering skip its entity.
    struct Marks
    {
        const std::vector<P21Base_Model::RunList>& myRuns;
        bool                                       myIsKept;
        ~Marks()
        {
            if (!myIsKept) {
                P21Base_Model::ClearMarks (myRuns);
            }
        }
    } aMarks { aRuns, false };
    tbb::this_task_arena::isolate ([&] {
        tbb::parallel_for (size_t (0), aCount, [&] (size_t theRun) {
            RunNumbers                 aNumbers (static_cast<uint32_t> (theRun), aRuns[theRun], aParts[theRun]);
            EntityAppender<RunNumbers> anAppender (aNumbers);
            const size_t               aLast = theRoots.size() * (theRun + 1) / aCount;
            for (size_t i = theRoots.size() * theRun / aCount; i < aLast && !aNumbers.IsFailed() && !isFailed; ++i) {
                theRoots[i]->Accept (anAppender, true);
            }
            if (aNumbers.IsFailed()) {
                isFailed = true;
            }
        });
    });
    // A part of a complex instance that some run numbered: the walk over all
    // roots keeps it apart or not by whether it met the complex instance first.
    for (size_t i = 0; !isFailed && i < aCount; ++i) {
        for (const P21Schema_BaseEntity* aPart : aParts[i]) {
            if (P21Base_Model::IsMarked (*aPart, P21Base_Model::THE_MAX_RUNS)) {
                isFailed = true;
                break;
            }
        }
    }
    if (isFailed) {
        return false;
    }
    theModel.InsertRuns (aRuns);
    aMarks.myIsKept = true;
    return true;
}

} // namespace STEPWG_ModelBuilderLocal

// =======================================================================
STEPWG_ModelBuilder::STEPWG_ModelBuilder (const Base_UTF16String& theName)
: myName (theName)
{}

STEPWG_ModelBuilder::~STEPWG_ModelBuilder() {}

// =======================================================================
void STEPWG_ModelBuilder::AcceptRootEntity (STEPBase_EntityVisitor& theVisitor) const
{
    for (const boost::intrusive_ptr<STEPSchema_BaseEntity>& aRoot : myRoots) {
        aRoot->Accept (theVisitor, true);
    }
}

// =======================================================================
std::shared_ptr<STEPBase_Model> STEPWG_ModelBuilder::Build() const
{
    namespace L = STEPWG_ModelBuilderLocal;
    std::shared_ptr<STEPBase_Model> aModel = std::make_shared<STEPBase_Model>();
    if (!L::BuildInRuns (myRoots, *aModel)) {
        L::ModelNumbers                 aNumbers (*aModel);
        L::EntityAppender<L::ModelNumbers> anAppender (aNumbers);
        AcceptRootEntity (anAppender);
    }
    return aModel;
}

} // namespace internal
} // namespace velto
