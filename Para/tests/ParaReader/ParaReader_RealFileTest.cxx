// The shared real transmit file read end to end: structure, geometry,
// colours and units, from text and from its binary form.

#include <ParaReaderTest.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using namespace ParaReaderTest;

namespace {

//! One solid box of 40 × 30 × 20 mm times theScale, planar and straight,
//! five faces red-brown and one green.
void CheckBox (const velto::ModelData_Model& theModel, double theScale)
{
    const std::vector<velto::ModelData_Part> aParts = Parts (theModel);
    ASSERT_EQ (aParts.size(), 1u);
    const TopoDS_Shape aShape = ShapeOf (aParts[0]);
    ASSERT_FALSE (aShape.IsNull());
    EXPECT_EQ (aShape.ShapeType(), TopAbs_SOLID);
    EXPECT_TRUE (IsValid (aShape));
    EXPECT_EQ (Count (aShape, TopAbs_FACE), 6);
    EXPECT_EQ (Count (aShape, TopAbs_EDGE), 12);
    EXPECT_EQ (Count (aShape, TopAbs_VERTEX), 8);
    const double aVolume = 24000.0 * theScale * theScale * theScale;
    EXPECT_NEAR (Volume (aShape), aVolume, aVolume * 1e-9);
    Bnd_Box aBox;
    BRepBndLib::AddOptimal (aShape, aBox, false, false);
    double aX0, aY0, aZ0, aX1, aY1, aZ1;
    aBox.Get (aX0, aY0, aZ0, aX1, aY1, aZ1);
    EXPECT_NEAR (aX1 - aX0, 40.0 * theScale, 1e-9 * theScale);
    EXPECT_NEAR (aY1 - aY0, 30.0 * theScale, 1e-9 * theScale);
    EXPECT_NEAR (aZ1 - aZ0, 20.0 * theScale, 1e-9 * theScale);

    const velto::ModelData_BRepRepresentation aRep = aParts[0].BRepRepresentation();
    int aRed = 0, aGreen = 0;
    for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        EXPECT_EQ (BRepAdaptor_Surface (TopoDS::Face (anExp.Current())).GetType(), GeomAbs_Plane);
        velto::ModelData_Color aColor;
        ASSERT_TRUE (ColorOf (aRep, anExp.Current(), aColor));
        if (std::fabs (aColor.R() - 0.8f) < 1e-6f && std::fabs (aColor.G() - 0.2f) < 1e-6f && std::fabs (aColor.B() - 0.1f) < 1e-6f) {
            ++aRed;
        } else if (aColor.G() > 0.5f && aColor.R() < 0.5f && aColor.B() < 0.5f) {
            ++aGreen;
        }
        EXPECT_FLOAT_EQ (aColor.A(), 1.f);
    }
    EXPECT_EQ (aRed, 5);
    EXPECT_EQ (aGreen, 1);
    for (TopExp_Explorer anExp (aShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        EXPECT_EQ (BRepAdaptor_Curve (TopoDS::Edge (anExp.Current())).GetType(), GeomAbs_Line);
    }
    // The body's own colour is a property of the part, not an appearance.
    EXPECT_TRUE (aParts[0].Appearance().IsNull());
}

} // namespace

TEST (ParaReader_RealFile, ReadsWithoutBeingToldItHasNoHeader)
{
    const std::string aText = ParaTest::ReadFile (ParaTest::RealFilePath());
    ASSERT_FALSE (aText.empty()) << ParaTest::RealFilePath();
    velto::ModelData_Model aModel;
    ASSERT_TRUE (ReadAndTransfer (aText, aModel));
    CheckBox (aModel, 1.0);
}

TEST (ParaReader_RealFile, ReadsInMetresWithTheUnitSetting)
{
    const DoubleSetting anUnit (velto::Base_Settings::Common_OCCUnitCoef, 1000.0);
    velto::ModelData_Model aModel;
    ASSERT_TRUE (ReadAndTransfer (ParaTest::ReadFile (ParaTest::RealFilePath()), aModel));
    CheckBox (aModel, 0.001);
}

TEST (ParaReader_RealFile, BinaryFormReadsToTheSameModel)
{
    ParaBase::Parser aParser;
    ASSERT_TRUE (ParaTest::Parse (aParser, ParaTest::ReadFile (ParaTest::RealFilePath())));
    const std::string aBinary = ParaTest::Write (aParser.Model(), ParaBase_Formatter::FileFormat_NeutralBinary);
    ASSERT_FALSE (aBinary.empty());
    velto::ModelData_Model aModel;
    ASSERT_TRUE (ReadAndTransfer (aBinary, aModel));
    CheckBox (aModel, 1.0);
}

// A coordinate of the box's point with tag 15 made "nan", "-inf", "1e999" or
// "Infinity" in the text, or NaN bits in the binary form: the record is
// skipped with one warning naming it, the vertices that used it are told as
// referring to no record, and no vertex of the shape is not finite. Read as
// they stood, such numbers went into the point unseen.
TEST (ParaReader_RealFile, NumberThatIsNotFiniteSkipsItsRecord)
{
    const std::string aText = ParaTest::ReadFile (ParaTest::RealFilePath());
    const std::string aPoint = "29 15 15 0 7 16 14 0 0.03 0 ";
    ASSERT_NE (aText.find (aPoint), std::string::npos);
    std::vector<std::pair<std::string, std::string>> aCases; // the file, the number as told
    for (const char* aWord : { "nan", "-inf", "1e999", "Infinity" }) {
        std::string aDamaged = aText;
        aDamaged.replace (aDamaged.find (aPoint), aPoint.size(), "29 15 15 0 7 16 14 0 " + std::string (aWord) + " 0 ");
        aCases.emplace_back (aDamaged, aWord);
    }
    {
        // The binary form holds the same point's 0.03 first among its reals.
        ParaBase::Parser aParser;
        ASSERT_TRUE (ParaTest::Parse (aParser, aText));
        std::string  aBinary = ParaTest::Write (aParser.Model(), ParaBase_Formatter::FileFormat_NeutralBinary);
        const double aValue  = 0.03;
        char         aBits[8];
        std::memcpy (aBits, &aValue, 8);
        std::string aPattern (aBits, 8);
        size_t      aFound = aBinary.find (aPattern);
        if (aFound == std::string::npos) {
            std::reverse (aPattern.begin(), aPattern.end());
            aFound = aBinary.find (aPattern);
        }
        ASSERT_NE (aFound, std::string::npos);
        const bool   isReversed = aPattern[0] != aBits[0];
        const double aNan       = std::numeric_limits<double>::quiet_NaN();
        std::string  aNanBits (reinterpret_cast<const char*> (&aNan), 8);
        if (isReversed) {
            std::reverse (aNanBits.begin(), aNanBits.end());
        }
        aBinary.replace (aFound, 8, aNanBits);
        aCases.emplace_back (aBinary, "nan");
    }
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.second + (&aCase == &aCases.back() ? " (binary)" : ""));
        VeltoTest::LogCapture  aLog;
        velto::ModelData_Model aModel;
        ASSERT_TRUE (ReadAndTransfer (aCase.first, aModel));
        EXPECT_EQ (aLog.Count ("holds no finite number (\"" + aCase.second + "\"); the record is skipped"), 1u) << aLog.All();
        EXPECT_EQ (aLog.Count ("the record type 29 (POINT) with tag 15 from byte "), 1u) << aLog.All();
        const std::vector<velto::ModelData_Part> aParts = Parts (aModel);
        ASSERT_EQ (aParts.size(), 1u);
        const TopoDS_Shape aShape = ShapeOf (aParts[0]);
        EXPECT_GT (Count (aShape, TopAbs_FACE), 0);
        for (TopExp_Explorer anExp (aShape, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
            const gp_Pnt aPnt = BRep_Tool::Pnt (TopoDS::Vertex (anExp.Current()));
            EXPECT_TRUE (std::isfinite (aPnt.X()) && std::isfinite (aPnt.Y()) && std::isfinite (aPnt.Z()));
        }
    }
}
