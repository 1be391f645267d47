#include <Base_LoggerOrder.hxx>

#include <Base_LoggerAppenderManager.hxx>
#include <Base_LoggerEvent.hxx>

namespace velto {
namespace internal {

namespace {

//! The element the thread works on now. A thread that waits inside one
//! element may run an element of another step meanwhile; the slots nest
//! as the calls do.
thread_local Base_LoggerOrder::Slot* THE_CURRENT = nullptr;

} // namespace

Base_LoggerOrder::Slot::Slot (Base_LoggerOrder& theOrder, size_t theIndex)
    : myOrder (theOrder), myIndex (theIndex), myPrevious (THE_CURRENT)
{
    THE_CURRENT = this;
}

Base_LoggerOrder::Slot::~Slot()
{
    THE_CURRENT = myPrevious;
    myOrder.Done (myIndex);
}

Base_LoggerOrder::Base_LoggerOrder (size_t theCount)
    : Base_LoggerOrder (theCount, false)
{}

Base_LoggerOrder::Base_LoggerOrder (size_t theCount, bool theIsHeld)
    : myParent (THE_CURRENT), myBuffers (theCount), myIsDone (theCount, false), myIsHeld (theIsHeld)
{}

Base_LoggerOrder::~Base_LoggerOrder()
{
    // Elements that never ran (a cancel, an exception) kept nothing, those
    // that did keep what they logged: all of it goes out, still in order.
    std::lock_guard<std::mutex> aLock (myMutex);
    for (; myHead < myBuffers.size(); ++myHead) {
        Send (myHead);
    }
}

void Base_LoggerOrder::Drop()
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myIsDropped = true;
    for (std::vector<Record>& aBuffer : myBuffers) {
        std::vector<Record>().swap (aBuffer);
    }
}

bool Base_LoggerOrder::Keep (const Base_LoggerAppenderManager& theManager, const std::shared_ptr<Base_LoggerEvent>& theEvent)
{
    Slot* aSlot = THE_CURRENT;
    if (!aSlot) {
        return false;
    }
    aSlot->myOrder.Add (aSlot->myIndex, Record (&theManager, theEvent));
    return true;
}

void Base_LoggerOrder::Add (size_t theIndex, const Record& theRecord)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    if (myIsDropped) {
        return;
    }
    if (theIndex == myHead && !myIsHeld) {
        Deliver (theRecord);
    } else if (theIndex < myBuffers.size()) {
        myBuffers[theIndex].push_back (theRecord);
    } else {
        // An index past the step is a caller's slip: the message is not lost.
        Deliver (theRecord);
    }
}

void Base_LoggerOrder::Done (size_t theIndex)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    if (theIndex >= myIsDone.size()) {
        return;
    }
    myIsDone[theIndex] = true;
    if (myIsHeld) {
        return; // all of it goes out when the step ends
    }
    while (myHead < myBuffers.size() && myIsDone[myHead]) {
        Send (myHead);
        ++myHead;
    }
    // The new head may have kept messages while it waited for its turn.
    if (myHead < myBuffers.size()) {
        Send (myHead);
    }
}

void Base_LoggerOrder::Send (size_t theIndex)
{
    std::vector<Record>& aBuffer = myBuffers[theIndex];
    for (const Record& aRecord : aBuffer) {
        Deliver (aRecord);
    }
    std::vector<Record>().swap (aBuffer);
}

void Base_LoggerOrder::Deliver (const Record& theRecord) const
{
    if (myParent) {
        myParent->myOrder.Add (myParent->myIndex, theRecord);
    } else {
        theRecord.first->Append (theRecord.second);
    }
}

} // namespace internal
} // namespace velto
