// Property tables: kinds, order, merging, lazy providers.

#include <ModelData_Box.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableImpl.hxx>

#include <boost/variant/get.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ModelData_PropertyTableTest {

using velto::Base_UTF16String;
using velto::ModelData_Box;
using velto::ModelData_Point;
using velto::ModelData_PropertyTable;

//! Records the names in visiting order, with the kind of each value.
class NameRecorder : public ModelData_PropertyTable::VoidVisitor
{
public:
    // Each override tags the name with the kind of the overload that was called, so the recorded
    // text shows which type the table holds for a name and not just that the name is there.
    void operator() (const Base_UTF16String& theName, int) override { Record (theName, "int"); }
    void operator() (const Base_UTF16String& theName, double) override { Record (theName, "double"); }
    void operator() (const Base_UTF16String& theName, const Base_UTF16String&) override { Record (theName, "text"); }
    void operator() (const Base_UTF16String& theName, const ModelData_Box&) override { Record (theName, "box"); }
    using ModelData_PropertyTable::VoidVisitor::operator();

    // Each entry ends with a space, as in "A:int C:int ", so expected strings must end with one
    // too. An empty string means nothing was visited.
    std::string myText;

private:
    void Record (const Base_UTF16String& theName, const char* theKind)
    {
        myText += std::string (theName.ToUTF8().Data()) + ":" + theKind + " ";
    }
};

// Accept runs pending providers before it hands out values, so calling this helper is itself a
// flush and changes the provider state of the table it is given.
std::string Visit (const ModelData_PropertyTable& theTable)
{
    NameRecorder aRecorder;
    theTable.Accept (aRecorder);
    return aRecorder.myText;
}

//! Adds one property per run and counts its runs; throws while asked to.
class CountingProvider : public ModelData_PropertyTable::Provider
{
public:
    explicit CountingProvider (const char* theName) : myName (theName) {}

    void Feed (ModelData_PropertyTable& theTable) const override
    {
        // Counted before anything can throw, so failed attempts are included in the number of
        // runs.
        ++myRuns;
        // The property goes in before the possible throw, so a failing run leaves the table with
        // something already added.
        theTable.Add (Base_UTF16String (myName), 1);
        // Holds how many coming runs must still fail. With 1, the first run throws and lowers it
        // to 0, and the second run completes.
        if (myFailures > 0) {
            --myFailures;
            throw std::runtime_error ("provider failed");
        }
    }

    // The text is not copied, so it must outlive the provider; the tests pass string literals.
    const char*              myName;
    // Mutable because Feed is const, atomic because the flush may be started from several threads.
    mutable std::atomic<int> myRuns {0};
    mutable std::atomic<int> myFailures {0};
};

TEST (ModelData_PropertyTableTest, ReplacingKeepsThePlaceAndChangesTheKind)
{
    ModelData_PropertyTable aTable;
    aTable.Add ("A", 1);
    aTable.Add ("B", Base_UTF16String ("text"));
    // The second "A" takes over the first place and turns the int into a double, so the size stays
    // 2 and A is still visited before B.
    aTable.Add ("A", 2.5);
    EXPECT_EQ (aTable.Size(), 2u);
    EXPECT_EQ (Visit (aTable), "A:double B:text ");

    double aDouble = 0.;
    EXPECT_TRUE (aTable.FindProperty ("A", aDouble));
    EXPECT_EQ (aDouble, 2.5);
    int anInt = 7;
    // A name that exists with another kind throws; the false result is left for a name that is not
    // found.
    EXPECT_THROW (aTable.FindProperty ("A", anInt), boost::bad_get);
    long aLong = 7; // no conversion between kinds, not even int to long
    aTable.Add ("C", 3);
    EXPECT_THROW (aTable.FindProperty ("C", aLong), boost::bad_get);

    aTable.Add ("A", 4.0);
    EXPECT_EQ (aTable.Size(), 3u);
}

TEST (ModelData_PropertyTableTest, RemovedNameComesBackAtTheEnd)
{
    // The inner pair of parentheses forces an expression; with a single pair the line could be
    // read as a function declaration.
    ModelData_PropertyTable aTable ((velto::ModelData_BaseObject::initialized()));
    aTable.Add ("A", 1);
    aTable.Add ("B", 1);
    aTable.Add ("C", 1);
    EXPECT_TRUE (aTable.Remove ("B"));
    EXPECT_FALSE (aTable.Remove ("B"));
    EXPECT_EQ (Visit (aTable), "A:int C:int ");
    // The old place between A and C is not remembered, so B is appended as if it were new.
    aTable.Add ("B", 1);
    EXPECT_EQ (Visit (aTable), "A:int C:int B:int ");
}

TEST (ModelData_PropertyTableTest, NamesCompareExactly)
{
    ModelData_PropertyTable aTable;
    aTable.Add ("name", 1);
    aTable.Add ("Name", 2);
    EXPECT_EQ (aTable.Size(), 2u);
}

TEST (ModelData_PropertyTableTest, MergeReplacesAppendsAndSharesProviders)
{
    ModelData_PropertyTable aTarget;
    aTarget.Add ("B", 1.5);
    aTarget.Add ("C", 3);
    ModelData_PropertyTable aSource;
    aSource.Add ("A", 1);
    aSource.Add ("B", Base_UTF16String ("text"));
    auto aProvider = std::make_shared<CountingProvider> ("P");
    aSource.AddProvider (aProvider);

    // B is in both tables, so its 1.5 becomes text in its old first place; A is new and goes after
    // C. The provider is taken over still pending.
    aTarget.Add (aSource);
    aTarget.Add (aTarget); // into itself: no change
    // Counts B, C and A. P is missing because its provider has not run yet.
    EXPECT_EQ (aTarget.Size(), 3u);
    EXPECT_EQ (aSource.Size(), 2u);
    // This flush runs the provider for the target alone, which puts P last. The source still has
    // the same provider object pending and would run it again on its own flush.
    EXPECT_EQ (Visit (aTarget), "B:text C:int A:int P:int ");
    EXPECT_EQ (aProvider->myRuns, 1);
    EXPECT_TRUE (aSource.Impl()->HasProviders()); // the source is not changed
}

TEST (ModelData_PropertyTableTest, ProvidersRunOnFlushOnly)
{
    ModelData_PropertyTable aTable;
    auto aProvider = std::make_shared<CountingProvider> ("P");
    aTable.AddProvider (aProvider);
    // Size counts stored properties, while IsEmpty also takes pending providers into account, so a
    // table can have size 0 and still not be empty.
    EXPECT_EQ (aTable.Size(), 0u);
    EXPECT_FALSE (aTable.IsEmpty());

    // Without the second argument the look-up does not flush, just as with false, so a lazy
    // property is reported as absent.
    EXPECT_FALSE (aTable.HasProperty ("P"));
    EXPECT_FALSE (aTable.HasProperty ("P", false));
    EXPECT_EQ (aProvider->myRuns, 0);
    EXPECT_TRUE (aTable.HasProperty ("P", true));
    EXPECT_EQ (aProvider->myRuns, 1);
    EXPECT_FALSE (aTable.Impl()->HasProviders());
    // A provider that has completed is dropped from the table, so a later visit finds nothing left
    // to run.
    Visit (aTable);
    EXPECT_EQ (aProvider->myRuns, 1);
}

TEST (ModelData_PropertyTableTest, ClearDropsPendingProviders)
{
    ModelData_PropertyTable aTable;
    auto aProvider = std::make_shared<CountingProvider> ("P");
    aTable.Add ("A", 1);
    aTable.AddProvider (aProvider);
    // Clear drops the stored "A" and the pending provider together; otherwise the Visit below
    // would bring P back.
    aTable.Clear();
    EXPECT_TRUE (aTable.IsEmpty());
    EXPECT_EQ (Visit (aTable), "");
    EXPECT_EQ (aProvider->myRuns, 0);
}

TEST (ModelData_PropertyTableTest, FailedProviderRunsAgainWithoutRepeatingOthers)
{
    ModelData_PropertyTable aTable;
    auto aFirst  = std::make_shared<CountingProvider> ("First");
    auto aFailed = std::make_shared<CountingProvider> ("Failed");
    auto aLast   = std::make_shared<CountingProvider> ("Last");
    // Just the middle provider fails, and once. The first flush completes First and stops in
    // Failed; the second goes on from Failed without running First again, which gives 1, 2 and 1
    // runs.
    aFailed->myFailures = 1;
    aTable.AddProvider (aFirst);
    aTable.AddProvider (aFailed);
    aTable.AddProvider (aLast);

    NameRecorder aRecorder;
    EXPECT_THROW (aTable.Accept (aRecorder), std::runtime_error);
    EXPECT_TRUE (aTable.Impl()->HasProviders());

    EXPECT_EQ (Visit (aTable), "First:int Failed:int Last:int ");
    EXPECT_EQ (aFirst->myRuns, 1);
    EXPECT_EQ (aFailed->myRuns, 2);
    EXPECT_EQ (aLast->myRuns, 1);
    // Failed added its name in both attempts, yet it is there once, since adding an existing name
    // replaces it.
    EXPECT_EQ (aTable.Size(), 3u);
}

TEST (ModelData_PropertyTableTest, NullTableAnswersEmpty)
{
    ModelData_PropertyTable aNull;
    double aValue = 1.;
    EXPECT_EQ (aNull.Size(), 0u);
    EXPECT_TRUE (aNull.IsEmpty());
    EXPECT_FALSE (aNull.HasProperty ("A"));
    // Even a look-up that asks for a flush must cope with a null handle and answer false.
    EXPECT_FALSE (aNull.FindProperty ("A", aValue, true));
    EXPECT_FALSE (aNull.Remove ("A"));
    aNull.Clear();
    EXPECT_EQ (Visit (aNull), "");

    // The copy is taken while the handle is null, so there is no table to share. The Add below
    // creates one for aNull alone.
    ModelData_PropertyTable aCopy = aNull;
    aNull.Add ("A", 1.0);
    EXPECT_FALSE (aNull.IsNull());
    EXPECT_TRUE (aCopy.IsNull());
}

TEST (ModelData_PropertyTableTest, BoxesAndPointsKeepTheirValues)
{
    ModelData_PropertyTable aTable;
    ModelData_Box aBox (ModelData_Point (0., 1., 2.), ModelData_Point (3., 4., 5.));
    aTable.Add ("Box", aBox);
    aTable.Add ("Point", ModelData_Point (7., 8., 9.));
    // The wrapper type gives times a kind of their own, apart from plain integers.
    aTable.Add ("Time", ModelData_PropertyTable::TimeType (1234567890));

    ModelData_Box aFound;
    ASSERT_TRUE (aTable.FindProperty ("Box", aFound));
    EXPECT_EQ (aFound.MaxCorner().Z(), 5.);
    ModelData_Point aPoint;
    ASSERT_TRUE (aTable.FindProperty ("Point", aPoint));
    EXPECT_EQ (aPoint.Y(), 8.);
    ModelData_PropertyTable::TimeType aTime;
    ASSERT_TRUE (aTable.FindProperty ("Time", aTime));
    EXPECT_EQ (aTime.myValue, 1234567890);

    // Valid indices run from 0 to Size() - 1, here 0 to 2, so Size() itself is the first one out
    // of range.
    EXPECT_THROW (aTable.Impl()->Get (aTable.Size()), std::out_of_range);
    // Index 1 is "Point", the second one added. which() is the zero-based position of the held
    // type in the variant, so reordering the variant's types would break this check.
    EXPECT_EQ (aTable.Impl()->Get (1).second.which(), 6);
}

TEST (ModelData_PropertyTableTest, ReservedNames)
{
    // These pin the exact spelling. Names compare exactly, so a change in case or prefix would
    // make look-ups by the old text find nothing.
    EXPECT_TRUE (ModelData_PropertyTable::SurfaceAreaPropertyName() == Base_UTF16String ("VELTO_SURFACE_AREA"));
    EXPECT_TRUE (ModelData_PropertyTable::VolumePropertyName() == Base_UTF16String ("VELTO_VOLUME"));
    EXPECT_TRUE (ModelData_PropertyTable::CentroidPropertyName() == Base_UTF16String ("VELTO_CENTROID"));
    EXPECT_TRUE (ModelData_PropertyTable::BoundingBoxPropertyName() == Base_UTF16String ("VELTO_BOUNDING_BOX"));
    EXPECT_TRUE (ModelData_PropertyTable::ExternalFilenamePropertyName()
                 == Base_UTF16String ("VELTO_EXTERNAL_FILENAME"));
    EXPECT_TRUE (ModelData_PropertyTable::NamePropertyName() == Base_UTF16String ("Name"));
}

TEST (ModelData_PropertyTableTest, ConcurrentFlushRunsProvidersOnce)
{
    // A race depends on timing, so the attempt is repeated, with a new table each time because a
    // provider completes just once per table.
    for (int aRound = 0; aRound < 20; ++aRound) {
        ModelData_PropertyTable aTable;
        auto aProvider = std::make_shared<CountingProvider> ("P");
        aTable.AddProvider (aProvider);

        std::atomic<int> aFound {0};
        std::vector<std::thread> aThreads;
        for (int i = 0; i < 8; ++i) {
            aThreads.emplace_back ([&] {
                int aValue = 0;
                // The true argument makes each of the eight threads a possible first flusher. A
                // thread that comes while another runs the provider must wait for it; otherwise it
                // would miss P and the count would stay below 8.
                if (aTable.FindProperty ("P", aValue, true) && aValue == 1) {
                    ++aFound;
                }
            });
        }
        for (std::thread& aThread : aThreads) {
            aThread.join();
        }
        EXPECT_EQ (aProvider->myRuns, 1);
        EXPECT_EQ (aFound, 8);
    }
}

} // namespace ModelData_PropertyTableTest
