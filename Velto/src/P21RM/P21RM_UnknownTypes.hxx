#ifndef _P21RM_UnknownTypes_HeaderFile
#define _P21RM_UnknownTypes_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_String.hxx>
#include <P21RM_ParserContext.hxx>
#include <P21Schema_BaseEntity.hxx>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! The types one read met without a driver, with how often each: records,
//! parts of complex instances and typed values kept as unknown entities. A
//! complex instance that no combined type takes counts under its part
//! keywords in parentheses, "(A B C)". Filled from the parser's threads.
//! A read that only counts them (theKeeps false) skips such records and
//! also notes the references that name no record of the file.
//! A type matters to the user when a record of a known type needed it: as
//! a part or a typed value of that record, or as the record one of its
//! references names (what it held there is lost). Records that only name
//! others, as a file's approvals, people and dates do, lose nothing.
class VELTO_EXPORT P21RM_UnknownTypes
{
public:
    typedef Base_String::StringType                       StringType;
    typedef std::vector<std::pair<StringType, size_t> >   CountList;

    explicit P21RM_UnknownTypes (bool theKeeps = true) : myKeeps (theKeeps) {}

    //! Whether the types are kept as unknown entities (else only counted).
    bool Keeps() const { return myKeeps; }

    //! theIsNeeded: met inside a record of a known type (a part of its
    //! complex instance or a typed value), not as a record of its own.
    void Add (const char* theKeyword, size_t theLength, bool theIsNeeded = false);

    //! Notes, on this thread, that a record of a known type refers to
    //! theEntity, an unknown record; TakeNoted hands the notes over. With
    //! theReferrer, the number of that known record, for a typed attribute
    //! that names it and so stays null (KeptReferences).
    static void Note (const P21Schema_BaseEntity& theEntity, uint64_t theReferrer = 0);

    //! Moves this thread's notes into the types a known record needed.
    void TakeNoted();

    //! Forgets this thread's notes (of a read that did not hand them over).
    static void DropNoted();

    //! "(A B C)": the keywords of the parts of a complex instance's compact
    //! parameter text, at the outer level, as its type is counted.
    static StringType PartKeywords (const char* theFirst, const char* theEnd);

    //! A record of theNumber skipped for its type, theKeyword (for a complex
    //! instance its part keywords in parentheses, PartKeywords), or left
    //! out for damage, without a keyword (told as such, not as a number the
    //! file does not hold). The type is kept by its entry among the counted
    //! types: a skipped record costs its number and a pointer.
    void AddSkipped (uint64_t theNumber, const char* theKeyword = nullptr, size_t theLength = 0);

    //! The record numbers that the compact parameter text of theNumber, a
    //! record skipped for its type, names (outside its strings): what the
    //! record held, for SkippedNaming.
    void AddSkippedReferences (uint64_t theNumber, const char* theFirst, const char* theEnd);

    //! The records skipped for their types that name a record theIsTarget
    //! takes, with their types, in the order of their numbers: a product
    //! skipped with the shape it names, say.
    template <typename Predicate>
    std::vector<std::pair<uint64_t, StringType> > SkippedNaming (const Predicate& theIsTarget) const
    {
        std::lock_guard<std::mutex>                   aLock (myMutex);
        std::vector<std::pair<uint64_t, StringType> > aFound;
        for (const std::pair<const uint64_t, uint64_t>& aReference : mySkippedReferences) {
            if ((aFound.empty() || aFound.back().first != aReference.first) && theIsTarget (aReference.second)) {
                const auto aSkipped = mySkipped.find (aReference.first);
                aFound.emplace_back (aReference.first,
                                     aSkipped != mySkipped.end() && aSkipped->second ? *aSkipped->second : StringType());
            }
        }
        return aFound;
    }

    //! A reference to theNumber, which no entity of the model holds, by the
    //! record theReferrer (0: not known).
    void AddMissing (uint64_t theNumber, uint64_t theReferrer = 0);

    //! The records that theReferrer refers to and that were skipped for
    //! their types, with those types, in the order of their numbers: what
    //! a record of the model lost of what it names.
    std::vector<std::pair<uint64_t, StringType> > SkippedReferences (uint64_t theReferrer) const;

    //! The unknown records, kept as they stand, that typed attributes of the
    //! record theReferrer name and so read as null, once each, in the order
    //! met: what that record lost of what it names.
    std::vector<P21Schema_EntityPtr> KeptReferences (uint64_t theReferrer) const;

    //! The numbers referred to that no record of the file holds (neither
    //! read nor skipped for its type), ascending.
    std::vector<uint64_t> Missing() const;

    //! One WARNING that names the first of the Missing numbers, if any.
    //! With theModel and theCriterion, the numbers a record of a kind
    //! theCriterion names refers to (a shell's face, say) are a loss of the
    //! model's content, as a damaged record it needs is: one ERROR names
    //! the first of them with that record (its type from theDrivers), the
    //! WARNING the others.
    void TellMissing (const P21Base_Model*                                    theModel     = nullptr,
                      const std::function<bool (const P21Schema_BaseEntity&)>& theCriterion = nullptr,
                      const P21RM_DriverTable*                                theDrivers   = nullptr) const;

    //! Every type with its count, in keyword order.
    CountList Counts() const;

    //! One WARNING per type that a known record needed, and one INFO line
    //! for all the others.
    void Report() const;

private:
    mutable std::mutex           myMutex;
    std::map<StringType, size_t> myCounts;
    //! The type of each record skipped for its type (an entry of
    //! myCounts), null for one left out for damage.
    std::map<uint64_t, const StringType*> mySkipped;
    std::set<uint64_t>           myMissing;
    //! What the records skipped for their types name: record, then number.
    std::multimap<uint64_t, uint64_t> mySkippedReferences;
    //! The references to missing numbers: referrer, then number; sorted on
    //! the first question after the read.
    mutable std::vector<std::pair<uint64_t, uint64_t> > myReferences;
    mutable bool                 myIsSorted = false;
    //! The references of typed attributes to kept unknown records: referrer,
    //! then the record.
    std::multimap<uint64_t, P21Schema_EntityPtr> myKeptReferences;
    std::set<StringType>         myNeeded;   //!< types met inside known records
    std::set<P21Schema_EntityPtr> myReferred; //!< unknown records known ones name
    bool                         myKeeps;
};

} // namespace internal
} // namespace velto

#endif
