/*
 * Gathers what a read met without a driver or could not find, and turns it into log messages and
 * into answers about what a record lost. Note collects in lists of the calling thread, without a
 * lock; TakeNoted must run on that same thread to move them into the shared containers, and
 * DropNoted discards them. The shared containers are guarded by myMutex, which is not recursive,
 * so a method that locks it must not be called while it is held. Answers are complete only once
 * each reading thread has handed over its notes.
 */
#include <P21RM_UnknownTypes.hxx>

#include <Base_Logger.hxx>
#include <P21Base_Model.hxx>
#include <P21RM_ParserHelper.hxx>
#include <P21RM_TypeNames.hxx>
#include <P21Schema_UnknownEntity.hxx>

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace velto {
namespace internal {

namespace P21RM_UnknownTypesLocal {

//! The unknown records that known records read on this thread referred to
//! since the last hand-over: noted where no parser is at hand (the typed
//! references of the schema's readers).
thread_local std::vector<P21Schema_EntityPtr> THE_NOTED;

//! Of those, the ones named by typed attributes, with the numbers of the
//! records that name them.
thread_local std::vector<std::pair<uint64_t, P21Schema_EntityPtr> > THE_NOTED_REFERENCES;

} // namespace P21RM_UnknownTypesLocal

// =======================================================================
void P21RM_UnknownTypes::Add (const char* theKeyword, size_t theLength, bool theIsNeeded)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    StringType aType (theKeyword, theLength);
    // The key is copied here first because the count below moves it away. A type met for the first
    // time starts from a zero count and so becomes 1.
    if (theIsNeeded) {
        myNeeded.insert (aType);
    }
    ++myCounts[std::move (aType)];
}

// =======================================================================
void P21RM_UnknownTypes::Note (const P21Schema_BaseEntity& theEntity, uint64_t theReferrer)
{
    // Entities of known types are ignored. Report relies on this filter when it casts the noted
    // entities without a check.
    if (dynamic_cast<const P21Schema_UnknownEntity*> (&theEntity)) {
        P21RM_UnknownTypesLocal::THE_NOTED.emplace_back (const_cast<P21Schema_BaseEntity*> (&theEntity));
        if (theReferrer != 0) {
            // back() is the entry just added, so a reference is never noted without its entity;
            // TakeNoted can therefore test THE_NOTED alone.
            P21RM_UnknownTypesLocal::THE_NOTED_REFERENCES.emplace_back (theReferrer, P21RM_UnknownTypesLocal::THE_NOTED.back());
        }
    }
}

// =======================================================================
void P21RM_UnknownTypes::TakeNoted()
{
    std::vector<P21Schema_EntityPtr>& aNoted = P21RM_UnknownTypesLocal::THE_NOTED;
    if (aNoted.empty()) {
        return;
    }
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        // A set, so a record that many others refer to is held once, whichever threads noted it.
        myReferred.insert (aNoted.begin(), aNoted.end());
        for (const std::pair<uint64_t, P21Schema_EntityPtr>& aReference : P21RM_UnknownTypesLocal::THE_NOTED_REFERENCES) {
            myKeptReferences.insert (aReference);
        }
    }
    // The lists outlive the read, as they belong to the thread; left filled, they would be handed
    // over again with the next call. No lock is needed for them.
    aNoted.clear();
    P21RM_UnknownTypesLocal::THE_NOTED_REFERENCES.clear();
}

// =======================================================================
void P21RM_UnknownTypes::DropNoted()
{
    P21RM_UnknownTypesLocal::THE_NOTED.clear();
    P21RM_UnknownTypesLocal::THE_NOTED_REFERENCES.clear();
}

// =======================================================================
P21RM_UnknownTypes::StringType P21RM_UnknownTypes::PartKeywords (const char* theFirst, const char* theEnd)
{
    // Traced on A(1)B((2),3): A is taken up to its parenthesis, its parameters are passed over,
    // then B follows after a space, which gives (A B). Empty text gives ().
    StringType aNames ("(");
    for (const char* p = theFirst; p < theEnd;) {
        const char* aName = p;
        while (p < theEnd && *p != '(') {
            ++p;
        }
        if (aNames.size() > 1) {
            aNames.push_back (' ');
        }
        aNames.append (aName, p);
        if (p < theEnd) {
            // Goes on behind the parenthesis that closes this part, so that nested parameters are
            // not taken for keywords.
            p = P21RM_ParserHelper::FindClose (p + 1, theEnd) + 1;
        }
    }
    aNames.push_back (')');
    return aNames;
}

// =======================================================================
void P21RM_UnknownTypes::AddSkipped (uint64_t theNumber, const char* theKeyword, size_t theLength)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    // Points at a key of myCounts. Map entries do not move when others are added, and none is
    // erased here, so the pointer holds as long as this object.
    const StringType* aType = nullptr;
    if (theKeyword && theLength != 0) {
        // The type was counted as it was met; its entry is kept once.
        aType = &myCounts.emplace (StringType (theKeyword, theLength), 0).first->first;
    }
    // A number already entered keeps its first type.
    mySkipped.emplace (theNumber, aType);
}

// =======================================================================
void P21RM_UnknownTypes::AddSkippedReferences (uint64_t theNumber, const char* theFirst, const char* theEnd)
{
    // The text is scanned before the lock is taken, so other threads wait only for the insertion.
    std::vector<uint64_t> aNamed;
    for (const char* p = theFirst; p < theEnd;) {
        // StepOver moves past whatever is not a reference, which keeps a # inside a string from
        // being read as one.
        if (*p != '#') {
            p = P21RM_ParserHelper::StepOver (p, theEnd);
            continue;
        }
        uint64_t aNumber = 0;
        const char* q = p + 1;
        // The bound leaves room for one more digit: below (UINT64_MAX - 9) / 10, multiplying by 10
        // and adding 9 cannot wrap round.
        while (q < theEnd && *q >= '0' && *q <= '9' && aNumber < (UINT64_MAX - 9) / 10) {
            aNumber = aNumber * 10 + static_cast<uint64_t> (*q - '0');
            ++q;
        }
        // Zero stands for no number, either because no digit followed the # or because the file
        // wrote #0.
        if (aNumber != 0) {
            aNamed.push_back (aNumber);
        }
        // Moves at least past the #, so the loop ends even when no digit follows.
        p = q > p + 1 ? q : p + 1;
    }
    if (aNamed.empty()) {
        return;
    }
    std::lock_guard<std::mutex> aLock (myMutex);
    for (const uint64_t aNumber : aNamed) {
        mySkippedReferences.emplace (theNumber, aNumber);
    }
}

// =======================================================================
void P21RM_UnknownTypes::AddMissing (uint64_t theNumber, uint64_t theReferrer)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myMissing.insert (theNumber);
    if (theReferrer != 0) {
        myReferences.emplace_back (theReferrer, theNumber);
        // Appending breaks the order that SkippedReferences searches by; it sorts again on its
        // next call.
        myIsSorted = false;
    }
}

// =======================================================================
std::vector<P21Schema_EntityPtr> P21RM_UnknownTypes::KeptReferences (uint64_t theReferrer) const
{
    std::lock_guard<std::mutex>      aLock (myMutex);
    std::vector<P21Schema_EntityPtr> aResult;
    const auto                       aRange = myKeptReferences.equal_range (theReferrer);
    for (auto anIt = aRange.first; anIt != aRange.second; ++anIt) {
        // Equal keys of a multimap stay in the order of insertion, so keeping the first of each
        // record preserves the order met.
        if (std::find (aResult.begin(), aResult.end(), anIt->second) == aResult.end()) {
            aResult.push_back (anIt->second);
        }
    }
    return aResult;
}

// =======================================================================
std::vector<std::pair<uint64_t, P21RM_UnknownTypes::StringType> > P21RM_UnknownTypes::SkippedReferences (uint64_t theReferrer) const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    // Sorting is put off to the first question so that AddMissing stays a plain append. It changes
    // mutable members in a const method, which the lock held here covers.
    if (!myIsSorted) {
        std::sort (myReferences.begin(), myReferences.end());
        myReferences.erase (std::unique (myReferences.begin(), myReferences.end()), myReferences.end());
        myIsSorted = true;
    }
    std::vector<std::pair<uint64_t, StringType> > aResult;
    // Zero is the lowest second value, so the search lands on the first pair of theReferrer. With
    // (5,9), (5,12), (7,3) and referrer 5 it starts at (5,9) and stops at (7,3).
    for (auto anIt = std::lower_bound (myReferences.begin(), myReferences.end(), std::make_pair (theReferrer, uint64_t (0)));
         anIt != myReferences.end() && anIt->first == theReferrer; ++anIt) {
        const auto aSkipped = mySkipped.find (anIt->second);
        // Passes over numbers that were not skipped and records left out for damage, whose type is
        // null.
        if (aSkipped != mySkipped.end() && aSkipped->second) {
            aResult.emplace_back (anIt->second, *aSkipped->second);
        }
    }
    return aResult;
}

// =======================================================================
std::vector<uint64_t> P21RM_UnknownTypes::Missing() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    std::vector<uint64_t>       aMissing;
    for (uint64_t aNumber : myMissing) {
        // Checked when asked, not in AddMissing, because a record may be entered as skipped after
        // a reference to it was noted.
        if (!mySkipped.count (aNumber)) {
            aMissing.push_back (aNumber);
        }
    }
    return aMissing;
}

// =======================================================================
void P21RM_UnknownTypes::TellMissing (const P21Base_Model*                                    theModel,
                                      const std::function<bool (const P21Schema_BaseEntity&)>& theCriterion,
                                      const P21RM_DriverTable*                                theDrivers) const
{
    // Taken before any lock here, as Missing locks the mutex itself. Its ascending order is what
    // the binary search below needs.
    const std::vector<uint64_t> aMissing = Missing();
    if (aMissing.empty()) {
        return;
    }
    // The lowest record of a kind the criterion names that refers to each
    // missing number: what the model loses with it.
    std::map<uint64_t, uint64_t> aNeededBy;
    if (theModel && theCriterion) {
        std::vector<std::pair<uint64_t, uint64_t> > aReferences;
        {
            // Copied so that the model lookup and theCriterion, a caller's function, run without
            // the lock.
            std::lock_guard<std::mutex> aLock (myMutex);
            aReferences = myReferences;
        }
        std::sort (aReferences.begin(), aReferences.end());
        for (const std::pair<uint64_t, uint64_t>& aReference : aReferences) {
            // The pairs come by ascending referrer, so the first accepted one is the lowest: with
            // (4,20) and (9,20) both meeting the criterion, 20 is put down to 4. Numbers already
            // settled skip the lookup.
            if (aNeededBy.count (aReference.second) || !std::binary_search (aMissing.begin(), aMissing.end(), aReference.second)) {
                continue;
            }
            const P21Schema_EntityPtr aReferrer = theModel->Find (aReference.first);
            if (aReferrer && theCriterion (*aReferrer)) {
                aNeededBy.emplace (aReference.second, aReference.first);
            }
        }
    }
    if (!aNeededBy.empty()) {
        // The map is ordered by missing number, so this is the lowest one. An entry exists only if
        // theModel was given, which is why it is used below without a check.
        const auto        aFirst = aNeededBy.begin();
        const std::string aType  = theDrivers && theModel->Find (aFirst->second)
                                     ? P21RM_TypeNames::Of (*theModel->Find (aFirst->second), *theDrivers)
                                     : std::string();
        VELTO_LOG_ERROR ("Invalid file: the file refers to " << static_cast<unsigned long> (aNeededBy.size())
                         << " record number(s) that it does not hold and the model needs (the first: #" << aFirst->first << ", which #"
                         << aFirst->second << (aType.empty() ? std::string() : " (" + aType + ")").c_str()
                         << " refers to): what refers to them is read without them, and what they held is lost");
    }
    std::string aNumbers;
    size_t      aNbOthers = 0;
    for (uint64_t aNumber : aMissing) {
        if (aNeededBy.count (aNumber)) {
            continue;
        }
        // Lists ten numbers, then one ellipsis for the eleventh, while the count goes on: 12
        // numbers give ten of them, the ellipsis and a total of 12.
        if (aNbOthers < 10) {
            aNumbers += (aNbOthers ? ", #" : "#") + std::to_string (aNumber);
        } else if (aNbOthers == 10) {
            aNumbers += ", ...";
        }
        ++aNbOthers;
    }
    if (aNbOthers == 0) {
        return;
    }
    VELTO_LOG_WARNING ("The file refers to " << static_cast<unsigned long> (aNbOthers) << " record numbers that it does not hold ("
                       << aNumbers.c_str() << "): what refers to them is read without them");
}

// =======================================================================
P21RM_UnknownTypes::CountList P21RM_UnknownTypes::Counts() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    return CountList (myCounts.begin(), myCounts.end());
}

// =======================================================================
void P21RM_UnknownTypes::Report() const
{
    std::set<StringType> aNeeded;
    {
        // The block ends the lock before Counts, which takes it again.
        std::lock_guard<std::mutex> aLock (myMutex);
        aNeeded = myNeeded;
        for (const P21Schema_EntityPtr& anEntity : myReferred) {
            const P21Schema_UnknownEntity& anUnknown = static_cast<const P21Schema_UnknownEntity&> (*anEntity);
            const StringType&              aParameters = anUnknown.myParameters;
            // Must give the very key the type was counted under, or the type would be told as one
            // nobody needs; a complex instance is counted by its part keywords.
            aNeeded.insert (!anUnknown.IsComplex() ? anUnknown.myKeyword
                                                   : PartKeywords (aParameters.data(), aParameters.data() + aParameters.size()));
        }
    }
    // What only names other records (approvals, people, dates, ...) costs
    // the model nothing: said once, not as a warning per type.
    std::ostringstream aQuiet;
    for (const std::pair<StringType, size_t>& aType : Counts()) {
        if (aNeeded.count (aType.first)) {
            VELTO_LOG_WARNING ("Unknown entity type " << aType.first.c_str() << " (" << static_cast<unsigned long> (aType.second)
                               << " times) kept as it stands");
        } else {
            // tellp is above zero once something has been written, so the comma comes only between
            // types.
            aQuiet << (aQuiet.tellp() > 0 ? ", " : "") << aType.first.c_str() << " (" << static_cast<unsigned long> (aType.second)
                   << " times)";
        }
    }
    if (aQuiet.tellp() > 0) {
        VELTO_LOG_INFO ("Unknown entity types that no entity of a known type refers to, kept as they stand: " << aQuiet.str());
    }
}

} // namespace internal
} // namespace velto
