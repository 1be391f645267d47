/*
 * Checks two things that a walk over entities relies on: the order of the visitor's enter and
 * leave calls, and a set that remembers which addresses it has seen. The first test sends a
 * recording visitor through a vector, a select and a complex instance and compares the whole list
 * of calls, so an extra or missing call fails as well. The second test fills the set with made-up
 * addresses and checks that each one is reported as new exactly once.
 */
#include <P21TestSchema.hxx>

#include <P21Base_VisitedSet.hxx>
#include <P21Base_VisitorHelper.hxx>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace P21_VisitorTestTools {

//! Records the order of enter and leave calls; refuses to enter vectors.
class Recorder : public P21TestSchema::Visitor
{
public:
    using P21TestSchema::Visitor::VisitEnter;
    using P21TestSchema::Visitor::VisitLeave;

    // Overriding a few overloads would hide the base class's others of the same name; the using
    // declarations above keep them reachable.
    bool VisitEnter (const P21TestSchema::Vector&) override { myCalls.push_back ("+vector"); return false; }
    void VisitLeave (const P21TestSchema::Vector&) override { myCalls.push_back ("-vector"); }
    bool VisitEnter (const P21TestSchema::Direction&) override { myCalls.push_back ("+direction"); return true; }
    void VisitLeave (const P21TestSchema::Direction&) override { myCalls.push_back ("-direction"); }
    bool VisitEnter (const P21TestSchema::LengthUnit&) override { myCalls.push_back ("+length"); return true; }
    void VisitLeave (const P21TestSchema::LengthUnit&) override { myCalls.push_back ("-length"); }
    bool VisitEnter (const P21TestSchema::CombinedNamedUnit&) override { myCalls.push_back ("+combined"); return true; }
    void VisitLeave (const P21TestSchema::CombinedNamedUnit&) override { myCalls.push_back ("-combined"); }
    // Entry is refused here too, and the matching leave call is still expected.
    bool VisitEnter (const velto::internal::P21Schema_UnnamedNumericEntity&) override { myCalls.push_back ("+real"); return false; }
    void VisitLeave (const velto::internal::P21Schema_UnnamedNumericEntity&) override { myCalls.push_back ("-real"); }

    // Keeps growing from one walk to the next, so the test clears it before each new step.
    std::vector<std::string> myCalls;
};

} // namespace P21_VisitorTestTools

TEST (P21_VisitorTest, EnterLeaveAndSelects)
{
    // Placed below the vector, the direction would add "+direction" to the list if the refused
    // entry did not stop the walk.
    boost::intrusive_ptr<P21TestSchema::Direction> aDirection (new P21TestSchema::Direction());
    boost::intrusive_ptr<P21TestSchema::Vector> aVector (new P21TestSchema::Vector());
    aVector->orientation = aDirection;

    // A refused entry still leaves, and nothing below it is visited.
    P21_VisitorTestTools::Recorder aRecorder;
    aVector->Accept (aRecorder, true);
    EXPECT_EQ (aRecorder.myCalls, (std::vector<std::string> { "+vector", "-vector" }));

    // An empty select visits nothing; a value in a select is visited.
    aRecorder.myCalls.clear();
    velto::internal::P21Schema_BaseSelect aSelect;
    velto::internal::P21Base_VisitorHelper::Apply (aRecorder, aSelect);
    EXPECT_TRUE (aRecorder.myCalls.empty());
    // The select now holds a value without a keyword, the same kind of entity the reader makes for
    // a bare number.
    aSelect.myEntity.reset (new velto::internal::P21Schema_UnnamedNumericEntity());
    velto::internal::P21Base_VisitorHelper::Apply (aRecorder, aSelect);
    EXPECT_EQ (aRecorder.myCalls, (std::vector<std::string> { "+real", "-real" }));

    // The parts of a complex instance, in file order.
    aRecorder.myCalls.clear();
    boost::intrusive_ptr<P21TestSchema::CombinedNamedUnit> aUnit (new P21TestSchema::CombinedNamedUnit());
    aUnit->myParts.push_back (new P21TestSchema::LengthUnit());
    aUnit->myParts.push_back (aDirection);
    // Called through the base class, so the call has to reach the combined unit's own Accept;
    // "+combined" in the list shows that it does.
    static_cast<const velto::internal::P21Schema_BaseEntity&> (*aUnit).Accept (aRecorder, true);
    EXPECT_EQ (aRecorder.myCalls, (std::vector<std::string> { "+combined", "+length", "-length", "+direction", "-direction",
                                                              "-combined" }));
}

// The set of a walk, grown well past its first table: addresses close
// together (entities made one after another), addresses that fold onto the
// same slots (blocks 2^24 and 2^28 bytes apart) and the null address.
TEST (P21_VisitorTest, VisitedSetKeepsEveryAddressOnce)
{
    using velto::internal::P21Schema_BaseEntity;
    // These addresses point to no objects. The set may only compare and hash them, never look
    // behind them.
    const auto anAddress = [] (uintptr_t theValue) { return reinterpret_cast<const P21Schema_BaseEntity*> (theValue); };
    const struct
    {
        const char* myName;
        uintptr_t   myBase;
        uintptr_t   myStep;
    } THE_CASES[] = {
        { "near", 0x7f0000001000u, 48 },
        { "folding 2^24", 0x7f0000001000u, uintptr_t (1) << 24 },
        { "folding 2^28", 0x100000u, uintptr_t (1) << 28 },
    };
    for (const auto& aCase : THE_CASES) {
        velto::internal::P21Base_VisitedSet aSet;
        const int aCount = 5000;
        for (int i = 0; i < aCount; ++i) {
            EXPECT_TRUE (aSet.Insert (anAddress (aCase.myBase + i * aCase.myStep))) << aCase.myName << " " << i;
        }
        // A second pass over all addresses, made after the table has finished growing, so an entry
        // lost while growing would show up as new.
        for (int i = 0; i < aCount; ++i) {
            EXPECT_FALSE (aSet.Insert (anAddress (aCase.myBase + i * aCase.myStep))) << aCase.myName << " " << i;
            EXPECT_TRUE (aSet.Contains (anAddress (aCase.myBase + i * aCase.myStep))) << aCase.myName << " " << i;
            // 16 bytes further on lies between two members for every step used, the smallest being
            // 48, so this address was never inserted.
            EXPECT_FALSE (aSet.Contains (anAddress (aCase.myBase + i * aCase.myStep + 16))) << aCase.myName << " " << i;
        }
        // Null is looked up before it is inserted: it must not count as present merely because a
        // table has unused slots. After that it behaves like any other address.
        EXPECT_FALSE (aSet.Contains (nullptr));
        EXPECT_TRUE (aSet.Insert (nullptr));
        EXPECT_FALSE (aSet.Insert (nullptr));
        EXPECT_TRUE (aSet.Contains (nullptr));
    }
}
