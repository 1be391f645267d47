#ifndef _P21Base_Model_HeaderFile
#define _P21Base_Model_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_String.hxx>
#include <P21Schema_BaseEntity.hxx>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class P21Base_RecordNumbers;

//! The data section of one exchange file: a two-way table between instance
//! numbers and entities. Both sides are unique; the table holds a reference
//! to every entity it registers.
//!
//! Lookups by number are hashed (the parser resolves every reference of a
//! file through the number side, from many threads at once); numbers that
//! lie densely from zero are held in a table by number instead. Once the
//! references are resolved, Compact() lets those tables go when the numbers
//! ascend: a lookup then searches the entries, which are in number order.
//! An entity keeps its entry index itself (see P21Schema_BaseEntity), so the
//! number of an entity is found without a table keyed by address; only the
//! entities that another model registered first are hashed by address.
//! Iteration runs in ascending number order; when entries were not
//! registered in that order the order is worked out on the first iteration.
//!
//! Reading (lookups, iteration) may run on many threads at once; Insert
//! must not run at the same time as anything else.
class VELTO_EXPORT P21Base_Model
{
public:
    struct Entry
    {
        uint64_t            Number;
        P21Schema_EntityPtr Entity;
    };
    typedef std::vector<Entry, Base_Allocator<Entry> > EntryList;

    //! Iterator over the entries in ascending number order.
    class Iterator
    {
    public:
        typedef std::forward_iterator_tag iterator_category;
        typedef Entry                     value_type;
        typedef std::ptrdiff_t            difference_type;
        typedef const Entry*              pointer;
        typedef const Entry&              reference;

        Iterator (const P21Base_Model* theModel, size_t theIndex) : myModel (theModel), myIndex (theIndex) {}
        const Entry& operator*() const { return myModel->OrderedEntry (myIndex); }
        const Entry* operator->() const { return &myModel->OrderedEntry (myIndex); }
        Iterator& operator++() { ++myIndex; return *this; }
        Iterator operator++ (int) { Iterator aCopy (*this); ++myIndex; return aCopy; }
        bool operator== (const Iterator& theOther) const { return myIndex == theOther.myIndex; }
        bool operator!= (const Iterator& theOther) const { return myIndex != theOther.myIndex; }

    private:
        const P21Base_Model* myModel;
        size_t               myIndex;
    };

    P21Base_Model();

    //! Prepares room for about theExpected entries.
    explicit P21Base_Model (size_t theExpected);

    P21Base_Model (const P21Base_Model&) = delete;
    P21Base_Model& operator= (const P21Base_Model&) = delete;

    ~P21Base_Model();

    //! Registers theEntity under theNumber. Does nothing and returns false
    //! when the number or the entity is registered already, or the entity
    //! is null.
    bool Insert (uint64_t theNumber, const P21Schema_EntityPtr& theEntity);

    //! Registers theEntity, which no model has registered (the caller made
    //! it), under theNumber as Insert does, taking over the caller's
    //! reference; gives its entry index, or NotFound (theEntity left to the
    //! caller) when the number is registered already or the entity is null.
    //! The entity's memory is not touched: until Bind of that index, IndexOf,
    //! FindNumber and Forget do not know the entity (lookups by number do).
    //! A parser registers in file order on one thread the entities that
    //! other threads made, and binds each where it fills it.
    size_t InsertNew (uint64_t theNumber, P21Schema_EntityPtr& theEntity);

    //! Tells the entity of the entry at theIndex, made by InsertNew, its
    //! entry. May run on many threads at once, for different entries, and
    //! alongside lookups by number; not alongside Insert, Compact or Clear.
    void Bind (size_t theIndex) const
    {
        myEntries[theIndex].Entity->myModelSlot.store (static_cast<uint32_t> (theIndex + 1), std::memory_order_relaxed);
    }

    //! The entity registered under theNumber (a new reference), or null.
    P21Schema_EntityPtr Find (uint64_t theNumber) const;

    //! The same without taking a reference.
    P21Schema_BaseEntity* Seek (uint64_t theNumber) const;

    //! The number registered for theEntity, or 0.
    uint64_t FindNumber (const P21Schema_BaseEntity* theEntity) const;

    //! The position of theEntity in Entries(), or NotFound.
    size_t IndexOf (const P21Schema_BaseEntity* theEntity) const;

    static constexpr size_t NotFound = ~size_t (0);

    //! Numbering on many threads. Walks over runs of roots, each run a
    //! stretch of the roots in their order, may run at once; each marks
    //! the entities it meets with its run's index (MarkRun) and lists them
    //! in the order it would number them. InsertRuns then numbers, run
    //! after run, the entities that no earlier run marked: the numbers one
    //! walk over all the roots would give, as long as what a walk reaches
    //! from an entity does not hang on where the walk came from.
    typedef std::vector<const P21Schema_BaseEntity*> RunList;

    //! Runs are numbered below this.
    static constexpr uint32_t THE_MAX_RUNS = 0x7FFFFFFFu;

    //! Marks theEntity met by run theRun unless an earlier run marked it.
    //! False for an entity a model holds: its slot cannot carry the mark,
    //! and the runs must be given up (ClearMarks). May run on many threads.
    static bool MarkRun (const P21Schema_BaseEntity& theEntity, uint32_t theRun);

    //! Whether run theRun or an earlier one marked theEntity.
    static bool IsMarked (const P21Schema_BaseEntity& theEntity, uint32_t theRun)
    {
        const uint32_t aSlot = theEntity.myModelSlot.load (std::memory_order_relaxed);
        return (aSlot & THE_MARK) != 0 && aSlot <= (THE_MARK | theRun);
    }

    //! Takes the marks of theRuns off again: the runs are given up.
    static void ClearMarks (const std::vector<RunList>& theRuns);

    //! Registers the entities of theRuns, every one marked by MarkRun, into
    //! this empty model: each under the next number from 1, run after run,
    //! where its mark is that run's, in the run's order. The marks become
    //! the entities' slots. Works on all threads.
    void InsertRuns (const std::vector<RunList>& theRuns);

    //! Frees what the lookups by number need only while a file's references
    //! are resolved: the spare room of the entries and, when the numbers
    //! ascend, the tables by number (lookups then search the entries; the
    //! next Insert builds the tables again). Lookups give what they gave.
    //! Must not run at the same time as anything else, like Insert.
    void Compact();

    size_t Size() const { return myEntries.size(); }
    bool IsEmpty() const { return myEntries.empty(); }

    void Reserve (size_t theExpected);
    void Clear();

    Iterator begin() const;
    Iterator end() const { return Iterator (this, myEntries.size()); }

    //! Entries in registration order.
    const EntryList& Entries() const { return myEntries; }

    //! Lets the model's reference to theEntity go, for an entity that no
    //! one will read again: its number stays registered without an entity
    //! (Find and Seek give null for it, iteration an entry whose entity is
    //! null). Does nothing and returns false for an entity the model holds
    //! only through another model's slot or keeps parameter text for. May
    //! run on many threads at once, for different entities, and alongside
    //! lookups of other entities; not alongside Insert, Compact or Clear.
    bool Forget (const P21Schema_BaseEntity* theEntity);

    //! How many entries Forget emptied since the model was filled: a model
    //! with any cannot be written whole, nor converted again.
    size_t NbForgotten() const { return myNbForgotten.load (std::memory_order_relaxed); }

    //! Keeps the parameter text of theEntity as the file gave it, because a
    //! reference in it names a record of a type the schema does not know:
    //! the typed attribute holds nothing, and writing the entity from its
    //! attributes would lose the reference. May run on many threads.
    void KeepParameters (const P21Schema_BaseEntity* theEntity, const char* theText, size_t theLength);

    //! The parameter text kept for theEntity, or null.
    const Base_String::StringType* KeptParameters (const P21Schema_BaseEntity* theEntity) const;

    //! The record numbers of the entities, for those who read them after the
    //! model is gone. The entities keep this model's slots from then on (a
    //! model registering one later hashes it by address, and the numbering
    //! in runs gives way for it); lookups here are not changed.
    std::shared_ptr<const P21Base_RecordNumbers> KeepNumbers() const;

private:
    //! The top bit of an entity's slot: set, the slot is the mark of a run
    //! (its index below), not an entry index.
    static constexpr uint32_t THE_MARK = THE_MAX_RUNS + 1;

    typedef std::vector<uint32_t, Base_Allocator<uint32_t> > SlotList;

    const Entry& OrderedEntry (size_t theIndex) const
    {
        return myIsAscending ? myEntries[theIndex] : myEntries[myOrder[theIndex]];
    }

    size_t NumberSlot (uint64_t theNumber) const;
    void   GrowNumbers (size_t theCapacity);
    void   AddNumber (uint64_t theNumber, uint32_t theIndex);
    void   AddDirect (uint64_t theNumber, uint32_t theIndex);
    void   RestoreNumbers();
    void   ReleaseEntities();
    //! Gives up the slot of entry theIndex's entity, when it is this model's.
    void   ReleaseEntry (size_t theIndex) const;

    static constexpr unsigned THE_DIRECT_PAGE_BITS = 16;
    static constexpr size_t   THE_DIRECT_PAGE = size_t (1) << THE_DIRECT_PAGE_BITS;

    size_t DirectSize() const { return myDirect.size() << THE_DIRECT_PAGE_BITS; }
    uint32_t& DirectSlot (uint64_t theNumber)
    {
        return myDirect[static_cast<size_t> (theNumber >> THE_DIRECT_PAGE_BITS)][static_cast<size_t> (theNumber) & (THE_DIRECT_PAGE - 1)];
    }
    uint32_t DirectSlot (uint64_t theNumber) const
    {
        return myDirect[static_cast<size_t> (theNumber >> THE_DIRECT_PAGE_BITS)][static_cast<size_t> (theNumber) & (THE_DIRECT_PAGE - 1)];
    }
    void   PrepareOrder() const;

private:
    EntryList myEntries;
    SlotList  myNumbers;  //!< open addressing: entry index + 1, 0 when free
    size_t    myHashed;   //!< entries held by myNumbers
    //! Entry index + 1 by number, for the numbers below its size: a file
    //! numbers its records densely, and a reference then costs one read
    //! near the last one instead of two anywhere in memory.
    std::vector<SlotList> myDirect; //!< pages of THE_DIRECT_PAGE slots
    //! Entry index + 1 of the entities whose own slot another model holds.
    std::unordered_map<const P21Schema_BaseEntity*, uint32_t> myForeign;
    uint64_t  mySalt;
    bool      myIsAscending;
    bool      myIsCompact; //!< the tables by number are let go

    std::unordered_map<const P21Schema_BaseEntity*, Base_String::StringType> myKept;
    std::mutex                myKeptMutex;

    mutable SlotList          myOrder;
    mutable std::atomic<bool> myIsOrderReady;
    mutable std::mutex        myOrderMutex;

    std::atomic<size_t>       myNbForgotten {0};
    //! Set by KeepNumbers: the slots stay the entities' when the model goes.
    mutable std::atomic<bool> myIsNumbered {false};
};

} // namespace internal
} // namespace velto

#endif
