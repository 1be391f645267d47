/*
 * Collects the damage met while a file is read, keyed by record number, and turns it into a short
 * list of log messages. Lost, shifted and malformed records are added under one mutex. While
 * records are filled, a thread-local note of the current record lets NoteReference tell who refers
 * to a lost one. Tell comes last: it searches the model for referrers of shifted records, weighs
 * each damage by the criterion, logs the result and returns whether anything needed was hit.
 * Entities and drivers are held as plain pointers, so they must live until Tell is done.
 */
#include <P21RM_DamagedRecords.hxx>

#include <Base_Logger.hxx>
#include <P21Base_Model.hxx>
#include <P21RM_BaseDriver.hxx>
#include <P21RM_ParserHelper.hxx>
#include <P21RM_TypeNames.hxx>
#include <P21Schema_ReferenceWalker.hxx>

#include <algorithm>
#include <iterator>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace P21RM_DamagedRecordsLocal {

//! The record being filled on this thread.
struct Filling
{
    // Zero means that no record is being filled, and NoteReference then does nothing.
    uint64_t                    Number = 0;
    const P21Schema_BaseEntity* Entity = nullptr;
    const P21RM_BaseDriver*     Driver = nullptr;
};

// One per thread, so that threads filling different records at the same time do not mix up their
// referrers.
thread_local Filling THE_FILLING;

//! Records told one by one; the others are counted.
const size_t THE_TOLD = 10;

//! Finds, for the entities of a map, the records that refer to them.
class ReferrerFinder : public P21Schema_ReferenceWalker
{
public:
    // The referring record's number, and whether the criterion holds for that record.
    typedef std::unordered_map<const P21Schema_BaseEntity*, std::pair<uint64_t, bool> > Found; //!< referrer, needed

    ReferrerFinder (const std::unordered_map<const P21Schema_BaseEntity*, uint64_t>& theTargets, Found& theFound)
    : myTargets (theTargets), myFound (theFound) {}

    // Has to be called before each entity is walked, since the call operator receives only the
    // target and takes the referrer from here.
    void SetReferrer (uint64_t theNumber, bool theIsNeeded)
    {
        myNumber = theNumber;
        myIsNeeded = theIsNeeded;
    }

    bool operator() (const P21Schema_BaseEntity& theTarget) override
    {
        if (myTargets.count (&theTarget) == 0) {
            return false;
        }
        // The emplace leaves an existing entry alone, so the first referrer stays unless a needed
        // one follows an unneeded one. With referrers 12 (not needed), 15 (needed) and 20
        // (needed), in that order, 15 is kept.
        auto anInserted = myFound.emplace (&theTarget, std::make_pair (myNumber, myIsNeeded));
        std::pair<uint64_t, bool>& aKept = anInserted.first->second;
        if (!anInserted.second && myIsNeeded && !aKept.second) {
            aKept = std::make_pair (myNumber, true);
        }
        // True would make the walked entity drop its reference. The search must leave the model as
        // it is, so the answer is false on both paths.
        return false;
    }

private:
    // Both maps are held by reference and must outlive the finder.
    const std::unordered_map<const P21Schema_BaseEntity*, uint64_t>& myTargets;
    Found&                                                           myFound;
    uint64_t                                                         myNumber = 0;
    bool                                                             myIsNeeded = false;
};

} // namespace P21RM_DamagedRecordsLocal

// =======================================================================
std::string P21RM_DamagedRecords::Escaped (const char* theText, size_t theLength, size_t theMax)
{
    static const char THE_DIGITS[] = "0123456789ABCDEF";
    std::string aText;
    for (size_t i = 0; i < theLength && i < theMax; ++i) {
        // Without the unsigned type, bytes from 0x80 up could be negative, and the shift below
        // would index outside the digit table.
        const unsigned char c = static_cast<unsigned char> (theText[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            aText.push_back (static_cast<char> (c));
        } else {
            aText += "\\x";
            aText.push_back (THE_DIGITS[c >> 4]);
            aText.push_back (THE_DIGITS[c & 15]);
        }
    }
    return theLength > theMax ? aText + "..." : aText;
}

// =======================================================================
void P21RM_DamagedRecords::AddLost (uint64_t theNumber, Damage theDamage, const char* theKeyword, size_t theLength)
{
    // Zero stands for "no record" in the referrer and filling notes, so it cannot serve as a key
    // here.
    if (theNumber == 0) {
        return;
    }
    std::lock_guard<std::mutex> aLock (myMutex);
    // A null keyword is stored as an empty text. The referrer starts empty and is filled in later
    // by NoteReference.
    myLost.emplace (theNumber, Lost { theDamage, theKeyword ? Escaped (theKeyword, theLength) : std::string(), Referrer() });
}

// =======================================================================
void P21RM_DamagedRecords::AddShifted (uint64_t                    theNumber,
                                       const P21Schema_BaseEntity* theEntity,
                                       const P21RM_BaseDriver*     theDriver,
                                       bool                        theIsFewer)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myShifted.emplace (theNumber, Shifted { theEntity, theDriver, theIsFewer });
}

// =======================================================================
void P21RM_DamagedRecords::AddMalformed (uint64_t                    theNumber,
                                         const P21Schema_BaseEntity* theEntity,
                                         const P21RM_BaseDriver*     theDriver,
                                         const char*                 theParameters,
                                         const char*                 theEnd,
                                         const char*                 theAt,
                                         const P21RM_DriverTable&    theDrivers,
                                         int                         theKind,
                                         const P21Schema_BaseEntity* theTarget)
{
    // Position and token are turned into texts of their own here, so the parameter text need not
    // outlive this call. It is done before the lock is taken, which keeps other threads waiting
    // only for the insertion. At most 40 bytes of the token are kept.
    const char*       aTokenEnd = P21RM_ParserHelper::SkipParameter (theAt, theEnd);
    Malformed         aMalformed { theEntity, theDriver, AttributeAt (theDriver, theParameters, theEnd, theAt, theDrivers),
                                   Escaped (theAt, static_cast<size_t> (aTokenEnd - theAt), 40), theKind, theTarget };
    std::lock_guard<std::mutex> aLock (myMutex);
    myMalformed.emplace (theNumber, std::move (aMalformed));
}

// =======================================================================
std::string P21RM_DamagedRecords::AttributeAt (const P21RM_BaseDriver*  theDriver,
                                               const char*              theParameters,
                                               const char*              theEnd,
                                               const char*              theAt,
                                               const P21RM_DriverTable& theDrivers)
{
    const P21RM_BaseDriver* aDriver = theDriver;
    const char*             aFirst  = theParameters;
    const char*             anEnd   = theEnd;
    std::string             aPart;
    if (theDriver && theDriver->ReadsParts()) {
        // A complex instance: the part "KEYWORD(...)" that holds it, read
        // by the driver of its keyword.
        aDriver = nullptr;
        for (const char* p = theParameters; p < theEnd;) {
            const char* anOpen = std::find (p, theEnd, '(');
            if (anOpen == theEnd) {
                break;
            }
            const char* aClose = P21RM_ParserHelper::FindClose (anOpen + 1, theEnd);
            // Parts that close before theAt were passed over already, so the first one that closes
            // behind it holds it. A part that is never closed takes all the rest of the text.
            if (theAt < aClose || aClose >= theEnd) {
                aPart.assign (p, anOpen);
                aFirst = anOpen + 1;
                anEnd  = aClose;
                const auto aFound = theDrivers.find (Base_String::StringType (aPart.c_str()));
                // A keyword without a driver is no failure: the attribute is then told by its
                // number.
                aDriver = aFound != theDrivers.end() ? aFound->second : nullptr;
                break;
            }
            p = aClose + 1;
        }
    }
    const size_t      anIndex = P21RM_ParserHelper::ParameterIndex (aFirst, anEnd, theAt);
    const std::string aName   = aDriver ? aDriver->AttributeName (anIndex) : std::string();
    // A reference in a list (or a typed value) is not the attribute's own
    // parameter: its start lies before the reference.
    const char* aStart = aFirst;
    // Steps over the preceding parameters, each with its separator, to the start of parameter
    // anIndex. For (#1,#x) with theAt on #x, the start is the parenthesis, which lies before
    // theAt, so the text speaks of a list.
    for (size_t i = 0; i < anIndex && aStart < anEnd; ++i) {
        aStart = P21RM_ParserHelper::SkipParameter (aStart, anEnd) + 1;
    }
    std::string aText = std::string (aStart < theAt ? "a list of its attribute " : "its attribute ")
                      + (aName.empty() ? std::to_string (static_cast<unsigned long> (anIndex + 1)) : aName);
    return aPart.empty() ? aText : aText + " of its part " + Escaped (aPart.data(), aPart.size());
}

// =======================================================================
void P21RM_DamagedRecords::SetFilling (uint64_t theNumber, const P21Schema_BaseEntity* theEntity, const P21RM_BaseDriver* theDriver)
{
    P21RM_DamagedRecordsLocal::THE_FILLING = P21RM_DamagedRecordsLocal::Filling { theNumber, theEntity, theDriver };
}

// =======================================================================
uint64_t P21RM_DamagedRecords::FillingNumber()
{
    return P21RM_DamagedRecordsLocal::THE_FILLING.Number;
}

// =======================================================================
void P21RM_DamagedRecords::KeepReferrer (Referrer& theKept, const Referrer& theCandidate)
{
    const bool isBetter = theKept.Number == 0 || (theCandidate.IsNeeded && !theKept.IsNeeded)
                       || (theCandidate.IsNeeded == theKept.IsNeeded && theCandidate.Number < theKept.Number);
    if (isBetter) {
        theKept = theCandidate;
    }
}

// =======================================================================
void P21RM_DamagedRecords::NoteReference (uint64_t theNumber)
{
    // The set of records left out is complete before any record is filled.
    const auto aLost = myLost.find (theNumber);
    const P21RM_DamagedRecordsLocal::Filling& aFilling = P21RM_DamagedRecordsLocal::THE_FILLING;
    if (aLost == myLost.end() || aFilling.Number == 0) {
        return;
    }
    // Without a criterion no referrer counts as needed. The criterion runs outside the lock, so
    // several threads may be in it at once.
    const Referrer aReferrer { aFilling.Number, aFilling.Driver, myCriterion && aFilling.Entity && myCriterion (*aFilling.Entity) };
    std::lock_guard<std::mutex> aLock (myMutex);
    KeepReferrer (aLost->second.By, aReferrer);
}

// =======================================================================
std::string P21RM_DamagedRecords::Named (uint64_t theNumber, const P21RM_BaseDriver* theDriver, const P21RM_DriverTable& theDrivers)
{
    const std::string aText = "#" + std::to_string (static_cast<unsigned long> (theNumber));
    const std::string aType = P21RM_TypeNames::OfDriver (theDriver, theDrivers);
    return aType.empty() ? aText : aText + " (" + aType + ")";
}

// =======================================================================
bool P21RM_DamagedRecords::Tell (const P21Base_Model& theModel, const P21RM_DriverTable& theDrivers) const
{
    // Held to the end of the method. The mutex is not recursive, so neither the criterion nor a
    // reference walk started below may call back into a method that locks it.
    std::lock_guard<std::mutex> aLock (myMutex);
    // Only a few are told one by one, kept in the file's order until all
    // are found: a loss takes the place of the last harmless record kept,
    // so that none is left untold behind records whose damage cost nothing.
    typedef std::pair<bool, std::string> Report; // a loss, the text
    std::vector<Report> aKept;
    // aNbMore counts the reports that are not told, a displaced warning included. aNbMoreErrors
    // counts only the errors that found no warning to displace.
    size_t              aNbMore = 0, aNbMoreErrors = 0;
    bool                hasError = false;
    auto aTell = [&] (bool theIsError, const std::string& theText) {
        // Set before the limit is looked at, so an error that is merely counted still makes Tell
        // return true.
        hasError = hasError || theIsError;
        if (aKept.size() < P21RM_DamagedRecordsLocal::THE_TOLD) {
            aKept.emplace_back (theIsError, theText);
            return;
        }
        ++aNbMore;
        // Searched from the back, so the latest warning gives way first. If ten are kept, three of
        // them warnings, and two errors follow, both get in, one warning stays, and the final
        // count is 2 with no errors among them.
        const auto aWarning = std::find_if (aKept.rbegin(), aKept.rend(), [] (const Report& theReport) { return !theReport.first; });
        if (theIsError && aWarning != aKept.rend()) {
            // The base of a reverse iterator lies one past the element it shows, so it is moved on
            // by one first to erase the warning itself. The new report goes to the end, which
            // keeps the list in the order of arrival.
            aKept.erase (std::next (aWarning).base());
            aKept.emplace_back (theIsError, theText);
        } else {
            aNbMoreErrors += theIsError ? 1 : 0;
        }
    };

    for (const std::pair<const uint64_t, Lost>& aLost : myLost) {
        const Referrer& aBy = aLost.second.By;
        const bool      isNamed = aLost.second.Kind == Damage_TypeName;
        // A record that did not parse has a warning of its own already.
        if (!aBy.IsNeeded && !isNamed) {
            continue;
        }
        std::string aText = "the record #" + std::to_string (static_cast<unsigned long> (aLost.first));
        aText += isNamed ? ", of the damaged type name \"" + aLost.second.Keyword + "\","
                         : (aLost.second.Keyword.empty() ? std::string() : " (" + aLost.second.Keyword + ")") + ", which does not parse,";
        aText += " is left out";
        if (aBy.Number != 0) {
            aText += ": " + Named (aBy.Number, aBy.Driver, theDrivers) + ", which refers to it, is read without it";
        }
        aTell (aBy.IsNeeded, aText);
    }

    if (!myShifted.empty()) {
        // Read as they stand, the records are in the model: who refers to
        // them is found there.
        std::unordered_map<const P21Schema_BaseEntity*, uint64_t> aTargets;
        // Keyed by entity, because the walk below meets addresses and not record numbers.
        for (const std::pair<const uint64_t, Shifted>& aShifted : myShifted) {
            aTargets.emplace (aShifted.second.Entity, aShifted.first);
        }
        P21RM_DamagedRecordsLocal::ReferrerFinder::Found aFound;
        P21RM_DamagedRecordsLocal::ReferrerFinder        aFinder (aTargets, aFound);
        // One pass over the model serves all shifted records together. Where several referrers
        // rank alike, the first in the model's order is kept.
        for (const P21Base_Model::Entry& anEntry : theModel) {
            if (anEntry.Entity) {
                aFinder.SetReferrer (anEntry.Number, myCriterion && myCriterion (*anEntry.Entity));
                anEntry.Entity->WalkReferences (aFinder);
            }
        }
        for (const std::pair<const uint64_t, Shifted>& aShifted : myShifted) {
            const auto aReferrer = aFound.find (aShifted.second.Entity);
            // A shifted record counts as needed by itself or through a needed record that refers
            // to it.
            const bool isNeeded  = (myCriterion && myCriterion (*aShifted.second.Entity)) || (aReferrer != aFound.end() && aReferrer->second.second);
            std::string aText = "the record " + Named (aShifted.first, aShifted.second.Driver, theDrivers) + " has "
                              + (aShifted.second.IsFewer ? "fewer" : "more")
                              + " parameters than its type, and values that do not fit the attributes where they stand: it is read as it "
                                "stands, and what it holds may be lost or wrong";
            if (aReferrer != aFound.end()) {
                // The finder keeps only the number, so the entity is looked up again to name its
                // type. If it is not found, the number stands alone.
                const P21Schema_EntityPtr aBy = theModel.Find (aReferrer->second.first);
                aText += "; " + Named (aReferrer->second.first, aBy ? P21RM_TypeNames::DriverOf (*aBy, theDrivers) : nullptr, theDrivers) + " refers to it";
            }
            aTell (isNeeded, aText);
        }
    }
    for (const std::pair<const uint64_t, Malformed>& aMalformed : myMalformed) {
        // The record is read, the reference unset: what it named is lost.
        const bool isNeeded = myCriterion && aMalformed.second.Entity && myCriterion (*aMalformed.second.Entity);
        const Malformed& aWhat = aMalformed.second;
        // The type is named only if the target is known and a type name is found for it; otherwise
        // the text says "another type". Any kind besides the two tested is told as a "#" without a
        // number.
        const std::string aWhy =
            aWhat.Kind == P21RM_ParserHelper::Reference_OtherType
                ? ", a record" + (aWhat.Target && !P21RM_TypeNames::Of (*aWhat.Target, theDrivers).empty()
                                      ? " of the type " + P21RM_TypeNames::Of (*aWhat.Target, theDrivers)
                                      : std::string (" of another type"))
                      + ", which cannot stand there"
            : aWhat.Kind == P21RM_ParserHelper::Reference_Zero ? std::string (", a reference to no record (record numbers start at 1)")
                                                               : std::string (", a \"#\" followed by no record number");
        aTell (isNeeded, "the record " + Named (aMalformed.first, aWhat.Driver, theDrivers) + " holds \"" + aWhat.Token + "\" in "
                             + aWhat.Attribute + aWhy + ": the reference is read unset, and what it names is lost");
    }
    // Logging waits until all three groups are through, since a later error may still displace a
    // warning kept earlier.
    for (const Report& aReport : aKept) {
        if (aReport.first) {
            VELTO_LOG_ERROR ("Invalid file: " << aReport.second.c_str());
        } else {
            VELTO_LOG_WARNING (aReport.second.c_str());
        }
    }
    // The closing line is an error as soon as one untold record is needed, and gives both counts;
    // otherwise a warning with the total is enough.
    if (aNbMoreErrors != 0) {
        VELTO_LOG_ERROR ("Invalid file: " << static_cast<unsigned long> (aNbMore) << " more damaged records are not told one by one, "
                                          << static_cast<unsigned long> (aNbMoreErrors) << " of them needed by the model");
    } else if (aNbMore != 0) {
        VELTO_LOG_WARNING (static_cast<unsigned long> (aNbMore) << " more damaged records are not told one by one");
    }
    return hasError;
}

} // namespace internal
} // namespace velto
