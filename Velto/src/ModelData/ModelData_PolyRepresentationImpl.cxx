/*
 * Collects polygonal shapes and a face-to-triangles table from queued providers, which run when a
 * reader first needs them. A read takes the lock, RunProviders calls the queued providers from
 * front to back, and they add their shapes through the handle they are given. An atomic count of
 * pending providers lets Get and FlushProviders skip the lock once the queue is drained. Reads
 * made by a provider during its own feed bypass the lock, since the feeding thread already holds
 * it.
 */
#include <ModelData_PolyRepresentationImpl.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_ShapeHash.hxx>
#include <ModelData_BRepTriangulationProvider.hxx>
#include <ModelData_FeedApart.hxx>
#include <ModelData_FeedingScope.hxx>
#include <ModelData_PolyShape.hxx>
#include <ModelData_TypeIds.hxx>

namespace velto {
namespace internal {

void ModelData_PolyRepresentationImpl::Provider::Feed (ModelData_PolyRepresentation& theRep) const
{
    velto::Base_ProgressStatus aStatus;
    // The status is local and dropped, so callers without progress reporting still run the one
    // overload that subclasses write.
    Feed (theRep, aStatus);
}

size_t ModelData_PolyRepresentationImpl::FaceHash::operator() (const TopoDS_Face& theFace) const
{
    // Must give equal values for faces that differ only in orientation, because FaceEqual compares
    // with IsSame, which ignores it.
    return static_cast<size_t> (Base_ShapeHashCode (theFace));
}

ModelData_PolyRepresentationImpl::ModelData_PolyRepresentationImpl()
    : myNbProviders (0)
{
}

ModelData_PolyRepresentationImpl::~ModelData_PolyRepresentationImpl() {}

int ModelData_PolyRepresentationImpl::GetTypeId()
{
    return ModelData_TypeIds::PolyRepresentation;
}

int ModelData_PolyRepresentationImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_PolyRepresentationImpl::Construct()
{
    return ModelData_PolyRepresentation (this);
}

void ModelData_PolyRepresentationImpl::Accept (ModelData_Part::RepresentationVisitor& theVisitor)
{
    theVisitor (ModelData_PolyRepresentation (this));
}

bool ModelData_PolyRepresentationImpl::HasProviders() const
{
    return myNbProviders.load (std::memory_order_acquire) != 0;
}

bool ModelData_PolyRepresentationImpl::IsMeshOfBRep() const
{
    tbb::mutex::scoped_lock aLock (myLock);
    // RunProviders leaves the parameters in place, so a mesh already made is still recognised when
    // the queue is empty.
    if (myParameters) {
        return true;
    }
    for (const ProviderPtr& aProvider : myProviders) {
        if (dynamic_cast<const ModelData_BRepTriangulationProvider*> (aProvider.get())) {
            return true;
        }
    }
    return false;
}

bool ModelData_PolyRepresentationImpl::HasNodes() const
{
    return !myShapes.IsNull();
}

void ModelData_PolyRepresentationImpl::TruncateShapes (size_t theCount)
{
    if (myShapes.Size() <= theCount) {
        return;
    }
    // Rebuilds the list from its first theCount sets. With a count of 0 the new list stays null,
    // so HasNodes is false again.
    ModelData_PolyShapeList aKept;
    for (size_t i = 0; i < theCount; ++i) {
        aKept.Append (myShapes.Element (i));
    }
    myShapes = aKept;
}

void ModelData_PolyRepresentationImpl::RunProviders (velto::Base_ProgressStatus* theStatus)
{
    ModelData_PolyRepresentation aHandle (this);
    ModelData_FeedingScope       aScope (this);
    // Same rule as for B-rep representations: a provider that throws takes
    // back its shapes and runs again next time; completed ones stay done.
    while (!myProviders.empty()) {
        const ProviderPtr aProvider = myProviders.front();
        // Marks where to cut if this feed fails. With three providers of which the second throws,
        // the first one's shapes stay, the second one's are cut off, and the count becomes 2.
        const size_t      aNbShapes = myShapes.Size();
        try {
            ModelData_FeedApart ([&] {
                const auto* aReporting = dynamic_cast<const Provider*> (aProvider.get());
                if (theStatus && aReporting) {
                    aReporting->Feed (aHandle, *theStatus);
                } else {
                    aProvider->Feed (aHandle);
                }
            });
        } catch (...) {
            TruncateShapes (aNbShapes);
            myNbProviders.store (myProviders.size(), std::memory_order_release);
            throw;
        }
        myProviders.pop_front();
    }
    // Stored last and with release order, so a thread that reads 0 with acquire order also sees
    // the finished shapes and can read them without the lock.
    myNbProviders.store (0, std::memory_order_release);
}

const ModelData_PolyShapeList& ModelData_PolyRepresentationImpl::Get (bool theFeed)
{
    if (theFeed && HasProviders() && !ModelData_FeedingScope::IsFeeding (this)) {
        // A thread that waited here while another one fed finds the queue empty, and RunProviders
        // then has nothing to run.
        tbb::mutex::scoped_lock aLock (myLock);
        RunProviders (nullptr);
    }
    return myShapes;
}

void ModelData_PolyRepresentationImpl::FlushProviders (velto::Base_ProgressStatus& theStatus)
{
    if (HasProviders() && !ModelData_FeedingScope::IsFeeding (this)) {
        tbb::mutex::scoped_lock aLock (myLock);
        RunProviders (&theStatus);
    }
}

ModelData_IndexedTriangleSet ModelData_PolyRepresentationImpl::Triangulation (const TopoDS_Face& theFace)
{
    if (ModelData_FeedingScope::IsFeeding (this)) {
        // Taking the lock again would deadlock the feeding thread, so a provider gets just what
        // the table holds so far.
        const auto anIt = myFaceTable.find (theFace);
        return anIt != myFaceTable.end() ? anIt->second : ModelData_IndexedTriangleSet();
    }
    tbb::mutex::scoped_lock aLock (myLock);
    RunProviders (nullptr);
    const auto anIt = myFaceTable.find (theFace);
    return anIt != myFaceTable.end() ? anIt->second : ModelData_IndexedTriangleSet();
}

void ModelData_PolyRepresentationImpl::Add (const ModelData_PolyShape& theShape)
{
    myShapes.Append (theShape);
}

void ModelData_PolyRepresentationImpl::AddProvider (const ProviderPtr& theProvider)
{
    if (!theProvider) {
        return;
    }
    myProviders.push_back (theProvider);
    myNbProviders.store (myProviders.size(), std::memory_order_release);
}

void ModelData_PolyRepresentationImpl::DeleteProviders()
{
    myProviders.clear();
    myNbProviders.store (0, std::memory_order_release);
}

void ModelData_PolyRepresentationImpl::Clear()
{
    DeleteProviders();
    myShapes = ModelData_PolyShapeList();
}

} // namespace internal
} // namespace velto
