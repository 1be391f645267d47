// The IFC writer end to end: the writer's calling rules, the product
// structure (assemblies, instances, parts, placements and the scale of
// instances) as web-ifc reads it back, and property tables as property sets.

#include <IFCTestSchema.hxx>

#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcClosedShell.hxx>
#include <IFC4Schema_IfcFace.hxx>
#include <IFC4Schema_IfcFaceOuterBound.hxx>
#include <IFC4Schema_IfcFacetedBrep.hxx>
#include <IFC4Schema_IfcGeometricRepresentationContext.hxx>
#include <IFC4Schema_IfcPolyLoop.hxx>
#include <IFC4Schema_IfcShapeRepresentation.hxx>
#include <IFCBase_Model.hxx>
#include <IFCModelWG_ProductStructureConverter.hxx>
#include <IFCModelWG_ProductStructureVisitorWithConverter.hxx>
#include <IFCWG_ModelBuilder.hxx>
#include <IFCWM_Formatter.hxx>
#include <IFC_Writer.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Transformation.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace IFC_WriterTestLocal {

namespace vi = velto::internal;
using velto::Base_UTF16String;

std::string ReadAll (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

size_t Count (const std::string& theText, const std::string& theWord)
{
    size_t aCount = 0;
    for (size_t aPos = theText.find (theWord); aPos != std::string::npos; aPos = theText.find (theWord, aPos + 1)) {
        ++aCount;
    }
    return aCount;
}

std::string ToText (velto::IFC_Writer& theWriter)
{
    std::ostringstream aStream;
    EXPECT_TRUE (theWriter.WriteFile (aStream));
    return aStream.str();
}

//! What web-ifc reads of a written file: per product of the spatial tree its
//! class, world translation (file units) and name path below the building;
//! per meshed product its box.
struct OracleResult
{
    std::map<std::string, std::string>          Types;        // path -> class code
    std::map<std::string, std::array<double, 3>> Translations; // path -> translation
    std::multimap<std::string, std::array<double, 6>> Boxes;   // name -> box
    std::string Failure;
    std::string Raw;
};

OracleResult ReadBack (const std::string& thePath)
{
    OracleResult aResult;
    const IFCTest::Run aRun = IFCTest::Oracle ("structure '" + thePath + "'");
    if (aRun.Status != 0) {
        aResult.Failure = aRun.Output;
        return aResult;
    }
    aResult.Raw = aRun.Output;
    std::istringstream aLines (aRun.Output);
    for (std::string aLine; std::getline (aLines, aLine);) {
        std::istringstream aWords (aLine);
        std::string        aKind;
        aWords >> aKind;
        if (aKind == "P") {
            std::string aType, aChildren, aFirst;
            aWords >> aType >> aChildren >> aFirst;
            std::array<double, 16> aMatrix {};
            if (aFirst != "-") {
                aMatrix[0] = std::stod (aFirst);
                for (size_t i = 1; i < 16; ++i) {
                    aWords >> aMatrix[i];
                }
            }
            std::string aPath;
            std::getline (aWords, aPath);
            aPath = aPath.substr (1);
            aResult.Types[aPath] = aType;
            aResult.Translations[aPath] = { aMatrix[12], aMatrix[13], aMatrix[14] };
        } else if (aKind == "M") {
            std::array<double, 6> aBox;
            double aVolume = 0.;
            int    isClosed = 0;
            for (double& aValue : aBox) {
                aWords >> aValue;
            }
            aWords >> aVolume >> isClosed;
            std::string aName;
            std::getline (aWords, aName);
            aResult.Boxes.emplace (aName.empty() ? aName : aName.substr (1), aBox);
        }
    }
    return aResult;
}

gp_Trsf Move (double theX, double theY, double theZ, double theScale = 1.)
{
    gp_Trsf aTrsf;
    if (theScale != 1.) {
        aTrsf.SetScale (gp_Pnt (0., 0., 0.), theScale);
    }
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (theX, theY, theZ));
    return aMove * aTrsf;
}

//! Root assembly "Root A": instance "First" of the part "Cube" moved by
//! (10, 0, 0), and an unnamed instance of assembly "Sub B" moved by
//! (0, 20, 0) and scaled by 2, which holds an unnamed instance of "Cube"
//! moved by (0, 0, 5). Beside it a root part "Lonely" and a root instance
//! "Root instance" of "Cube" moved by (100, 0, 0).
struct Scene
{
    Scene()
    {
        Cube = velto::ModelData_Part (Base_UTF16String ("Cube"));
        velto::ModelData_Assembly aRoot (Base_UTF16String ("Root A"));
        velto::ModelData_Assembly aSub (Base_UTF16String ("Sub B"));
        aRoot.AddInstance (Cube, velto::ModelData_Transformation (Move (10., 0., 0.)), Base_UTF16String ("First"));
        aRoot.AddInstance (aSub, velto::ModelData_Transformation (Move (0., 20., 0., 2.)), Base_UTF16String());
        aSub.AddInstance (Cube, velto::ModelData_Transformation (Move (0., 0., 5.)), Base_UTF16String());
        Model.AddRoot (aRoot);
        Model.AddRoot (velto::ModelData_Part (Base_UTF16String ("Lonely")));
        Model.AddRoot (velto::ModelData_Instance (Cube, velto::ModelData_Transformation (Move (100., 0., 0.)),
                                                  Base_UTF16String ("Root instance")));
    }

    velto::ModelData_Model Model;
    velto::ModelData_Part  Cube;
};

//! A unit cube (0..1 on each axis) as a faceted B-rep representation.
boost::intrusive_ptr<vi::IFC4Schema_IfcShapeRepresentation> UnitCube (const vi::IFCModelWG_Contexts& theContexts)
{
    std::vector<boost::intrusive_ptr<vi::IFC4Schema_IfcCartesianPoint>> aPoints;
    for (int i = 0; i < 8; ++i) {
        auto aPoint = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
        aPoint->Coordinates = { double (i & 1), double ((i >> 1) & 1), double ((i >> 2) & 1) };
        aPoints.push_back (aPoint);
    }
    const int aFaces[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    auto aShell = vi::make_intrusive<vi::IFC4Schema_IfcClosedShell>();
    for (const auto& aFace : aFaces) {
        auto aLoop = vi::make_intrusive<vi::IFC4Schema_IfcPolyLoop>();
        for (int anIndex : aFace) {
            aLoop->Polygon.push_back (aPoints[anIndex]);
        }
        auto aBound = vi::make_intrusive<vi::IFC4Schema_IfcFaceOuterBound>();
        aBound->Bound = aLoop;
        aBound->Orientation = true;
        auto anIfcFace = vi::make_intrusive<vi::IFC4Schema_IfcFace>();
        anIfcFace->Bounds.push_back (aBound);
        aShell->CfsFaces.push_back (anIfcFace);
    }
    auto aBrep = vi::make_intrusive<vi::IFC4Schema_IfcFacetedBrep>();
    aBrep->Outer = aShell;
    auto aRepresentation = vi::make_intrusive<vi::IFC4Schema_IfcShapeRepresentation>();
    aRepresentation->ContextOfItems = theContexts.RepresentationContext;
    aRepresentation->RepresentationIdentifier = vi::IFC4Schema_String ("Body");
    aRepresentation->RepresentationType = vi::IFC4Schema_String ("Brep");
    aRepresentation->Items.push_back (aBrep);
    return aRepresentation;
}

// Before a successful transfer nothing is written; a failed stream gets
// nothing and leaves the result for later writes; each write builds the
// file anew, the same bytes every time when writing is deterministic.
TEST (IFC_Writer, CallingOrder)
{
    const std::string aPath = VeltoTest::TempDir() + "/never.ifc";
    ::unlink (aPath.c_str());
    velto::IFC_Writer aWriter;
    EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    std::ostringstream anEmpty;
    EXPECT_FALSE (aWriter.WriteFile (anEmpty));
    EXPECT_NE (::access (aPath.c_str(), F_OK), 0);
    EXPECT_EQ (anEmpty.str(), "");

    Scene aScene;
    aWriter.Parameters().Impl()->myDeterministicWrite = true;
    ASSERT_TRUE (aWriter.Transfer (aScene.Model));
    std::ostringstream aFailed;
    aFailed.setstate (std::ios::failbit);
    EXPECT_FALSE (aWriter.WriteFile (aFailed));
    const std::string aFirst = ToText (aWriter);
    EXPECT_EQ (ToText (aWriter), aFirst);
    EXPECT_NE (aFirst.find ("FILE_SCHEMA(('IFC4'));"), std::string::npos);

    // The path form writes the same records.
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    const std::string aFile = ReadAll (aPath);
    EXPECT_EQ (aFile.substr (aFile.find ("DATA;")), aFirst.substr (aFirst.find ("DATA;")));

    // Random ids: another write differs only in its ids; its header names
    // the file.
    aWriter.Parameters().Impl()->myDeterministicWrite = false;
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    EXPECT_NE (ReadAll (aPath).find ("FILE_NAME('never.ifc'"), std::string::npos);
    const std::string aRandom = ToText (aWriter);
    EXPECT_NE (aRandom, aFirst);
    const std::regex anId ("'[0-3][0-9A-Za-z_$]{21}'");
    EXPECT_EQ (std::regex_replace (aRandom.substr (aRandom.find ("DATA;")), anId, "ID"),
               std::regex_replace (aFirst.substr (aFirst.find ("DATA;")), anId, "ID"));
}

// A model without parts: the project aggregates the building; no empty
// containment is written. Another transfer replaces the result.
TEST (IFC_Writer, EmptyModel)
{
    velto::IFC_Writer aWriter;
    velto::ModelData_Model anEmpty;
    ASSERT_TRUE (aWriter.Transfer (anEmpty));
    const std::string aText = ToText (aWriter);
    EXPECT_EQ (Count (aText, "=IFCPROJECT("), 1u);
    EXPECT_EQ (Count (aText, "=IFCBUILDING("), 1u);
    EXPECT_EQ (Count (aText, "=IFCRELAGGREGATES("), 1u);
    EXPECT_EQ (Count (aText, "=IFCRELCONTAINEDINSPATIALSTRUCTURE("), 0u);
    EXPECT_EQ (Count (aText, "=IFCUNITASSIGNMENT("), 1u);
    EXPECT_EQ (Count (aText, "=IFCGEOMETRICREPRESENTATIONCONTEXT("), 1u);

    const std::string aPath = VeltoTest::TempDir() + "/empty.ifc";
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    const OracleResult aRead = ReadBack (aPath);
    ASSERT_EQ (aRead.Failure, "");
    EXPECT_EQ (aRead.Types.size(), 1u); // the building alone

    Scene aScene;
    ASSERT_TRUE (aWriter.Transfer (aScene.Model));
    EXPECT_EQ (Count (ToText (aWriter), "=IFCBUILDINGELEMENTPROXY("), 4u);
}

// The scene's structure as web-ifc reads it: names (an instance's, else its
// element's), classes, chained placements in the file's unit, and every
// occurrence of a part showing its one converted geometry through its own
// mapped item, scaled with the instances above it.
TEST (IFC_Writer, ProductStructure)
{
    struct Case
    {
        velto::Base_LengthUnit Unit;
        double                 Coef; // model millimetres per file unit
    };
    for (const Case& aCase : { Case { velto::Base_LU_Millimeter, 1. }, Case { velto::Base_LU_Meter, 1000. } }) {
        Scene aScene;
        velto::IFC_WriterParameters aParameters;
        aParameters.Impl()->myLengthUnit = aCase.Unit;
        vi::IFCModelWG_ProductStructureConverter aConverter (
            std::static_pointer_cast<vi::IFC_WriterParametersImpl> (aParameters.Impl()));
        ASSERT_TRUE (aConverter.AddPart (aScene.Cube, { UnitCube (aConverter.Contexts()) }));
        EXPECT_FALSE (aConverter.AddPart (aScene.Cube, {}));
        vi::IFCModelWG_ProductStructureVisitorWithConverter aVisitor (aConverter);
        aScene.Model.Accept (aVisitor);
        const std::shared_ptr<vi::IFCWG_ModelBuilder> aBuilder = aConverter.TakeModelBuilder();
        const std::string aPath = VeltoTest::TempDir() + "/structure.ifc";
        vi::IFCWM_Formatter aFormatter (aParameters);
        ASSERT_TRUE (aFormatter.Format (*aBuilder->Build(), Base_UTF16String (aPath.c_str())));

        const std::string aText = ReadAll (aPath);
        EXPECT_EQ (Count (aText, "=IFCFACETEDBREP("), 1u);
        EXPECT_EQ (Count (aText, "=IFCMAPPEDITEM("), 3u);
        EXPECT_EQ (Count (aText, "=IFCBUILDINGELEMENTPROXY("), 4u);
        // The model holds its root instance in an unnamed assembly of its own.
        EXPECT_EQ (Count (aText, "=IFCELEMENTASSEMBLY("), 3u);
        EXPECT_EQ (Count (aText, "=IFCRELAGGREGATES("), 5u);
        EXPECT_EQ (Count (aText, "=IFCRELCONTAINEDINSPATIALSTRUCTURE("), 1u);

        const OracleResult aRead = ReadBack (aPath);
        ASSERT_EQ (aRead.Failure, "");
        const std::string aTop = " /  / ";
        struct Product
        {
            std::string Path;
            const char* Type;
            double      X, Y, Z;
            double      Scale; // of the unit cube (in file units) it shows; 0 without mesh
        };
        const Product aProducts[] = {
            { "Root A", "IfcElementAssembly", 0., 0., 0., 0. },
            { "Root A / First", "IfcBuildingElementProxy", 10., 0., 0., 1. },
            { "Root A / Sub B", "IfcElementAssembly", 0., 20., 0., 0. },
            // Scaled by 2 with its instance, its move scaled too.
            { "Root A / Sub B / Cube", "IfcBuildingElementProxy", 0., 20., 10., 2. },
            { "Lonely", "IfcBuildingElementProxy", 0., 0., 0., 0. },
            { " / Root instance", "IfcBuildingElementProxy", 100., 0., 0., 1. },
        };
        EXPECT_EQ (aRead.Types.size(), 8u) << aRead.Raw;
        EXPECT_EQ (aRead.Boxes.size(), 3u) << aRead.Raw;
        for (const Product& aProduct : aProducts) {
            const auto aFound = aRead.Translations.find (aTop + aProduct.Path);
            ASSERT_NE (aFound, aRead.Translations.end()) << aProduct.Path;
            EXPECT_NEAR (aFound->second[0], aProduct.X / aCase.Coef, 1e-9) << aProduct.Path;
            EXPECT_NEAR (aFound->second[1], aProduct.Y / aCase.Coef, 1e-9) << aProduct.Path;
            EXPECT_NEAR (aFound->second[2], aProduct.Z / aCase.Coef, 1e-9) << aProduct.Path;
            EXPECT_EQ (aRead.Types.at (aTop + aProduct.Path), aProduct.Type) << aProduct.Path;
            const std::string aName = aProduct.Path.substr (aProduct.Path.rfind ('/') == std::string::npos ? 0 : aProduct.Path.rfind ('/') + 2);
            const auto        aBox = aRead.Boxes.find (aName);
            if (aProduct.Scale == 0.) {
                EXPECT_EQ (aBox, aRead.Boxes.end()) << aProduct.Path;
                continue;
            }
            ASSERT_NE (aBox, aRead.Boxes.end()) << aProduct.Path << "\n" << aRead.Raw;
            // web-ifc's meshes are in metres.
            const double aMin[3] = { aProduct.X / aCase.Coef, aProduct.Y / aCase.Coef, aProduct.Z / aCase.Coef };
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR (aBox->second[i], aMin[i] * aCase.Coef / 1000., 1e-9) << aProduct.Path << " " << i;
                EXPECT_NEAR (aBox->second[i + 3], (aMin[i] + aProduct.Scale) * aCase.Coef / 1000., 1e-9) << aProduct.Path << " " << i;
            }
        }
    }
}

} // namespace IFC_WriterTestLocal
