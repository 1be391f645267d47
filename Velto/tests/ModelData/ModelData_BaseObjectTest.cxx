// Named objects and their attribute lists.

#include <ModelData_Appearance.hxx>
#include <ModelData_AppearanceDatum.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_GuidDatum.hxx>
#include <ModelData_HBaseObject.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_UTF16StringDatum.hxx>

#include <Standard_Failure.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <unordered_set>
#include <vector>

namespace ModelData_BaseObjectTest {

using velto::Base_UTF16String;
using velto::ModelData_BaseObject;
using velto::internal::ModelData_BaseObjectImpl;
using velto::internal::ModelData_GuidDatum;
using velto::internal::ModelData_ImplTool;
using velto::internal::ModelData_UTF16StringDatum;

//! The least concrete model object: just an attribute list.
class TestObjectImpl : public ModelData_BaseObjectImpl
{
public:
    static int GetTypeId() { return 4242; }
    int TypeId() const override { return GetTypeId(); }
    // Wraps this same instance in a new handle and creates no second object.
    ModelData_BaseObject Construct() override { return ModelData_BaseObject (this); }

    // Walks the whole attribute list, so it also counts repeated data of one kind, which Name()
    // and Guid() hide by answering with the first.
    size_t NumberOf (const Standard_GUID& theGuid) const
    {
        size_t aCount = 0;
        for (const auto& aDatum : Attributes()) {
            aCount += aDatum->TypeGuid().IsSame (theGuid) ? 1 : 0;
        }
        return aCount;
    }

    // Raised by the constructor and lowered by the destructor, so a test can tell when an object
    // is really destroyed. It is a plain int, so objects have to be created and destroyed on one
    // thread at a time; the threaded test below copies handles only and keeps the object itself on
    // the main thread.
    static int theLiving;
    TestObjectImpl() { ++theLiving; }
    ~TestObjectImpl() override { --theLiving; }
};

int TestObjectImpl::theLiving = 0;

// The returned handle is the sole owner, so the object dies with the last copy made of it.
ModelData_BaseObject NewObject()
{
    return ModelData_BaseObject (new TestObjectImpl());
}

// The result is a borrowed pointer: it keeps nothing alive and is good only while some handle
// still holds the object.
TestObjectImpl* ImplOf (const ModelData_BaseObject& theObject)
{
    return ModelData_ImplTool::ImplOf<TestObjectImpl> (theObject);
}

// All bytes but the first are zero. Pass a non-zero value: MakeUuid (0) would equal the nil uuid,
// which SetGuid treats as a request to remove.
boost::uuids::uuid MakeUuid (uint8_t theFirst)
{
    boost::uuids::uuid aUuid = boost::uuids::uuid();
    aUuid.data[0] = theFirst;
    return aUuid;
}

TEST (ModelData_BaseObjectTest, HandlesShareAndReleaseTheObject)
{
    // The tests compare with the count at their start and not with zero, so objects that live
    // elsewhere do not disturb them.
    const int aBefore = TestObjectImpl::theLiving;
    {
        ModelData_BaseObject anA = NewObject();
        ModelData_BaseObject aB (anA);
        // Two handles, one object: copying a handle does not copy what it refers to.
        EXPECT_EQ (TestObjectImpl::theLiving, aBefore + 1);
        EXPECT_TRUE (anA == aB);
        EXPECT_EQ (velto::ModelData_BaseObjectHash() (anA), velto::ModelData_BaseObjectHash() (aB));

        ModelData_BaseObject anOther = NewObject();
        EXPECT_TRUE (anA != anOther);

        anA.Nullify();
        EXPECT_TRUE (anA.IsNull());
        EXPECT_FALSE (aB.IsNull());
        // Nullifying anA destroys nothing, because aB still holds the first object; the second one
        // belongs to anOther.
        EXPECT_EQ (TestObjectImpl::theLiving, aBefore + 2);
    }
    EXPECT_EQ (TestObjectImpl::theLiving, aBefore);
}

TEST (ModelData_BaseObjectTest, EqualContentIsNotEquality)
{
    ModelData_BaseObject anA = NewObject();
    ModelData_BaseObject aB  = NewObject();
    anA.SetName ("same");
    aB.SetName ("same");
    EXPECT_FALSE (anA == aB);

    // Three insertions leave two entries: the third handle refers to the same object as the first,
    // while the equal names of anA and aB do not merge them.
    std::unordered_set<ModelData_BaseObject, velto::ModelData_BaseObjectHash> aSet;
    aSet.insert (anA);
    aSet.insert (aB);
    aSet.insert (ModelData_BaseObject (anA));
    EXPECT_EQ (aSet.size(), 2u);
}

TEST (ModelData_BaseObjectTest, NameFollowsTheSingleValuedRule)
{
    ModelData_BaseObject anObject = NewObject();
    const Standard_GUID& aKind    = ModelData_UTF16StringDatum::GetTypeGuid();

    // An empty name means no datum at all, so on a fresh object nothing is added to the list.
    anObject.SetName (Base_UTF16String());
    EXPECT_EQ (ImplOf (anObject)->NumberOf (aKind), 0u);

    anObject.SetName ("first");
    anObject.SetName ("second");
    // The second SetName reuses the single name entry and does not append another.
    EXPECT_EQ (ImplOf (anObject)->NumberOf (aKind), 1u);
    EXPECT_TRUE (anObject.Name() == Base_UTF16String ("second"));

    anObject.SetName (Base_UTF16String());
    EXPECT_EQ (ImplOf (anObject)->NumberOf (aKind), 0u);
    EXPECT_TRUE (anObject.Name().IsEmpty());
}

TEST (ModelData_BaseObjectTest, NamingConstructor)
{
    ModelData_BaseObject anObject (new TestObjectImpl(), Base_UTF16String ("named"));
    EXPECT_TRUE (anObject.Name() == Base_UTF16String ("named"));
}

TEST (ModelData_BaseObjectTest, GuidsAccumulateAndTheFirstCounts)
{
    ModelData_BaseObject anObject = NewObject();
    TestObjectImpl* anImpl        = ImplOf (anObject);
    const Standard_GUID& aKind    = ModelData_GuidDatum::GetTypeGuid();

    // Setting the nil uuid on an object without guids leaves the list empty, and Guid() then
    // answers nil.
    anImpl->SetGuid (boost::uuids::uuid());
    EXPECT_EQ (anImpl->NumberOf (aKind), 0u);
    EXPECT_TRUE (anImpl->Guid().is_nil());

    anImpl->AddGuid();
    const boost::uuids::uuid aFirst = anImpl->Guid();
    EXPECT_FALSE (aFirst.is_nil());
    // The high half of byte 6 holds the version and the top two bits of byte 8 the variant: 0x4F
    // >> 4 gives 4, and 0xA3 & 0xC0 gives 0x80. The remaining bits are random, so they are masked
    // out.
    EXPECT_EQ (aFirst.data[6] >> 4, 4);       // version 4
    EXPECT_EQ (aFirst.data[8] & 0xC0, 0x80);  // variant 1
    // AddGuid appends, unlike SetName; the older guid stays in front and remains the one that
    // Guid() reports.
    anImpl->AddGuid();
    EXPECT_EQ (anImpl->NumberOf (aKind), 2u);
    EXPECT_TRUE (anImpl->Guid() == aFirst);

    // SetGuid overwrites the first guid and leaves the second in the list, hence the count of 2
    // afterwards.
    anImpl->SetGuid (MakeUuid (7));
    EXPECT_TRUE (anImpl->Guid() == MakeUuid (7));
    EXPECT_EQ (anImpl->NumberOf (aKind), 2u);

    // The nil uuid clears every guid datum, not just the first: the count falls from 2 to 0.
    anImpl->SetGuid (boost::uuids::uuid());
    EXPECT_EQ (anImpl->NumberOf (aKind), 0u);
}

TEST (ModelData_BaseObjectTest, AttributesKeepTheirOrder)
{
    ModelData_BaseObject anObject = NewObject();
    TestObjectImpl* anImpl        = ImplOf (anObject);

    // A null datum is refused with false and never enters the list, so NumberOf can dereference
    // each entry unchecked.
    EXPECT_FALSE (anImpl->AddAttribute (ModelData_BaseObjectImpl::DatumPtr()));

    anImpl->AddAttribute (new ModelData_UTF16StringDatum ("a"));
    anImpl->AddAttribute (new ModelData_GuidDatum (MakeUuid (1)));
    anImpl->AddAttribute (new ModelData_UTF16StringDatum ("b"));
    anImpl->AddAttribute (new ModelData_GuidDatum (MakeUuid (2)));
    EXPECT_TRUE (anObject.Name() == Base_UTF16String ("a"));

    ModelData_BaseObjectImpl::DatumPtr aFound;
    EXPECT_TRUE (anImpl->FindAttribute (ModelData_GuidDatum::GetTypeGuid(), aFound));
    // The cast relies on the search by type guid: a datum found under the guid kind is a
    // ModelData_GuidDatum.
    EXPECT_TRUE (static_cast<ModelData_GuidDatum*> (aFound.get())->Value() == MakeUuid (1));

    // Both strings go, although they were not neighbours, and the two guids close up in their old
    // order. The size is asserted first because the next line reads index 1.
    anImpl->RemoveAttribute<ModelData_UTF16StringDatum>();
    ASSERT_EQ (anImpl->Attributes().size(), 2u);
    EXPECT_TRUE (static_cast<ModelData_GuidDatum*> (anImpl->Attributes()[1].get())->Value() == MakeUuid (2));

    ModelData_BaseObjectImpl::DatumPtr aNotFound;
    EXPECT_FALSE (anImpl->FindAttribute (ModelData_UTF16StringDatum::GetTypeGuid(), aNotFound));
    EXPECT_FALSE (aNotFound);
}

TEST (ModelData_BaseObjectTest, SharedDatumSeesInPlaceChanges)
{
    ModelData_BaseObject anA = NewObject();
    ModelData_BaseObject aB  = NewObject();
    anA.SetName ("before");
    // Puts the very same datum into the second list, so both objects now share one name.
    ImplOf (aB)->AddAttribute (ImplOf (anA)->Attributes().front());

    // SetName changes the existing datum in place. Were it to put a new datum in the list instead,
    // aB would still read "before".
    anA.SetName ("after");
    EXPECT_TRUE (aB.Name() == Base_UTF16String ("after"));

    // Removing it from one list leaves the other's datum alive.
    anA.SetName (Base_UTF16String());
    EXPECT_TRUE (aB.Name() == Base_UTF16String ("after"));
}

TEST (ModelData_BaseObjectTest, NullHandleAccessFailsCleanly)
{
    ModelData_BaseObject aNull;
    EXPECT_TRUE (aNull.IsNull());
    EXPECT_TRUE (aNull.Name().IsEmpty());
    // With no object there is no type to report, so TypeId throws, whereas Name answers an empty
    // string and SetName does nothing.
    EXPECT_THROW (aNull.TypeId(), Standard_Failure);
    aNull.SetName ("x");
    EXPECT_TRUE (aNull.IsNull());
    EXPECT_EQ (velto::ModelData_BaseObjectHash() (aNull), 0u);
}

TEST (ModelData_BaseObjectTest, ImplToolSetAndShare)
{
    ModelData_BaseObject anA = NewObject();
    ModelData_BaseObject aB;
    // The source comes first and the target second; aB gives up what it held and joins anA's
    // object.
    ModelData_ImplTool::ShareImpl (anA, aB);
    EXPECT_TRUE (anA == aB);

    ModelData_ImplTool::SetImpl (anA.Impl(), aB); // the same object: no change
    EXPECT_EQ (anA.Impl()->RefCount(), 2);

    // A null pointer releases the target's share: the count drops from 2 to 1 and the object lives
    // on through anA.
    ModelData_ImplTool::SetImpl (nullptr, aB);
    EXPECT_TRUE (aB.IsNull());
    EXPECT_EQ (anA.Impl()->RefCount(), 1);
    EXPECT_EQ (anA.TypeId(), TestObjectImpl::GetTypeId());
}

TEST (ModelData_BaseObjectTest, KernelWrapperKeepsTheObjectAlive)
{
    const int aBefore = TestObjectImpl::theLiving;
    // Declared outside the block so that it outlives the handle it is built from and becomes the
    // last owner.
    opencascade::handle<velto::internal::ModelData_HBaseObject> aWrapper;
    {
        ModelData_BaseObject anObject = NewObject();
        aWrapper = new velto::internal::ModelData_HBaseObject (anObject);
    }
    EXPECT_EQ (TestObjectImpl::theLiving, aBefore + 1);
    EXPECT_TRUE (aWrapper->IsKind (STANDARD_TYPE (velto::internal::ModelData_HBaseObject)));
    // The registered type name carries no namespace, even though the class sits in
    // velto::internal.
    EXPECT_STREQ (aWrapper->DynamicType()->Name(), "ModelData_HBaseObject");
    aWrapper.Nullify();
    EXPECT_EQ (TestObjectImpl::theLiving, aBefore);
}

TEST (ModelData_BaseObjectTest, HandlesCopiedOnManyThreads)
{
    const int aBefore = TestObjectImpl::theLiving;
    {
        ModelData_BaseObject anObject = NewObject();
        std::vector<std::thread> aThreads;
        for (int i = 0; i < 8; ++i) {
            // Capturing by reference is valid because all threads are joined before anObject
            // leaves its scope. Each pass takes two extra references, one by copying and one by
            // assignment, and drops both, so 8 x 20000 passes put the counter under contention.
            aThreads.emplace_back ([&anObject] {
                for (int k = 0; k < 20000; ++k) {
                    ModelData_BaseObject aCopy (anObject);
                    ModelData_BaseObject anOther;
                    anOther = aCopy;
                }
            });
        }
        for (std::thread& aThread : aThreads) {
            aThread.join();
        }
        // Read after the joins, when only anObject is left. A lost increment or decrement would
        // show up here as a count other than 1, or as an object destroyed too early.
        EXPECT_EQ (anObject.Impl()->RefCount(), 1);
    }
    EXPECT_EQ (TestObjectImpl::theLiving, aBefore);
}

} // namespace ModelData_BaseObjectTest
