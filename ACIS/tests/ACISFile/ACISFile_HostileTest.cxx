// Inputs made to hurt: lengths that announce more than the input holds,
// rings of partner coedges, and the prism (text and binary) cut at every
// byte and with every byte flipped. None may crash, hang or take memory
// beyond what its bytes explain.

#include <ACISTest.hxx>
#include <ACISTestSab.hxx>

#include <ACISBase_EntityVisitorHelper.hxx>
#include <ACISBase_VoidEntityVisitor.hxx>
#include <ACISTopo_CoEdge.hxx>
#include <BaseError_UnsupportedVersion.hxx>

#include <Standard_Failure.hxx>

#include <sys/resource.h>

namespace {

namespace vi = velto::internal;

//! The largest resident set of the process so far, in megabytes.
long PeakMegabytes()
{
    rusage aUsage {};
    getrusage (RUSAGE_SELF, &aUsage);
    return aUsage.ru_maxrss / 1024;
}

const char THE_HOSTILE_HEAD[] = "700 0 1 0 \n@4 test @9 ACIS 28.0 @24 Thu Jan  1 00:00:00 1970 \n1 1e-07 1e-12 \n";

//! Parses and writes the result to nowhere; a refused version is a valid
//! outcome, any other exception is not.
void ParseAndWrite (const std::string& theData)
{
    try {
        ACISTest::ModelPtr aModel = ACISTest::Parse (theData);
        if (aModel) {
            std::ostringstream aSink;
            vi::ACISBase_Formatter aFormatter;
            aFormatter.SetWriterDrivers (ACISTest::WriterTable());
            aFormatter.Format (aModel, aSink);
        }
    } catch (const velto::BaseError_UnsupportedVersion&) {
    }
}

TEST (ACISFile_Hostile, AnnouncedLengthsBeyondTheInput)
{
    ACISTest::SabWriter aSabString;
    aSabString.Header (21800).Ident ("edge").Pointer (-1).Long (-1).Pointer (-1).Pointer (-1).RawReal (0);
    aSabString.Byte (9).Raw (0x7fffffff).Text ("short");
    ACISTest::SabWriter aSabName;
    aSabName.Header (21800).Byte (14).Byte (200).Text ("abc");
    ACISTest::SabWriter aSabItem;
    aSabItem.Header (21800, "Open Design Alliance").Ident ("transform").Pointer (-1).Long (-1).Byte (18).Raw (-1).Text ("1 0");
    const struct
    {
        const char* Name;
        std::string Data;
    } THE_CASES[] = {
        { "SAT header string", "700 0 1 0 \n@2147483647 abc" },
        { "SAT record string", std::string (THE_HOSTILE_HEAD) + "edge $-1 -1 $-1 $-1 0 $-1 1 $-1 $-1 forward @2147483647 x #\n" },
        { "SAT string of 2^40", std::string (THE_HOSTILE_HEAD) + "edge $-1 -1 $-1 $-1 0 $-1 1 $-1 $-1 forward @1099511627776 x #\n" },
        { "SAB tag 9 string", aSabString.Data },
        { "SAB name part", aSabName.Data },
        { "SAB tag 18 item", aSabItem.Data },
        { "pattern counts", std::string (THE_HOSTILE_HEAD) + "point $-1 -1 $0 2000000000 2000000000 T T $0 1 2 3 #\n" },
        { "tolerant coedge objects", "21800 0 1 0 \n@4 test @9 ACIS 28.0 @24 x \n1 1e-07 1e-12 \n"
                                     "tcoedge-coedge $-1 -1 $-1 $-1 $-1 $-1 $-1 forward $-1 0 $-1 0 1 $-1 2000000000 point #\n" },
    };
    const long aBefore = PeakMegabytes();
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Name);
        bool isOk = false;
        EXPECT_NO_THROW (ACISTest::Parse (aCase.Data, &isOk));
    }
    EXPECT_LT (PeakMegabytes() - aBefore, 64);
}

TEST (ACISFile_Hostile, SabStringMeetingAnotherTagFailsWithoutTakingIt)
{
    // An edge whose convexity string is missing: the integer that stands
    // there is left for the next field, and the record's end still reads.
    ACISTest::SabWriter aSab;
    aSab.Header (700).Ident ("edge").Pointer (-1).Long (-1).Pointer (-1);
    aSab.Pointer (-1).Real (0).Pointer (-1).Real (1).Pointer (-1).Pointer (-1).Logical (true);
    aSab.Long (4).End();
    aSab.Ident ("point").Pointer (-1).Long (-1).Pointer (-1).Position (1, 2, 3).End();
    aSab.Ident ("End-of-ACIS-data");
    bool               isOk   = false;
    ACISTest::ModelPtr aModel = ACISTest::Parse (aSab.Data, &isOk);
    ASSERT_TRUE (isOk);
    EXPECT_EQ (aModel->EntityIndexMap().Extent() - 1, 2);
    EXPECT_NE (ACISTest::Dump (*aModel)[1].find ("Point.position=3ff0"), std::string::npos);
}

//! Counts what a walk enters and leaves.
class CountingVisitor : public vi::ACISBase_VoidEntityVisitor
{
public:
    bool VisitEnter (const vi::ACISTopo_CoEdge&) override
    {
        ++myEnters;
        return true;
    }
    void VisitLeave (const vi::ACISTopo_CoEdge&) override { ++myLeaves; }
    using vi::ACISBase_VoidEntityVisitor::VisitEnter;
    using vi::ACISBase_VoidEntityVisitor::VisitLeave;

    size_t myEnters = 0;
    size_t myLeaves = 0;
};

TEST (ACISFile_Hostile, RingOfAMillionPartnerCoedges)
{
    const int   aCount = 1000000;
    std::string aText  = THE_HOSTILE_HEAD;
    aText.reserve (aText.size() + static_cast<size_t> (aCount) * 48);
    for (int i = 0; i < aCount; ++i) {
        aText += "coedge $-1 -1 $-1 $-1 $-1 $" + std::to_string ((i + 1) % aCount) + " $-1 forward $-1 $-1 #\n";
    }
    aText += "End-of-ACIS-data ";
    bool               isOk   = false;
    ACISTest::ModelPtr aModel = ACISTest::Parse (aText, &isOk);
    ASSERT_TRUE (isOk);
    aText.clear();
    aText.shrink_to_fit();
    const opencascade::handle<vi::ACISBase_Entity> aFirst = aModel->Find (0);
    ASSERT_FALSE (aFirst.IsNull());

    // A walk with the unique visitor goes round the ring once, however long.
    CountingVisitor aVisitor;
    vi::ACISBase_EntityVisitorHelper::ApplyWithUniqueVisitor (*aFirst, aVisitor);
    EXPECT_EQ (aVisitor.myEnters, static_cast<size_t> (aCount));
    EXPECT_EQ (aVisitor.myLeaves, static_cast<size_t> (aCount) + 1);
    // A visitor that enters everything stops when the ring closes.
    CountingVisitor aPlain;
    aFirst->Accept (aPlain);
    EXPECT_EQ (aPlain.myEnters, static_cast<size_t> (aCount) + 1);
    aModel.reset();
}

//! The order of a walk: "+n" entered, "-n" left, by record number.
class OrderVisitor : public vi::ACISBase_VoidEntityVisitor
{
public:
    explicit OrderVisitor (const ACISTest::Model& theModel) : myModel (theModel) {}
    bool VisitEnter (const vi::ACISTopo_CoEdge& theCoEdge) override
    {
        myOrder += "+" + Number (theCoEdge) + " ";
        return true;
    }
    void VisitLeave (const vi::ACISTopo_CoEdge& theCoEdge) override { myOrder += "-" + Number (theCoEdge) + " "; }
    using vi::ACISBase_VoidEntityVisitor::VisitEnter;
    using vi::ACISBase_VoidEntityVisitor::VisitLeave;

    std::string Number (const vi::ACISTopo_CoEdge& theCoEdge) const
    {
        int aNumber = -1;
        myModel.FindNumber (opencascade::handle<vi::ACISBase_Entity> (const_cast<vi::ACISTopo_CoEdge*> (&theCoEdge)),
                            aNumber);
        return std::to_string (aNumber);
    }

    const ACISTest::Model& myModel;
    std::string            myOrder;
};

TEST (ACISFile_Hostile, PartnerRingWalkedInTheOrderOfPartnerToPartner)
{
    // Three partners round an edge: entered 0, 1, 2, then 0 is refused and
    // every one is left in reverse, 0 twice, as a walk from partner to
    // partner leaves them.
    const std::string aText = std::string (THE_HOSTILE_HEAD)
                            + "coedge $-1 -1 $-1 $-1 $-1 $1 $-1 forward $-1 $-1 #\n"
                              "coedge $-1 -1 $-1 $-1 $-1 $2 $-1 forward $-1 $-1 #\n"
                              "coedge $-1 -1 $-1 $-1 $-1 $0 $-1 forward $-1 $-1 #\nEnd-of-ACIS-data ";
    ACISTest::ModelPtr aModel = ACISTest::Parse (aText);
    OrderVisitor       aVisitor (*aModel);
    vi::ACISBase_EntityVisitorHelper::ApplyWithUniqueVisitor (*aModel->Find (0), aVisitor);
    EXPECT_EQ (aVisitor.myOrder, "+0 +1 +2 -0 -2 -1 -0 ");
}

TEST (ACISFile_Hostile, PrismCutAndFlippedAtEveryByte)
{
    std::string aFixtures;
    ASSERT_TRUE (ACISTest::MakeFixtures (aFixtures));
    const std::string THE_INPUTS[] = { ACISTest::ReadFile (ACISTest::PrismPath()),
                                       ACISTest::ReadFile (aFixtures + "/prism_21800.sab") };
    const long aBefore = PeakMegabytes();
    for (const std::string& anInput : THE_INPUTS) {
        ASSERT_FALSE (anInput.empty());
        for (size_t aCut = 0; aCut < anInput.size(); ++aCut) {
            ParseAndWrite (anInput.substr (0, aCut));
        }
        for (size_t aPos = 0; aPos < anInput.size(); ++aPos) {
            std::string aFlipped = anInput;
            aFlipped[aPos]       = static_cast<char> (~aFlipped[aPos]);
            ParseAndWrite (aFlipped);
        }
    }
    EXPECT_LT (PeakMegabytes() - aBefore, 64);
}

} // namespace
