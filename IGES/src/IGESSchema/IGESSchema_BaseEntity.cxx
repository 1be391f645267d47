/*
 * Holds the destruction, visiting and reference handling that entities share. Delete and Walk both
 * replace recursion by heap storage, so a long chain of references does not use up the call stack.
 * Accept and Traverse differ only in the first frame they hand to Walk, which drives the visitor
 * and asks each entity for its children through CollectChildren. ForEachReference works on the
 * same base fields, but may change them, while the visit only reads them to find children. Pending
 * deletions are kept per thread and are shared by all entities released on that thread.
 */
#include <IGESSchema_BaseEntity.hxx>

#include <IGESBase_EntityVisitor.hxx>
#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_TransformationMatrix.hxx>

#include <algorithm>
#include <unordered_set>

namespace velto {
namespace internal {

namespace IGESSchema_BaseEntityLocal {

//! Entities whose last reference went while another entity of this thread
//! was being destroyed: the outermost Delete destroys them in turn.
struct PendingDeletes
{
    // Used as a stack: the entity queued last is destroyed first.
    std::vector<IGESSchema_BaseEntity*> Entities;
    bool                                IsDeleting = false;
};

static PendingDeletes& ThreadPending()
{
    // One instance per thread, so a release on one thread neither queues into nor waits for a
    // deletion running on another.
    static thread_local PendingDeletes aPending;
    return aPending;
}

//! One step of a visit: an entity (or its base part) entered, and the range
//! of the children collected for it.
struct Frame
{
    IGESSchema_BaseEntity* Entity;
    // Selects the callbacks: VisitEnter and VisitLeave on the base when true, the entity's own
    // Enter and Leave when false.
    bool                   IsBasePart;
    bool                   IsStarted;
    bool                   IsEntered;
    bool                   IsDeep;
    // Begin, Next and End are indices, not pointers, because the shared list may reallocate while
    // deeper frames append to it.
    size_t                 Begin; //!< of the frame's children in the shared list
    size_t                 Next;
    size_t                 End;
};

//! Depth from which the entities on the path are also kept in a hash set.
static const size_t THE_LINEAR_PATH = 16;

} // namespace IGESSchema_BaseEntityLocal

// =======================================================================
IGESSchema_BaseEntity::IGESSchema_BaseEntity()
: formNumber (0),
  level (0),
  color (0ul)
{
}

// =======================================================================
IGESSchema_BaseEntity::~IGESSchema_BaseEntity() = default;

// =======================================================================
void IGESSchema_BaseEntity::Delete()
{
    // For a chain A, B, C held only through A, deleting A releases B, whose Delete merely queues
    // it. The loop then deletes B, which queues C, and then C, so destructors never nest along the
    // chain.
    IGESSchema_BaseEntityLocal::PendingDeletes& aPending = IGESSchema_BaseEntityLocal::ThreadPending();
    if (aPending.IsDeleting) {
        aPending.Entities.push_back (this);
        return;
    }
    aPending.IsDeleting = true;
    // Nothing of this object may be touched after this line. aPending stays valid because it
    // refers to thread storage, not to a member.
    delete this;
    // The list is tested again after each deletion, as a destructor may have queued more entities.
    // The entry is popped before the delete for the same reason: the push may reallocate the list.
    while (!aPending.Entities.empty()) {
        IGESSchema_BaseEntity* anEntity = aPending.Entities.back();
        aPending.Entities.pop_back();
        delete anEntity;
    }
    aPending.IsDeleting = false;
}

// =======================================================================
IGESSchema_ColorDefinition* IGESSchema_BaseEntity::ColorDefinition() const
{
    // The pointer form of boost::get yields null instead of throwing when the variant holds a
    // number.
    const boost::intrusive_ptr<IGESSchema_ColorDefinition>* aDefinition =
        boost::get<boost::intrusive_ptr<IGESSchema_ColorDefinition> > (&color);
    return aDefinition ? aDefinition->get() : nullptr;
}

// =======================================================================
unsigned long IGESSchema_BaseEntity::ColorNumber() const
{
    const unsigned long* aNumber = boost::get<unsigned long> (&color);
    return aNumber ? *aNumber : 0ul;
}

// =======================================================================
void IGESSchema_BaseEntity::Accept (IGESBase_EntityVisitor& theVisitor, bool theDeep)
{
    Walk (Child { this, true }, theVisitor, theDeep);
}

// =======================================================================
void IGESSchema_BaseEntity::CollectChildren (ChildList&) const
{
}

// =======================================================================
void IGESSchema_BaseEntity::Traverse (IGESSchema_BaseEntity& theRoot, IGESBase_EntityVisitor& theVisitor, bool theDeep)
{
    Walk (Child { &theRoot, false }, theVisitor, theDeep);
}

// =======================================================================
// The recursive visit written with an explicit stack. Nested visits pass
// deep = true. A child that is already on the path (a reference cycle) is
// skipped: it is neither entered nor left.
// =======================================================================
void IGESSchema_BaseEntity::Walk (const Child& theStart, IGESBase_EntityVisitor& theVisitor, bool theDeep)
{
    using IGESSchema_BaseEntityLocal::Frame;
    std::vector<Frame> aStack;
    ChildList aChildren;
    std::vector<const IGESSchema_BaseEntity*> aPath; // entities on the path, in order
    std::unordered_set<const IGESSchema_BaseEntity*> aPathSet; // the same, once the path is long

    // Up to 16 entities a linear search is enough and the set stays empty; beyond that the set
    // answers.
    auto isOnPath = [&] (const IGESSchema_BaseEntity* theEntity) {
        if (aPath.size() <= IGESSchema_BaseEntityLocal::THE_LINEAR_PATH) {
            return std::find (aPath.begin(), aPath.end(), theEntity) != aPath.end();
        }
        return aPathSet.count (theEntity) != 0;
    };
    auto pushPath = [&] (const IGESSchema_BaseEntity* theEntity) {
        aPath.push_back (theEntity);
        // The 17th entity copies the whole path into the set; later ones are added singly. The set
        // must hold the full path whenever the path is longer than 16, or isOnPath would miss a
        // cycle.
        if (aPath.size() == IGESSchema_BaseEntityLocal::THE_LINEAR_PATH + 1) {
            aPathSet.insert (aPath.begin(), aPath.end());
        } else if (aPath.size() > IGESSchema_BaseEntityLocal::THE_LINEAR_PATH + 1) {
            aPathSet.insert (theEntity);
        }
    };
    auto popPath = [&]() {
        // Going from 17 entities back to 16 empties the set, so that the next crossing refills it
        // from the current path.
        if (aPath.size() > IGESSchema_BaseEntityLocal::THE_LINEAR_PATH) {
            aPathSet.erase (aPath.back());
        }
        aPath.pop_back();
        if (aPath.size() == IGESSchema_BaseEntityLocal::THE_LINEAR_PATH) {
            aPathSet.clear();
        }
    };

    aStack.push_back (Frame { theStart.Entity, theStart.IsBasePart, false, false, theDeep, 0, 0, 0 });
    // A base part is not put on the path, which matches the end of the loop, where only whole
    // entities are popped from it.
    if (!theStart.IsBasePart) {
        pushPath (theStart.Entity);
    }
    while (!aStack.empty()) {
        // This reference dies as soon as a frame is pushed, hence the continue after every push
        // below.
        Frame& aFrame = aStack.back();
        if (!aFrame.IsStarted) {
            aFrame.IsStarted = true;
            aFrame.Begin = aFrame.Next = aFrame.End = aChildren.size();
            IGESSchema_BaseEntity& anEntity = *aFrame.Entity;
            if (aFrame.IsBasePart) {
                // When the visitor refuses, the child range stays empty and the frame goes
                // straight on to its leave call, so leave is called even after a refused enter.
                aFrame.IsEntered = theVisitor.VisitEnter (anEntity);
                if (aFrame.IsEntered) {
                    AddChild (aChildren, anEntity.ColorDefinition());
                    AddChild (aChildren, anEntity.transformation.get());
                }
            } else {
                aFrame.IsEntered = anEntity.Enter (theVisitor);
                if (aFrame.IsEntered) {
                    // The base part goes in ahead of the entity's own children, so colour and
                    // matrix are visited first. For a non-deep visit it is left out.
                    if (aFrame.IsDeep) {
                        aChildren.push_back (Child { &anEntity, true });
                    }
                    anEntity.CollectChildren (aChildren);
                }
            }
            aFrame.End = aChildren.size();
        }
        if (aFrame.Next < aFrame.End) {
            // Copied, and Next advanced, before anything is pushed, since a push may move both the
            // stack and the child list.
            const Child aChild = aChildren[aFrame.Next++];
            if (aChild.IsBasePart) {
                aStack.push_back (Frame { aChild.Entity, true, false, false, true, 0, 0, 0 });
            } else if (!isOnPath (aChild.Entity)) {
                pushPath (aChild.Entity);
                aStack.push_back (Frame { aChild.Entity, false, false, false, true, 0, 0, 0 });
            }
            continue;
        }
        // The frame is copied because pop_back destroys it. Cutting the list back to Begin removes
        // just this frame's children; those of its parent lie before them and remain.
        const Frame aDone = aFrame;
        aChildren.resize (aDone.Begin);
        aStack.pop_back();
        if (aDone.IsBasePart) {
            theVisitor.VisitLeave (*aDone.Entity);
        } else {
            popPath();
            aDone.Entity->Leave (theVisitor);
        }
    }
}

// =======================================================================
void IGESSchema_BaseEntity::ForEachReference (ReferenceFunctor& theFunctor)
{
    // A dropped definition leaves a null pointer in the variant, not a number; ColorDefinition
    // then gives null and ColorNumber gives 0.
    if (boost::intrusive_ptr<IGESSchema_ColorDefinition>* aDefinition =
            boost::get<boost::intrusive_ptr<IGESSchema_ColorDefinition> > (&color)) {
        CheckReference (theFunctor, *aDefinition);
    }
    CheckReference (theFunctor, transformation);
    CheckReference (theFunctor, nameProperty);
    // A dropped property leaves the list rather than a hole in it: every
    // property pointer that is written must name an entity.
    properties.erase (std::remove_if (properties.begin(), properties.end(),
                                      [&theFunctor] (const boost::intrusive_ptr<IGESSchema_GenericData>& theProperty) {
                                          // Entries that are already null go too, and the functor
                                          // is not called for them.
                                          return !theProperty || theFunctor (*theProperty);
                                      }),
                      properties.end());
}

} // namespace internal
} // namespace velto
