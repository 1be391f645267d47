// Crafted files that once crashed the reader, walked shared references once
// per path, expanded mappings per use, nested products without end, lost
// records or read as success though they were no STEP files. Each is made
// here by a small generator; the sizes that showed the faults run in the
// stress benchmark (bench_STEPReadStress --hostile) and as fuzz seeds
// (STEP/fuzz/step_hostile.py). The time limits are generous: a fault made
// these reads take minutes or never end.

#include <STEPTest.hxx>
#include <STEPTestModelText.hxx>
#include <STEPTestOcct.hxx>
#include <STEPTestTree.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <P21RM_Parser.hxx>
#include <STEPBase_Model.hxx>
#include <STEP_Reader.hxx>

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace STEP_ReaderHostileTestLocal {

std::string ReadText (const std::string& thePath)
{
    std::ifstream aStream (thePath, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (aStream), std::istreambuf_iterator<char>());
}

//! A file of one product whose shape representation (#11, of type theRep)
//! holds theItems; theRecords define them. #100 is the origin, #103 a
//! placement there, #105 one at (1,0,0), #8 the context.
std::string Product (const std::string& theItems, const std::string& theRecords,
                     const std::string& theRep = "SHAPE_REPRESENTATION")
{
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('hostile','',(''),(''),'','','');\n"
           "FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\nENDSEC;\nDATA;\n"
           "#1=APPLICATION_CONTEXT('');\n#2=PRODUCT_CONTEXT('',#1,'mechanical');\n#3=PRODUCT('hostile','hostile','',(#2));\n"
           "#4=PRODUCT_DEFINITION_FORMATION('','',#3);\n#5=PRODUCT_DEFINITION_CONTEXT('',#1,'design');\n"
           "#6=PRODUCT_DEFINITION('','',#4,#5);\n#7=PRODUCT_DEFINITION_SHAPE('','',#6);\n"
           "#8=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((#9,#10))REPRESENTATION_CONTEXT('',''));\n"
           "#9=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));\n#10=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));\n"
           "#11=" + theRep + "(''," + "(" + theItems + "),#8);\n#12=SHAPE_DEFINITION_REPRESENTATION(#7,#11);\n"
           "#100=CARTESIAN_POINT('',(0.,0.,0.));\n#101=DIRECTION('',(0.,0.,1.));\n#102=DIRECTION('',(1.,0.,0.));\n"
           "#103=AXIS2_PLACEMENT_3D('',#100,#101,#102);\n#104=CARTESIAN_POINT('',(1.,0.,0.));\n"
           "#105=AXIS2_PLACEMENT_3D('',#104,#101,#102);\n"
           + theRecords + "ENDSEC;\nEND-ISO-10303-21;\n";
}

std::string Ref (int theNumber)
{
    return "#" + std::to_string (theNumber);
}

//! Each composite curve uses the one before it twice: 2^theLevels paths
//! to the polyline at the bottom. The last one is styled red when asked.
std::string CompositeChain (int theLevels, bool theIsStyled)
{
    std::string aRecords = "#200=CARTESIAN_POINT('',(1.,1.,0.));\n#201=POLYLINE('',(#100,#200));\n";
    int aPrevious = 201, n = 300;
    for (int i = 0; i < theLevels; ++i, n += 2) {
        aRecords += Ref (n) + "=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.," + Ref (aPrevious) + ");\n" + Ref (n + 1)
                  + "=COMPOSITE_CURVE('',(" + Ref (n) + "," + Ref (n) + "),.U.);\n";
        aPrevious = n + 1;
    }
    if (theIsStyled) {
        aRecords += "#5000=STYLED_ITEM('',(#5001)," + Ref (aPrevious) + ");\n#5001=PRESENTATION_STYLE_ASSIGNMENT((#5002));\n"
                    "#5002=CURVE_STYLE('',#5003,POSITIVE_LENGTH_MEASURE(0.1),#5004);\n"
                    "#5003=DRAUGHTING_PRE_DEFINED_CURVE_FONT('continuous');\n#5004=COLOUR_RGB('',1.,0.,0.);\n";
    }
    return Product (Ref (aPrevious), aRecords, "GEOMETRICALLY_BOUNDED_WIREFRAME_SHAPE_REPRESENTATION");
}

//! The records of a unit cube of planar faces and polyline edges numbered
//! from theBase on; theSolid receives the solid's number.
std::string BoxRecords (int theBase, int& theSolid)
{
    const int aCorners[8][3] = { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 1, 1, 0 }, { 0, 0, 1 }, { 1, 0, 1 }, { 0, 1, 1 }, { 1, 1, 1 } };
    const int aFaces[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    std::string aText;
    int n = theBase;
    int aPoint[8], aVertex[8];
    for (int i = 0; i < 8; ++i, n += 2) {
        aText += Ref (n) + "=CARTESIAN_POINT('',(" + std::to_string (aCorners[i][0]) + ".," + std::to_string (aCorners[i][1]) + ".,"
               + std::to_string (aCorners[i][2]) + ".));\n" + Ref (n + 1) + "=VERTEX_POINT(''," + Ref (n) + ");\n";
        aPoint[i] = n;
        aVertex[i] = n + 1;
    }
    std::map<std::pair<int, int>, int> anEdges;
    std::string aShellFaces;
    for (const auto& aFace : aFaces) {
        std::string aLoop;
        for (int k = 0; k < 4; ++k) {
            const int a = aFace[k], b = aFace[(k + 1) % 4];
            const std::pair<int, int> aKey (std::min (a, b), std::max (a, b));
            if (!anEdges.count (aKey)) {
                aText += Ref (n) + "=POLYLINE('',(" + Ref (aPoint[aKey.first]) + "," + Ref (aPoint[aKey.second]) + "));\n" + Ref (n + 1)
                       + "=EDGE_CURVE(''," + Ref (aVertex[aKey.first]) + "," + Ref (aVertex[aKey.second]) + "," + Ref (n) + ",.T.);\n";
                anEdges[aKey] = n + 1;
                n += 2;
            }
            aText += Ref (n) + "=ORIENTED_EDGE('',*,*," + Ref (anEdges[aKey]) + (a < b ? ",.T.);\n" : ",.F.);\n");
            aLoop += (aLoop.empty() ? "" : ",") + Ref (n);
            ++n;
        }
        int u[3], v[3], aNormal[3];
        for (int j = 0; j < 3; ++j) {
            u[j] = aCorners[aFace[1]][j] - aCorners[aFace[0]][j];
            v[j] = aCorners[aFace[3]][j] - aCorners[aFace[0]][j];
        }
        aNormal[0] = u[1] * v[2] - u[2] * v[1], aNormal[1] = u[2] * v[0] - u[0] * v[2], aNormal[2] = u[0] * v[1] - u[1] * v[0];
        auto aDirection = [] (const int* d) {
            return "(" + std::to_string (d[0]) + ".," + std::to_string (d[1]) + ".," + std::to_string (d[2]) + ".)";
        };
        aText += Ref (n) + "=EDGE_LOOP('',(" + aLoop + "));\n" + Ref (n + 1) + "=FACE_OUTER_BOUND(''," + Ref (n) + ",.T.);\n" + Ref (n + 2)
               + "=DIRECTION(''," + aDirection (aNormal) + ");\n" + Ref (n + 3) + "=DIRECTION(''," + aDirection (u) + ");\n" + Ref (n + 4)
               + "=AXIS2_PLACEMENT_3D(''," + Ref (aPoint[aFace[0]]) + "," + Ref (n + 2) + "," + Ref (n + 3) + ");\n" + Ref (n + 5)
               + "=PLANE(''," + Ref (n + 4) + ");\n" + Ref (n + 6) + "=ADVANCED_FACE('',(" + Ref (n + 1) + ")," + Ref (n + 5) + ",.T.);\n";
        aShellFaces += (aShellFaces.empty() ? "" : ",") + Ref (n + 6);
        n += 7;
    }
    aText += Ref (n) + "=CLOSED_SHELL('',(" + aShellFaces + "));\n" + Ref (n + 1) + "=MANIFOLD_SOLID_BREP(''," + Ref (n) + ");\n";
    theSolid = n + 1;
    return aText;
}

//! Representations of type theKeyword in theContext, numbered from 301
//! on, each mapping the one before it twice (at the origin and at (1,0,0)),
//! the first one mapping theFirst; theLast receives the last one's number
//! (its two mapped items are the numbers before it).
std::string MappedLevels (int theLevels, int theFirst, const std::string& theKeyword, const std::string& theContext, int& theLast)
{
    std::string aRecords;
    int         aPrevious = theFirst, n = 301;
    for (int i = 0; i < theLevels; ++i, n += 4) {
        aRecords += Ref (n) + "=REPRESENTATION_MAP(#103," + Ref (aPrevious) + ");\n" + Ref (n + 1) + "=MAPPED_ITEM(''," + Ref (n)
                  + ",#103);\n" + Ref (n + 2) + "=MAPPED_ITEM(''," + Ref (n) + ",#105);\n" + Ref (n + 3) + "=" + theKeyword + "('',("
                  + Ref (n + 1) + "," + Ref (n + 2) + ")," + theContext + ");\n";
        aPrevious = n + 3;
    }
    theLast = aPrevious;
    return aRecords;
}

//! Each representation maps the one before it twice; the product's
//! representation holds the last two mappings.
std::string MappedChain (int theLevels, const std::string& theLeafItems, const std::string& theLeafRecords)
{
    int               aLast = 0;
    const std::string aLevels = MappedLevels (theLevels, 300, "SHAPE_REPRESENTATION", "#8", aLast);
    return Product ("#103," + Ref (aLast - 2) + "," + Ref (aLast - 1),
                    theLeafRecords + "#300=SHAPE_REPRESENTATION('',(#103," + theLeafItems + "),#8);\n" + aLevels);
}

//! The box whose first edge's curve is a surface curve with a pcurve whose
//! definitional representation maps a chain of representations twice per
//! level: nothing a body needs, reached by 2^theLevels paths.
std::string PcurveChain (int theLevels)
{
    int         aSolid = 0;
    std::string aBox = BoxRecords (100000, aSolid);
    int         aPrevious = 0;
    std::string aRecords = "#200=CARTESIAN_POINT('',(0.,0.));\n#201=CARTESIAN_POINT('',(1.,0.));\n#202=POLYLINE('',(#200,#201));\n"
                           "#203=(GEOMETRIC_REPRESENTATION_CONTEXT(2)PARAMETRIC_REPRESENTATION_CONTEXT()REPRESENTATION_CONTEXT('',''));\n"
                           "#300=REPRESENTATION('',(#202),#203);\n"
                         + MappedLevels (theLevels, 300, "DEFINITIONAL_REPRESENTATION", "#203", aPrevious);
    const int   n = aPrevious + 1;
    // The first polyline of the box (#100016) becomes the 3D curve of a
    // surface curve that its edge (#100017) takes instead.
    aRecords += Ref (n) + "=PLANE('',#103);\n" + Ref (n + 1) + "=PCURVE(''," + Ref (n) + "," + Ref (aPrevious) + ");\n" + Ref (n + 2)
              + "=SURFACE_CURVE('',#100016,(" + Ref (n + 1) + "),.CURVE_3D.);\n";
    aBox = std::regex_replace (aBox, std::regex ("(#100017=EDGE_CURVE\\('',#[0-9]+,#[0-9]+,)#100016,"), "$1" + Ref (n + 2) + ",");
    return Product (Ref (aSolid), aBox + aRecords, "ADVANCED_BREP_SHAPE_REPRESENTATION");
}

//! Products nested theDepth deep, each the only child of the one above,
//! named by theNameLength characters.
std::string AssemblyChain (int theDepth, size_t theNameLength)
{
    std::string aText = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"
                        "FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\nENDSEC;\nDATA;\n#1=APPLICATION_CONTEXT('');\n"
                        "#2=PRODUCT_CONTEXT('',#1,'mechanical');\n#5=PRODUCT_DEFINITION_CONTEXT('',#1,'design');\n";
    int n = 10, aPrevious = 0;
    for (int i = 0; i < theDepth; ++i, n += 4) {
        std::string aName = std::to_string (i);
        aName = std::string (theNameLength > aName.size() ? theNameLength - aName.size() : 0, 'n') + aName;
        aText += Ref (n) + "=PRODUCT('" + aName + "','" + aName + "','',(#2));\n" + Ref (n + 1) + "=PRODUCT_DEFINITION_FORMATION('',''," + Ref (n)
               + ");\n" + Ref (n + 2) + "=PRODUCT_DEFINITION('',''," + Ref (n + 1) + ",#5);\n";
        if (aPrevious != 0) {
            aText += Ref (n + 3) + "=NEXT_ASSEMBLY_USAGE_OCCURRENCE('" + std::to_string (i) + "','','',#" + std::to_string (aPrevious) + "," + Ref (n + 2)
                   + ",$);\n";
        }
        aPrevious = n + 2;
    }
    return aText + "ENDSEC;\nEND-ISO-10303-21;\n";
}

//! What a read made.
struct Read
{
    bool                   IsRead = false;
    velto::ModelData_Model Model { velto::Base_UTF16String() };
    std::string            Log; //!< WARNING and above
};

Read ReadFile (const std::string& theText, bool theIsConcurrent = true)
{
    const std::string aPath = VeltoTest::TempDir() + "/hostile.stp";
    std::ofstream (aPath, std::ios::binary) << theText;
    Read                  aRead;
    VeltoTest::LogCapture aLog;
    velto::STEP_Reader    aReader;
    aReader.Parameters().DelayedConversion()    = false;
    aReader.Parameters().Impl()->myConcurrency = theIsConcurrent;
    aRead.IsRead = aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())) && aReader.Transfer (aRead.Model);
    aRead.Log = aLog.All();
    return aRead;
}

//! The scene graph as a graph, each element once: parts, assemblies,
//! instances, and for each element how many times it is placed in the
//! whole model (counted, not expanded).
struct Graph
{
    int                                  Parts = 0, Assemblies = 0, Depth = 0;
    double                               PlacedSolids = 0.;
    TopTools_IndexedMapOfShape           Faces;

    explicit Graph (const velto::ModelData_Model& theModel)
    {
        std::map<const void*, std::pair<double, int>> aMemo; // solids placed below, depth
        std::function<std::pair<double, int> (const velto::ModelData_SceneGraphElement&)> aVisit =
            [&] (const velto::ModelData_SceneGraphElement& theElement) -> std::pair<double, int> {
            const auto aFound = aMemo.find (theElement.Impl());
            if (aFound != aMemo.end()) {
                return aFound->second;
            }
            std::pair<double, int> aResult (0., 1);
            if (theElement.TypeId() == velto::ModelData_Instance::GetTypeId()) {
                aResult = aVisit (static_cast<const velto::ModelData_Instance&> (theElement).Reference());
            } else if (theElement.TypeId() == velto::ModelData_Part::GetTypeId()) {
                ++Parts;
                const velto::ModelData_BRepRepresentation aRep = static_cast<const velto::ModelData_Part&> (theElement).BRepRepresentation();
                if (!aRep.IsNull()) {
                    const TopoDS_Shape aShape = aRep.Get().ToOCC();
                    TopTools_IndexedMapOfShape aSolids;
                    TopExp::MapShapes (aShape, TopAbs_SOLID, aSolids);
                    TopExp::MapShapes (aShape, TopAbs_FACE, Faces);
                    aResult.first = aSolids.Extent();
                }
            } else if (theElement.TypeId() == velto::ModelData_Assembly::GetTypeId()) {
                ++Assemblies;
                for (velto::ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
                    const std::pair<double, int> aChild = aVisit (anIt.Next());
                    aResult.first += aChild.first;
                    aResult.second = std::max (aResult.second, aChild.second + 1);
                }
            }
            aMemo[theElement.Impl()] = aResult;
            return aResult;
        };
        for (velto::ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
            const std::pair<double, int> aRoot = aVisit (anIt.Next());
            PlacedSolids += aRoot.first;
            Depth = std::max (Depth, aRoot.second);
        }
    }
};

// A body 1e-200 mm across: healing once recorded replacements that led back
// to themselves and applied them until the stack ran out (which run did so
// depended on the order of the parallel face fixing). The history is
// refused, the body kept as converted, with an error.
TEST (STEP_ReaderHostile, TinyBodyKeepsItsFaces)
{
    const std::string aBox = STEPTest::OcctBoxFile (VeltoTest::TempDir() + "/box.stp");
    const std::regex  aUnit ("#([0-9]+) = \\( LENGTH_UNIT\\(\\) NAMED_UNIT\\(\\*\\) SI_UNIT\\(\\.MILLI\\.,\\.METRE\\.\\) \\);");
    ASSERT_TRUE (std::regex_search (aBox, aUnit));
    const std::string aTiny = std::regex_replace (
        aBox, aUnit,
        "#$1=(CONVERSION_BASED_UNIT('tiny',#9901)LENGTH_UNIT()NAMED_UNIT(#9902));\n"
        "#9901=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-200),#9903);\n#9902=DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.);\n"
        "#9903=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));");
    for (int i = 0; i < 8; ++i) {
        const Read aRead = ReadFile (aTiny, i % 2 == 0);
        ASSERT_TRUE (aRead.IsRead) << aRead.Log;
        const Graph aGraph (aRead.Model);
        EXPECT_EQ (aGraph.Parts, 1);
        if (aRead.Log.find ("Healing failed") != std::string::npos) {
            EXPECT_EQ (aGraph.Faces.Extent(), 6) << "read " << i << "\n" << aRead.Log;
        }
    }
}

// Walks that met shared references once per path: curves built on a curve
// used twice, forty levels deep, as a body, as a styled body, and below a
// pcurve of a solid's edge.
TEST (STEP_ReaderHostile, SharedReferencesAreWalkedOnce)
{
    struct Case
    {
        const char* Name;
        std::string Text;
        int         Faces;
    };
    const Case aCases[] = {
        { "composite curves", CompositeChain (40, false), 0 },
        { "styled composite curves", CompositeChain (40, true), 0 },
        { "mapped representations below a pcurve", PcurveChain (40), 6 },
    };
    for (const Case& aCase : aCases) {
        for (const bool isConcurrent : { false, true }) {
            const Read aRead = ReadFile (aCase.Text, isConcurrent);
            ASSERT_TRUE (aRead.IsRead) << aCase.Name << "\n" << aRead.Log;
                const Graph aGraph (aRead.Model);
            EXPECT_EQ (aGraph.Parts, 1) << aCase.Name;
            EXPECT_EQ (aGraph.Faces.Extent(), aCase.Faces) << aCase.Name;
        }
    }
}

// A representation mapped twice at every level is made once and placed by
// instances: forty levels over a curve are forty-one elements (not 2^40
// copies), thirteen levels over a box one converted solid placed 8,192
// times.
TEST (STEP_ReaderHostile, MappedRepresentationsAreInstances)
{
    int               aSolid = 0;
    const std::string aBox = BoxRecords (100000, aSolid);
    struct Case
    {
        const char* Name;
        std::string Text;
        int         Levels;
        double      PlacedSolids;
    };
    const Case aCases[] = {
        { "forty levels over a curve set",
          MappedChain (40, "#202", "#200=CARTESIAN_POINT('',(1.,1.,0.));\n#201=POLYLINE('',(#100,#200));\n#202=GEOMETRIC_CURVE_SET('',(#201));\n"),
          40, 0. },
        { "thirteen levels over a box", MappedChain (13, Ref (aSolid), aBox), 13, 8192. },
    };
    for (const Case& aCase : aCases) {
        const Read aRead = ReadFile (aCase.Text);
        ASSERT_TRUE (aRead.IsRead) << aCase.Name << "\n" << aRead.Log;
        const Graph aGraph (aRead.Model);
        EXPECT_EQ (aGraph.Parts, 1) << aCase.Name;
        // The product and one assembly per mapped level but the first.
        EXPECT_EQ (aGraph.Assemblies, aCase.Levels) << aCase.Name;
        EXPECT_EQ (aGraph.PlacedSolids, aCase.PlacedSolids) << aCase.Name;
    }
}

// Products nested without end: the structure is cut at 1,025 levels (a
// chain of 1,024 assemblies over its part, as deep as the Collada and JT
// readers read) with one ERROR, as what it leaves out is lost, in time
// linear in the file, long names included. 300 levels, which our own
// writer writes of a deep model, are read whole.
TEST (STEP_ReaderHostile, DeepAssemblyChainsAreCut)
{
    struct Case
    {
        const char* Name;
        int         Depth;
        size_t      NameLength;
    };
    const Case aCases[] = { { "2,000 levels", 2000, 8 }, { "300 levels of 2,000-character names", 300, 2000 }, { "1,025 levels", 1025, 8 } };
    for (const Case& aCase : aCases) {
        const Read aRead = ReadFile (AssemblyChain (aCase.Depth, aCase.NameLength));
        ASSERT_TRUE (aRead.IsRead) << aCase.Name;
        const Graph aGraph (aRead.Model);
        const bool  isCut = aCase.Depth > 1025;
        // Each product level is an assembly or a part and an instance.
        EXPECT_EQ (aGraph.Parts + aGraph.Assemblies, isCut ? 1025 : aCase.Depth) << aCase.Name;
        const size_t aTold = aRead.Log.find ("nested deeper than 1025 levels");
        EXPECT_EQ (aTold != std::string::npos, isCut) << aCase.Name;
        if (aTold != std::string::npos) {
            const size_t aLine = aRead.Log.rfind ('\n', aTold);
            EXPECT_NE (aRead.Log.substr (aLine == std::string::npos ? 0 : aLine, aTold - (aLine == std::string::npos ? 0 : aLine)).find ("ERROR"),
                       std::string::npos)
                << aRead.Log.substr (0, 500);
        }
    }
}

// A comment after the last record may hold ";": the records before it are
// all read, in a large file as in a small one.
TEST (STEP_ReaderHostile, CommentBeforeTheEndKeepsTheRecords)
{
    const std::string aScrew = ReadText (VeltoTest::DataPath ("step/screw.step"));
    const std::string aBox = STEPTest::OcctBoxFile (VeltoTest::TempDir() + "/box.stp");
    for (const std::string* aText : { &aScrew, &aBox }) {
        for (const size_t aLength : { size_t (10), size_t (4200), size_t (5000) }) {
            std::string aCommented = *aText;
            aCommented.insert (aCommented.rfind ("ENDSEC;"), "/* note " + std::string (aLength, 'a') + "; end */\n");
            const Read aWhole = ReadFile (*aText);
            const Read aRead = ReadFile (aCommented);
            ASSERT_TRUE (aRead.IsRead);
            EXPECT_EQ (STEPTest::ModelText::Of (aRead.Model), STEPTest::ModelText::Of (aWhole.Model)) << aLength;
            for (const char* aMessage : { "Failed to parse", "Invalid file", "damaged" }) {
                EXPECT_EQ (aRead.Log.find (aMessage), std::string::npos) << aLength << "\n" << aRead.Log;
            }
        }
    }
}

// A file that is no STEP file is not read: no exchange-file start, or no
// record of a STEP type; each says why.
TEST (STEP_ReaderHostile, NotStepFilesAreRefused)
{
    const std::string aBox = STEPTest::OcctBoxFile (VeltoTest::TempDir() + "/box.stp");
    const std::string aStart = "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n";
    struct Case
    {
        const char* Name;
        std::string Text;
        const char* Message; //!< nullptr: read
    };
    const Case aCases[] = {
        { "text with a data section", "hello\nDATA;\n#1=X();\nENDSEC;\n", "does not begin with ISO-10303-21;" },
        { "records of unknown types only", aStart + "#1=X();\n#2=Y(1,2);\nENDSEC;\nEND-ISO-10303-21;\n", "no record of a STEP type" },
        { "damaged records only", aStart + "#1=CARTESIAN_POINT('',(0.,0.,0.);\n#2=X();\nENDSEC;\nEND-ISO-10303-21;\n",
          "No STEP record could be read" },
        { "no data section", "ISO-10303-21;\nHEADER;\nENDSEC;\nEND-ISO-10303-21;\n", "no data section" },
        { "empty", "", "STEP: the file is empty" },
        { "a byte order mark and a comment first", "\xEF\xBB\xBF/* made by hand */ " + aBox, nullptr },
        { "a box", aBox, nullptr },
    };
    for (const Case& aCase : aCases) {
        const Read aRead = ReadFile (aCase.Text);
        EXPECT_EQ (aRead.IsRead, aCase.Message == nullptr) << aCase.Name << "\n" << aRead.Log;
        if (aCase.Message) {
            EXPECT_NE (aRead.Log.find (aCase.Message), std::string::npos) << aCase.Name << "\n" << aRead.Log;
        }
    }
}

// A length unit whose factor is zero or negative reads as millimetres, and
// says so.
TEST (STEP_ReaderHostile, UnusableLengthFactorIsReported)
{
    const std::string aBox = STEPTest::OcctBoxFile (VeltoTest::TempDir() + "/box.stp");
    const std::regex  aUnit ("#([0-9]+) = \\( LENGTH_UNIT\\(\\) NAMED_UNIT\\(\\*\\) SI_UNIT\\(\\.MILLI\\.,\\.METRE\\.\\) \\);");
    for (const char* aFactor : { "0.", "-2.", "25.4" }) {
        const std::string aText = std::regex_replace (
            aBox, aUnit,
            std::string ("#$1=(CONVERSION_BASED_UNIT('u',#9901)LENGTH_UNIT()NAMED_UNIT(#9902));\n#9901=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(")
                + aFactor + "),#9903);\n#9902=DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.);\n"
                            "#9903=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));");
        const Read aRead = ReadFile (aText);
        ASSERT_TRUE (aRead.IsRead) << aFactor;
        const bool isBad = std::string (aFactor) != "25.4";
        EXPECT_EQ (aRead.Log.find ("conversion factor of") != std::string::npos, isBad) << aFactor << "\n" << aRead.Log;
    }
}

// The parser's contract the other Part 21 readers rely on: a file that
// opens and has a data section parses (true) whatever its records; each
// damaged record is reported and the rest read.
TEST (STEP_ReaderHostile, DamagedRecordsStillParse)
{
    std::string aText = STEPTest::OcctBoxFile (VeltoTest::TempDir() + "/box.stp");
    const size_t anEnd = aText.rfind ("ENDSEC;");
    aText.insert (anEnd, "#9001=NO_SUCH_TYPE(1,2);\n#9002 CARTESIAN_POINT('',(0.,0.,0.));\n#1=CARTESIAN_POINT('',(5.,5.,5.));\n");
    const std::string aPath = VeltoTest::TempDir() + "/damaged.stp";
    std::ofstream (aPath, std::ios::binary) << aText;

    namespace vi = velto::internal;
    vi::STEPBase_Helper::InitStatic();
    const std::shared_ptr<vi::STEPBase_Model> aModel = std::make_shared<vi::STEPBase_Model>();
    vi::P21RM_Parser<vi::STEPBase_Model> aParser (aModel, &vi::P21RM_Parser<vi::STEPBase_Model>::GetDrivers(),
                                                 &vi::P21RM_Parser<vi::STEPBase_Model>::GetCombinedBases(), STEPTest::ReaderParameters (true));
    aParser.SetKeepsUnknown (true);
    VeltoTest::LogCapture aLog (velto::Base_Logger::INFO);
    EXPECT_TRUE (aParser.Parse (velto::Base_UTF16String (aPath.c_str())));
    EXPECT_FALSE (aParser.IsComplete());
    EXPECT_TRUE (aParser.HasFileStart());
    // Nothing refers to the record of the unknown type: told, not warned.
    EXPECT_EQ (aLog.Count ("kept as they stand: NO_SUCH_TYPE (1 times)"), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("Failed to parse entity: 9002"), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("Duplicate entity number #1"), 1u) << aLog.All();
    EXPECT_TRUE (aModel->Find (9001));
    EXPECT_FALSE (aModel->Find (9002));

    const Read aRead = ReadFile (aText);
    ASSERT_TRUE (aRead.IsRead) << aRead.Log;
    EXPECT_EQ (Graph (aRead.Model).Faces.Extent(), 6);
    EXPECT_NE (aRead.Log.find ("The file is damaged"), std::string::npos) << aRead.Log;
}

} // namespace STEP_ReaderHostileTestLocal
