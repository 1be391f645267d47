// Names, layers and colours of STEP files of OCCT's public test data (the
// data folder of github.com/Open-Cascade-SAS/OCCT at commit 284acce0,
// LGPL-2.1 with the Open CASCADE exception; "_cut": cut down to the
// records a product's shape reaches, an assembly's external files beside
// it in a folder of its own). Each file is converted to STEP by
// tornavellconv; OCCT's XCAF reads the source and the converter's STEP,
// and every name, layer and colour it finds in the source must be in the
// converter's STEP too.

#include <TornavellTest.hxx>
#include <TornavellTest_Xcaf.hxx>

#include <Quantity_Color.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

namespace {

QString STEPBridge_CorpusLabelsTest_Path (const char* theName)
{
    const QByteArray aDir = qgetenv ("VELTO_TESTS_DIR");
    return QString::fromLocal8Bit (aDir) + QStringLiteral ("/STEPBridge/data/") + QString::fromLatin1 (theName);
}

//! What OCCT's XCAF reads of a file: the names of the shape labels
//! (products, components, subshapes) in UTF-8, the layers, and the colours
//! those labels carry as #RRGGBB.
struct STEPBridge_CorpusLabelsTest_Labels
{
    std::set<std::string> myNames;
    std::set<std::string> myLayers;
    std::set<std::string> myColours;
};

std::string STEPBridge_CorpusLabelsTest_Text (const TCollection_ExtendedString& theText)
{
    return TCollection_AsciiString (theText).ToCString();
}

STEPBridge_CorpusLabelsTest_Labels STEPBridge_CorpusLabelsTest_Read (const QString& thePath)
{
    STEPBridge_CorpusLabelsTest_Labels aLabels;
    const bool isRead = TornavellTest::VisitXcaf (thePath, [&] (const Handle (TDocStd_Document) & theDoc) {
        const Handle (XCAFDoc_ShapeTool) aShapes  = XCAFDoc_DocumentTool::ShapeTool (theDoc->Main());
        const Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (theDoc->Main());
        const Handle (XCAFDoc_LayerTool) aLayers  = XCAFDoc_DocumentTool::LayerTool (theDoc->Main());
        for (TDF_ChildIterator anIt (aShapes->Label(), true); anIt.More(); anIt.Next()) {
            // Labels of shapes alone: those of external references hold file names.
            Handle (TDataStd_Name) aName;
            if (XCAFDoc_ShapeTool::IsShape (anIt.Value()) && anIt.Value().FindAttribute (TDataStd_Name::GetID(), aName)) {
                aLabels.myNames.insert (STEPBridge_CorpusLabelsTest_Text (aName->Get()));
            }
            for (const XCAFDoc_ColorType aType : { XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv }) {
                Quantity_Color aColour;
                if (aColours->GetColor (anIt.Value(), aType, aColour)) {
                    double aRgb[3];
                    aColour.Values (aRgb[0], aRgb[1], aRgb[2], Quantity_TOC_sRGB);
                    char aHex[8];
                    std::snprintf (aHex, sizeof aHex, "#%02X%02X%02X", static_cast<int> (std::lround (aRgb[0] * 255.)),
                                   static_cast<int> (std::lround (aRgb[1] * 255.)), static_cast<int> (std::lround (aRgb[2] * 255.)));
                    aLabels.myColours.insert (aHex);
                }
            }
        }
        TDF_LabelSequence aLayerLabels;
        aLayers->GetLayerLabels (aLayerLabels);
        for (TDF_LabelSequence::Iterator anIt (aLayerLabels); anIt.More(); anIt.Next()) {
            TCollection_ExtendedString aName;
            if (aLayers->GetLayer (anIt.Value(), aName)) {
                aLabels.myLayers.insert (STEPBridge_CorpusLabelsTest_Text (aName));
            }
        }
    });
    EXPECT_TRUE (isRead) << "OCCT cannot read " << thePath.toStdString();
    return aLabels;
}

//! What theSource holds and theOurs lacks, one per line.
std::string STEPBridge_CorpusLabelsTest_Lost (const std::set<std::string>& theSource, const std::set<std::string>& theOurs)
{
    std::string aLost;
    for (const std::string& aLabel : theSource) {
        if (theOurs.count (aLabel) == 0) {
            aLost += "'" + aLabel + "'\n";
        }
    }
    return aLost;
}

//! theSource converted by tornavellconv to theOutput, a file name in
//! theDir; theLog gets the console, for messages of failed checks.
TornavellTest::Result STEPBridge_CorpusLabelsTest_Convert (const QString& theDir, const QString& theSource, const QString& theOutput,
                                                          std::string& theLog)
{
    TornavellTest::User aUser;
    const TornavellTest::Result aResult = TornavellTest::Convert (aUser.Environment(), theDir, theSource, theOutput);
    theLog = (aResult.myOut + QStringLiteral ("\n--- stderr ---\n") + aResult.myErr).toStdString();
    return aResult;
}

//! theSource converted by tornavellconv to our native model: every layer
//! and colour OCCT's XCAF reads in the source is in it.
void STEPBridge_CorpusLabelsTest_ExpectInNativeModel (const QString& theSource)
{
    QTemporaryDir               aDir;
    std::string                 aLog;
    const TornavellTest::Result aResult = STEPBridge_CorpusLabelsTest_Convert (aDir.path(), theSource, QStringLiteral ("out.xml"), aLog);
    EXPECT_EQ (aResult.myStatus, 0) << aLog;
    const STEPBridge_CorpusLabelsTest_Labels aRead = STEPBridge_CorpusLabelsTest_Read (theSource);
    std::set<std::string>                    aTheirs;
    for (const std::string& aLayer : aRead.myLayers) {
        aTheirs.insert (QString::fromStdString (aLayer).trimmed().toStdString());
    }
    std::set<std::string> aLayers, aColours;
    QFile                 aXml (aDir.path() + QStringLiteral ("/out.xml"));
    ASSERT_TRUE (aXml.open (QIODevice::ReadOnly)) << aLog;
    QXmlStreamReader aReader (&aXml);
    while (!aReader.atEnd()) {
        aReader.readNext();
        if (aReader.isStartElement() && aReader.name() == QLatin1String ("layer")) {
            const QString aName = aReader.attributes().value (QLatin1String ("name")).toString();
            // '255' holds the instances.
            EXPECT_TRUE (aName != QLatin1String ("255") || !aReader.attributes().value (QLatin1String ("refs")).isEmpty());
            aLayers.insert (aName.toStdString());
        } else if (aReader.isStartElement() && aReader.name() == QLatin1String ("color")) {
            const QStringList aRgb = aReader.attributes().value (QLatin1String ("value")).toString().split (QLatin1Char (' '));
            char              aHex[8];
            std::snprintf (aHex, sizeof aHex, "#%02X%02X%02X", static_cast<int> (std::lround (aRgb.value (0).toDouble() * 255.)),
                           static_cast<int> (std::lround (aRgb.value (1).toDouble() * 255.)),
                           static_cast<int> (std::lround (aRgb.value (2).toDouble() * 255.)));
            aColours.insert (aHex);
        }
    }
    EXPECT_FALSE (aReader.hasError()) << aReader.errorString().toStdString();
    EXPECT_FALSE (aTheirs.empty() && aRead.myColours.empty());
    EXPECT_EQ (STEPBridge_CorpusLabelsTest_Lost (aTheirs, aLayers), "") << aLog;
    EXPECT_EQ (STEPBridge_CorpusLabelsTest_Lost (aRead.myColours, aColours), "") << aLog;
}

} // namespace

// The cases, each a file that once lost what OCCT reads in it:
// - xr1-tu: an assembly (cut from trj4_xr1-tu-214: 'rod-assembly' with
//   two nuts and a rod) whose parts 'nut' and 'rod' are held in external
//   files, each of which names its one product 'product_0'. The referencing
//   file names the parts, as OCCT reads them; the parts once took the
//   external files' name, all five 'product_0' in the whole file.
TEST (STEPBridge_CorpusLabelsTest, NamesLayersAndColoursOcctReadsAreKept)
{
    const char* const THE_FILES[] = { "xr1-tu/trj4_xr1-tu-214_cut.stp" };
    for (const char* aFile : THE_FILES) {
        SCOPED_TRACE (aFile);
        QTemporaryDir               aDir;
        const QString               aSource = STEPBridge_CorpusLabelsTest_Path (aFile);
        std::string                 aLog;
        const TornavellTest::Result aResult = STEPBridge_CorpusLabelsTest_Convert (aDir.path(), aSource, QStringLiteral ("out.stp"), aLog);
        EXPECT_EQ (aResult.myStatus, 0) << aLog;
        const STEPBridge_CorpusLabelsTest_Labels aTheirs = STEPBridge_CorpusLabelsTest_Read (aSource);
        const STEPBridge_CorpusLabelsTest_Labels aOurs   = STEPBridge_CorpusLabelsTest_Read (aDir.path() + QStringLiteral ("/out.stp"));
        EXPECT_FALSE (aTheirs.myNames.empty());
        EXPECT_EQ (STEPBridge_CorpusLabelsTest_Lost (aTheirs.myNames, aOurs.myNames), "") << aLog;
        EXPECT_EQ (STEPBridge_CorpusLabelsTest_Lost (aTheirs.myLayers, aOurs.myLayers), "") << aLog;
        EXPECT_EQ (STEPBridge_CorpusLabelsTest_Lost (aTheirs.myColours, aOurs.myColours), "") << aLog;
    }
}

// A product name of bug28454_directives (OCCT's test of text directives,
// cut to that product and its solid) whose \X2\ groups "\X2\0C4\X0\",
// "\X2\0E4\X0\" and "\X2\0D6\X0\" hold three hexadecimal digits, where
// characters are four each: the file does not say which characters they
// are (OCCT takes three digits for one, a rule of its own), and they are
// kept as written with a warning. The directives after them read as OCCT
// reads them: the end directive of such a group once paired its backslash
// with the next directive's as an escaped backslash, and "\X4\...\X0\",
// "\X\0A", "\PE\" and "\S\5" after it were left as text.
TEST (STEPBridge_CorpusLabelsTest, DirectivesAfterMalformedGroupsAreRead)
{
    QTemporaryDir               aDir;
    const QString               aSource = STEPBridge_CorpusLabelsTest_Path ("bug28454_directives_cut.stp");
    std::string                 aLog;
    const TornavellTest::Result aResult = STEPBridge_CorpusLabelsTest_Convert (aDir.path(), aSource, QStringLiteral ("out.stp"), aLog);
    EXPECT_EQ (aResult.myStatus, 0) << aLog;
    EXPECT_EQ (aResult.myErr.count (QStringLiteral ("A text of the file holds 3 \\X2\\ or \\X4\\ groups whose hexadecimal digits are "
                                                    "not whole characters or that \\X0\\ does not end: kept as written")),
               1)
      << aLog;
    // OCCT's reading of the source: the same characters between and after
    // the three groups.
    const std::string aStars ("\xF0\x9F\x9F\x8A\n\xF0\x9F\x9F\x8A*,.-;:_"); // U+1F7CA, a line feed, U+1F7CA
    const std::string anIe ("\xD0\x95");                                          // U+0415, \S\5 in ISO 8859-5
    const std::set<std::string> aTheirs = STEPBridge_CorpusLabelsTest_Read (aSource).myNames;
    ASSERT_EQ (aTheirs.size(), 1u);
    EXPECT_NE (aTheirs.begin()->find (aStars), std::string::npos) << *aTheirs.begin();
    EXPECT_EQ (aTheirs.begin()->substr (aTheirs.begin()->size() - anIe.size()), anIe) << *aTheirs.begin();
    const std::set<std::string> aOurs = STEPBridge_CorpusLabelsTest_Read (aDir.path() + QStringLiteral ("/out.stp")).myNames;
    EXPECT_EQ (aOurs, (std::set<std::string> { "A\xC3\x84" "aBbCc\\X2\\0C4\\X0\\'h\xC3\xB4\\X2\\0E4\\X0\\" + aStars + "\\X2\\0D6\\X0\\" + anIe }))
      << aLog;
}

// Layers and colours OCCT reads in a file are in the converter's native
// model (layers without blanks at their ends: '  0' is '0' to our reader);
// the converter's STEP keeps no layer of an instance, and writes a part's
// colour beneath its bodies' own as theirs. The cases:
// - tr8_ha1_db: the layer '255' holds the two MAPPED_ITEMs that place the
//   assembly's occurrences: the instances they make are on it. It was once
//   left out with no word, the instances taking none of their items' layers.
// - bug25415_part_of_hdrv8w64p254_4x2_1016x502h838p: STYLED_ITEM #419
//   styles the ADVANCED_BREP_SHAPE_REPRESENTATION #418 itself grey
//   (#404040), its solid and faces their own orange: the grey is the
//   part's. It was once lost with no word, a style of a representation
//   being looked for on items alone.
// - bug24283_spheres: the representation styled so (#8, #CBD2EF) is not
//   the part's first but one related to it (#105 'Part2^Assem2'); the
//   part once took its solid's cyan instead.
TEST (STEPBridge_CorpusLabelsTest, LayersAndColoursAreInTheNativeModel)
{
    const char* const THE_FILES[] = { "tr8_ha1_db.stp", "bug25415_part_of_hdrv8w64p254_4x2_1016x502h838p.stp", "bug24283_spheres.stp" };
    for (const char* aFile : THE_FILES) {
        SCOPED_TRACE (aFile);
        STEPBridge_CorpusLabelsTest_ExpectInNativeModel (STEPBridge_CorpusLabelsTest_Path (aFile));
    }
}

// The bare points, curves and surfaces of a geometric set are no shapes of
// the file's: the set makes vertices, edges and faces of them, which once
// took none of their layers and colours. A part of two representations,
// after bug27333_simple.stp (a layered LINE in a GEOMETRIC_CURVE_SET),
// trj8_k1-pe-214.stp (layered points) and trj7_c2-al-214.stp (a styled
// B-spline surface in a GEOMETRIC_SET).
TEST (STEPBridge_CorpusLabelsTest, MembersOfGeometricSetsKeepTheirLayersAndColours)
{
    static const char THE_FILE[] = R"(ISO-10303-21;
HEADER;
FILE_DESCRIPTION((''),'2;1');
FILE_NAME('sets','2016-04-01T09:35:53',(''),(''),'','','');
FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));
ENDSEC;
DATA;
#1=APPLICATION_CONTEXT('automotive design');
#2=PRODUCT_CONTEXT('',#1,'mechanical');
#3=PRODUCT('sets','sets','',(#2));
#4=PRODUCT_DEFINITION_FORMATION('','',#3);
#5=PRODUCT_DEFINITION_CONTEXT('part definition',#1,'design');
#6=PRODUCT_DEFINITION('design','',#4,#5);
#7=PRODUCT_DEFINITION_SHAPE('','',#6);
#8=SHAPE_DEFINITION_REPRESENTATION(#7,#9);
#9=SHAPE_REPRESENTATION('sets',(#10),#90);
#10=AXIS2_PLACEMENT_3D('',#11,#12,#13);
#11=CARTESIAN_POINT('',(0.,0.,0.));
#12=DIRECTION('',(0.,0.,1.));
#13=DIRECTION('',(1.,0.,0.));
#20=SHAPE_REPRESENTATION_RELATIONSHIP('','',#9,#21);
#21=GEOMETRICALLY_BOUNDED_WIREFRAME_SHAPE_REPRESENTATION('wires',(#22,#10),#90);
#22=GEOMETRIC_CURVE_SET('curve set',(#23,#28));
#23=LINE('',#24,#25);
#24=CARTESIAN_POINT('',(0.,0.,0.));
#25=VECTOR('',#26,1.);
#26=DIRECTION('',(0.,0.,1.));
#27=PRESENTATION_LAYER_ASSIGNMENT('Lines','',(#23));
#28=CARTESIAN_POINT('mark',(5.,5.,5.));
#29=PRESENTATION_LAYER_ASSIGNMENT('Points','',(#28));
#30=SHAPE_REPRESENTATION_RELATIONSHIP('','',#9,#31);
#31=GEOMETRICALLY_BOUNDED_SURFACE_SHAPE_REPRESENTATION('surfaces',(#32,#10),#90);
#32=GEOMETRIC_SET('surface set',(#33));
#33=B_SPLINE_SURFACE_WITH_KNOTS('patch',1,1,((#34,#35),(#36,#37)),.UNSPECIFIED.,.F.,.F.,.F.,(2,2),(2,2),(0.,1.),(0.,1.),.UNSPECIFIED.);
#34=CARTESIAN_POINT('',(10.,0.,0.));
#35=CARTESIAN_POINT('',(10.,10.,0.));
#36=CARTESIAN_POINT('',(20.,0.,0.));
#37=CARTESIAN_POINT('',(20.,10.,0.));
#38=PRESENTATION_LAYER_ASSIGNMENT('Surfaces','',(#33));
#40=STYLED_ITEM('',(#41),#33);
#41=PRESENTATION_STYLE_ASSIGNMENT((#42));
#42=SURFACE_STYLE_USAGE(.BOTH.,#43);
#43=SURFACE_SIDE_STYLE('',(#44));
#44=SURFACE_STYLE_FILL_AREA(#45);
#45=FILL_AREA_STYLE('',(#46));
#46=FILL_AREA_STYLE_COLOUR('',#47);
#47=COLOUR_RGB('',0.215686274509804,0.,0.296059821633732);
#50=STYLED_ITEM('',(#51),#23);
#51=PRESENTATION_STYLE_ASSIGNMENT((#52));
#52=CURVE_STYLE('',#53,POSITIVE_LENGTH_MEASURE(0.1),#54);
#53=DRAUGHTING_PRE_DEFINED_CURVE_FONT('continuous');
#54=COLOUR_RGB('',1.,0.5,0.);
#60=MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION('',(#40,#50),#90);
#90=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#94))GLOBAL_UNIT_ASSIGNED_CONTEXT((#91,#92,#93))REPRESENTATION_CONTEXT('',''));
#91=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));
#92=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));
#93=(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT());
#94=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.001),#91,'distance_accuracy_value','');
ENDSEC;
END-ISO-10303-21;
)";
    QTemporaryDir aDir;
    const QString aSource = aDir.path() + QStringLiteral ("/sets.stp");
    QFile         aFile (aSource);
    ASSERT_TRUE (aFile.open (QIODevice::WriteOnly));
    aFile.write (THE_FILE);
    aFile.close();
    const STEPBridge_CorpusLabelsTest_Labels aRead = STEPBridge_CorpusLabelsTest_Read (aSource);
    // What OCCT reads of the fixture is what the case is about.
    EXPECT_EQ (aRead.myLayers, (std::set<std::string> { "Lines", "Points", "Surfaces" }));
    EXPECT_EQ (aRead.myColours.count ("#37004B"), 1u);
    STEPBridge_CorpusLabelsTest_ExpectInNativeModel (aSource);
}

// A surface may be styled by the curves that draw it alone: its boundary
// (SURFACE_STYLE_BOUNDARY) and parameter lines, as the surface of
// trj7_c2-db-214.stp (a member of a GEOMETRIC_SET), the shell model of
// trj9_c2-sy-214.stp and the solid and face of tr8_ha1_ug.stp are. OCCT
// reads the boundary's colour; ours lost it, the boundary being a type the
// reader did not know. Now it is the surface's colour where its style has
// no other; a fill colour still comes first where the style has both,
// whatever their order. The fixture, after trj7_c2-db-214.stp: two
// B-spline surfaces of a geometric set, 'boundary' drawn in #0077FF (its
// parameter lines in red, which OCCT does not read), 'filled' with a red
// boundary listed before its blue fill.
TEST (STEPBridge_CorpusLabelsTest, SurfacesDrawnByTheirBoundaryKeepItsColour)
{
    static const char THE_FILE[] = R"(ISO-10303-21;
HEADER;
FILE_DESCRIPTION((''),'2;1');
FILE_NAME('boundary','2001-05-16T06:18:20',(''),(''),'','','');
FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 0 1 1 1 }'));
ENDSEC;
DATA;
#1=APPLICATION_CONTEXT('automotive design');
#2=PRODUCT_CONTEXT('',#1,'mechanical');
#3=PRODUCT('boundary','boundary','',(#2));
#4=PRODUCT_DEFINITION_FORMATION('','',#3);
#5=PRODUCT_DEFINITION_CONTEXT('part definition',#1,'design');
#6=PRODUCT_DEFINITION('design','',#4,#5);
#7=PRODUCT_DEFINITION_SHAPE('','',#6);
#8=SHAPE_DEFINITION_REPRESENTATION(#7,#9);
#9=SHAPE_REPRESENTATION('*MASTER',(#10,#14),#90);
#10=AXIS2_PLACEMENT_3D('',#11,#12,#13);
#11=CARTESIAN_POINT('',(0.,0.,0.));
#12=DIRECTION('',(0.,0.,1.));
#13=DIRECTION('',(1.,0.,0.));
#14=GEOMETRIC_SET('',(#20,#30));
#20=B_SPLINE_SURFACE_WITH_KNOTS('boundary',1,1,((#21,#22),(#23,#24)),.UNSPECIFIED.,.F.,.F.,.F.,(2,2),(2,2),(0.,1.),(0.,1.),.UNSPECIFIED.);
#21=CARTESIAN_POINT('',(0.,0.,0.));
#22=CARTESIAN_POINT('',(0.,10.,0.));
#23=CARTESIAN_POINT('',(10.,0.,0.));
#24=CARTESIAN_POINT('',(10.,10.,0.));
#30=B_SPLINE_SURFACE_WITH_KNOTS('filled',1,1,((#31,#32),(#33,#34)),.UNSPECIFIED.,.F.,.F.,.F.,(2,2),(2,2),(0.,1.),(0.,1.),.UNSPECIFIED.);
#31=CARTESIAN_POINT('',(20.,0.,0.));
#32=CARTESIAN_POINT('',(20.,10.,0.));
#33=CARTESIAN_POINT('',(30.,0.,0.));
#34=CARTESIAN_POINT('',(30.,10.,0.));
#40=COLOUR_RGB('',0.,0.46667,1.);
#41=DRAUGHTING_PRE_DEFINED_CURVE_FONT('continuous');
#42=CURVE_STYLE('',#41,POSITIVE_LENGTH_MEASURE(0.01),#40);
#43=SURFACE_STYLE_BOUNDARY(#42);
#44=COLOUR_RGB('',1.,0.,0.);
#45=CURVE_STYLE('',#41,POSITIVE_LENGTH_MEASURE(0.2),#44);
#46=SURFACE_STYLE_PARAMETER_LINE(#45,(U_DIRECTION_COUNT(1),V_DIRECTION_COUNT(1)));
#47=SURFACE_SIDE_STYLE('',(#46,#43));
#48=SURFACE_STYLE_USAGE(.BOTH.,#47);
#49=PRESENTATION_STYLE_ASSIGNMENT((#48));
#50=STYLED_ITEM('',(#49),#20);
#51=SURFACE_STYLE_BOUNDARY(#45);
#52=COLOUR_RGB('',0.,0.,1.);
#53=FILL_AREA_STYLE_COLOUR('',#52);
#54=FILL_AREA_STYLE('',(#53));
#55=SURFACE_STYLE_FILL_AREA(#54);
#56=SURFACE_SIDE_STYLE('',(#51,#55));
#57=SURFACE_STYLE_USAGE(.BOTH.,#56);
#58=PRESENTATION_STYLE_ASSIGNMENT((#57));
#59=STYLED_ITEM('',(#58),#30);
#60=MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION('',(#50,#59),#90);
#90=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#94))GLOBAL_UNIT_ASSIGNED_CONTEXT((#91,#92,#93))REPRESENTATION_CONTEXT('',''));
#91=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));
#92=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));
#93=(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT());
#94=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.01),#91,'distance_accuracy_value','');
ENDSEC;
END-ISO-10303-21;
)";
    QTemporaryDir aDir;
    const QString aSource = aDir.path() + QStringLiteral ("/boundary.stp");
    ASSERT_TRUE (TornavellTest::WriteText (aSource, QString::fromLatin1 (THE_FILE)));
    // OCCT reads both boundaries' colours and the fill, not the parameter lines'.
    EXPECT_EQ (STEPBridge_CorpusLabelsTest_Read (aSource).myColours, (std::set<std::string> { "#0077FF", "#0000FF", "#FF0000" }));
    std::string                 aLog;
    const TornavellTest::Result aResult = STEPBridge_CorpusLabelsTest_Convert (aDir.path(), aSource, QStringLiteral ("out.stp"), aLog);
    ASSERT_EQ (aResult.myStatus, 0) << aLog;
    EXPECT_EQ (STEPBridge_CorpusLabelsTest_Read (aDir.path() + QStringLiteral ("/out.stp")).myColours,
               (std::set<std::string> { "#0077FF", "#0000FF" }))
      << aLog;
    // The boundary is read; the parameter lines are a style the reader
    // does not keep, and says so.
    EXPECT_EQ (aResult.myErr.count (QStringLiteral ("Unknown entity type SURFACE_STYLE_BOUNDARY")), 0) << aLog;
    EXPECT_EQ (aResult.myErr.count (QStringLiteral ("WARNING: Unknown entity type SURFACE_STYLE_PARAMETER_LINE (1 times) kept as it stands")), 1)
      << aLog;
}

// Bytes of another code page written straight into a STEP string (the
// Ender-3 models name their solids in GBK: "\xD4\xB2\xBD\xC7" is 圆角) are
// read as ISO 8859-1, as the WARNING says, byte by byte over the whole
// string: the reader once took the well-formed UTF-8 sequences among them
// as UTF-8 (D4 B2 as U+0532) and only the other bytes as ISO 8859-1, and
// named the part neither as the file nor as it told. A name that is UTF-8
// as a whole stays UTF-8, untold. The name the converter writes back to
// STEP is judged by OCCT's reading.
TEST (STEPBridge_CorpusLabelsTest, NamesNotUTF8AreReadAsISO88591Whole)
{
    struct Case
    {
        const char* myBytes; //!< the product's name in the file
        const char* myName;  //!< in UTF-8, as read
        bool        myIsTold;
    };
    const Case THE_CASES[] = {
        { "\xD4\xB2\xBD\xC7", "\xC3\x94\xC2\xB2\xC2\xBD\xC3\x87", true },              // GBK, its first pair well-formed UTF-8
        { "Caf\xE9 cr\xE8me", "Caf\xC3\xA9 cr\xC3\xA8me", true },                      // ISO 8859-1
        { "\xE5\x9C\x86\xE8\xA7\x92", "\xE5\x9C\x86\xE8\xA7\x92", false },             // UTF-8
    };
    QFile aScrew (TornavellTest::DataPath (QStringLiteral ("step/screw.step")));
    ASSERT_TRUE (aScrew.open (QIODevice::ReadOnly));
    const QByteArray aBytes = aScrew.readAll();
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        QTemporaryDir aDir;
        const QString aSource = aDir.path() + QStringLiteral ("/named.stp");
        QFile         aFile (aSource);
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly));
        aFile.write (QByteArray (aBytes).replace ("'the product name'", QByteArray ("'") + aCase.myBytes + "'"));
        aFile.close();
        std::string                 aLog;
        const TornavellTest::Result aResult = STEPBridge_CorpusLabelsTest_Convert (aDir.path(), aSource, QStringLiteral ("out.stp"), aLog);
        EXPECT_EQ (aResult.myStatus, 0) << aLog;
        EXPECT_EQ (aResult.myErr.contains (QStringLiteral ("WARNING: STEP text with bytes that are not UTF-8 is read as ISO 8859-1: ")
                                           + QString::fromUtf8 (aCase.myName)),
                   aCase.myIsTold)
          << aLog;
        const std::set<std::string> aNames = STEPBridge_CorpusLabelsTest_Read (aDir.path() + QStringLiteral ("/out.stp")).myNames;
        EXPECT_EQ (aNames.count (aCase.myName), 1u) << aLog;
    }
}
