// Every IGES file of the shared test data read through the reader, against
// OCCT's own reading of it: the placed model has the same solids, shells and
// faces, the same volume and area, and valid bodies.

#include <Velto/tests/common/VeltoShapeMeasures.hxx>
#include <Velto/tests/common/VeltoModelBodies.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <IGES_Reader.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace IGESConversion_FilesTestLocal {

using Measures = VeltoTest::ShapeMeasures;
using VeltoTest::Measure;

//! Both readings are measured adaptively: with the kernel's fixed rule the
//! single face of PRO20359-L1 measures 5580 as our eight edges bound it and
//! 5819 as the kernel's 47 bound it, while both bound 5818.14.
const double THE_ACCURACY = 1e-7;

TopoDS_Shape OcctShape (const std::string& thePath)
{
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    opencascade::handle<XCAFApp_Application> anApp = XCAFApp_Application::GetApplication();
    opencascade::handle<TDocStd_Document>    aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    IGESCAFControl_Reader aReader;
    aReader.SetColorMode (true);
    aReader.SetNameMode (true);
    aReader.SetLayerMode (true);
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        return TopoDS_Shape();
    }
    opencascade::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    TDF_LabelSequence aFree;
    aTool->GetFreeShapes (aFree);
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound (aCompound);
    for (int i = 1; i <= aFree.Length(); ++i) {
        BRep_Builder().Add (aCompound, XCAFDoc_ShapeTool::GetShape (aFree (i)));
    }
    anApp->Close (aDoc);
    return aCompound;
}

TopoDS_Shape OurShape (const std::string& thePath, bool theConcurrency, bool theHealing = true)
{
    velto::IGES_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    aReader.Parameters().Impl()->myConcurrency = theConcurrency;
    aReader.Parameters().Impl()->myApplyShapeHealing = theHealing;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()))) {
        return TopoDS_Shape();
    }
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    if (!aReader.Transfer (aModel)) {
        return TopoDS_Shape();
    }
    return velto::ModelData_ShapeConverter::Convert (aModel);
}

Measures OurMeasures (const std::string& thePath, bool theConcurrency)
{
    const TopoDS_Shape aShape = OurShape (thePath, theConcurrency);
    return aShape.IsNull() ? Measures() : Measure (aShape, THE_ACCURACY);
}

double MaxEdgeTolerance (const TopoDS_Shape& theShape)
{
    double aMax = 0.;
    for (TopExp_Explorer anExp (theShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aMax = std::max (aMax, BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current())));
    }
    return aMax;
}

struct IGESConversion_Case
{
    const char* File;
    //! Relative volume and area differences against the kernel's reading.
    //! PRO20359-L1: the file's p-curves are ranged on the ends of the model
    //! space curves, a few 1e-5 short of their own ends (the kernel splits
    //! them at their C0 knots first). The spring: its ground ends are cut by
    //! curves that hug a boundary line of the coil's surface before leaving
    //! it; the kernel keeps the folded boundary (its solid is invalid), we
    //! cut the fold off, and the two projections of the cut curves differ by
    //! about 1 mm² in area.
    double Tolerance;
};

class IGESConversion_Files : public ::testing::TestWithParam<IGESConversion_Case>
{};

TEST_P (IGESConversion_Files, SameGeometryAsOcct)
{
    const std::string aPath = VeltoTest::DataPath (std::string ("iges/") + GetParam().File);
    const double      aTolerance = GetParam().Tolerance;
    const Measures    aPeer = Measure (OcctShape (aPath), THE_ACCURACY);
    for (bool isConcurrent : { false, true }) {
        SCOPED_TRACE (isConcurrent ? "parallel" : "serial");
        const Measures anOurs = OurMeasures (aPath, isConcurrent);
        EXPECT_EQ (anOurs.Solids, aPeer.Solids);
        EXPECT_EQ (anOurs.Shells, aPeer.Shells);
        EXPECT_EQ (anOurs.Faces, aPeer.Faces);
        EXPECT_NEAR (anOurs.Volume, aPeer.Volume, aTolerance * std::max (1., aPeer.Volume));
        EXPECT_NEAR (anOurs.Area, aPeer.Area, aTolerance * aPeer.Area);
        EXPECT_TRUE (anOurs.IsValid);
    }
}

INSTANTIATE_TEST_SUITE_P (Files, IGESConversion_Files,
                          ::testing::Values (IGESConversion_Case { "OCC8842_cone_CATIA.igs", 1e-6 },
                                             IGESConversion_Case { "OCC8842_cylinder_Ideas.igs", 1e-6 },
                                             IGESConversion_Case { "PRO20359-L1.igs", 2e-6 },
                                             IGESConversion_Case { "bearing.iges", 1e-6 },
                                             IGESConversion_Case { "bug22869_Spring.igs", 5e-4 }),
                          [] (const ::testing::TestParamInfo<IGESConversion_Case>& theInfo) {
                              std::string aName = theInfo.param.File;
                              for (char& aChar : aName) {
                                  if (!std::isalnum (static_cast<unsigned char> (aChar))) {
                                      aChar = '_';
                                  }
                              }
                              return aName;
                          });

} // namespace IGESConversion_FilesTestLocal

// With concurrency off a body is healed by the kernel's repair alone, with
// it on partly by the parallel passes beforehand: both give every body the
// same counts, volume, area and tolerances. On the spring the parallel
// pcurves were once projected otherwise than the sequential ones, and its
// volume came out 14294.08 against 14290.39.
TEST (IGESConversion_Healing, SameBodiesWithConcurrencyOffAndOn)
{
    for (const char* aName : { "iges/bug22869_Spring.igs", "iges/OCC8842_cone_CATIA.igs" }) {
        const std::string aPath = VeltoTest::DataPath (aName);
        VELTO_REQUIRE_DATA (aPath);
        EXPECT_EQ (VeltoTest::ConcurrencyDifferences<velto::IGES_Reader> (aPath), "");
    }
}

// The trimmed surfaces of the bearing carry model space and parameter
// curves that mostly agree to 1e-7. Converted without healing, exactly the
// edges whose p-curve agrees within the file's resolution (1e-4 mm) are
// flagged same-parameter, those off by more than their least tolerance
// widened to cover it; healed, no edge ends up wider than in the kernel's
// reading (the kernel widens some edges of this file to 2e-3, where we
// refit the p-curves that lie off by more than the resolution).
TEST (IGESConversion_Healing, SameParameterOnlyWhereTheCurvesAgree)
{
    const std::string aPath = VeltoTest::DataPath ("iges/bearing.iges");
    VELTO_REQUIRE_DATA (aPath);
    const double aResolution = 1e-4;
    const TopoDS_Shape anUnhealed = IGESConversion_FilesTestLocal::OurShape (aPath, false, false);
    ASSERT_FALSE (anUnhealed.IsNull());
    int aFlagged = 0, aWidened = 0, anOthers = 0;
    for (TopExp_Explorer anExp (anUnhealed, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        if (!BRep_Tool::SameParameter (anEdge)) {
            ++anOthers;
            continue;
        }
        ++aFlagged;
        double aDeviation = 0.;
        ShapeAnalysis_Edge().CheckSameParameter (anEdge, aDeviation);
        EXPECT_LE (aDeviation, BRep_Tool::Tolerance (anEdge));
        EXPECT_LE (BRep_Tool::Tolerance (anEdge), aResolution);
        aWidened += BRep_Tool::Tolerance (anEdge) > Precision::Confusion() ? 1 : 0;
    }
    EXPECT_GT (aFlagged, 0);
    EXPECT_GT (aWidened, 0);
    EXPECT_GT (anOthers, 0);

    const double aPeer = IGESConversion_FilesTestLocal::MaxEdgeTolerance (IGESConversion_FilesTestLocal::OcctShape (aPath));
    const double anOurs = IGESConversion_FilesTestLocal::MaxEdgeTolerance (IGESConversion_FilesTestLocal::OurShape (aPath, false));
    std::printf ("largest edge tolerance: ours %g, the kernel's %g\n", anOurs, aPeer);
    EXPECT_GT (anOurs, 0.);
    EXPECT_LE (anOurs, aPeer);
}
