// The model checker: the structure of scene graphs and the emptiness of
// instances, parts and representations, as records by level and code.

#include <ModelCheck_ErrorCode.hxx>
#include <ModelCheck_ModelChecker.hxx>
#include <ModelCheck_Result.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_InstanceImpl.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using velto::ModelCheck_ErrorLevel;
using velto::internal::ModelCheck_ErrorCode;
using velto::ModelData_Assembly;
using velto::ModelData_BaseObject;
using velto::ModelData_BRepRepresentation;
using velto::ModelData_Instance;
using velto::ModelData_Model;
using velto::ModelData_Part;

namespace {

// Short names that keep the table of cases readable.
const ModelCheck_ErrorLevel THE_E = ModelCheck_ErrorLevel::Error, THE_W1 = ModelCheck_ErrorLevel::Warning1,
                            THE_W3 = ModelCheck_ErrorLevel::Warning3;

//! Provides nothing; never asked to, by the checker.
class ModelCheck_ModelCheckerTest_Provider : public ModelData_BRepRepresentation::Provider
{
public:
    // Feed is const in the interface, which is why the counter has to be mutable. The count is
    // compared with 0 after all the cases.
    void Feed (ModelData_BRepRepresentation&) const override { ++myFed; }
    mutable int myFed = 0;
};

// Each call builds a new part with a real solid in it, so it gives no records of its own and two
// calls never give the same part.
ModelData_Part ModelCheck_ModelCheckerTest_Part()
{
    return ModelData_Part (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 2., 3.).Shape()), velto::Base_UTF16String ("box"));
}

//! One record expected: its level, code and the object it is about.
struct ModelCheck_ModelCheckerTest_Record
{
    ModelCheck_ErrorLevel Level;
    ModelCheck_ErrorCode  Code;
    // Held as the base class, so that assemblies, instances, parts and representations fit into
    // one table and can be compared with the objects in the result.
    ModelData_BaseObject  Object;
};

} // namespace

TEST (ModelCheck_ModelCheckerTest, Records)
{
    // The objects up to the table are used both by the builders and by the expected records. They
    // have to be the same objects, not equal-looking new ones, for the comparison to find them.
    const ModelData_Part aPart = ModelCheck_ModelCheckerTest_Part();
    ModelData_Part       anEmptyPart (velto::Base_UTF16String ("empty"));
    // The tag makes a representation that exists but holds no shape. The part around it therefore
    // has a representation, unlike anEmptyPart, and is reported differently: Warning1 on the part
    // and on the representation, against a single Warning3.
    const ModelData_BRepRepresentation anEmptyRep (ModelData_BaseObject::initialized {});
    ModelData_Part                     anEmptyRepPart (anEmptyRep, velto::Base_UTF16String ("hollow"));
    const auto                         aProvider = std::make_shared<ModelCheck_ModelCheckerTest_Provider>();
    ModelData_BRepRepresentation       aPending (ModelData_BaseObject::initialized {});
    // Just as empty as anEmptyRep, but the provider promises content later, so no record is
    // expected for it.
    aPending.AddProvider (aProvider);
    const ModelData_Part aPendingPart (aPending, velto::Base_UTF16String ("pending"));

    // These two live outside their builder because the expected record names aSecond. Only one
    // case fills them, and each builder runs once, so they do not collect instances twice.
    ModelData_Assembly aRoot (velto::Base_UTF16String ("root"));
    ModelData_Assembly aSecond (velto::Base_UTF16String ("second"));
    const ModelData_Instance aShared (aPart, velto::Base_UTF16String ("shared"));
    // The public setter takes an instance's reference instead: an instance
    // of an instance comes only from the inside (a reader, say).
    const ModelData_Instance anOuter (velto::Base_UTF16String ("outer"));
    // Gives the chain outer, shared, part. The case built on it expects a record for both
    // instances of the chain.
    velto::internal::ModelData_ImplTool::ImplOf<velto::internal::ModelData_InstanceImpl> (anOuter)->SetReference (aShared);
    // An instance with a name but no reference, which is reported as empty content.
    const ModelData_Instance aHollowInstance (velto::Base_UTF16String ("nothing"));

    const struct
    {
        const char*                                     myName;
        std::function<void (ModelData_Model&)>          myBuild;
        // An empty list means that Check has to succeed; any record listed, even a warning, means
        // that it has to fail.
        std::vector<ModelCheck_ModelCheckerTest_Record> myRecords;
    } aCases[] = {
        { "empty model", [] (ModelData_Model&) {}, {} },
        { "part at the top", [&] (ModelData_Model& m) { m.AddRoot (aPart); }, {} },
        // A model wraps an instance root in an assembly; an instance checked
        // on its own is the top case (below).
        { "instance added as a root", [&] (ModelData_Model& m) { m.AddRoot (aShared); }, {} },
        { "instance of an instance",
          [&] (ModelData_Model& m) {
              ModelData_Assembly anAssembly (velto::Base_UTF16String ("a"));
              anAssembly.AddInstance (anOuter);
              m.AddRoot (anAssembly);
          },
          { { THE_W1, ModelCheck_ErrorCode::InvalidChildType, anOuter }, { THE_W1, ModelCheck_ErrorCode::InvalidChildType, aShared } } },
        { "one instance in two assemblies",
          [&] (ModelData_Model& m) {
              aRoot.AddInstance (aShared);
              // The same instance now sits in two assemblies. The first place, in aRoot, is
              // accepted; the records name the second assembly and the instance, so the order of
              // the roots below decides which assembly is reported.
              aSecond.AddInstance (aShared);
              m.AddRoot (aRoot);
              m.AddRoot (aSecond);
          },
          { { THE_E, ModelCheck_ErrorCode::InvalidOccurence, aSecond }, { THE_E, ModelCheck_ErrorCode::InvalidOccurence, aShared } } },
        { "a part under two instances",
          [&] (ModelData_Model& m) {
              ModelData_Assembly anAssembly (velto::Base_UTF16String ("a"));
              // Adding a part makes a new instance each time. The part is shared but neither
              // instance is, so this is allowed, unlike the case above.
              anAssembly.AddInstance (aPart, velto::Base_UTF16String ("one"));
              anAssembly.AddInstance (aPart, velto::Base_UTF16String ("two"));
              m.AddRoot (anAssembly);
          },
          {} },
        { "instance without reference",
          [&] (ModelData_Model& m) {
              ModelData_Assembly anAssembly (velto::Base_UTF16String ("a"));
              anAssembly.AddInstance (aHollowInstance);
              m.AddRoot (anAssembly);
          },
          { { THE_W1, ModelCheck_ErrorCode::EmptyContent, aHollowInstance } } },
        { "part without representations", [&] (ModelData_Model& m) { m.AddRoot (anEmptyPart); },
          { { THE_W3, ModelCheck_ErrorCode::EmptyContent, anEmptyPart } } },
        { "part with an empty representation", [&] (ModelData_Model& m) { m.AddRoot (anEmptyRepPart); },
          { { THE_W1, ModelCheck_ErrorCode::InvalidRepresentation, anEmptyRepPart }, { THE_W1, ModelCheck_ErrorCode::EmptyContent, anEmptyRep } } },
        { "representation still to come", [&] (ModelData_Model& m) { m.AddRoot (aPendingPart); }, {} },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.myName);
        ModelData_Model aModel;
        aCase.myBuild (aModel);
        // A new checker for each case, as its result keeps growing from one Check to the next.
        velto::ModelCheck_ModelChecker aChecker;
        // The second run uses the same checker and model, so a record stored twice would show up
        // in the counts below.
        for (int aRun = 0; aRun < 2; ++aRun) {
            // Checking again keeps the records as they are, and fails again.
            EXPECT_EQ (aChecker.Check (aModel), aCase.myRecords.empty()) << aRun;
            int aCounts[3] = { 0, 0, 0 };
            for (const ModelCheck_ModelCheckerTest_Record& aRecord : aCase.myRecords) {
                // Counts the expected records by level: slot 0 for Error, 1 for Warning1, 2 for
                // what is left, which in this table is Warning3.
                ++aCounts[aRecord.Level == THE_E ? 0 : (aRecord.Level == THE_W1 ? 1 : 2)];
                // Has to come before Records, which throws when there is nothing stored under the
                // level and code.
                ASSERT_TRUE (aChecker.Result()->HasRecords (aRecord.Level, aRecord.Code));
                bool isFound = false;
                for (const auto& aKey : aChecker.Result()->Records (aRecord.Level, aRecord.Code)) {
                    // Each record here is about one object. The assertion also keeps front() from
                    // being called on an empty key.
                    ASSERT_EQ (aKey.size(), 1u);
                    // Searches all the records, because one level and code can hold several: the
                    // instance of an instance puts two under InvalidChildType.
                    isFound = isFound || aKey.front() == aRecord.Object;
                }
                EXPECT_TRUE (isFound) << static_cast<int> (aRecord.Code);
            }
            // The search above only proves that the expected records are there. The exact counts
            // rule out further ones at these levels.
            EXPECT_EQ (aChecker.NumberOfErrors (THE_E), aCounts[0]);
            EXPECT_EQ (aChecker.NumberOfErrors (THE_W1), aCounts[1]);
            EXPECT_EQ (aChecker.NumberOfErrors (THE_W3), aCounts[2]);
            // The level is taken as a mask: 0xF0 sums the warnings and leaves the errors out. One
            // Warning1 and no Warning3 give 1.
            EXPECT_EQ (aChecker.NumberOfErrors (static_cast<ModelCheck_ErrorLevel> (0xF0)), aCounts[1] + aCounts[2]);
        }
    }
    // The checker saw the pending representation in two runs and never asked the provider to load
    // it.
    EXPECT_EQ (aProvider->myFed, 0);
}

TEST (ModelCheck_ModelCheckerTest, RepresentationsAndResult)
{
    // A lone empty representation: only the record on it.
    velto::ModelCheck_ModelChecker     aChecker;
    const ModelData_BRepRepresentation anEmpty (ModelData_BaseObject::initialized {});
    EXPECT_FALSE (aChecker.Check (anEmpty));
    EXPECT_EQ (aChecker.NumberOfErrors (THE_W1), 1);
    ASSERT_TRUE (aChecker.Result()->HasRecords (THE_W1, ModelCheck_ErrorCode::EmptyContent));
    // That code is recorded for a part that owns an empty representation, and here there is no
    // part.
    EXPECT_FALSE (aChecker.Result()->HasRecords (THE_W1, ModelCheck_ErrorCode::InvalidRepresentation));
    // The earlier warning is still in the result, yet this call succeeds: the return value is
    // about the object just checked.
    EXPECT_TRUE (aChecker.Check (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape())));
    EXPECT_FALSE (aChecker.Check (velto::ModelData_PolyRepresentation (ModelData_BaseObject::initialized {})));
    // One from the B-Rep representation and one from this polygonal one: separate calls add to the
    // same result.
    EXPECT_EQ (aChecker.NumberOfErrors (THE_W1), 2);

    // A shared result; an element checked on its own counts as a top element.
    velto::ModelCheck_ModelChecker aCopy = aChecker;
    const ModelData_Instance       anInstance (ModelCheck_ModelCheckerTest_Part(), velto::Base_UTF16String ("i"));
    // The instance has a proper part under it, so the only thing wrong is its place at the top.
    // The copy does the check, and the record is then read through the original.
    EXPECT_FALSE (aCopy.Check (anInstance));
    EXPECT_EQ (aChecker.NumberOfErrors (THE_E), 1);
    ASSERT_TRUE (aChecker.Result()->HasRecords (THE_E, ModelCheck_ErrorCode::InvalidRootType));
    EXPECT_TRUE (aChecker.Result()->Records (THE_E, ModelCheck_ErrorCode::InvalidRootType).front().front() == anInstance);
    // Asking for records that were never stored throws instead of returning an empty list.
    EXPECT_THROW (aChecker.Result()->Records (ModelCheck_ErrorLevel::Warning4, ModelCheck_ErrorCode::Undefined), std::out_of_range);

    EXPECT_EQ (velto::internal::ModelCheck_Result::Index (THE_E), 0);
    // A value with several bits set still gives a single index: 0x31 goes to 0, like Error, and
    // 0x60 goes to 2.
    EXPECT_EQ (velto::internal::ModelCheck_Result::Index (static_cast<ModelCheck_ErrorLevel> (0x31)), 0);
    EXPECT_EQ (velto::internal::ModelCheck_Result::Index (static_cast<ModelCheck_ErrorLevel> (0x60)), 2);
    EXPECT_EQ (velto::internal::ModelCheck_Result::Index (ModelCheck_ErrorLevel::Warning4), 4);
    EXPECT_EQ (velto::internal::ModelCheck_Result::Index (static_cast<ModelCheck_ErrorLevel> (0x2)), 0);
}
