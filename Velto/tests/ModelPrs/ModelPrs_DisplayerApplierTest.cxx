// The displayer applier with a recording displayer and cache: every part
// occurrence reaches the displayer once, serially or in parallel; a cache
// hit makes no new objects; cancellation drains; a displayer's exception
// leaves Apply.

#include <ModelPrs_DisplayerApplier.hxx>
#include <ModelPrs_View3dObject.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

using namespace velto;

namespace {

// Runs the applier on a small assembly of known content and records what reaches the displayer and
// the cache. Both recorders identify an occurrence by the hash of its path, so the tests can count
// calls and compare paths without keeping them. The parameters carry plain pointers to a
// displayer, a progress status and an optional cache, all owned by the test and needed until Apply
// returns. Four tests walk the whole assembly; the last one applies a single part with and without
// a shift.
uint64_t ApplierTestKey (const ModelPrs_Displayer::PathType& thePath)
{
    return ModelPrs_DisplayerApplier::RepresentationCache::HashValue (thePath);
}

// Stands in for a real displayer: it draws nothing and keeps counts and addresses that the tests
// read after Apply has returned.
class ApplierTestDisplayer : public ModelPrs_Displayer
{
public:
    void Display (const ObjectList& theObjects, const ModelData_Representation&, const PathType& thePath,
                  ModelPrs_DisplayMode) override
    {
        // A parallel run may call in from several threads, and the map and the vector must not be
        // changed by two of them at once.
        std::lock_guard<std::mutex> aLock (myMutex);
        ++myCalls[ApplierTestKey (thePath)];
        for (const ModelPrs_View3dObject& anObject : theObjects) {
            // Only the address is kept, to tell later whether two runs showed the same object. An
            // object without an implementation is recorded as null.
            myObjects.push_back (anObject.Impl() ? anObject.Impl()->Object().get() : nullptr);
        }
        if (myThrow) {
            // Thrown after the call was recorded. Unwinding releases the lock, so other threads
            // are not left waiting.
            throw std::runtime_error ("displayer failed");
        }
    }

    std::mutex                   myMutex;
    std::map<uint64_t, int>      myCalls;
    std::vector<const void*>     myObjects;
    bool                         myThrow = false;
};

class ApplierTestCache : public ModelPrs_DisplayerApplier::RepresentationCache
{
public:
    typedef ModelPrs_DisplayerApplier::ObjectList ObjectList;
    typedef ModelPrs_DisplayerApplier::PathType   PathType;

    ObjectList InteractiveObjects (const std::shared_ptr<ModelData_RepresentationSelector>&,
                                   const PathType& thePath) const override
    {
        // Misses are counted as well as hits.
        ++myLookups;
        const auto anIter = mySaved.find (ApplierTestKey (thePath));
        // An empty list is the answer for a path that was not saved. The selector plays no part in
        // the key, so one cache suits only runs with the same selection.
        return anIter == mySaved.end() ? ObjectList() : anIter->second;
    }

    void SaveInteractiveObjects (const std::shared_ptr<ModelData_RepresentationSelector>&,
                                 const PathType& thePath,
                                 const ObjectList& theObjects) override
    {
        // Saving the same path again replaces the earlier list.
        mySaved[ApplierTestKey (thePath)] = theObjects;
    }

    // Mutable because the lookup is const in the interface and still has to count.
    mutable int                      myLookups = 0;
    std::map<uint64_t, ObjectList>   mySaved;
};

ModelData_Transformation ApplierTestShift (double theX)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec (theX, 0., 0.));
    return ModelData_Transformation (aTrsf);
}

//! A part instanced 100 times, one twice and one once.
ModelData_Assembly ApplierTestAssembly()
{
    const ModelData_Part aMany (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()), Base_UTF16String ("many"));
    const ModelData_Part aTwice (ModelData_BRepRepresentation (BRepPrimAPI_MakeCylinder (1., 2.).Shape()), Base_UTF16String ("twice"));
    const ModelData_Part anOnce (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (2., 2., 2.).Shape()), Base_UTF16String ("once"));
    ModelData_Assembly anAssembly (Base_UTF16String ("top"));
    // The instances share one part and one name and differ in their shift, from 0 to 99. With the
    // two of "twice" and the one of "once" this makes 103 occurrences.
    for (int i = 0; i < 100; ++i) {
        anAssembly.AddInstance (aMany, ApplierTestShift (i), Base_UTF16String ("m"));
    }
    anAssembly.AddInstance (aTwice, ApplierTestShift (1.), Base_UTF16String ("t1"));
    anAssembly.AddInstance (aTwice, ApplierTestShift (2.), Base_UTF16String ("t2"));
    anAssembly.AddInstance (anOnce, ModelData_Transformation(), Base_UTF16String ("o"));
    return anAssembly;
}

ModelPrs_DisplayerApplier::DisplayParams ApplierTestParams (ModelPrs_Displayer& theDisplayer,
                                                            const Base_ProgressStatus& theStatus,
                                                            ModelPrs_DisplayerApplier::RepresentationCache* theCache)
{
    ModelPrs_DisplayerApplier::DisplayParams aParams;
    aParams.Selector       = std::make_shared<ModelData_RepresentationMaskSelector> (1);
    // The addresses of the arguments are stored, so a caller must pass objects that outlive the
    // call to Apply, not temporaries.
    aParams.Displayer      = &theDisplayer;
    aParams.Cache          = theCache;
    aParams.ProgressStatus = &theStatus;
    aParams.DisplayMode    = ModelPrs_DM_Shaded;
    return aParams;
}

}

TEST (ModelPrs_DisplayerApplierTest, EveryOccurrenceOnceSeriallyAndInParallel)
{
    const ModelData_Assembly anAssembly = ApplierTestAssembly();
    for (const bool aConcurrent : { false, true }) {
        SCOPED_TRACE (aConcurrent ? "parallel" : "serial");
        ApplierTestDisplayer aDisplayer;
        const Base_ProgressStatus aStatus;
        ModelPrs_DisplayerApplier::Apply (anAssembly, ApplierTestParams (aDisplayer, aStatus, nullptr), aConcurrent, true);
        // 103 different keys with a count of 1 each mean that nothing was left out and nothing
        // shown twice. It also needs the path hashes to differ between occurrences.
        ASSERT_EQ (aDisplayer.myCalls.size(), 103u);
        for (const auto& aCall : aDisplayer.myCalls) {
            EXPECT_EQ (aCall.second, 1);
        }
    }
}

TEST (ModelPrs_DisplayerApplierTest, CacheHitsMakeNoNewObjects)
{
    const ModelData_Assembly anAssembly = ApplierTestAssembly();
    ApplierTestCache aCache;
    const Base_ProgressStatus aStatus;
    ApplierTestDisplayer aFirst;
    // The cache starts empty, so this run finds nothing in it and fills it for the second one.
    ModelPrs_DisplayerApplier::Apply (anAssembly, ApplierTestParams (aFirst, aStatus, &aCache), true, true);
    ApplierTestDisplayer aSecond;
    ModelPrs_DisplayerApplier::Apply (anAssembly, ApplierTestParams (aSecond, aStatus, &aCache), true, true);
    // Two runs of 103 lookups each: the cache is asked once per occurrence, not once per part.
    EXPECT_EQ (aCache.myLookups, 206);
    // Parallel runs deliver in no fixed order, so both address lists are sorted before they are
    // compared.
    std::sort (aFirst.myObjects.begin(), aFirst.myObjects.end());
    std::sort (aSecond.myObjects.begin(), aSecond.myObjects.end());
    EXPECT_EQ (aFirst.myObjects, aSecond.myObjects);
}

TEST (ModelPrs_DisplayerApplierTest, CancelledRunDisplaysNothing)
{
    const ModelData_Assembly anAssembly = ApplierTestAssembly();
    for (const bool aConcurrent : { false, true }) {
        ApplierTestDisplayer aDisplayer;
        const Base_ProgressStatus aStatus;
        // Cancelled before Apply starts, so the expected result is exact: no call at all.
        // Cancelling halfway would leave a number that depends on timing.
        aStatus.Cancel();
        ModelPrs_DisplayerApplier::Apply (anAssembly, ApplierTestParams (aDisplayer, aStatus, nullptr), aConcurrent, true);
        EXPECT_TRUE (aDisplayer.myCalls.empty());
    }
}

TEST (ModelPrs_DisplayerApplierTest, DisplayerExceptionLeavesApply)
{
    const ModelData_Assembly anAssembly = ApplierTestAssembly();
    for (const bool aConcurrent : { false, true }) {
        ApplierTestDisplayer aDisplayer;
        aDisplayer.myThrow = true;
        const Base_ProgressStatus aStatus;
        // The type is checked too: the exception must arrive as the one that was thrown, also when
        // the run is parallel.
        EXPECT_THROW (ModelPrs_DisplayerApplier::Apply (anAssembly, ApplierTestParams (aDisplayer, aStatus, nullptr),
                                                        aConcurrent, true),
                      std::runtime_error);
    }
}

TEST (ModelPrs_DisplayerApplierTest, PlacedPartHeadsThePathWithANewInstance)
{
    const ModelData_Part aPart (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()), Base_UTF16String ("p"));
    ApplierTestDisplayer anIdentity, aMoved;
    const Base_ProgressStatus aStatus;
    ModelPrs_DisplayerApplier::Apply (aPart, ModelData_Transformation(), ApplierTestParams (anIdentity, aStatus, nullptr), true, true);
    ModelPrs_DisplayerApplier::Apply (aPart, ApplierTestShift (3.), ApplierTestParams (aMoved, aStatus, nullptr), true, true);
    // The expected path for an unmoved part holds the part and nothing before it.
    ModelPrs_Displayer::PathType aPartOnly;
    aPartOnly.push_back (aPart);
    ASSERT_EQ (anIdentity.myCalls.size(), 1u);
    EXPECT_EQ (anIdentity.myCalls.begin()->first, ApplierTestKey (aPartOnly));
    ASSERT_EQ (aMoved.myCalls.size(), 1u);
    // The shift needs an instance to carry it, which makes the path longer and its key different
    // from that of the part alone.
    EXPECT_NE (aMoved.myCalls.begin()->first, ApplierTestKey (aPartOnly));
}
