/*
 * Checks the reference-counted handles and the public value class built on them, then identifiers,
 * tolerant comparison of geometry and shape hashing. The count lives in the shared object itself,
 * so handles, public values and boost intrusive pointers to one object all add to the same number,
 * and the last to let go triggers Delete. The test objects override Delete to make that moment
 * visible. The identifier test across processes starts this same program again and reads what
 * ChildPrintsGuid prints.
 */
#include <Base_GPEqual.hxx>
#include <Base_PublicObject.hxx>
#include <Base_ShapeHash.hxx>
#include <Base_Tools.hxx>
#include <VeltoHash.hxx>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include <boost/intrusive_ptr.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <cstdio>
#include <memory>
#include <set>
#include <vector>
#include <thread>

#include <gtest/gtest.h>

namespace Base_HandleTestTools {

class CountedImpl : public velto::internal::Base_HandledObject
{
public:
    explicit CountedImpl (int* theDeletes) : myDeletes (theDeletes) {}
    void Delete() override
    {
        // Counted before the base class takes over, as the object must not be touched afterwards.
        // The counter belongs to the test and can still be read once the object is gone.
        ++*myDeletes;
        velto::internal::Base_HandledObject::Delete();
    }

private:
    int* myDeletes;
};

class PublicValue : public velto::Base_PublicObject
{
public:
    PublicValue() {}
    explicit PublicValue (const velto::internal::Base_HandledObject* theImpl) : velto::Base_PublicObject (theImpl) {}
};

//! A node of a singly linked list. Its storage belongs to the test, so that
//! a node deleted too early is seen (marked, its link dropped) rather than
//! read after being freed.
class ListNode : public velto::internal::Base_HandledObject
{
public:
    explicit ListNode (int theValue) : myValue (theValue) {}
    // Does not call the base Delete, since the test's unique_ptr frees the node. Dropping the link
    // mimics destruction: a next node with no other handle is deleted in turn.
    void Delete() override
    {
        myIsDeleted = true;
        myNext.Nullify();
    }

    int                          myValue;
    bool                         myIsDeleted = false;
    velto::internal::Base_Handle myNext;
};

} // namespace Base_HandleTestTools

TEST (Base_HandleTest, SharingAndRelease)
{
    int aDeletes = 0;
    auto* anImpl = new Base_HandleTestTools::CountedImpl (&aDeletes);
    {
        Base_HandleTestTools::PublicValue aFirst (anImpl);
        {
            Base_HandleTestTools::PublicValue aSecond (aFirst);
            EXPECT_EQ (anImpl->RefCount(), 2);
        }
        EXPECT_EQ (anImpl->RefCount(), 1);
        EXPECT_EQ (aDeletes, 0);
    }
    EXPECT_EQ (aDeletes, 1);

    Base_HandleTestTools::PublicValue aNull (nullptr);
    EXPECT_TRUE (aNull.IsNull());
    aNull.Nullify();
    EXPECT_TRUE (aNull.IsNull());
    // The value is exactly one pointer wide; a data member or a virtual table added to the public
    // base class would break this.
    EXPECT_EQ (sizeof (Base_HandleTestTools::PublicValue), sizeof (void*));
}

TEST (Base_HandleTest, AssignmentAndDecrement)
{
    int aDeletes = 0;
    auto* anImpl = new Base_HandleTestTools::CountedImpl (&aDeletes);
    velto::internal::Base_Handle aHandle (anImpl);
    velto::internal::Base_Handle aSame (anImpl);
    // Assigning a handle to itself, or to another one on the same object, must leave the count at
    // 2, one for each handle.
    aHandle = aHandle;
    aHandle = aSame;
    EXPECT_EQ (aHandle.use_count(), 2);

    // Gives up the count but keeps the pointer, so until the Increment below aSame points to an
    // object it does not own. Without that Increment, aHandle.Nullify() would delete the object
    // and leave aSame dangling. The count runs 2, 1, 2, 1, 0.
    aSame.Decrement(); // others remain: the pointer stays
    EXPECT_EQ (aSame.get(), anImpl);
    EXPECT_EQ (aHandle.use_count(), 1);
    aSame.Increment(); // give the reference back

    aHandle.Nullify();
    EXPECT_EQ (aDeletes, 0);
    aSame.Decrement(); // the last one: deleted and nulled
    EXPECT_TRUE (aSame.IsNull());
    EXPECT_EQ (aDeletes, 1);
}

// Walking a list through the only handle to each node: the handle must take
// the next node before it lets go of the node holding the link.
TEST (Base_HandleTest, AssignFromInsideTheReleasedObject)
{
    using Base_HandleTestTools::ListNode;
    enum Step { Copy, Move, Reset };
    for (Step aStep : { Copy, Move, Reset }) {
        std::vector<std::unique_ptr<ListNode>> aNodes;
        // Declared after aNodes and so destroyed first, while the nodes' storage still exists.
        velto::internal::Base_Handle aHead;
        // Builds the list from its tail: 3, then 2 linking to 3, then 1 linking to 2. In the end
        // aHead holds node 1, and every other node is held only by the link before it.
        for (int i = 3; i >= 1; --i) {
            aNodes.emplace_back (new ListNode (i));
            aNodes.back()->myNext = aHead;
            aHead.Reset (aNodes.back().get());
        }
        // In the first round aHead moves from node 1 to node 2. Letting go of node 1 runs its
        // Delete, which drops the link to node 2; had aHead not taken node 2 by then, node 2 would
        // be marked deleted too. The second round does the same from 2 to 3.
        for (int anExpected = 2; anExpected <= 3; ++anExpected) {
            ListNode* aNode = static_cast<ListNode*> (aHead.get());
            switch (aStep) {
                case Copy: aHead = aNode->myNext; break;
                case Move: aHead = std::move (aNode->myNext); break;
                // Passes a bare pointer that owns nothing, so Reset itself has to add the count
                // before it releases the old node.
                case Reset: aHead.Reset (aNode->myNext.get()); break;
            }
            EXPECT_TRUE (aNode->myIsDeleted) << aStep;
            ASSERT_FALSE (aHead.IsNull()) << aStep;
            const ListNode* aNext = static_cast<const ListNode*> (aHead.get());
            EXPECT_EQ (aNext->myValue, anExpected) << aStep;
            EXPECT_FALSE (aNext->myIsDeleted) << aStep;
            EXPECT_EQ (aHead.use_count(), 1) << aStep;
        }
        aHead.Nullify();
        // The front of aNodes is node 3, which was made first and is the last in the list.
        EXPECT_TRUE (aNodes.front()->myIsDeleted);
    }
}

TEST (Base_HandleTest, ConcurrentCopies)
{
    int aDeletes = 0;
    Base_HandleTestTools::PublicValue aValue (new Base_HandleTestTools::CountedImpl (&aDeletes));
    std::vector<std::thread> aThreads;
    for (int t = 0; t < 4; ++t) {
        aThreads.emplace_back ([&aValue]() {
            // Every copy adds one and takes one away. If the count were not atomic, updates lost
            // between the four threads could leave it off 1 or delete the object early.
            for (int i = 0; i < 20000; ++i) {
                Base_HandleTestTools::PublicValue aCopy (aValue);
                (void) aCopy;
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    EXPECT_EQ (aValue.Impl()->RefCount(), 1);
    aValue.Nullify();
    EXPECT_EQ (aDeletes, 1);
}

TEST (Base_HandleTest, IntrusiveReferencesShareTheCount)
{
    int aDeletes = 0;
    auto* anImpl = new Base_HandleTestTools::CountedImpl (&aDeletes);
    {
        // Both owners can be made from the bare pointer because the count is in the object.
        // Leaving the block releases both, with one deletion.
        boost::intrusive_ptr<velto::internal::Base_HandledObject> aRef (anImpl);
        Base_HandleTestTools::PublicValue aValue (anImpl);
        EXPECT_EQ (anImpl->RefCount(), 2);
    }
    EXPECT_EQ (aDeletes, 1);
}

TEST (Base_HandleTest, HandleHash)
{
    int aDeletes = 0;
    auto* anImpl = new Base_HandleTestTools::CountedImpl (&aDeletes);
    velto::internal::Base_Handle aHandle (anImpl);
    const uint64_t a = reinterpret_cast<uintptr_t> (anImpl);
    // The hash depends on the address alone: 0x1000 gives 0x1000 + 0x200 = 0x1200. A null handle
    // gives 0.
    EXPECT_EQ (velto::internal::Base_HandleHash() (aHandle), a + (a >> 3));
    EXPECT_EQ (velto::internal::Base_HandleHash() (velto::internal::Base_Handle()), 0u);
}

TEST (Base_ToolsTest, GuidVersionAndVariant)
{
    std::set<boost::uuids::uuid> aSeen;
    for (int i = 0; i < 1000; ++i) {
        const boost::uuids::uuid anId = velto::internal::Base_Tools::GenerateGUID();
        // The high half of byte 6 holds the version, 4, and the top two bits of byte 8 hold the
        // variant, binary 10. The masks leave out the random bits beside them.
        EXPECT_EQ (anId.data[6] & 0xF0, 0x40);
        EXPECT_EQ (anId.data[8] & 0xC0, 0x80);
        EXPECT_TRUE (aSeen.insert (anId).second);
    }
}

// Run as a child by GuidsDifferAcrossProcesses: prints one identifier.
TEST (Base_ToolsTest, ChildPrintsGuid)
{
    if (!std::getenv ("VELTO_GUID_CHILD")) {
        GTEST_SKIP() << "only run as a child process";
    }
    std::printf ("GUID=%s\n", boost::uuids::to_string (velto::internal::Base_Tools::GenerateGUID()).c_str());
}

// Two processes started in the same second must not make the same
// identifiers.
TEST (Base_ToolsTest, GuidsDifferAcrossProcesses)
{
    // The path is built from this process's own number, so it names the running test program;
    // /proc/self would mean whichever process opens it. The grep drops the test framework's own
    // output.
    const std::string aCmd = "VELTO_GUID_CHILD=1 /proc/" + std::to_string (getpid())
                           + "/exe --gtest_filter=Base_ToolsTest.ChildPrintsGuid 2>/dev/null | grep GUID=";
    std::vector<FILE*> aPipes;
    // Both children are started before either is read, so that they run at nearly the same time.
    for (int i = 0; i < 2; ++i) {
        aPipes.push_back (popen (aCmd.c_str(), "r"));
        ASSERT_NE (aPipes.back(), nullptr);
    }
    std::vector<std::string> aLines;
    for (FILE* aPipe : aPipes) {
        char aBuf[128] = { 0 };
        // A child that printed nothing leaves an empty line, which the prefix checks below reject.
        if (!std::fgets (aBuf, sizeof (aBuf), aPipe)) {
            aBuf[0] = 0;
        }
        pclose (aPipe);
        aLines.push_back (aBuf);
    }
    ASSERT_EQ (aLines[0].rfind ("GUID=", 0), 0u);
    ASSERT_EQ (aLines[1].rfind ("GUID=", 0), 0u);
    EXPECT_NE (aLines[0], aLines[1]);
}

TEST (Base_GPEqualTest, TolerantEquality)
{
    using velto::internal::operator==;
    // The tolerance lies between these two cases: a difference of 5e-10 is accepted and one of
    // 1e-9 is not.
    EXPECT_TRUE (gp_XYZ (1, 2, 3) == gp_XYZ (1, 2, 3 + 5e-10));
    EXPECT_FALSE (gp_XYZ (1, 2, 3) == gp_XYZ (1, 2, 3 + 1e-9));

    gp_Trsf aT1, aT2;
    aT1.SetScale (gp_Pnt (0, 0, 0), 1.0);
    aT2.SetScale (gp_Pnt (0, 0, 0), 1.0 + 2e-9);
    EXPECT_FALSE (aT1 == aT2);
    EXPECT_TRUE (aT1 == aT1);

    const gp_Ax3 aRight (gp_Pnt (1, 2, 3), gp_Dir (0, 0, 1), gp_Dir (1, 0, 0));
    gp_Ax3       aLeft (aRight);
    // Origin, main direction and X direction stay the same and only the handedness changes, so the
    // comparison has to look at Y as well.
    aLeft.YReverse();
    // Locations of frames are compared more loosely than bare coordinates: 5e-8 passes here, while
    // 1e-9 already separates two gp_XYZ above.
    EXPECT_TRUE (aRight == gp_Ax3 (gp_Pnt (1, 2, 3 + 5e-8), gp_Dir (0, 0, 1), gp_Dir (1, 0, 0)));
    EXPECT_FALSE (aRight == aLeft);

    // Exact bit patterns in the hash: -0.0 and 0.0 hash apart.
    EXPECT_TRUE (gp_XYZ (-0.0, 0, 0) == gp_XYZ (0, 0, 0));
    EXPECT_NE (velto::internal::hash_value (gp_XYZ (-0.0, 0, 0)), velto::internal::hash_value (gp_XYZ (0, 0, 0)));
}

TEST (Base_GPEqualTest, ShapeHashes)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1, 2, 3).Shape();
    TopExp_Explorer    anExp (aBox, TopAbs_FACE);
    const TopoDS_Shape aFace = anExp.Current();
    // Shares the face's geometry and location and differs in orientation alone. The oriented pair
    // of functors must tell the two apart, while VeltoHash and VeltoEqual must treat them as one;
    // what VeltoEqual calls equal must also hash alike for a map to find it.
    const TopoDS_Shape aReversed = aFace.Reversed();
    EXPECT_NE (velto::internal::OrientedShapeMapHash() (aFace), velto::internal::OrientedShapeMapHash() (aReversed));
    EXPECT_FALSE (velto::internal::OrientedShapeMapEqual() (aFace, aReversed));
    EXPECT_EQ (velto::internal::VeltoHash<TopoDS_Shape>() (aFace), velto::internal::VeltoHash<TopoDS_Shape>() (aReversed));
    EXPECT_TRUE (velto::internal::VeltoEqual<TopoDS_Shape>() (aFace, aReversed));
}
