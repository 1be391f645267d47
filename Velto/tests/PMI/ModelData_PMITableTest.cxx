/*
 * Checks the PMI table, its deferred providers, and the PMI data items it stores. A provider is
 * only queued by AddProvider(); it runs when an iterator of any of the three sorts is constructed,
 * and after that it is not fed again for that table. Counts never trigger feeding, and IsEmpty()
 * reports false while providers are pending, so the order of calls matters in these tests. Further
 * tests cover merging of tables, recovery when a provider throws, and concurrent iteration. The
 * last ones cover item defaults, property sharing and datum ids.
 */
#include <ModelData_AppearanceDatum.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIDataDatum.hxx>
#include <ModelData_PMIDataImpl.hxx>
#include <ModelData_PMIDimensionComponent.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PMITableDatum.hxx>
#include <ModelData_PMITableImpl.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableDatum.hxx>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace PMITableTest {

using namespace velto;

namespace {

//! Adds a fixed number of items (and optionally a view and a plane) and
//! counts its feeds; may throw after adding.
class CountingProvider : public ModelData_PMITable::Provider
{
public:
    explicit CountingProvider (int theItems, const char* theTag = "p") : myItems (theItems), myTag (theTag) {}

    // Adds items first and throws last, so that a failing feed leaves partial content for the
    // table to take back.
    void Feed (ModelData_PMITable& theTable) override
    {
        // Counted before anything can throw, so failed attempts are included in the number of
        // feeds.
        ++myFeeds;
        if (myDelayMs > 0) {
            std::this_thread::sleep_for (std::chrono::milliseconds (myDelayMs));
        }
        for (int i = 0; i < myItems; ++i) {
            // Names are the tag plus the index, for example "p0" and "p1", so a name shows which
            // provider added the item and in which order.
            theTable.Add (ModelData_PMIData (ModelData_PMIT_Dimension, (myTag + std::to_string (i)).c_str()));
        }
        if (myWithView) {
            // The view has a null camera and is identified only by its name, here the tag.
            theTable.AddView (ModelData_PMISavedView (ModelData_PMICamera(), myTag.c_str()));
            theTable.AddPlane (ModelData_PMIPlane (ModelData_BaseObject::initialized()));
        }
        // Each failure uses up one from the counter. With a value of 1 the first feed throws and
        // the second succeeds.
        if (myFailuresLeft > 0) {
            --myFailuresLeft;
            throw std::runtime_error ("provider failed");
        }
    }

    int               myItems;
    std::string       myTag;
    // Atomic because the concurrent test may reach Feed() from any of its worker threads.
    std::atomic<int>  myFeeds { 0 };
    int               myFailuresLeft = 0;
    int               myDelayMs = 0;
    bool              myWithView = false;
};

// Constructing the iterator feeds pending providers, so calling this changes the state of the
// table. Tests that check the state before feeding must do so before the first call.
std::vector<std::string> Names (const ModelData_PMITable& theTable)
{
    std::vector<std::string> aNames;
    for (ModelData_PMITable::PMIDataIterator anIt (theTable); anIt.HasNext();) {
        aNames.push_back (anIt.Next().Name().ToUTF8().Data());
    }
    return aNames;
}

} // namespace

// Null arguments of every sort, and Clear(), leave a null table null. A null table can still be
// counted and iterated, and it gives nothing.
TEST (ModelData_PMITableTest, NullArgumentsLeaveANullTable)
{
    ModelData_PMITable aTable;
    aTable.Add (ModelData_PMIData());
    aTable.AddView (ModelData_PMISavedView());
    aTable.AddPlane (ModelData_PMIPlane());
    aTable.AddProvider (std::shared_ptr<ModelData_PMITable::Provider>());
    aTable.Add (ModelData_PMITable());
    aTable.Clear();
    EXPECT_TRUE (aTable.IsNull());
    EXPECT_TRUE (aTable.IsEmpty());
    EXPECT_EQ (aTable.NumberOfPMIData(), 0u);
    EXPECT_FALSE (ModelData_PMITable::PMIDataIterator (aTable).HasNext());
    EXPECT_FALSE (ModelData_PMITable::SavedViewIterator (aTable).HasNext());
    EXPECT_FALSE (ModelData_PMITable::PlaneIterator (aTable).HasNext());

    // The first non-null item creates the table. The item is otherwise blank, so content is not
    // required.
    aTable.Add (ModelData_PMIData (ModelData_BaseObject::initialized()));
    ASSERT_FALSE (aTable.IsNull());
    EXPECT_EQ (aTable.TypeId(), 1120);
    EXPECT_TRUE (ModelData_PMITable ("named").Name() == Base_UTF16String ("named"));
}

TEST (ModelData_PMITableTest, ProvidersFeedOnFirstIterationOnly)
{
    ModelData_PMITable aTable ((ModelData_BaseObject::initialized()));
    auto aProvider = std::make_shared<CountingProvider> (2);
    aProvider->myWithView = true;
    aTable.AddProvider (aProvider);
    // The table holds no items yet, but a queued provider might add some, so it does not count as
    // empty.
    EXPECT_FALSE (aTable.IsEmpty());
    EXPECT_EQ (aTable.NumberOfPMIData(), 0u); // counting feeds nothing
    EXPECT_EQ (aProvider->myFeeds, 0);

    EXPECT_EQ (Names (aTable), std::vector<std::string> ({ "p0", "p1" }));
    // The second pass gives the same two names, not four, and the feed count stays at 1.
    EXPECT_EQ (Names (aTable), std::vector<std::string> ({ "p0", "p1" }));
    EXPECT_EQ (aProvider->myFeeds, 1);
    // Iterating the PMI data also brought in the view and the plane, because a provider fills all
    // three lists in one feed.
    EXPECT_EQ (aTable.NumberOfSavedViews(), 1u);
    EXPECT_EQ (aTable.NumberOfPlanes(), 1u);
    EXPECT_TRUE (ModelData_PMITable::PlaneIterator (aTable).HasNext());

    // A provider that adds nothing leaves an empty table after the flush.
    ModelData_PMITable anEmpty;
    anEmpty.AddProvider (std::make_shared<CountingProvider> (0));
    EXPECT_FALSE (anEmpty.IsEmpty());
    // A view iterator feeds the providers just as a data iterator does. IsEmpty() then changes
    // from false to true, because nothing is pending and nothing was added.
    ModelData_PMITable::SavedViewIterator anIt (anEmpty);
    EXPECT_FALSE (anIt.HasNext());
    EXPECT_TRUE (anEmpty.IsEmpty());
}

TEST (ModelData_PMITableTest, ClearDropsPendingProviders)
{
    ModelData_PMITable aTable;
    auto aProvider = std::make_shared<CountingProvider> (3);
    aTable.AddProvider (aProvider);
    aTable.Clear();
    EXPECT_TRUE (aTable.IsEmpty());
    EXPECT_TRUE (Names (aTable).empty());
    // Clear() removes the queued provider itself, so the iteration inside Names() finds nothing to
    // feed.
    EXPECT_EQ (aProvider->myFeeds, 0);
}

// AddView() refuses a view whose name is already in the table, and the first one stays. A missing
// name counts as a name too, so only one unnamed view is accepted. Merging another table skips
// this check.
TEST (ModelData_PMITableTest, ViewNamesAreUniqueExceptThroughMerge)
{
    ModelData_PMITable aTable;
    const ModelData_PMISavedView aFront (ModelData_PMICamera(), "front");
    aTable.AddView (aFront);
    aTable.AddView (ModelData_PMISavedView (ModelData_PMICamera(), "front"));
    aTable.AddView (ModelData_PMISavedView (ModelData_BaseObject::initialized()));
    aTable.AddView (ModelData_PMISavedView (ModelData_BaseObject::initialized())); // second unnamed
    // Of four views added two remain: the first "front" and the first unnamed one.
    EXPECT_EQ (aTable.NumberOfSavedViews(), 2u);
    ModelData_PMITable::SavedViewIterator anIt (aTable);
    EXPECT_TRUE (anIt.Next() == aFront);

    ModelData_PMITable anOther;
    anOther.AddView (ModelData_PMISavedView (ModelData_PMICamera(), "front"));
    aTable.Add (anOther);
    // The merged "front" is kept beside the existing one, which gives 2 + 1 = 3. Code that looks
    // up views by name must expect repeats after a merge.
    EXPECT_EQ (aTable.NumberOfSavedViews(), 3u);
}

TEST (ModelData_PMITableTest, MergeSharesItemsAndProviders)
{
    ModelData_PMITable aSource;
    const ModelData_PMIData anItem (ModelData_PMIT_Note, "n");
    aSource.Add (anItem);
    aSource.AddPlane (ModelData_PMIPlane (ModelData_BaseObject::initialized()));
    auto aProvider = std::make_shared<CountingProvider> (1);
    aSource.AddProvider (aProvider);

    ModelData_PMITable aTarget;
    aTarget.Add (aSource);
    // Only the item added directly is counted; the provider was passed on to the target but has
    // not run.
    EXPECT_EQ (aTarget.NumberOfPMIData(), 1u);
    EXPECT_EQ (aTarget.NumberOfPlanes(), 1u);
    EXPECT_EQ (aProvider->myFeeds, 0); // merging feeds nothing
    EXPECT_EQ (aSource.NumberOfPMIData(), 1u);

    EXPECT_EQ (Names (aTarget), std::vector<std::string> ({ "n", "p0" }));
    EXPECT_EQ (Names (aSource), std::vector<std::string> ({ "n", "p0" }));
    // Each table queues the shared provider for itself, so iterating one table does not use it up
    // for the other. The two feeds create separate "p0" items, while "n" is the same object in
    // both.
    EXPECT_EQ (aProvider->myFeeds, 2); // once into each table
    ModelData_PMITable::PMIDataIterator anIt (aTarget);
    EXPECT_TRUE (anIt.Next() == anItem); // shared, not copied

    // Merging a table into itself changes nothing.
    aTarget.Add (aTarget);
    EXPECT_EQ (aTarget.NumberOfPMIData(), 2u);
}

// A provider that fails is fed again at the next access; what it added
// before failing is taken back, and the providers that had completed are
// not fed again, so nothing appears twice.
TEST (ModelData_PMITableTest, FailingProviderAddsNothingTwice)
{
    ModelData_PMITable aTable;
    auto aFirst = std::make_shared<CountingProvider> (1, "a");
    auto aFailing = std::make_shared<CountingProvider> (2, "b");
    auto aLast = std::make_shared<CountingProvider> (1, "c");
    // The failing provider sits between two good ones, so the test covers the one already done,
    // the one taken back and the one not yet reached.
    aFailing->myFailuresLeft = 1;
    aFailing->myWithView = true;
    aTable.AddProvider (aFirst);
    aTable.AddProvider (aFailing);
    aTable.AddProvider (aLast);

    // The constructor of the iterator is what throws, so declaring the variable is the whole
    // statement under test.
    EXPECT_THROW (ModelData_PMITable::PMIDataIterator aThrowing (aTable), std::runtime_error);
    EXPECT_EQ (aTable.NumberOfPMIData(), 1u);     // what "a" added stays
    EXPECT_EQ (aTable.NumberOfSavedViews(), 0u);  // what "b" added is gone
    EXPECT_EQ (aTable.NumberOfPlanes(), 0u);
    EXPECT_FALSE (aTable.IsEmpty());              // "b" and "c" still pending

    // The retry resumes at "b" and goes on to "c". The order is the same as if nothing had failed,
    // and "b0" and "b1" appear once.
    EXPECT_EQ (Names (aTable), std::vector<std::string> ({ "a0", "b0", "b1", "c0" }));
    EXPECT_EQ (aTable.NumberOfSavedViews(), 1u);
    EXPECT_EQ (aFirst->myFeeds, 1);
    // One feed that threw and one that completed; the providers before and after it ran once each.
    EXPECT_EQ (aFailing->myFeeds, 2);
    EXPECT_EQ (aLast->myFeeds, 1);
}

// Subshapes point at the items attached to them without holding them: an
// item withdrawn after a failure must stay alive.
TEST (ModelData_PMITableTest, WithdrawnItemsStayAlive)
{
    ModelData_PMITable aTable;
    // Keeps a raw pointer to the item it adds. The pointer does not own the item, and the local
    // handle is destroyed as the exception leaves Feed(), so the object lives on only if the table
    // still holds it somewhere.
    struct Attaching : public ModelData_PMITable::Provider
    {
        internal::ModelData_PMIDataImpl* myItem = nullptr;
        void Feed (ModelData_PMITable& theTable) override
        {
            ModelData_PMIData anItem (ModelData_PMIT_Weld);
            myItem = static_cast<internal::ModelData_PMIDataImpl*> (anItem.Impl());
            theTable.Add (anItem);
            throw std::runtime_error ("late failure");
        }
    };
    auto aProvider = std::make_shared<Attaching>();
    aTable.AddProvider (aProvider);
    // A plane iterator is enough to start the feed, even though the provider adds no planes.
    EXPECT_THROW (ModelData_PMITable::PlaneIterator aThrowing (aTable), std::runtime_error);
    ASSERT_NE (aProvider->myItem, nullptr);
    // The item no longer shows in the table, yet the next check reads its type through the raw
    // pointer.
    EXPECT_EQ (aTable.NumberOfPMIData(), 0u);
    EXPECT_EQ (aProvider->myItem->myType, ModelData_PMIT_Weld); // still a live object
}

// Many threads iterating one table at once: the providers run exactly once
// and every thread sees all they added.
TEST (ModelData_PMITableTest, ConcurrentIterationFeedsOnce)
{
    // Thread timing varies from run to run, so the race is repeated 20 times on a new table each
    // time.
    for (int aRound = 0; aRound < 20; ++aRound) {
        ModelData_PMITable aTable;
        auto aP1 = std::make_shared<CountingProvider> (5, "x");
        auto aP2 = std::make_shared<CountingProvider> (3, "y");
        // In the first round the provider sleeps for 20 ms, which gives the other threads time to
        // arrive while feeding is still in progress. The later rounds run without a delay.
        aP1->myDelayMs = aRound == 0 ? 20 : 0;
        aTable.AddProvider (aP1);
        aTable.AddProvider (aP2);
        const int aThreads = 8;
        std::vector<size_t> aSeen (aThreads, 0);
        // Holds all workers back until every thread has been created, so that they construct their
        // iterators as close together as possible.
        std::atomic<bool> aGo (false);
        std::vector<std::thread> aWorkers;
        for (int t = 0; t < aThreads; ++t) {
            // The index is captured by value because t changes as the loop goes on; the rest is
            // captured by reference and stays alive until the joins below.
            aWorkers.emplace_back ([&, t] {
                while (!aGo.load()) {
                    std::this_thread::yield();
                }
                ModelData_PMITable::PMIDataIterator anIt (aTable);
                while (anIt.HasNext()) {
                    anIt.Next();
                    // Each thread writes only its own slot, so the counts need no lock, and they
                    // are read after all threads have been joined.
                    ++aSeen[t];
                }
            });
        }
        aGo = true;
        for (std::thread& aWorker : aWorkers) {
            aWorker.join();
        }
        EXPECT_EQ (aP1->myFeeds, 1);
        EXPECT_EQ (aP2->myFeeds, 1);
        for (size_t aCount : aSeen) {
            // 5 items from "x" and 3 from "y". A thread that got past the feed too early would see
            // fewer, and a double feed would give more.
            EXPECT_EQ (aCount, 8u);
        }
    }
}

// A null item can be read and reports the undefined type, no content and null properties. Content
// means a graphical or a semantic element: type, name and properties alone leave the item empty.
TEST (ModelData_PMIDataTest, DefaultsAndElements)
{
    ModelData_PMIData aNull;
    EXPECT_TRUE (aNull.IsNull());
    EXPECT_EQ (aNull.Type(), ModelData_PMIT_Undefined);
    // These numbers are fixed on purpose: inserting or reordering enumerators would change them
    // and fail here.
    EXPECT_EQ (static_cast<int> (ModelData_PMIT_Undefined), 1000);
    EXPECT_EQ (static_cast<int> (ModelData_PMIT_Section), 11);
    EXPECT_TRUE (aNull.IsEmpty());
    EXPECT_TRUE (aNull.Properties().IsNull());
    aNull.SetGraphicalElement (ModelData_PMIGraphicalElement());
    aNull.SetSemanticElement (ModelData_PMISemanticElement());
    // Null elements do not create the item, whereas SetType() further down does.
    EXPECT_TRUE (aNull.IsNull());

    ModelData_PMIData aTyped (ModelData_PMIT_Datum, "A");
    EXPECT_EQ (aTyped.TypeId(), 1140);
    EXPECT_EQ (aTyped.Type(), ModelData_PMIT_Datum);
    aTyped.AddProperties (ModelData_PropertyTable (ModelData_BaseObject::initialized()));
    EXPECT_TRUE (aTyped.IsEmpty()); // type, name and properties do not count

    ModelData_PMISemanticElement aSemantic;
    aSemantic.AddComponent (ModelData_PMIDimensionComponent (1.0));
    aTyped.SetSemanticElement (aSemantic);
    EXPECT_FALSE (aTyped.IsEmpty());
    EXPECT_TRUE (aTyped.SemanticElement() == aSemantic);

    const ModelData_PMIGraphicalElement aGraphic ((ModelData_BaseObject::initialized()));
    const ModelData_PMIData aDrawn (aGraphic);
    // An item built from a graphical element alone has no type until one is set.
    EXPECT_EQ (aDrawn.Type(), ModelData_PMIT_Undefined);
    EXPECT_TRUE (aDrawn.GraphicalElement() == aGraphic);
    EXPECT_TRUE (aDrawn.SemanticElement().IsNull());

    ModelData_PMIData aLazy;
    aLazy.SetType (ModelData_PMIT_Weld);
    ASSERT_FALSE (aLazy.IsNull());
    EXPECT_EQ (aLazy.Type(), ModelData_PMIT_Weld);
}

// The first non-null property table is taken over by reference, and later ones are merged into it.
// The caller's own aFirst therefore gains "part number"; whoever needs it unchanged must pass a
// separate table.
TEST (ModelData_PMIDataTest, FirstPropertyTableIsSharedLaterOnesMerge)
{
    ModelData_PropertyTable aFirst ((ModelData_BaseObject::initialized()));
    aFirst.Add ("mass", 1.5);
    ModelData_PropertyTable aSecond ((ModelData_BaseObject::initialized()));
    aSecond.Add ("part number", Base_UTF16String ("X-1"));

    ModelData_PMIData anItem;
    anItem.AddProperties (ModelData_PropertyTable());
    EXPECT_TRUE (anItem.IsNull());
    anItem.AddProperties (aFirst);
    anItem.AddProperties (aSecond);
    EXPECT_TRUE (anItem.Properties() == aFirst);
    EXPECT_TRUE (aFirst.HasProperty ("part number"));
}

// Datum types are told apart by their guid, so two types with equal guids could be taken for each
// other. The test also checks that a table datum reports its type's guid and returns the same
// table it was given.
TEST (ModelData_PMIDataTest, AttributeKeysAreDistinct)
{
    const Standard_GUID& aTable = internal::ModelData_PMITableDatum::GetTypeGuid();
    const Standard_GUID& aData = internal::ModelData_PMIDataDatum::GetTypeGuid();
    EXPECT_FALSE (aTable.IsSame (aData));
    EXPECT_FALSE (aTable.IsSame (internal::ModelData_PropertyTableDatum::GetTypeGuid()));
    EXPECT_FALSE (aTable.IsSame (internal::ModelData_AppearanceDatum::GetTypeGuid()));
    EXPECT_FALSE (aData.IsSame (internal::ModelData_AppearanceDatum::GetTypeGuid()));

    ModelData_PMITable aPMI ((ModelData_BaseObject::initialized()));
    const internal::ModelData_PMITableDatum aDatum (aPMI);
    EXPECT_TRUE (aDatum.TypeGuid().IsSame (aTable));
    EXPECT_TRUE (aDatum.Value() == aPMI);

    ModelData_PMIData anItem ((ModelData_BaseObject::initialized()));
    auto* anImpl = static_cast<internal::ModelData_PMIDataImpl*> (anItem.Impl());
    anImpl->AddAssociatedShape (ModelData_Shape());
    anImpl->AddAssociatedShape (ModelData_Shape());
    // Two null shapes are added and both are kept: the list of associated shapes filters neither
    // nulls nor duplicates.
    EXPECT_EQ (anImpl->AssociatedShapes().size(), 2u);
}

} // namespace PMITableTest
