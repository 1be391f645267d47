// Faceted bodies become triangle sets of the part's polygonal
// representation: every polygon-bounded facet, holes included, scaled to
// the model's units and coloured by the body's style.

#include <STEPTestTree.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_RepresentationMask.hxx>

#include <fstream>

namespace STEP_ReaderFacetedTestLocal {

//! A file of one part holding a faceted cube of side 10: facets 1 to 6 as
//! polygon-bounded faces, and #47 among them when theExtra defines it; a
//! faceted B-rep, or with theIsSurfaceModel the open shell of a surface
//! model in a plain shape representation, as meshes are also written.
std::string CubeFile (const std::string& theExtra, const char* theUnit, bool theIsStyled, bool theIsSurfaceModel = false)
{
    std::string aText = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"
                        "FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\nENDSEC;\nDATA;\n"
                        "#1=APPLICATION_CONTEXT('');\n#2=PRODUCT_CONTEXT('',#1,'mechanical');\n"
                        "#3=PRODUCT('cube','cube','',(#2));\n#4=PRODUCT_DEFINITION_FORMATION('','',#3);\n"
                        "#5=PRODUCT_DEFINITION_CONTEXT('',#1,'design');\n#10=PRODUCT_DEFINITION('','',#4,#5);\n"
                        "#11=PRODUCT_DEFINITION_SHAPE('','',#10);\n"
                        "#20=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((#21,#22))REPRESENTATION_CONTEXT('',''));\n"
                        "#21=(LENGTH_UNIT()NAMED_UNIT(*)";
    // The text before leaves the parenthesis of #21 open and the text after closes one. A unit
    // that defines further records, as the inch does, must therefore close #21 itself and leave
    // its last record open.
    aText += theUnit;
    aText += ");\n#22=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));\n"
             "#13=SHAPE_DEFINITION_REPRESENTATION(#11,#12);\n";
    aText += theIsSurfaceModel ? "#12=SHAPE_REPRESENTATION('',(#30),#20);\n#30=SHELL_BASED_SURFACE_MODEL('',(#31));\n#31=OPEN_SHELL("
                               : "#12=FACETED_BREP_SHAPE_REPRESENTATION('',(#30),#20);\n#30=FACETED_BREP('',#31);\n#31=CLOSED_SHELL(";
    // Any extra text puts #47 into the shell, so theExtra must define that record whenever it is
    // not empty.
    aText += "'',(#41,#42,#43,#44,#45,#46" + std::string (theExtra.empty() ? "" : ",#47") + "));\n";
    // The bits of the index give the corner: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5, binary
    // 101, is (10, 0, 10).
    const char* aCorners[8] = { "0.,0.,0.", "10.,0.,0.", "0.,10.,0.", "10.,10.,0.", "0.,0.,10.", "10.,0.,10.", "0.,10.,10.", "10.,10.,10." };
    for (int i = 0; i < 8; ++i) {
        aText += "#" + std::to_string (100 + i) + "=CARTESIAN_POINT('',(" + aCorners[i] + "));\n";
    }
    // Each row goes round one side of the cube, counter-clockwise seen from outside, so the
    // normals point outwards. The first row, at z=0, runs (0,0), (0,10), (10,10), (10,0) and faces
    // down.
    const int aFaces[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    for (int f = 0; f < 6; ++f) {
        // The prefixes keep the record numbers apart: facet 41 has the loop #541 and the bound
        // #641, clear of the points from #100 and the style records from #200.
        const std::string aNumber = std::to_string (41 + f);
        aText += "#5" + aNumber + "=POLY_LOOP('',(#" + std::to_string (100 + aFaces[f][0]) + ",#" + std::to_string (100 + aFaces[f][1])
               + ",#" + std::to_string (100 + aFaces[f][2]) + ",#" + std::to_string (100 + aFaces[f][3]) + "));\n";
        aText += "#6" + aNumber + "=FACE_OUTER_BOUND('',#5" + aNumber + ",.T.);\n";
        aText += "#" + aNumber + "=FACE('',(#6" + aNumber + "));\n";
    }
    aText += theExtra;
    if (theIsStyled) {
        // The style hangs on #30, which is the body in both forms of the file, so the same records
        // serve the B-rep and the surface model.
        aText += "#200=STYLED_ITEM('',(#201),#30);\n#201=PRESENTATION_STYLE_ASSIGNMENT((#202));\n"
                 "#202=SURFACE_STYLE_USAGE(.BOTH.,#203);\n#203=SURFACE_SIDE_STYLE('',(#204));\n"
                 "#204=SURFACE_STYLE_FILL_AREA(#205);\n#205=FILL_AREA_STYLE('',(#206));\n"
                 "#206=FILL_AREA_STYLE_COLOUR('',#207);\n#207=COLOUR_RGB('',0.,0.5,1.);\n";
    }
    return aText + "ENDSEC;\nEND-ISO-10303-21;\n";
}

// Default stream formatting drops trailing zeros, so the colour of #207 reads "0 0.5 1", the form
// the test expects.
std::string PropertyColor (const velto::ModelData_Color& theColor)
{
    std::ostringstream aText;
    aText << theColor.R() << " " << theColor.G() << " " << theColor.B();
    return aText.str();
}

// The zeros and empty strings are also the answer when no triangle set is found, which one of the
// cases expects.
struct Sets
{
    int         Count = 0, Triangles = 0;
    double      Area = 0., MaxCoordinate = 0.;
    std::string Color, PartColor;
};

// Looks at the first root element only, which is enough for a file of one part. Anything other
// than a part, or a part without a polygonal representation, ends the reading early with what has
// been gathered so far.
Sets ReadSets (const std::string& theText)
{
    const std::string aPath = VeltoTest::TempDir() + "/faceted.step";
    std::ofstream (aPath, std::ios::binary) << theText;
    velto::STEP_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    EXPECT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    EXPECT_TRUE (aReader.Transfer (aModel));
    Sets aSets;
    velto::ModelData_Model::ElementIterator anIt (aModel);
    if (!anIt.HasNext()) {
        return aSets;
    }
    const velto::ModelData_SceneGraphElement anElement = anIt.Next();
    if (anElement.TypeId() != velto::ModelData_Part::GetTypeId()) {
        return aSets;
    }
    velto::ModelData_Color aPartColor;
    if (anElement.Appearance().ToColor (aPartColor)) {
        aSets.PartColor = PropertyColor (aPartColor);
    }
    const velto::ModelData_PolyRepresentation aRep =
        static_cast<const velto::ModelData_Part&> (anElement).PolyRepresentation (velto::ModelData_RM_Poly);
    if (aRep.IsNull()) {
        return aSets;
    }
    const velto::ModelData_PolyShapeList& aList = aRep.Get();
    for (size_t i = 0; i < aList.Size(); ++i) {
        // The cast is unchecked: it relies on the list holding nothing but indexed triangle sets.
        const auto& aSet = static_cast<const velto::ModelData_IndexedTriangleSet&> (aList.Element (i));
        ++aSets.Count;
        aSets.Triangles += aSet.NumberOfFaces();
        for (int f = 0; f < aSet.NumberOfFaces(); ++f) {
            const velto::ModelData_Point &a = aSet.Coordinate (f, 0), &b = aSet.Coordinate (f, 1), &c = aSet.Coordinate (f, 2);
            const gp_Vec anAB (gp_Pnt (a.X(), a.Y(), a.Z()), gp_Pnt (b.X(), b.Y(), b.Z()));
            const gp_Vec anAC (gp_Pnt (a.X(), a.Y(), a.Z()), gp_Pnt (c.X(), c.Y(), c.Z()));
            // Half the length of the cross product is the triangle's area. A side of the cube
            // gives two triangles of 50, the whole cube 12 of them and 600. Triangles laid over a
            // hole would add to the sum and so be noticed.
            aSets.Area += anAB.Crossed (anAC).Magnitude() / 2.;
            // One corner per triangle is enough, because in these files a whole facet lies in the
            // plane of the largest coordinate.
            aSets.MaxCoordinate = std::max ({ aSets.MaxCoordinate, a.X(), a.Y(), a.Z() });
        }
        velto::ModelData_Color aColor;
        if (aSet.Appearance().ToColor (aColor)) {
            aSets.Color = PropertyColor (aColor);
        }
    }
    return aSets;
}

TEST (STEP_ReaderFaceted, FacetsBecomeOneTriangleSet)
{
    const char* aMillimetre = "SI_UNIT(.MILLI.,.METRE.)";
    // An inch defined as 25.4 mm: #21 takes its factor from #23, which is measured in the
    // millimetre of #24. The last parenthesis is missing on purpose, as CubeFile adds it.
    const char* anInch = "CONVERSION_BASED_UNIT('INCH',#23));\n#23=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#24);\n"
                         "#24=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.)";
    // An extra facet, on the plane z=20, a square of side 10 with a
    // square hole of side 2.
    const std::string aHoled = "#300=CARTESIAN_POINT('',(0.,0.,20.));#301=CARTESIAN_POINT('',(10.,0.,20.));"
                               "#302=CARTESIAN_POINT('',(10.,10.,20.));#303=CARTESIAN_POINT('',(0.,10.,20.));"
                               "#304=CARTESIAN_POINT('',(4.,4.,20.));#305=CARTESIAN_POINT('',(4.,6.,20.));"
                               "#306=CARTESIAN_POINT('',(6.,6.,20.));#307=CARTESIAN_POINT('',(6.,4.,20.));"
                               "#310=POLY_LOOP('',(#300,#301,#302,#303));#311=POLY_LOOP('',(#304,#305,#306,#307));"
                               "#312=FACE_OUTER_BOUND('',#310,.T.);#313=FACE_BOUND('',#311,.T.);#47=FACE('',(#312,#313));\n";
    // A facet bounded by an edge loop is dropped; the others remain.
    const std::string anEdgeBound = "#320=EDGE_LOOP('',());#321=FACE_OUTER_BOUND('',#320,.T.);#47=FACE('',(#321));\n";
    // The last two members have defaults, so the rows for a faceted B-rep can leave them out: one
    // triangle set is then expected.
    struct Case
    {
        const char* Name;
        std::string Extra;
        const char* Unit;
        bool        IsStyled;
        double      Area, Max;
        const char* Color;
        bool        IsSurfaceModel = false;
        int         Count          = 1;
    };
    // In inches the side of 10 becomes 254 mm, and the area grows by the square of the factor: 600
    // x 25.4 x 25.4 = 387096.
    const Case aCases[] = {
        { "cube", "", aMillimetre, false, 600., 10., "" },
        { "cube in inch", "", anInch, false, 600. * 25.4 * 25.4, 254., "" },
        { "holed facet", aHoled, aMillimetre, false, 600. + 96., 20., "" },
        { "edge-bounded facet", anEdgeBound, aMillimetre, false, 600., 10., "" },
        // The only body's colour is the part's, not the set's.
        { "styled", "", aMillimetre, true, 600., 10., "" },
        // A surface model of polygon-bounded faces alone is a mesh too (as
        // a B-rep body its faces had no boundaries); one face bounded
        // otherwise leaves it a B-rep body.
        { "surface model", "", aMillimetre, true, 600., 10., "", true },
        { "holed surface model", aHoled, aMillimetre, false, 600. + 96., 20., "", true },
        { "surface model with an edge-bounded face", anEdgeBound, aMillimetre, false, 0., 0., "", true, 0 },
    };
    for (const Case& aCase : aCases) {
        const Sets aSets = ReadSets (CubeFile (aCase.Extra, aCase.Unit, aCase.IsStyled, aCase.IsSurfaceModel));
        EXPECT_EQ (aSets.Count, aCase.Count) << aCase.Name;
        // The tolerance is relative to the area, as the inch case is some 645 times larger. For an
        // expected area of 0 it is 0 too, which the untouched start value meets exactly.
        EXPECT_NEAR (aSets.Area, aCase.Area, 1.e-6 * aCase.Area) << aCase.Name;
        EXPECT_NEAR (aSets.MaxCoordinate, aCase.Max, 1.e-9) << aCase.Name;
        EXPECT_EQ (aSets.Color, aCase.Color) << aCase.Name;
        // Checked together with the set's colour above, this tells where the style ended up: on
        // the part, with the set left uncoloured.
        EXPECT_EQ (aSets.PartColor, aCase.IsStyled ? "0 0.5 1" : "") << aCase.Name;
    }
}

} // namespace STEP_ReaderFacetedTestLocal
