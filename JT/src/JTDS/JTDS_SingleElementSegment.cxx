/*
 * Holds the elements of one data segment and reads them from the file when first asked for.
 * SaveLateLoadingData stores the record that says where the data lies; Load, which the getters
 * call, parses it under the mutex, and AddElement collects the results. The state goes from empty
 * or late-loading to one element and then to a list. Discard goes back to late-loading when the
 * content can be read again.
 */
#include <JTDS_SingleElementSegment.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTBase_StreamOwner.hxx>

#include <Base_Logger.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTDS_SingleElementSegment, velto::internal::JTBase_DataSegment)

namespace velto {
namespace internal {

JTDS_SingleElementSegment::JTDS_SingleElementSegment()
    : myState (State_Empty), myIsModified (true), myIsInLoad (false), myIsLoaded (false)
{}

JTDS_SingleElementSegment::JTDS_SingleElementSegment (const JTBase_GUID& theId)
    : JTBase_DataSegment (theId), myState (State_Empty), myIsModified (true), myIsInLoad (false), myIsLoaded (false)
{}

// Forgets the source as well, so nothing can be read back until SaveLateLoadingData is called
// again. It takes no lock because Discard calls it with myMutex held, and one thread must not lock
// a std::mutex twice.
void JTDS_SingleElementSegment::Clear()
{
    myState = State_Empty;
    myElement.Nullify();
    myElements.clear();
    myRecord     = LLData();
    mySource     = LLData();
    myIsModified = true;
    myIsLoaded.store (false, std::memory_order_release);
}

void JTDS_SingleElementSegment::Discard()
{
    std::lock_guard<std::mutex> aLock (myMutex);
    // Without a source, or after a change made outside a load, reading the file again would not
    // restore the content, so the segment becomes empty instead.
    if (!mySource.Owner || myIsModified) {
        Clear();
        return;
    }
    myElement.Nullify();
    myElements.clear();
    myRecord = mySource;
    myState  = State_LateLoading;
    myIsLoaded.store (false, std::memory_order_release);
}

// The first element replaces a pending record; the second moves both into the list. Adding A, B
// and C gives A alone, then A B, then A B C. Takes no lock, since a load gets here with the mutex
// held.
void JTDS_SingleElementSegment::AddElement (const opencascade::handle<JTBase_Element>& theElement)
{
    switch (myState) {
        case State_Empty:
        case State_LateLoading:
            myRecord = LLData();
            myElement = theElement;
            myState   = State_OneElement;
            break;
        case State_OneElement:
            myElements.clear();
            myElements.push_back (myElement);
            myElements.push_back (theElement);
            myElement.Nullify();
            myState = State_ElementList;
            break;
        case State_ElementList:
            myElements.push_back (theElement);
            break;
    }
    // During a load the segment stays unmodified, so Discard can return to its source, and
    // LoadLocked sets the loaded flag once parsing has succeeded.
    if (!myIsInLoad) {
        myIsModified = true;
        myIsLoaded.store (true, std::memory_order_release);
    }
}

bool JTDS_SingleElementSegment::Load() const
{
    if (IsLoaded()) {
        return true;
    }
    // LoadLocked tests again under the lock: of two threads that both got here, the second finds
    // the work done.
    std::lock_guard<std::mutex> aLock (myMutex);
    return const_cast<JTDS_SingleElementSegment*> (this)->LoadLocked();
}

bool JTDS_SingleElementSegment::LateLoad()
{
    std::lock_guard<std::mutex> aLock (myMutex);
    // Unlike Load, this answers false for an empty segment.
    return myState != State_Empty && LoadLocked();
}

bool JTDS_SingleElementSegment::LoadLocked()
{
    if (IsLoaded()) {
        return true;
    }
    if (myState == State_Empty) {
        return true;
    }
    if (myState != State_LateLoading || !myRecord.Owner) {
        return false;
    }
    // A copy is needed because AddElement resets myRecord at the first element; a failed load puts
    // it back from here.
    const LLData                                  aRecord = myRecord;
    const opencascade::handle<JTBase_DataSegment> aSelf (this);
    JTBase_StreamOwnerReference                   aReference (*aRecord.Owner);
    if (!aReference.IsTaken()) {
        VELTO_LOG_WARNING ("Could not load data segment " << SegmentId().ToString() << ": its file cannot be read");
        return false;
    }
    opencascade::handle<JTBase_DataSegment>         aSegment = aSelf;
    opencascade::handle<JTBase_DataSegmentRMDriver> aDriver;
    bool                                            isParsed = false;
    myIsInLoad = true;
    try {
        isParsed = aRecord.Owner->Parser().ParseDataSegment (aRecord.Owner->Stream(), aSegment, aDriver, aRecord.Offset, aRecord.Length);
    } catch (const std::exception& anError) {
        VELTO_LOG_WARNING ("Failed to load data segment " << SegmentId().ToString() << ": " << anError.what());
        isParsed = false;
    }
    myIsInLoad = false;
    // A parse that succeeds but adds no element leaves the state at late-loading and counts as a
    // failure too.
    if (!isParsed || (myState != State_OneElement && myState != State_ElementList)) {
        if (!isParsed) {
            VELTO_LOG_WARNING ("Failed to load data segment " << SegmentId().ToString());
        }
        // nothing half-read stays: the segment can be asked again
        myElement.Nullify();
        myElements.clear();
        myRecord = aRecord;
        myState  = State_LateLoading;
        return false;
    }
    myIsLoaded.store (true, std::memory_order_release);
    return true;
}

opencascade::handle<JTBase_Element> JTDS_SingleElementSegment::Element() const
{
    // Load has released the mutex by the time it returns; holding it across this call would
    // deadlock.
    if (!Load()) {
        return opencascade::handle<JTBase_Element>();
    }
    // a discard on another thread may empty the segment meanwhile
    std::lock_guard<std::mutex> aLock (myMutex);
    if (myState == State_OneElement) {
        return myElement;
    }
    if (myState == State_ElementList && !myElements.empty()) {
        return myElements.front();
    }
    return opencascade::handle<JTBase_Element>();
}

// Filled only from two elements up: with a single one this list is empty while NumberOfElements
// gives 1, and Element returns it.
const JTDS_SingleElementSegment::ElementList& JTDS_SingleElementSegment::Elements() const
{
    static const ElementList THE_EMPTY;
    if (!Load() || myState != State_ElementList) {
        return THE_EMPTY;
    }
    return myElements;
}

int JTDS_SingleElementSegment::NumberOfElements() const
{
    if (!Load()) {
        return 0;
    }
    if (myState == State_OneElement) {
        return 1;
    }
    return myState == State_ElementList ? static_cast<int> (myElements.size()) : 0;
}

void JTDS_SingleElementSegment::SaveLateLoadingData (const LLData& theData)
{
    myElement.Nullify();
    myElements.clear();
    myRecord     = theData;
    mySource     = theData;
    myState      = State_LateLoading;
    myIsModified = false;
    myIsLoaded.store (false, std::memory_order_release);
}

const JTBase_DataSegment::LLData& JTDS_SingleElementSegment::LateLoadingData() const
{
    if (IsLoaded()) {
        return EmptyLLData();
    }
    std::lock_guard<std::mutex> aLock (myMutex);
    return myState == State_LateLoading ? myRecord : EmptyLLData();
}

// Does not trigger a load: elements not yet read have no references to clear. The elements
// themselves stay in the segment.
void JTDS_SingleElementSegment::ClearReferences()
{
    if (!IsLoaded()) {
        return;
    }
    if (myState == State_OneElement && !myElement.IsNull()) {
        myElement->ClearReferences();
    } else if (myState == State_ElementList) {
        for (const opencascade::handle<JTBase_Element>& anElement : myElements) {
            if (!anElement.IsNull()) {
                anElement->ClearReferences();
            }
        }
    }
}

} // namespace internal
} // namespace velto
