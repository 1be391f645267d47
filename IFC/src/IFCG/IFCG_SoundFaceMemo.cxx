/*
 * Looks up and records one answer per profile address, both under one mutex, so no lookup meets a
 * map in mid-insertion.
 */
#include <IFCG_SoundFaceMemo.hxx>

namespace velto {
namespace internal {

bool IFCG_SoundFaceMemo::Find (const Base_HandledObject* theProfile, bool& theIsSound) const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    const auto                  anIt = myAnswers.find (theProfile);
    if (anIt == myAnswers.end()) {
        // On a miss theIsSound keeps the caller's value.
        return false;
    }
    theIsSound = anIt->second.second;
    return true;
}

void IFCG_SoundFaceMemo::Store (const Base_HandledObject* theProfile, bool theIsSound)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    // The cast is needed because the holding pointer takes a non-const object.
    myAnswers.emplace (theProfile, Answer (boost::intrusive_ptr<Base_HandledObject> (const_cast<Base_HandledObject*> (theProfile)), theIsSound));
}

} // namespace internal
} // namespace velto
