/*
 * Lets a background pass visit a representation only when it can claim it without waiting. Both
 * kinds end in TryVisit(), which records the representation, tries its lock, visits it and marks
 * it visited. Contention seen after a visit is turned into skips, which the workers then use up
 * part by part.
 */
#include <ModelData_RepresentationVisitorWithAccessManager.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_RepresentationAccessorManager.hxx>

#include <algorithm>

namespace velto {
namespace internal {

void ModelData_RepresentationVisitorWithAccessManager::operator() (const ModelData_BRepRepresentation& theRep)
{
    TryVisit (theRep);
}

void ModelData_RepresentationVisitorWithAccessManager::operator() (const ModelData_PolyRepresentation& theRep)
{
    TryVisit (theRep);
}

void ModelData_RepresentationVisitorWithAccessManager::TryVisit (const ModelData_Representation& theRep)
{
    ModelData_RepresentationAccessorManager::RepStatusType* aStatus = nullptr;
    if (!myManager->TryRecord (theRep, aStatus)) {
        return; // another visit, foreground or background, has it
    }
    // Only tries the lock: if another thread holds it, the background gives way and does not wait.
    if (!aStatus->myLock.try_lock()) {
        return;
    }
    try {
        theRep.Accept (myVisitor);
    } catch (...) {
        // A failed visit counts as visited too. The lock is released by hand before the rethrow,
        // or a thread waiting for it would stay blocked.
        aStatus->myIsVisited = true;
        aStatus->myLock.unlock();
        throw;
    }
    aStatus->myIsVisited = true;
    // Read while the lock is still held, after the visit, so that a wait that began during the
    // visit can be noticed.
    if (aStatus->myIsContended) {
        NotifyAboutContention();
    }
    aStatus->myLock.unlock();
}

void ModelData_RepresentationVisitorWithAccessManager::NotifyAboutContention()
{
    const int aCount = ++myContentionCount;
    // The first contention stores 2, the second and later ones 4. The store replaces what is left
    // of earlier skips and does not add to it.
    mySkipCount.store (std::min (2 * aCount, 4));
}

bool ModelData_RepresentationVisitorWithAccessManager::ConsumeSkip()
{
    int aSkip = mySkipCount.load();
    while (aSkip > 0) {
        // A failed exchange reloads aSkip, so the loop goes on until it takes a skip or finds none
        // left. No two workers can use up the same one.
        if (mySkipCount.compare_exchange_weak (aSkip, aSkip - 1)) {
            return true;
        }
    }
    return false;
}

} // namespace internal
} // namespace velto
