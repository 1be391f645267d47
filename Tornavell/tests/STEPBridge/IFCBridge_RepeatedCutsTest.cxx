// Products whose boolean chains repeat, as a window model's frames do,
// through tornavellconv to STEP read back by OCCT: a chain of the same
// operands made before gives its result again, each product where it
// stands; a chain whose tool differs by a micrometre, or whose operands lie
// elsewhere in the body's frame, is cut on its own.

#include <TornavellTest.hxx>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace IFCBridge_RepeatedCutsTestLocal {

//! A project and a storey #23 that places the products.
const char* const THE_HEAD = R"IFC(ISO-10303-21;
HEADER;
FILE_DESCRIPTION((''),'2;1');
FILE_NAME('','',(''),(''),'','','');
FILE_SCHEMA(('IFC2X3'));
ENDSEC;
DATA;
#1=IFCPERSON($,'gen',$,$,$,$,$,$);
#2=IFCORGANIZATION($,'gen',$,$,$);
#3=IFCPERSONANDORGANIZATION(#1,#2,$);
#4=IFCAPPLICATION(#2,'1','gen','gen');
#5=IFCOWNERHISTORY(#3,#4,$,.ADDED.,$,$,$,0);
#6=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);
#7=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);
#8=IFCUNITASSIGNMENT((#6,#7));
#9=IFCCARTESIANPOINT((0.,0.,0.));
#10=IFCAXIS2PLACEMENT3D(#9,$,$);
#11=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#10,$);
#12=IFCPROJECT('0000R00000000000000001',#5,'P',$,$,$,$,(#11),#8);
#13=IFCLOCALPLACEMENT($,#10);
#14=IFCSITE('0000R00000000000000002',#5,'S',$,$,#13,$,$,.ELEMENT.,$,$,$,$,$);
#15=IFCLOCALPLACEMENT(#13,#10);
#16=IFCBUILDING('0000R00000000000000003',#5,'B',$,$,#15,$,$,.ELEMENT.,$,$,$);
#23=IFCLOCALPLACEMENT(#15,#10);
#24=IFCBUILDINGSTOREY('0000R00000000000000004',#5,'L',$,$,#23,$,$,.ELEMENT.,0.);
#25=IFCRELAGGREGATES('0000R00000000000000005',#5,$,$,#12,(#14));
#26=IFCRELAGGREGATES('0000R00000000000000006',#5,$,$,#14,(#16));
#27=IFCRELAGGREGATES('0000R00000000000000007',#5,$,$,#16,(#24));
)IFC";

//! One product: a bar 100 x 60 x 40 at theShift along x in its body's
//! frame, less a notch 10 wide and 10 deep across its top at x 20, less a
//! pocket 20 x 40 from below, thePocket deep; the product placed at
//! theAt along y. Records of its own from theNext on, as Tekla writes
//! each frame's.
struct Product
{
    double Shift;
    double Pocket;
    double At;
};

std::string Records (const Product& theProduct, int& theNext, std::vector<int>& theProducts)
{
    std::ostringstream anOut;
    anOut.precision (17);
    auto aBox = [&] (double theX, double theY, double theZ, double theDX, double theDY, double theDZ) {
        // A rectangle centred at the profile's origin, placed at its corner.
        const int n = theNext;
        anOut << "#" << n << "=IFCCARTESIANPOINT((" << theDX / 2. << "," << theDY / 2. << "));\n"
              << "#" << n + 1 << "=IFCAXIS2PLACEMENT2D(#" << n << ",$);\n"
              << "#" << n + 2 << "=IFCRECTANGLEPROFILEDEF(.AREA.,$,#" << n + 1 << "," << theDX << "," << theDY << ");\n"
              << "#" << n + 3 << "=IFCCARTESIANPOINT((" << theX << "," << theY << "," << theZ << "));\n"
              << "#" << n + 4 << "=IFCAXIS2PLACEMENT3D(#" << n + 3 << ",$,$);\n"
              << "#" << n + 5 << "=IFCDIRECTION((0.,0.,1.));\n"
              << "#" << n + 6 << "=IFCEXTRUDEDAREASOLID(#" << n + 2 << ",#" << n + 4 << ",#" << n + 5 << "," << theDZ << ");\n";
        theNext += 7;
        return theNext - 1;
    };
    const double x = theProduct.Shift;
    const int    aBar = aBox (x, 0., 0., 100., 60., 40.);
    const int    aNotch = aBox (x + 20., -10., 30., 10., 80., 20.);
    const int    aPocket = aBox (x + 60., 10., -10., 20., 40., 10. + theProduct.Pocket);
    const int    n = theNext;
    anOut << "#" << n << "=IFCBOOLEANRESULT(.DIFFERENCE.,#" << aBar << ",#" << aNotch << ");\n"
          << "#" << n + 1 << "=IFCBOOLEANRESULT(.DIFFERENCE.,#" << n << ",#" << aPocket << ");\n"
          << "#" << n + 2 << "=IFCSHAPEREPRESENTATION(#11,'Body','CSG',(#" << n + 1 << "));\n"
          << "#" << n + 3 << "=IFCPRODUCTDEFINITIONSHAPE($,$,(#" << n + 2 << "));\n"
          << "#" << n + 4 << "=IFCCARTESIANPOINT((0.," << theProduct.At << ",0.));\n"
          << "#" << n + 5 << "=IFCAXIS2PLACEMENT3D(#" << n + 4 << ",$,$);\n"
          << "#" << n + 6 << "=IFCLOCALPLACEMENT(#23,#" << n + 5 << ");\n"
          << "#" << n + 7 << "=IFCMEMBER('0000R0000000000000" << n + 7 << "',#5,'M" << n + 7 << "',$,$,#" << n + 6 << ",#" << n + 3
          << ",$);\n";
    theProducts.push_back (n + 7);
    theNext += 8;
    return anOut.str();
}

//! A solid of the file read back: its volume and the low corner of its box.
struct Solid
{
    double Volume;
    double X;
    double Y;
};

} // namespace IFCBridge_RepeatedCutsTestLocal

using namespace IFCBridge_RepeatedCutsTestLocal;

// Three frames alike at three places, one whose pocket is a micrometre
// deeper, one whose bar lies 500 mm along in its body's frame: each solid
// has the volume of its own cuts (the bar's 240,000 mm3 less the notch's
// 6,000 and the pocket's 20 x 40 x depth), at its own place, as OCCT
// measures the STEP file.
TEST (IFCBridge_RepeatedCutsTest, RepeatedChainsGiveEachProductItsOwnCut)
{
    const std::vector<Product> aProducts = {
        { 0., 15., 0. }, { 0., 15., 200. }, { 0., 15.000001, 400. }, { 0., 15., 600. }, { 500., 15., 800. },
    };
    std::string      aText = THE_HEAD;
    std::vector<int> aNumbers;
    int              aNext = 100;
    for (const Product& aProduct : aProducts) {
        aText += Records (aProduct, aNext, aNumbers);
    }
    aText += "#" + std::to_string (aNext) + "=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000R00000000000000009',#5,$,$,(";
    for (size_t i = 0; i < aNumbers.size(); ++i) {
        aText += (i ? ",#" : "#") + std::to_string (aNumbers[i]);
    }
    aText += "),#24);\nENDSEC;\nEND-ISO-10303-21;\n";

    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    ASSERT_TRUE (aDir.isValid());
    const QString anInput = aDir.path() + QStringLiteral ("/frames.ifc");
    const QString anOutput = aDir.path() + QStringLiteral ("/frames.step");
    ASSERT_TRUE (TornavellTest::WriteText (anInput, QString::fromStdString (aText)));
    // On one core the products' bodies are read one after another: each
    // repeat finds the chain made before it.
    const TornavellTest::Result aResult = TornavellTest::RunConverter ({ QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOutput },
                                                                      aUser.Environment(), aDir.path(), true, 120);
    const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
    ASSERT_EQ (aResult.myStatus, 0) << aConsole;
    EXPECT_EQ (aConsole.find ("WARNING"), std::string::npos) << aConsole;
    EXPECT_EQ (aConsole.find ("ERROR"), std::string::npos) << aConsole;

    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (anOutput.toLocal8Bit().constData()), IFSelect_RetDone);
    ASSERT_GT (aReader.TransferRoots(), 0);
    const TopoDS_Shape aShape = aReader.OneShape();
    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
    std::vector<Solid> aSolids;
    for (TopExp_Explorer anIt (aShape, TopAbs_SOLID); anIt.More(); anIt.Next()) {
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (anIt.Current(), aProps);
        Bnd_Box aBox;
        BRepBndLib::AddOptimal (anIt.Current(), aBox, false, false);
        double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
        aBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
        aSolids.push_back ({ aProps.Mass(), aXmin, aYmin });
    }
    ASSERT_EQ (aSolids.size(), aProducts.size()) << aConsole;
    std::sort (aSolids.begin(), aSolids.end(), [] (const Solid& theLeft, const Solid& theRight) { return theLeft.Y < theRight.Y; });
    for (size_t i = 0; i < aProducts.size(); ++i) {
        SCOPED_TRACE ("product " + std::to_string (i));
        const double aVolume = 240000. - 6000. - 20. * 40. * aProducts[i].Pocket;
        EXPECT_NEAR (aSolids[i].Volume, aVolume, aVolume * 1e-11);
        EXPECT_NEAR (aSolids[i].X, aProducts[i].Shift, 1e-6);
        EXPECT_NEAR (aSolids[i].Y, aProducts[i].At, 1e-6);
    }
}
