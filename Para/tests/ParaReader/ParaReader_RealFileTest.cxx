// The shared real transmit file read end to end: structure, geometry,
// colours and units, from text and from its binary form.

#include <ParaReaderTest.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>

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
