// Every IGES file of the shared test data read through the reader, against
// OCCT's own reading of it: the placed model has the same solids, shells and
// faces, the same volume and area, and valid bodies.

#include <Velto/tests/common/VeltoShapeMeasures.hxx>
#include <Velto/tests/common/VeltoModelBodies.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <IGESTest.hxx>

#include <IGES_Reader.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <BRep_CurveRepresentation.hxx>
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
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <algorithm>
#include <map>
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

double MaxVertexTolerance (const TopoDS_Shape& theShape)
{
    double aMax = 0.;
    for (TopExp_Explorer anExp (theShape, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        aMax = std::max (aMax, BRep_Tool::Tolerance (TopoDS::Vertex (anExp.Current())));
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

// Healed, no edge and no vertex is wider than the kernel's widest on the
// same file, and no more edges are wider than 1e-2. The spring's healing
// widened the edges along its folded boundaries to 0.081 (the kernel's
// widest is 0.079), and the pieces of the edges cut at the folds kept their
// whole's tolerance; once the edges came down, their vertices stayed at
// 0.081.
TEST_P (IGESConversion_Files, EdgesNoWiderThanOcct)
{
    const std::string aPath = VeltoTest::DataPath (std::string ("iges/") + GetParam().File);
    VELTO_REQUIRE_DATA (aPath);
    const auto aWide = [] (const TopoDS_Shape& theShape) {
        TopTools_IndexedMapOfShape anEdges;
        TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
        int aCount = 0;
        for (int i = 1; i <= anEdges.Extent(); ++i) {
            aCount += BRep_Tool::Tolerance (TopoDS::Edge (anEdges (i))) > 1e-2 ? 1 : 0;
        }
        return aCount;
    };
    const TopoDS_Shape aPeer = OcctShape (aPath);
    ASSERT_FALSE (aPeer.IsNull());
    for (bool isConcurrent : { false, true }) {
        SCOPED_TRACE (isConcurrent ? "parallel" : "serial");
        const TopoDS_Shape anOurs = OurShape (aPath, isConcurrent);
        ASSERT_FALSE (anOurs.IsNull());
        EXPECT_LE (MaxEdgeTolerance (anOurs), MaxEdgeTolerance (aPeer));
        EXPECT_LE (MaxVertexTolerance (anOurs), MaxVertexTolerance (aPeer));
        EXPECT_LE (aWide (anOurs), aWide (aPeer));
        EXPECT_TRUE (Measure (anOurs, THE_ACCURACY).IsValid);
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

namespace IGESConversion_FilesTestLocal {

//! A real number as the files write it, with a point.
std::string IgesNumber (double theValue)
{
    char aText[32];
    std::snprintf (aText, sizeof (aText), "%.15g", theValue);
    return std::string (aText) + (std::string (aText).find_first_of (".e") == std::string::npos ? "." : "");
}

//! A degree 1 p-curve (126) over [0, 1] from theA to theB; its entity.
int AddParameterLine (IGESTest::FileBuilder& theBuilder, const double* theA, const double* theB)
{
    return theBuilder.Add (126, 0, "126,1,1,1,0,1,0,0.,0.,1.,1.,1.,1.," + IgesNumber (theA[0]) + "," + IgesNumber (theA[1]) + ",0.,"
                                       + IgesNumber (theB[0]) + "," + IgesNumber (theB[1]) + ",0.,0.,1.,0.,0.,1.;");
}

//! The trimmed surface (144) of theSurface bounded by one curve on it
//! (142) of the p-curves and model space curves listed (each as a
//! composite curve, 102, of ",n,entity..."), both alike preferred unless
//! thePreference says otherwise.
void AddTrimmedSurface (IGESTest::FileBuilder& theBuilder, int theSurface, const std::string& thePCurves, const std::string& theModel,
                        int thePreference = 3)
{
    const int aParameterCurve = theBuilder.Add (102, 0, "102" + thePCurves + ";");
    const int aModelCurve = theBuilder.Add (102, 0, "102" + theModel + ";");
    const int aBoundary = theBuilder.Add (142, 0, "142,0," + std::to_string (theSurface) + "," + std::to_string (aParameterCurve) + ","
                                                    + std::to_string (aModelCurve) + "," + std::to_string (thePreference) + ";");
    theBuilder.Add (144, 0, "144," + std::to_string (theSurface) + ",1,0," + std::to_string (aBoundary) + ";");
}

//! A file of one trimmed surface as CAD systems write them: a flat bicubic
//! B-spline surface, a square of 20 mm over [0, 1] x [0, 1], bounded by the
//! four model space lines of its border (ranged over their length) and by
//! degree 1 p-curves over [0, 1]. theLift raises the lines off the surface,
//! theBend the first inner pole of the first border (its line stays
//! straight, the border bends away from it inside by 4/9 of that).
//! theIsSpanned writes the first border's p-curve as three straight spans
//! over [0, 3], of a tenth, a tenth and eight tenths of the side: spans
//! counted and ranged otherwise than its line, as CATIA V4 writes them.
//! theSkew makes those spans quadratic arcs along the line whose middle
//! poles lie that fraction of the span past its middle: each span then
//! runs along its stretch of the line at its own pace, off the line's
//! parameters inside by theSkew / 2 of the span's length (8e-4 mm of the
//! 16 mm span for a skew of 1e-4), on it everywhere.
std::string SquareFaceFile (double theLift, double theBend, bool theIsSpanned = false, double theSkew = 0.)
{
    const double anOrigin[3] = { 100., 200., 300. }, aSize = 20.;
    const auto   aNumber = &IgesNumber;
    IGESTest::FileBuilder aBuilder;
    aBuilder.Global ("1H,,1H;,4Htest,8Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,2,2HMM,1,0.02,"
                     "15H20200101.000000,1.0E-6,1000.0,,,11,0,15H20200101.000000;");
    std::string aSurface = "128,3,3,3,3,0,0,1,0,0,0.,0.,0.,0.,1.,1.,1.,1.,0.,0.,0.,0.,1.,1.,1.,1.";
    for (int i = 0; i < 16; ++i) {
        aSurface += ",1.";
    }
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            const double aBulge = i == 1 && j == 0 ? theBend : 0.;
            aSurface += "," + aNumber (anOrigin[0] + aSize * i / 3.) + "," + aNumber (anOrigin[1] + aSize * j / 3.) + ","
                      + aNumber (anOrigin[2] + aBulge);
        }
    }
    const int aSurfaceEntity = aBuilder.Add (128, 0, aSurface + ",0.,1.,0.,1.;");
    const double aCorners[4][2] = { { 0., 0. }, { 1., 0. }, { 1., 1. }, { 0., 1. } };
    std::string aPCurves = ",4", aLines = ",4";
    for (int k = 0; k < 4; ++k) {
        const double* a = aCorners[k];
        const double* b = aCorners[(k + 1) % 4];
        std::string aChain = "126,6,2,1,0,1,0,0.,0.,0.,1.,1.,2.,2.,3.,3.,3.,1.,1.,1.,1.,1.,1.,1.,0.,0.,0.";
        const double anEnds[4] = { 0., 0.1, 0.2, 1. };
        for (int i = 0; i < 3; ++i) {
            aChain += "," + aNumber (anEnds[i] + (0.5 + theSkew) * (anEnds[i + 1] - anEnds[i])) + ",0.,0.," + aNumber (anEnds[i + 1]) + ",0.,0.";
        }
        aPCurves += "," + std::to_string (!(theIsSpanned && k == 0) ? AddParameterLine (aBuilder, a, b)
                                          : theSkew > 0.            ? aBuilder.Add (126, 0, aChain + ",0.,3.,0.,0.,1.;")
                                                                    : aBuilder.Add (126, 0, "126,3,1,1,0,1,0,0.,0.,1.,2.,3.,3.,1.,1.,1.,1.,0.,0.,0.,0.1,0.,0.,"
                                                                                            "0.2,0.,0.,1.,0.,0.,0.,3.,0.,0.,1.;"));
        std::string aLine = "110";
        for (const double* aCorner : { a, b }) {
            aLine += "," + aNumber (anOrigin[0] + aSize * aCorner[0]) + "," + aNumber (anOrigin[1] + aSize * aCorner[1]) + ","
                   + aNumber (anOrigin[2] + theLift);
        }
        aLines += "," + std::to_string (aBuilder.Add (110, 0, aLine + ";"));
    }
    AddTrimmedSurface (aBuilder, aSurfaceEntity, aPCurves, aLines);
    return aBuilder.Text();
}

struct IGESConversion_RangeCase
{
    const char* Name;
    double      Lift;
    double      Bend;
    //! Edges flagged same-parameter by the conversion, healing left aside.
    int Flagged;
    //! The largest edge tolerance healed: the lines' distance to the border.
    double Tolerance;
    //! Whether the kernel reads the square as one (its bent face measures
    //! 5769 mm^2): its largest tolerance then bounds ours.
    bool IsKernelSound;
    //! The first border's p-curve in three spans (see SquareFaceFile).
    bool IsSpanned = false;
    //! Those spans as arcs skewed along the line (see SquareFaceFile).
    double Skew = 0.;
};

class IGESConversion_PCurveRanges : public ::testing::TestWithParam<IGESConversion_RangeCase>
{};

// The p-curves run over [0, 1], the lines over their 20 mm: mapped linearly
// onto the lines' ranges they lie on them exactly, or off by the lines' lift
// all along (as a file that rounds its coordinates writes them): such edges
// are flagged same-parameter and widened to what they deviate, no wider. A
// border bent inside, off its line by more than at its ends, is left to
// healing, which refits its p-curve. A p-curve of straight spans ranged
// otherwise than its line lies on it once each span is mapped onto its own
// stretch of the line, and is flagged too; spans that run along their
// stretch at their own pace lie on the line but off its parameters inside:
// such an edge is flagged with that deviation as its tolerance, as the
// kernel reads it, not left to a refit. Healed, every case is the
// 400 mm^2 square, valid, its edges no wider than the lines lie off the
// border.
TEST_P (IGESConversion_PCurveRanges, MappedOntoTheCurveWhereItFits)
{
    const IGESConversion_RangeCase& aCase = GetParam();
    const std::string               aPath = VeltoTest::TempDir() + "/square.igs";
    IGESTest::WriteBytes (aPath, SquareFaceFile (aCase.Lift, aCase.Bend, aCase.IsSpanned, aCase.Skew));

    const TopoDS_Shape anUnhealed = OurShape (aPath, false, false);
    ASSERT_FALSE (anUnhealed.IsNull());
    int aFlagged = 0, anEdges = 0;
    for (TopExp_Explorer anExp (anUnhealed, TopAbs_EDGE); anExp.More(); anExp.Next(), ++anEdges) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        if (!BRep_Tool::SameParameter (anEdge)) {
            continue;
        }
        ++aFlagged;
        EXPECT_TRUE (BRep_Tool::SameRange (anEdge));
        double aDeviation = 0.;
        ShapeAnalysis_Edge().CheckSameParameter (anEdge, aDeviation);
        EXPECT_LE (aDeviation, BRep_Tool::Tolerance (anEdge));
        EXPECT_LE (BRep_Tool::Tolerance (anEdge), aCase.Tolerance);
    }
    EXPECT_EQ (anEdges, 4);
    EXPECT_EQ (aFlagged, aCase.Flagged);

    const TopoDS_Shape aPeer = OcctShape (aPath);
    for (bool isConcurrent : { false, true }) {
        SCOPED_TRACE (isConcurrent ? "parallel" : "serial");
        const TopoDS_Shape anOurs = OurShape (aPath, isConcurrent);
        const Measures     anOurMeasures = Measure (anOurs, THE_ACCURACY);
        EXPECT_EQ (anOurMeasures.Faces, 1);
        EXPECT_NEAR (anOurMeasures.Area, 400., 1e-6 * 400.);
        EXPECT_TRUE (anOurMeasures.IsValid);
        EXPECT_LE (MaxEdgeTolerance (anOurs), aCase.Tolerance);
        if (aCase.IsKernelSound) {
            EXPECT_NEAR (Measure (aPeer, THE_ACCURACY).Area, 400., 1e-6 * 400.);
            EXPECT_LE (MaxEdgeTolerance (anOurs), MaxEdgeTolerance (aPeer));
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Cases, IGESConversion_PCurveRanges,
                          ::testing::Values (IGESConversion_RangeCase { "exact", 0., 0., 4, Precision::Confusion(), true },
                                             IGESConversion_RangeCase { "lifted", 3e-5, 0., 4, 1.001 * 3e-5, true },
                                             IGESConversion_RangeCase { "bent", 0., 1e-3, 3, 1.001 * 4e-3 / 9., false },
                                             IGESConversion_RangeCase { "spans", 0., 0., 4, Precision::Confusion(), true, true },
                                             IGESConversion_RangeCase { "skewed", 0., 0., 4, 1.001 * 8e-4, true, true, 1e-4 }),
                          [] (const ::testing::TestParamInfo<IGESConversion_RangeCase>& theInfo) { return std::string (theInfo.param.Name); });

//! A strip of theCount trimmed surfaces, squares of 20 mm side by side
//! along x, each bounded as SquareFaceFile bounds its square (p-curves over
//! [0, 1], lines over their 20 mm). Every other surface runs its u the other
//! way, so that the border two neighbours share runs the same way in both
//! loops: that line is one entity, which both boundaries list.
std::string StripFile (int theCount)
{
    const double aSize = 20.;
    IGESTest::FileBuilder aBuilder;
    aBuilder.Global ("1H,,1H;,4Htest,8Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,2,2HMM,1,0.02,"
                     "15H20200101.000000,1.0E-6,1000.0,,,11,0,15H20200101.000000;");
    std::map<std::vector<double>, int> aLines; // by start and end point
    for (int k = 0; k < theCount; ++k) {
        const double aLeft = 100. + aSize * k;
        const bool   isMirrored = k % 2 == 1;
        const auto   aPoint = [&] (double theU, double theV) {
            return std::vector<double> { aLeft + aSize * (isMirrored ? 1. - theU : theU), 200. + aSize * theV, 300. };
        };
        std::string aSurface = "128,3,3,3,3,0,0,1,0,0,0.,0.,0.,0.,1.,1.,1.,1.,0.,0.,0.,0.,1.,1.,1.,1.";
        for (int i = 0; i < 16; ++i) {
            aSurface += ",1.";
        }
        for (int j = 0; j < 4; ++j) {
            for (int i = 0; i < 4; ++i) {
                for (const double aCoordinate : aPoint (i / 3., j / 3.)) {
                    aSurface += "," + IgesNumber (aCoordinate);
                }
            }
        }
        const int    aSurfaceEntity = aBuilder.Add (128, 0, aSurface + ",0.,1.,0.,1.;");
        const double aCorners[4][2] = { { 0., 0. }, { 1., 0. }, { 1., 1. }, { 0., 1. } };
        std::string  aPCurves = ",4", aModel = ",4";
        for (int e = 0; e < 4; ++e) {
            const double* a = aCorners[e];
            const double* b = aCorners[(e + 1) % 4];
            aPCurves += "," + std::to_string (AddParameterLine (aBuilder, a, b));
            std::vector<double> aKey = aPoint (a[0], a[1]);
            const std::vector<double> anEnd = aPoint (b[0], b[1]);
            aKey.insert (aKey.end(), anEnd.begin(), anEnd.end());
            auto aLine = aLines.find (aKey);
            if (aLine == aLines.end()) {
                std::string aText = "110";
                for (const double aCoordinate : aKey) {
                    aText += "," + IgesNumber (aCoordinate);
                }
                aLine = aLines.emplace (aKey, aBuilder.Add (110, 0, aText + ";")).first;
            }
            aModel += "," + std::to_string (aLine->second);
        }
        AddTrimmedSurface (aBuilder, aSurfaceEntity, aPCurves, aModel);
    }
    return aBuilder.Text();
}

// Neighbouring trimmed surfaces list one line entity for the border they
// share, and enough of them are read for the surfaces to be converted side
// by side. Each face's conversion maps its p-curves onto the lines' ranges
// in its own edges: every edge, read with concurrency off and on, carries
// one p-curve per face that uses it, ranged as its line, lying on it, and
// is flagged same-parameter; healed, the strip is eight valid squares of
// 400 mm^2, as the kernel reads it.
TEST (IGESConversion_Healing, SharedBorderLinesOfSurfacesConvertedSideBySide)
{
    const int         aCount = 8;
    const std::string aPath = VeltoTest::TempDir() + "/strip.igs";
    IGESTest::WriteBytes (aPath, StripFile (aCount));
    for (bool isConcurrent : { false, true }) {
        SCOPED_TRACE (isConcurrent ? "parallel" : "serial");
        const TopoDS_Shape anUnhealed = OurShape (aPath, isConcurrent, false);
        ASSERT_FALSE (anUnhealed.IsNull());
        TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
        TopExp::MapShapesAndUniqueAncestors (anUnhealed, TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
        int aFaces = 0;
        for (TopExp_Explorer aFaceExp (anUnhealed, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next(), ++aFaces) {
            const TopoDS_Face& aFace = TopoDS::Face (aFaceExp.Current());
            int anEdges = 0;
            for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next(), ++anEdges) {
                const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
                EXPECT_TRUE (BRep_Tool::SameParameter (anEdge));
                EXPECT_TRUE (BRep_Tool::SameRange (anEdge));
                double aFirst = 0., aLast = 0., aPFirst = 0., aPLast = 0.;
                ASSERT_FALSE (BRep_Tool::Curve (anEdge, aFirst, aLast).IsNull());
                ASSERT_FALSE (BRep_Tool::CurveOnSurface (anEdge, aFace, aPFirst, aPLast).IsNull());
                EXPECT_NEAR (aLast - aFirst, 20., 1e-9);
                EXPECT_NEAR (aPFirst, aFirst, 1e-12);
                EXPECT_NEAR (aPLast, aLast, 1e-12);
                int aPCurves = 0;
                for (BRep_ListIteratorOfListOfCurveRepresentation aRep (
                         static_cast<const BRep_TEdge*> (anEdge.TShape().get())->Curves());
                     aRep.More(); aRep.Next()) {
                    aPCurves += aRep.Value()->IsCurveOnSurface() ? 1 : 0;
                }
                EXPECT_EQ (aPCurves, aFacesOfEdges.FindFromKey (anEdge).Extent());
                double aDeviation = 0.;
                ShapeAnalysis_Edge().CheckSameParameter (anEdge, aFace, aDeviation);
                EXPECT_LE (aDeviation, Precision::Confusion());
                EXPECT_LE (BRep_Tool::Tolerance (anEdge), Precision::Confusion());
            }
            EXPECT_EQ (anEdges, 4);
        }
        EXPECT_EQ (aFaces, aCount);

        const Measures aMeasures = Measure (OurShape (aPath, isConcurrent), THE_ACCURACY);
        EXPECT_EQ (aMeasures.Faces, aCount);
        EXPECT_NEAR (aMeasures.Area, 400. * aCount, 1e-6 * 400. * aCount);
        EXPECT_TRUE (aMeasures.IsValid);
    }
    const Measures aPeer = Measure (OcctShape (aPath), THE_ACCURACY);
    EXPECT_EQ (aPeer.Faces, aCount);
    EXPECT_NEAR (aPeer.Area, 400. * aCount, 1e-6 * 400. * aCount);
}

//! A file of one trimmed surface: a flat bicubic B-spline surface, a square
//! of 8 mm over its own parameters [0, 8] x [0, 8], bounded by the four
//! model space lines of its border and by degree 1 p-curves along the
//! square [theLow, theHigh] x [theLow, theHigh] of parameters; theLow 0 and
//! theHigh 8 put them on the lines. thePreference: that of the curve on
//! the surface (142), 1 for the p-curves, 3 for both alike.
std::string ScaledSquareFile (double theLow, double theHigh, int thePreference)
{
    const double anOrigin[3] = { 100., 200., 300. }, aSize = 8., aRange = 8.;
    IGESTest::FileBuilder aBuilder;
    aBuilder.Global ("1H,,1H;,4Htest,8Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,2,2HMM,1,0.02,"
                     "15H20200101.000000,1.0E-6,1000.0,,,11,0,15H20200101.000000;");
    const std::string aKnots = ",0.,0.,0.,0.," + IgesNumber (aRange) + "," + IgesNumber (aRange) + "," + IgesNumber (aRange) + ","
                             + IgesNumber (aRange);
    std::string aSurface = "128,3,3,3,3,0,0,1,0,0" + aKnots + aKnots;
    for (int i = 0; i < 16; ++i) {
        aSurface += ",1.";
    }
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            aSurface += "," + IgesNumber (anOrigin[0] + aSize * i / 3.) + "," + IgesNumber (anOrigin[1] + aSize * j / 3.) + ","
                      + IgesNumber (anOrigin[2]);
        }
    }
    const int    aSurfaceEntity = aBuilder.Add (128, 0, aSurface + ",0.," + IgesNumber (aRange) + ",0.," + IgesNumber (aRange) + ";");
    const double aCorners[4][2] = { { 0., 0. }, { 1., 0. }, { 1., 1. }, { 0., 1. } };
    std::string  aPCurves = ",4", aLines = ",4";
    for (int k = 0; k < 4; ++k) {
        const double* a = aCorners[k];
        const double* b = aCorners[(k + 1) % 4];
        const double  aStart[2] = { theLow + (theHigh - theLow) * a[0], theLow + (theHigh - theLow) * a[1] };
        const double  anEnd[2] = { theLow + (theHigh - theLow) * b[0], theLow + (theHigh - theLow) * b[1] };
        aPCurves += "," + std::to_string (AddParameterLine (aBuilder, aStart, anEnd));
        std::string aLine = "110";
        for (const double* aCorner : { a, b }) {
            aLine += "," + IgesNumber (anOrigin[0] + aSize * aCorner[0]) + "," + IgesNumber (anOrigin[1] + aSize * aCorner[1]) + ","
                   + IgesNumber (anOrigin[2]);
        }
        aLines += "," + std::to_string (aBuilder.Add (110, 0, aLine + ";"));
    }
    AddTrimmedSurface (aBuilder, aSurfaceEntity, aPCurves, aLines, thePreference);
    return aBuilder.Text();
}

struct IGESConversion_ScaledCase
{
    const char* Name;
    double      Low;
    double      High;
    //! What the log says of the trimmed surface (entity 25); empty: nothing.
    const char* Message;
    //! The preference of the curve on the surface.
    int Preference = 3;
    //! The largest edge tolerance: the file's resolution, or, for edges
    //! made from p-curves, the 1e-5 to which the kernel fits their curves.
    double Tolerance = 1e-6;
};

class IGESConversion_ScaledPCurves : public ::testing::TestWithParam<IGESConversion_ScaledCase>
{};

// Some writers give the p-curves of a trimmed surface in the unit square
// whatever the surface's own range. Taken as they are they bound 1/64 of
// the 64 mm^2 face, and every edge would be widened to the distance
// between its line and where its p-curve puts it on the surface. Such
// p-curves are stretched onto the surface's range, where they lie on the
// lines; p-curves that lie elsewhere still are left out, the face then
// bounded by the lines alone. Either way the log names the face, and the
// face is the full square with edges within the file's resolution. P-curves
// on the lines are taken as they are, and nothing is said. The same holds
// where the file prefers the p-curves to the lines.
TEST_P (IGESConversion_ScaledPCurves, FaceBoundedWhereTheModelCurvesLie)
{
    const IGESConversion_ScaledCase& aCase = GetParam();
    const std::string                aPath = VeltoTest::TempDir() + "/scaled-square.igs";
    IGESTest::WriteBytes (aPath, ScaledSquareFile (aCase.Low, aCase.High, aCase.Preference));
    for (bool isConcurrent : { false, true }) {
        SCOPED_TRACE (isConcurrent ? "parallel" : "serial");
        IGESTest::LogCapture aLog;
        const TopoDS_Shape   anOurs = OurShape (aPath, isConcurrent);
        const Measures       aMeasures = Measure (anOurs, THE_ACCURACY);
        EXPECT_EQ (aMeasures.Faces, 1);
        EXPECT_NEAR (aMeasures.Area, 64., 1e-6 * 64.);
        EXPECT_TRUE (aMeasures.IsValid);
        EXPECT_LE (MaxEdgeTolerance (anOurs), aCase.Tolerance);
        std::string aSaid;
        for (const std::string& aLine : IGESTest::Lines (aLog.Text())) {
            if (aLine.find ("arameter") != std::string::npos) {
                aSaid += aLine + "\n";
            }
        }
        if (*aCase.Message == '\0') {
            EXPECT_EQ (aSaid, "");
        } else {
            EXPECT_NE (aSaid.find ("WARNING"), std::string::npos) << aLog.Text();
            EXPECT_NE (aSaid.find (aCase.Message), std::string::npos) << aLog.Text();
        }
    }
}

INSTANTIATE_TEST_SUITE_P (
    Cases, IGESConversion_ScaledPCurves,
    ::testing::Values (IGESConversion_ScaledCase { "OwnRange", 0., 8., "" },
                       IGESConversion_ScaledCase { "UnitSquare", 0., 1., "Entity #25 (type 144): its parameter space curves are given in the unit square" },
                       IGESConversion_ScaledCase { "InsideTheUnitSquare", 0., 0.5, "Entity #25 (type 144): its parameter space curves do not lie on its surface" },
                       IGESConversion_ScaledCase { "Shifted", 1., 9., "Entity #25 (type 144): its parameter space curves do not lie on its surface" },
                       IGESConversion_ScaledCase { "OwnRangePreferred", 0., 8., "", 1, 1e-5 },
                       IGESConversion_ScaledCase { "UnitSquarePreferred", 0., 1., "Entity #25 (type 144): its parameter space curves are given in the unit square", 1, 1e-5 },
                       IGESConversion_ScaledCase { "InsideTheUnitSquarePreferred", 0., 0.5, "Entity #25 (type 144): its parameter space curves do not lie on its surface", 1 }),
    [] (const ::testing::TestParamInfo<IGESConversion_ScaledCase>& theInfo) { return std::string (theInfo.param.Name); });

} // namespace IGESConversion_FilesTestLocal
