/*
 * Writes sample models to bytes, parses them once under their own schema key and once under a
 * rewritten key, and compares the two results node by node. The helpers in the unnamed namespace
 * build the sample model and do that comparison. The second test needs no files: it walks the
 * versions from 13007 to 31100, sets each reader's field layout against the layout that the
 * writer's driver declares relative to 13006, and gathers the versions that disagree into ranges
 * to be matched with a data file.
 */
#include <ParaSchemaTest.hxx>

#include <ParaBase_SchemaDriverTable.hxx>
#include <ParaSchema_TypeOps.hxx>

#include <map>

using namespace velto::internal;

namespace {

//! A model with one sample node of every type the base schema has and a
//! file can hold, tags 1 and up, its references leading to nodes of the model.
std::shared_ptr<ParaBase_Model> EmbeddedTest_Model (int theMajor)
{
    std::shared_ptr<ParaBase_Model> aModel = std::make_shared<ParaBase_Model> (theMajor);
    std::vector<const ParaSchemaTest::TypeInfo*> aTypes;
    for (const ParaSchemaTest::TypeInfo* aType : ParaSchemaTest::RowTypes()) {
        // A type takes part only if it has a reader at 13006 and the formatter does not leave its
        // nodes out. The second question is put to a fresh, unfilled node.
        if (aType->Create (13006, false) && !ParaBase::DataFormatter::IsLeftOut (*aType->New())) {
            aTypes.push_back (aType);
        }
    }
    // The nodes must exist before the first one is filled, because a filled node may refer to one
    // that comes later in the list.
    std::vector<opencascade::handle<ParaBase_Entity> > aNodes;
    for (const ParaSchemaTest::TypeInfo* aType : aTypes) {
        aNodes.push_back (aType->New());
    }
    ParaSchemaTest::Fill aFill;
    // Spreads the references over the model: with 10 nodes, k = 0, 1, 2 picks the indices 3, 0 and
    // 7. The lambda holds aNodes by reference, so aFill must not outlive the vector.
    aFill.Pool = [&aNodes] (int k) { return aNodes[static_cast<size_t> (k * 7 + 3) % aNodes.size()]; };
    for (size_t i = 0; i < aTypes.size(); ++i) {
        aTypes[i]->FillSample (*aNodes[i], aFill);
        aNodes[i]->SetTag (static_cast<int> (i) + 1);
        aModel->Bind (static_cast<int> (i) + 1, aNodes[i]);
    }
    return aModel;
}

//! Node by node, the two models hold the same values.
void EmbeddedTest_Compare (const ParaBase_Model& theA, const ParaBase_Model& theB, const std::string& theWhat)
{
    // An ASSERT in this helper leaves the helper only, not the calling test, which goes on with
    // the next format or version. Tags start at 1, so the loop below starts there too.
    ASSERT_EQ (theA.Entities().Length(), theB.Entities().Length()) << theWhat;
    for (int i = 1; i < theA.Entities().Length(); ++i) {
        const opencascade::handle<ParaBase_Entity>& a = theA.Entities().Value (i);
        const opencascade::handle<ParaBase_Entity>& b = theB.Entities().Value (i);
        ASSERT_FALSE (a.IsNull() || b.IsNull()) << theWhat << " tag " << i;
        // The types must agree before CompareSample runs, since the comparison chosen for the type
        // of a is applied to both nodes.
        ASSERT_EQ (a->DynamicType(), b->DynamicType()) << theWhat << " tag " << i;
        const ParaSchemaTest::TypeInfo* aType = ParaSchemaTest::FindType (a->DynamicType()->Name());
        ParaSchemaTest::Compare         aCompare;
        aType->CompareSample (*a, *b, aCompare);
        EXPECT_EQ ("", aCompare.Why) << theWhat << " " << aType->Name;
    }
}

} // namespace

// A file of a writer target above the base schema, read as if its schema
// were unknown (key rewritten to 33000): the embedded schema alone must give
// the model the built-in readers give.
TEST (ParaSchema_EmbeddedTest, UnknownSchemaReadsLikeTheKnownOne)
{
    for (const int aMajor : {14, 15, 16, 17, 18, 19, 20, 25, 26, 27, 28, 30, 31}) {
        const std::shared_ptr<ParaBase_Model> aModel   = EmbeddedTest_Model (aMajor);
        const int                             aVersion = aModel->Header()->FileSchemaId;
        for (const ParaBase_Formatter::FileFormat aFormat :
             {ParaBase_Formatter::FileFormat_Text, ParaBase_Formatter::FileFormat_NeutralBinary}) {
            const std::string aWhat  = std::to_string (aVersion) + (aFormat == ParaBase_Formatter::FileFormat_Text ? " text" : " binary");
            bool              isOk   = false;
            std::string       aBytes = ParaTest::Write (aModel, aFormat, false, &isOk);
            ASSERT_TRUE (isOk) << aWhat;
            ParaBase::Parser aDirect;
            ASSERT_TRUE (ParaTest::Parse (aDirect, aBytes)) << aWhat;
            // The direct parse has to come before this step, which changes aBytes itself. A key
            // holding _31001_13006, for example, then holds _33000_13006, which has the same
            // length.
            ASSERT_TRUE (ParaTest::ReplaceInFile (aBytes, "_" + std::to_string (aVersion) + "_13006", "_33000_13006")) << aWhat;
            ParaBase::Parser anEmbedded;
            ASSERT_TRUE (ParaTest::Parse (anEmbedded, aBytes)) << aWhat;
            EXPECT_EQ (33000, anEmbedded.Model()->Header()->FileSchemaId);
            EmbeddedTest_Compare (*aDirect.Model(), *anEmbedded.Model(), aWhat);
        }
        // The sample nodes refer to one another, and a ring of counted handles would keep itself
        // alive after the model is gone.
        aModel->ClearReferences();
    }
    // The drivers the files gave are the parses' own: no set was registered
    // for the unknown schema.
    EXPECT_FALSE (ParaBase_SchemaDriverTable::GlobalInstance().HasDriver (33000));
}

// Where the embedded steps and the written record disagree (versions no
// writer targets), as listed in the data file.
TEST (ParaSchema_EmbeddedTest, DeclaredAgainstWrittenRecords)
{
    const std::vector<int> aTargets = {14000, 15102, 16100, 17106, 18106, 19008, 20000, 25001, 26104, 26105, 28101, 30100, 31001};
    std::map<std::string, std::string> anExpected;
    for (const std::string& aLine : ParaSchemaTest::DataLines ("xt_declared_records.txt")) {
        const size_t aBlank = aLine.find (' ');
        anExpected[aLine.substr (0, aBlank)] = aLine.substr (aBlank + 1);
    }
    ASSERT_FALSE (anExpected.empty());
    std::map<std::string, std::string> aFound;
    for (const ParaSchemaTest::TypeInfo* aType : ParaSchemaTest::RowTypes()) {
        const boost::intrusive_ptr<ParaBase_RMDriver> aBase = aType->Create (13006, true);
        if (!aBase) {
            continue;
        }
        const ParaSchemaTest::FieldLayout aBaseLayout = ParaSchemaTest::LayoutOf (aBase);
        std::string                       aRanges;
        int                               aStart = -1;
        // Runs one version past 31100 on purpose: at 31101 isDifferent stays false, which closes a
        // range still open at the end.
        for (int aVersion = 13007; aVersion <= 31101; ++aVersion) {
            bool isDifferent = false;
            if (aVersion <= 31100) {
                const ParaSchemaTest::FieldLayout aRecord = ParaSchemaTest::LayoutOf (aType->Create (aVersion, true));
                // A driver that claims to match the base schema declares no steps, so the record
                // must equal the base layout itself. Otherwise the declared differences are
                // applied to the base layout and the outcome must equal the record.
                if ((*aType->WMDriver)->MatchBaseSchema (aVersion)) {
                    isDifferent = aRecord != aBaseLayout;
                } else {
                    ParaBase_SchemaFieldDiffList aDiffs;
                    (*aType->WMDriver)->SchemaFields (aVersion, aDiffs);
                    isDifferent = ParaSchemaTest::Declared (aBaseLayout, aDiffs) != aRecord;
                }
                if (isDifferent) {
                    // A difference at one of these versions fails here, even if the data file
                    // lists its range.
                    for (const int aTarget : aTargets) {
                        EXPECT_NE (aTarget, aVersion) << aType->Name;
                    }
                }
            }
            if (isDifferent && aStart < 0) {
                aStart = aVersion;
            } else if (!isDifferent && aStart >= 0) {
                // Differences at 14000, 14001 and 14002 give "14000-14002" when 14003 agrees
                // again. Further ranges of the same type follow after a blank, the form in which
                // the data file has them.
                aRanges += (aRanges.empty() ? "" : " ") + std::to_string (aStart) + "-" + std::to_string (aVersion - 1);
                aStart = -1;
            }
        }
        if (!aRanges.empty()) {
            aFound[aType->Name] = aRanges;
        }
    }
    EXPECT_EQ (anExpected, aFound);
}
