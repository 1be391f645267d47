// The IFC writer end to end: the writer's calling rules, the product
// structure (assemblies, instances, parts, placements and the scale of
// instances) as web-ifc reads it back, and property tables as property sets.

#include <IFCTestSchema.hxx>
#include <IFCTestText.hxx>

#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcClosedShell.hxx>
#include <IFC4Schema_IfcFace.hxx>
#include <IFC4Schema_IfcFaceOuterBound.hxx>
#include <IFC4Schema_IfcFacetedBrep.hxx>
#include <IFC4Schema_IfcGeometricRepresentationContext.hxx>
#include <IFC4Schema_IfcPolyLoop.hxx>
#include <IFC4Schema_IfcShapeRepresentation.hxx>
#include <IFCBase_Model.hxx>
#include <IFCModelWG_Helper.hxx>
#include <IFCModelWG_ProductStructureConverter.hxx>
#include <IFCModelWG_ProductStructureVisitorWithConverter.hxx>
#include <IFCWG_ModelBuilder.hxx>
#include <IFCWM_Formatter.hxx>
#include <IFC_Writer.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Transformation.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <unistd.h>

namespace IFC_WriterTestLocal {

namespace vi = velto::internal;
using velto::Base_UTF16String;

using IFCTest::Count;
using IFCTest::ReadAll;

// A failed write marks the running test as failed but does not stop it: the caller still gets
// whatever text reached the stream. The writer is not const here, and each call runs a complete
// write of the last transferred result.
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
    // Both path maps are filled from the same "P" lines, so they hold the same keys. A path that
    // occurs twice keeps only its last product, so the size of the map counts distinct paths, not
    // products.
    std::map<std::string, std::string>          Types;        // path -> class code
    std::map<std::string, std::array<double, 3>> Translations; // path -> translation
    // A multimap because several meshes may share a name; its size is therefore the number of
    // meshes read.
    std::multimap<std::string, std::array<double, 6>> Boxes;   // name -> box
    // Empty after a successful run, otherwise the output of the failed one. The maps and Raw are
    // then empty, so tests check this field first and stop there.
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
        // Two kinds of line matter: "P class children matrix path", where the matrix is 16 numbers
        // or a single "-", and "M" with six box values, a volume, a closed flag and a name. Lines
        // of another kind are skipped.
        std::istringstream aWords (aLine);
        std::string        aKind;
        aWords >> aKind;
        if (aKind == "P") {
            // The first matrix word is read as text because it can be "-", which no number
            // extraction would accept. The word for the children is read only to get past it.
            std::string aType, aChildren, aFirst;
            aWords >> aType >> aChildren >> aFirst;
            // Zeroed so that a product without a matrix, marked "-", reports the translation (0,
            // 0, 0) instead of leftover values.
            std::array<double, 16> aMatrix {};
            if (aFirst != "-") {
                aMatrix[0] = std::stod (aFirst);
                for (size_t i = 1; i < 16; ++i) {
                    aWords >> aMatrix[i];
                }
            }
            std::string aPath;
            // The path is the rest of the line, as names may contain spaces. The extraction before
            // it leaves the separating space in the stream, and exactly that one character is cut
            // off: a path may begin with a space of its own, as " /  / Root A" does when the names
            // above it are empty.
            std::getline (aWords, aPath);
            aPath = aPath.substr (1);
            aResult.Types[aPath] = aType;
            // The matrix is stored column by column, so its translation is in elements 12 to 14,
            // not in 3, 7 and 11.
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
            // An unnamed mesh may end its line right after the closed flag. The rest is then
            // empty, and substr (1) would throw on it, so it is kept as the empty name.
            aResult.Boxes.emplace (aName.empty() ? aName : aName.substr (1), aBox);
        }
    }
    return aResult;
}

// The scale is applied first and the move after it, so a point p goes to theScale * p + (theX,
// theY, theZ) and the move itself is not scaled. For example Move (0, 20, 0, 2) takes (0, 0, 5) to
// (0, 20, 10), which is where the tests expect the cube inside "Sub B".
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
        // "Sub B" gets its cube only after "Root A" has taken its instance of it. The expected
        // path "Root A / Sub B / Cube" relies on the instance referring to the same assembly, not
        // to its state at the time of the call.
        aSub.AddInstance (Cube, velto::ModelData_Transformation (Move (0., 0., 5.)), Base_UTF16String());
        Model.AddRoot (aRoot);
        Model.AddRoot (velto::ModelData_Part (Base_UTF16String ("Lonely")));
        Model.AddRoot (velto::ModelData_Instance (Cube, velto::ModelData_Transformation (Move (100., 0., 0.)),
                                                  Base_UTF16String ("Root instance")));
    }

    velto::ModelData_Model Model;
    // The same part that the model's instances refer to, kept as a member so that a test can hand
    // its geometry to a converter.
    velto::ModelData_Part  Cube;
};

//! A unit cube (0..1 on each axis) as a faceted B-rep representation.
boost::intrusive_ptr<vi::IFC4Schema_IfcShapeRepresentation> UnitCube (const vi::IFCModelWG_Contexts& theContexts)
{
    std::vector<boost::intrusive_ptr<vi::IFC4Schema_IfcCartesianPoint>> aPoints;
    for (int i = 0; i < 8; ++i) {
        auto aPoint = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
        // The bits of the index are the coordinates: bit 0 is x, bit 1 is y and bit 2 is z. Point
        // 6, binary 110, is (0, 1, 1). The face table below relies on this numbering.
        aPoint->Coordinates = { double (i & 1), double ((i >> 1) & 1), double ((i >> 2) & 1) };
        aPoints.push_back (aPoint);
    }
    // Each loop runs counter-clockwise seen from outside, so the normals point out of the cube. In
    // the first one, 0, 2, 3, 1, the edges go along +y and then +x, whose cross product is -z: the
    // bottom face. Reversing a row would turn that face inward.
    const int aFaces[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    auto aShell = vi::make_intrusive<vi::IFC4Schema_IfcClosedShell>();
    for (const auto& aFace : aFaces) {
        auto aLoop = vi::make_intrusive<vi::IFC4Schema_IfcPolyLoop>();
        for (int anIndex : aFace) {
            // The loops share the eight point objects, three loops meeting at each corner, so
            // neighbouring faces join in the same points and not merely in equal ones.
            aLoop->Polygon.push_back (aPoints[anIndex]);
        }
        auto aBound = vi::make_intrusive<vi::IFC4Schema_IfcFaceOuterBound>();
        aBound->Bound = aLoop;
        // True keeps the direction of the loop as given; false would reverse it and undo the
        // winding chosen in the table.
        aBound->Orientation = true;
        auto anIfcFace = vi::make_intrusive<vi::IFC4Schema_IfcFace>();
        anIfcFace->Bounds.push_back (aBound);
        aShell->CfsFaces.push_back (anIfcFace);
    }
    auto aBrep = vi::make_intrusive<vi::IFC4Schema_IfcFacetedBrep>();
    aBrep->Outer = aShell;
    auto aRepresentation = vi::make_intrusive<vi::IFC4Schema_IfcShapeRepresentation>();
    // The context comes from the converter that will receive this representation, so the cube
    // refers to the context of the file being built and must not be handed to another converter.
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
    // A file of this name left by an earlier run is removed first. Otherwise the access check
    // below could not tell whether the refused write had created it.
    const std::string aPath = VeltoTest::TempDir() + "/never.ifc";
    ::unlink (aPath.c_str());
    velto::IFC_Writer aWriter;
    EXPECT_FALSE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    std::ostringstream anEmpty;
    EXPECT_FALSE (aWriter.WriteFile (anEmpty));
    EXPECT_NE (::access (aPath.c_str(), F_OK), 0);
    EXPECT_EQ (anEmpty.str(), "");

    Scene aScene;
    // Both texts compared below are written with this flag on. With random ids two writes of the
    // same result would differ, and the byte comparison could not hold.
    aWriter.Parameters().Impl()->myDeterministicWrite = true;
    ASSERT_TRUE (aWriter.Transfer (aScene.Model));
    std::ostringstream aFailed;
    // The stream is put into the failed state before the writer sees it. The write must report
    // this, and the two writes that follow show that the transferred result has survived the
    // failure.
    aFailed.setstate (std::ios::failbit);
    EXPECT_FALSE (aWriter.WriteFile (aFailed));
    const std::string aFirst = ToText (aWriter);
    EXPECT_EQ (ToText (aWriter), aFirst);
    EXPECT_NE (aFirst.find ("FILE_SCHEMA(('IFC4'));"), std::string::npos);

    // The path form writes the same records.
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    const std::string aFile = ReadAll (aPath);
    // Only the part from "DATA;" on is compared, since the header depends on the form of the call:
    // writing to a path puts the file's name into it, while a stream has no name to give.
    EXPECT_EQ (aFile.substr (aFile.find ("DATA;")), aFirst.substr (aFirst.find ("DATA;")));

    // Random ids: another write differs only in its ids; its header names
    // the file.
    aWriter.Parameters().Impl()->myDeterministicWrite = false;
    // The flag was changed without another Transfer, and yet the ids change: they are made when
    // the file is written, not when the model is transferred.
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    EXPECT_NE (ReadAll (aPath).find ("FILE_NAME('never.ifc'"), std::string::npos);
    const std::string aRandom = ToText (aWriter);
    EXPECT_NE (aRandom, aFirst);
    // A compressed GlobalId has 22 characters of 6 bits each, but the first carries only 2 bits,
    // as 2 + 21 * 6 = 128. This is why it can only be 0 to 3. With each id replaced by the same
    // word, everything else in the records must match.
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
    // The one aggregation ties the building to the project. A containment would need at least one
    // element, and an empty model has none.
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
    // The four proxies are "First", the cube inside "Sub B", "Lonely" and "Root instance": one for
    // each occurrence of a part, not one for each part.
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
    // The scene runs in both units because they treat lengths differently: placements are
    // converted from millimetres, while the cube is handed over ready made and measures 1 file
    // unit. It is thus 1 mm wide in the first run and 1 m wide in the second.
    for (const Case& aCase : { Case { velto::Base_LU_Millimeter, 1. }, Case { velto::Base_LU_Meter, 1000. } }) {
        Scene aScene;
        velto::IFC_WriterParameters aParameters;
        aParameters.Impl()->myLengthUnit = aCase.Unit;
        vi::IFCModelWG_ProductStructureConverter aConverter (
            std::static_pointer_cast<vi::IFC_WriterParametersImpl> (aParameters.Impl()));
        // Geometry is registered before the model is visited. "Lonely" is never registered, so it
        // must come out as an element without a mesh.
        ASSERT_TRUE (aConverter.AddPart (aScene.Cube, { UnitCube (aConverter.Contexts()) }));
        // A second registration of the same part is refused, even with nothing to add. The
        // geometry given first stays, as the single faceted B-rep counted below confirms.
        EXPECT_FALSE (aConverter.AddPart (aScene.Cube, {}));
        vi::IFCModelWG_ProductStructureVisitorWithConverter aVisitor (aConverter);
        aScene.Model.Accept (aVisitor);
        // The builder is taken only after the visit, which puts the elements, placements and
        // relations into it. Formatting it earlier would give a file without the scene.
        const std::shared_ptr<vi::IFCWG_ModelBuilder> aBuilder = aConverter.TakeModelBuilder();
        const std::string aPath = VeltoTest::TempDir() + "/structure.ifc";
        vi::IFCWM_Formatter aFormatter (aParameters);
        ASSERT_TRUE (aFormatter.Format (*aBuilder->Build(), Base_UTF16String (aPath.c_str())));

        const std::string aText = ReadAll (aPath);
        EXPECT_EQ (Count (aText, "=IFCFACETEDBREP("), 1u);
        // One mapped item for each occurrence that has geometry: "First", the cube in "Sub B" and
        // "Root instance". All three refer to the one B-rep counted above.
        EXPECT_EQ (Count (aText, "=IFCMAPPEDITEM("), 3u);
        EXPECT_EQ (Count (aText, "=IFCBUILDINGELEMENTPROXY("), 4u);
        // The model holds its root instance in an unnamed assembly of its own.
        EXPECT_EQ (Count (aText, "=IFCELEMENTASSEMBLY("), 3u);
        // One for the building under the project, then one for each child of an assembly: "First",
        // "Sub B", the cube in "Sub B" and "Root instance", which makes 5. The root elements hang
        // on the building through the containment instead.
        EXPECT_EQ (Count (aText, "=IFCRELAGGREGATES("), 5u);
        EXPECT_EQ (Count (aText, "=IFCRELCONTAINEDINSPATIALSTRUCTURE("), 1u);

        const OracleResult aRead = ReadBack (aPath);
        ASSERT_EQ (aRead.Failure, "");
        // Two levels with empty names stand above the root elements, and the names are joined by "
        // / ". A further empty name, as before "Root instance" in the table below, is the unnamed
        // assembly that holds the root instance.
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
        // The building, the six products listed above and the unnamed assembly around the root
        // instance.
        EXPECT_EQ (aRead.Types.size(), 8u) << aRead.Raw;
        EXPECT_EQ (aRead.Boxes.size(), 3u) << aRead.Raw;
        for (const Product& aProduct : aProducts) {
            const auto aFound = aRead.Translations.find (aTop + aProduct.Path);
            ASSERT_NE (aFound, aRead.Translations.end()) << aProduct.Path;
            EXPECT_NEAR (aFound->second[0], aProduct.X / aCase.Coef, 1e-9) << aProduct.Path;
            EXPECT_NEAR (aFound->second[1], aProduct.Y / aCase.Coef, 1e-9) << aProduct.Path;
            EXPECT_NEAR (aFound->second[2], aProduct.Z / aCase.Coef, 1e-9) << aProduct.Path;
            // The lookup by at() cannot miss here, since the path was just found among the
            // translations and both maps are filled together.
            EXPECT_EQ (aRead.Types.at (aTop + aProduct.Path), aProduct.Type) << aProduct.Path;
            // The last name of the path, by which meshes are listed. "/" and the space after it
            // are skipped, so "Root A / Sub B / Cube" gives "Cube"; a path without a slash, such
            // as "Lonely", is taken whole.
            const std::string aName = aProduct.Path.substr (aProduct.Path.rfind ('/') == std::string::npos ? 0 : aProduct.Path.rfind ('/') + 2);
            const auto        aBox = aRead.Boxes.find (aName);
            if (aProduct.Scale == 0.) {
                EXPECT_EQ (aBox, aRead.Boxes.end()) << aProduct.Path;
                continue;
            }
            ASSERT_NE (aBox, aRead.Boxes.end()) << aProduct.Path << "\n" << aRead.Raw;
            // web-ifc's meshes are in metres.
            const double aMin[3] = { aProduct.X / aCase.Coef, aProduct.Y / aCase.Coef, aProduct.Z / aCase.Coef };
            // For "First" at 10 mm the lower x is 0.01 m in both runs. The upper x is (10 + 1) * 1
            // / 1000 = 0.011 m in the millimetre file and (0.01 + 1) * 1000 / 1000 = 1.01 m in the
            // metre file, as the cube is one file unit wide.
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR (aBox->second[i], aMin[i] * aCase.Coef / 1000., 1e-9) << aProduct.Path << " " << i;
                EXPECT_NEAR (aBox->second[i + 3], (aMin[i] + aProduct.Scale) * aCase.Coef / 1000., 1e-9) << aProduct.Path << " " << i;
            }
        }
    }
}

// Names of any script stay inside their strings and read back as given.
TEST (IFC_Writer, Names)
{
    // The names hold what a STEP string cannot carry as it is: an apostrophe, which ends the
    // string unless doubled, a backslash, which begins a control directive, and characters outside
    // ASCII.
    const char* aNames[] = { "O'Brien's part", "\xD0\xA3\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB5\xD0\xBD\xD1\x8C 1", "\xE9\x9B\xB6\xE4\xBB\xB6 \\ 2" };
    velto::ModelData_Model aModel;
    for (const char* aName : aNames) {
        aModel.AddRoot (velto::ModelData_Part (Base_UTF16String (aName)));
    }
    velto::IFC_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    const std::string aPath = VeltoTest::TempDir() + "/names.ifc";
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    const OracleResult aRead = ReadBack (aPath);
    ASSERT_EQ (aRead.Failure, "");
    for (const char* aName : aNames) {
        EXPECT_EQ (aRead.Types.count (std::string (" /  / ") + aName), 1u) << aName << "\n" << aRead.Raw;
    }
}

//! The record numbered by theReference ("#12") in a file's text.
std::string Record (const std::string& theText, const std::string& theReference)
{
    // The line break before the number and the "=" after it make the match exact: "#12" finds
    // neither "#112=" nor "#120=", nor a mere reference to #12. An unknown number gives an empty
    // string. The search relies on each record having a line of its own.
    const size_t aStart = theText.find ("\n" + theReference + "=");
    if (aStart == std::string::npos) {
        return std::string();
    }
    return theText.substr (aStart + 1, theText.find ('\n', aStart + 1) - aStart - 1);
}

//! The record holding theFragment, and the records it refers to by number, in order.
std::vector<std::string> Follow (const std::string& theText, const std::string& theFragment)
{
    std::vector<std::string> aRecords;
    // Only the first match counts, so a caller must pass a fragment that singles out its record.
    // Without a match the result is empty, which the callers catch by checking its size before
    // indexing.
    const size_t aPos = theText.find (theFragment);
    if (aPos == std::string::npos) {
        return aRecords;
    }
    // When no line break comes before the match, rfind returns npos, and adding 1 wraps it to 0,
    // the start of the text.
    const size_t aStart = theText.rfind ('\n', aPos) + 1;
    aRecords.push_back (theText.substr (aStart, theText.find ('\n', aPos) - aStart));
    // The search for references starts at "=", so the record's own number is not taken for one.
    const std::string aBody = aRecords.front().substr (aRecords.front().find ('='));
    const std::regex aReference ("#[0-9]+");
    for (auto anIt = std::sregex_iterator (aBody.begin(), aBody.end(), aReference); anIt != std::sregex_iterator(); ++anIt) {
        // References are followed one level deep. One that leads nowhere still adds an empty
        // string, so the positions in the result keep matching the order of the references.
        aRecords.push_back (Record (theText, anIt->str()));
    }
    return aRecords;
}

// Property tables become property sets of their elements: plain values as
// typed single values, the validation properties in the file's unit (here
// metres) with their units, points and boxes as complex properties. A date
// beyond a 32-bit time stamp is written as text, with one warning.
TEST (IFC_Writer, PropertySets)
{
    // The extra parentheses are needed: without them the line would declare a function instead of
    // a table.
    velto::ModelData_PropertyTable aTable ((velto::ModelData_BaseObject::initialized()));
    aTable.SetName (Base_UTF16String ("Checks"));
    aTable.Add (Base_UTF16String ("Count"), 7);
    // The written type follows the type of the value, not its size: the int 7 becomes an
    // IFCINTEGER, while a long is written as text, even -42, which would fit an integer.
    aTable.Add (Base_UTF16String ("Negative"), -42L);
    aTable.Add (Base_UTF16String ("Big"), 9000000000L);
    aTable.Add (Base_UTF16String ("Ratio"), 0.5f);
    // The same number under two names: the validation name turns 2.0e9 cubic millimetres into 2
    // cubic metres and adds a unit, while "velto_volume" is an ordinary property and keeps 2.0E09
    // as a plain real. The area below works like the volume, 3.0e6 / 1.0e6 = 3.
    aTable.Add (velto::ModelData_PropertyTable::VolumePropertyName(), 2.0e9);
    aTable.Add (Base_UTF16String ("velto_volume"), 2.0e9);
    aTable.Add (velto::ModelData_PropertyTable::SurfaceAreaPropertyName(), 3.0e6);
    aTable.Add (Base_UTF16String ("Made"), velto::ModelData_PropertyTable::TimeType (1000));
    // 5000000000 seconds are more than 2147483647, the largest signed 32-bit value, so this date
    // takes the text form, while 1000 above still becomes a time stamp.
    aTable.Add (Base_UTF16String ("Due"), velto::ModelData_PropertyTable::TimeType (5000000000LL));
    aTable.Add (Base_UTF16String ("Owner"), Base_UTF16String ("O'Brien"));
    aTable.Add (Base_UTF16String ("Pin"), velto::ModelData_Point (1000., 2000., 3000.));
    aTable.Add (velto::ModelData_PropertyTable::CentroidPropertyName(), velto::ModelData_Point (1000., 2000., 3000.));
    aTable.Add (Base_UTF16String ("Room"), velto::ModelData_Box (velto::ModelData_Point (0., 0., 0.), velto::ModelData_Point (1000., 500., 250.)));
    aTable.Add (velto::ModelData_PropertyTable::BoundingBoxPropertyName(),
                velto::ModelData_Box (velto::ModelData_Point (0., 0., 0.), velto::ModelData_Point (1000., 500., 250.)));
    velto::ModelData_Part aWithTable (Base_UTF16String ("With table"));
    aWithTable.AddProperties (aTable);
    velto::ModelData_Part anEmptyTable (Base_UTF16String ("Empty table"));
    velto::ModelData_PropertyTable anEmpty ((velto::ModelData_BaseObject::initialized()));
    anEmpty.SetName (Base_UTF16String ("Nothing"));
    anEmptyTable.AddProperties (anEmpty);
    velto::ModelData_Model aModel;
    aModel.AddRoot (aWithTable);
    aModel.AddRoot (anEmptyTable);
    aModel.AddRoot (velto::ModelData_Part (Base_UTF16String ("No table")));

    velto::IFC_Writer aWriter;
    aWriter.Parameters().Impl()->myLengthUnit = velto::Base_LU_Meter;
    // The capture starts before Transfer because the warning comes from the transfer; it is
    // counted before anything is written.
    VeltoTest::LogCapture aLog (velto::Base_Logger::WARNING);
    ASSERT_TRUE (aWriter.Transfer (aModel));
    EXPECT_EQ (aLog.Count ("does not fit a time stamp; it is written as text 2128-06-11T08:53:20Z"), 1u) << aLog.All();
    const std::string aText = ToText (aWriter);

    // Two sets for three parts: a table without properties still gives a set, with an empty list,
    // while a part without a table gives none.
    EXPECT_EQ (Count (aText, "=IFCPROPERTYSET("), 2u);
    EXPECT_EQ (Count (aText, "=IFCRELDEFINESBYPROPERTIES("), 2u);
    EXPECT_NE (aText.find ("'Nothing',$,());"), std::string::npos);

    struct Case
    {
        const char*              Fragment;
        std::vector<std::string> Expected; // the record's tail, then the tails of what it refers to
    };
    const Case aCases[] = {
        { "'Count'", { "('Count',$,IFCINTEGER(7),$);" } },
        { "'Negative'", { "('Negative',$,IFCTEXT('-42'),$);" } },
        { "'Big'", { "('Big',$,IFCTEXT('9000000000'),$);" } },
        { "'Ratio'", { "('Ratio',$,IFCREAL(0.5),$);" } },
        { "'volume'", { "('volume','geometric validation property',IFCVOLUMEMEASURE(2.0),#", "IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.);" } },
        { "'velto_volume'", { "('velto_volume',$,IFCREAL(2.0E09),$);" } },
        { "'surface area'", { "('surface area','geometric validation property',IFCAREAMEASURE(3.0),#", "IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.);" } },
        { "'Made'", { "('Made',$,IFCTIMESTAMP(1000),$);" } },
        { "'Due'", { "('Due',$,IFCTEXT('2128-06-11T08:53:20Z'),$);" } },
        { "'Owner'", { "('Owner',$,IFCTEXT('O''Brien'),$);" } },
        { "'Pin'", { "('Pin',$,'',(#", "('X',$,IFCREAL(1000.0),#", "('Y',$,IFCREAL(2000.0),#", "('Z',$,IFCREAL(3000.0),#" } },
        { "'centroid'", { "('centroid','geometric validation property','',(#", "('X',$,IFCREAL(1.0),#", "('Y',$,IFCREAL(2.0),#", "('Z',$,IFCREAL(3.0),#" } },
        { "'Room'", { "('Room',$,'',(#", "('bounding box min corner point',$,'',(#", "('bounding box max corner point',$,'',(#" } },
        { "'bounding box'", { "('bounding box','geometric validation property','',(#", "('bounding box min corner point',$,'',(#", "('bounding box max corner point',$,'',(#" } },
    };
    for (const Case& aCase : aCases) {
        // The opening parenthesis and the comma tie the name to the first attribute of a record,
        // so the same text elsewhere, for instance as a value, is not matched.
        const std::vector<std::string> aRecords = Follow (aText, std::string ("(") + aCase.Fragment + ",");
        ASSERT_GE (aRecords.size(), aCase.Expected.size()) << aCase.Fragment;
        for (size_t i = 0; i < aCase.Expected.size(); ++i) {
            const std::string& aRecord = aRecords[i];
            EXPECT_NE (aRecord.find (aCase.Expected[i]), std::string::npos) << aCase.Fragment << ": " << aRecord;
        }
    }
    // The box's corners in metres under the validation name, as given under another.
    for (const auto& aBox : { std::make_pair ("('bounding box',", "IFCREAL(1.0)"), std::make_pair ("('Room',", "IFCREAL(1000.0)") }) {
        // A box refers to its minimum corner and then its maximum corner, so with the box itself
        // there are three records and the last is the maximum.
        const std::vector<std::string> anOuter = Follow (aText, aBox.first);
        ASSERT_EQ (anOuter.size(), 3u) << aBox.first;
        const std::string aMax = anOuter[2];
        // The corner records bear the same names in both boxes, so the name cannot single one out.
        // The whole body of the record, from "=" on, is searched instead, as it contains the
        // references to its own coordinates. The result is the corner followed by X, Y and Z, and
        // entry 1 is X.
        const std::vector<std::string> aCoords = Follow (aText, aMax.substr (aMax.find ('=')));
        ASSERT_EQ (aCoords.size(), 4u) << aMax;
        EXPECT_NE (aCoords[1].find (aBox.second), std::string::npos) << aCoords[1];
    }

    // The whole file is one IFC4 file to web-ifc.
    const std::string aPath = VeltoTest::TempDir() + "/properties.ifc";
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    const IFCTest::Run aRun = IFCTest::Oracle ("records '" + aPath + "'");
    ASSERT_EQ (aRun.Status, 0) << aRun.Output;
    // The line break belongs to the comparison, so a longer schema name that merely starts with
    // IFC4 does not pass.
    EXPECT_EQ (aRun.Output.substr (0, 12), "schema IFC4\n");
}

// Polygonal parts in metres: a closed tetrahedron as a faceted B-rep, shown
// by three occurrences; a lone triangle as a surface model; polylines as a
// curve set; points as a point list; a part with an empty set has no shape.
// Triangles without area and polylines of one point are left out, with one
// warning per set.
TEST (IFC_Writer, PolygonalParts)
{
    using velto::ModelData_Point;
    const auto aPart = [] (const char* theName, const velto::ModelData_PolyShape& theSet) {
        return velto::ModelData_Part (velto::ModelData_PolyRepresentation (theSet), Base_UTF16String (theName));
    };
    const ModelData_Point aCorners[] = { { 0., 0., 0. }, { 1000., 0., 0. }, { 0., 1000., 0. }, { 0., 0., 1000. } };
    // Outward faces, then one that repeats a vertex.
    const int aTetraFaces[] = { 0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3, 0, 0, 1 };
    velto::ModelData_IndexedTriangleSet aTetra ((velto::ModelData_BaseObject::initialized()));
    // Fifteen indices make five triangles. The last, 0, 0, 1, has no area and must be dropped with
    // a warning, leaving the four faces of the closed tetrahedron.
    aTetra.AddCoordinates (aCorners, 4, aTetraFaces, 15);
    velto::ModelData_IndexedTriangleSet aTriangle ((velto::ModelData_BaseObject::initialized()));
    // Without indices the points are taken three by three, here as one triangle. It cannot enclose
    // a volume, so an open shell is expected for it.
    aTriangle.AddCoordinates (aCorners, 3);
    velto::ModelData_PolyLineSet aLines ((velto::ModelData_BaseObject::initialized()));
    // Three lines of 3, 1 and 4 points. The middle one is too short to be a line and is dropped,
    // so two polylines are expected.
    aLines.AddPolyLine (aCorners, 3);
    aLines.AddPolyLine (aCorners, 1);
    aLines.AddPolyLine (aCorners, 4);
    velto::ModelData_PolyPointSet aPoints ((velto::ModelData_BaseObject::initialized()));
    aPoints.Add (aCorners, 4);

    velto::ModelData_Assembly aRow (Base_UTF16String ("Row"));
    const velto::ModelData_Part aTetraPart = aPart ("Tetra", aTetra);
    // The offset of 2000 exceeds the size of 1000, so the occurrences do not overlap. The number
    // in the name equals the step, which lets the check below work out where each mesh has to be.
    for (int i = 0; i < 3; ++i) {
        aRow.AddInstance (aTetraPart, velto::ModelData_Transformation (Move (2000. * i, 0., 0.)),
                          Base_UTF16String (("Tetra " + std::to_string (i)).c_str()));
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (aRow);
    aModel.AddRoot (aPart ("Triangle", aTriangle));
    aModel.AddRoot (aPart ("Lines", aLines));
    aModel.AddRoot (aPart ("Points", aPoints));
    aModel.AddRoot (aPart ("Empty", velto::ModelData_IndexedTriangleSet ((velto::ModelData_BaseObject::initialized()))));

    velto::IFC_Writer aWriter;
    aWriter.Parameters().LengthUnit() = velto::Base_LU_Meter;
    VeltoTest::LogCapture aLog (velto::Base_Logger::WARNING);
    ASSERT_TRUE (aWriter.Transfer (aModel));
    // The total is checked as well as the two texts. It shows that "Tetra", though placed three
    // times, warns once, and that the empty set gives no warning.
    EXPECT_EQ (aLog.Lines().size(), 2u) << aLog.All();
    EXPECT_EQ (aLog.Count ("Tetra: triangles without area are not written"), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("Lines: polylines of fewer than two points are not written"), 1u) << aLog.All();
    const std::string aPath = VeltoTest::TempDir() + "/poly.ifc";
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    const std::string aText = ReadAll (aPath);

    // Five faces are the tetrahedron's four and the single triangle. Six mapped items are three
    // tetrahedra, the triangle, the lines and the points; the seventh proxy is "Empty", which has
    // an element but no shape.
    const std::pair<const char*, size_t> aCounts[] = {
        { "=IFCFACETEDBREP(", 1 },      { "=IFCCLOSEDSHELL(", 1 },   { "=IFCSHELLBASEDSURFACEMODEL(", 1 },
        { "=IFCOPENSHELL(", 1 },        { "=IFCFACE(", 5 },          { "=IFCPOLYLOOP(", 5 },
        { "=IFCGEOMETRICCURVESET(", 1 }, { "=IFCPOLYLINE(", 2 },      { "=IFCCARTESIANPOINTLIST3D(", 1 },
        { "=IFCMAPPEDITEM(", 6 },       { "=IFCBUILDINGELEMENTPROXY(", 7 },
        { "'Body','FacetedBRep',", 1 }, { "'Body','SurfaceModel',", 1 }, { "'Body','GeometricSet',", 1 },
        { "'Body','PointCloud',", 1 },  { "'Body','MappedItem',", 6 },
    };
    for (const auto& aCount : aCounts) {
        EXPECT_EQ (Count (aText, aCount.first), aCount.second) << aCount.first;
    }
    // Millimetres written as metres; every corner a point of its own (the
    // tetrahedron has 3 faces at (1, 0, 0), the triangle 1, the polylines 2).
    EXPECT_NE (aText.find ("=IFCCARTESIANPOINTLIST3D(((0.0,0.0,0.0),(1.0,0.0,0.0),(0.0,1.0,0.0),(0.0,0.0,1.0)));"), std::string::npos);
    EXPECT_EQ (Count (aText, "=IFCCARTESIANPOINT((1.0,0.0,0.0));"), 3u + 1u + 2u);

    const IFCTest::Run aRun = IFCTest::Oracle ("structure '" + aPath + "'");
    ASSERT_EQ (aRun.Status, 0) << aRun.Output;
    size_t aNbTetras = 0;
    std::istringstream aLines2 (aRun.Output);
    for (std::string aLine; std::getline (aLines2, aLine);) {
        std::istringstream aWords (aLine);
        std::string        aKind;
        std::array<double, 6> aBox;
        double aVolume = 0.;
        int    isClosed = 0;
        aWords >> aKind;
        if (aKind != "M") {
            continue;
        }
        for (double& aValue : aBox) {
            aWords >> aValue;
        }
        aWords >> aVolume >> isClosed;
        std::string aName;
        std::getline (aWords, aName);
        // The name still has the separating space in front, so " Tetra " is 7 characters long and
        // the number starts at position 7. The call with position 0 tests for a prefix only.
        if (aName.rfind (" Tetra ", 0) == 0) {
            const int anIndex = std::stoi (aName.substr (7));
            EXPECT_EQ (isClosed, 1) << aLine;
            // Three edges of 1 m meet at right angles in one corner, so the volume is 1/3 * 1/2 *
            // 1 = 1/6 cubic metre. A face turned the wrong way would change this sum.
            EXPECT_NEAR (aVolume, 1. / 6., 1e-9) << aLine;
            EXPECT_NEAR (aBox[0], 2. * anIndex, 1e-9) << aLine;
            EXPECT_NEAR (aBox[3], 2. * anIndex + 1., 1e-9) << aLine;
            EXPECT_NEAR (aBox[5], 1., 1e-9) << aLine;
            ++aNbTetras;
        }
    }
    // Without this count the loop above would also pass if the output held no tetrahedron at all.
    EXPECT_EQ (aNbTetras, 3u) << aRun.Output;
}

// With polygonal representations asked for, a B-rep part is meshed (fine
// preset) and written as its mesh beside its B-rep; the mesh alone (no
// B-rep asked for) reads back in web-ifc to the solid's volume and box.
TEST (IFC_Writer, MeshedBRep)
{
    for (const char* aName : { "bottle.brep", "Ball.brep" }) {
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        ASSERT_TRUE (BRepTools::Read (aShape, VeltoTest::DataPath ("brep/" + std::string (aName)).c_str(), aBuilder)) << aName;
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (aShape, aProps);
        Bnd_Box aBox;
        // The two flags leave out any stored triangulation and the tolerances of the shape, so the
        // box follows the geometry itself and is a fair reference for the mesh.
        BRepBndLib::AddOptimal (aShape, aBox, false, false);
        const double aDiagonal = std::sqrt (aBox.SquareExtent());

        velto::ModelData_Model aModel;
        aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (aShape), Base_UTF16String (aName)));
        velto::IFC_Writer aWriter;
        aWriter.Parameters().WritePolyRepresentation() = true;
        // Both kinds when both are asked for: the B-rep's, then the mesh's.
        ASSERT_TRUE (aWriter.Transfer (aModel));
        const std::string aBoth = ToText (aWriter);
        EXPECT_GE (Count (aBoth, "'Body','AdvancedBrep'"), 1u) << aName;
        EXPECT_GE (Count (aBoth, "'Body','FacetedBRep'"), 1u) << aName;
        EXPECT_LT (aBoth.find ("'Body','AdvancedBrep'"), aBoth.find ("'Body','FacetedBRep'")) << aName;
        // The mesh alone for the reader.
        aWriter.Parameters().WriteBRepRepresentation() = false;
        // The model is transferred again after the parameter has changed, because the choice of
        // representations belongs to the transfer's result and not to the writing of it.
        ASSERT_TRUE (aWriter.Transfer (aModel));
        EXPECT_EQ (Count (ToText (aWriter), "'Body','AdvancedBrep'"), 0u) << aName;
        const std::string aPath = VeltoTest::TempDir() + "/" + aName + ".ifc";
        ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));

        const OracleResult aRead = ReadBack (aPath);
        ASSERT_EQ (aRead.Failure, "");
        // ReadBack keeps the boxes but not the volumes, so the first mesh line is parsed here once
        // more. The search text is a line break, "M" and a space, hence the step of 3 characters
        // to the numbers.
        const IFCTest::Run aRun = IFCTest::Oracle ("structure '" + aPath + "'");
        const size_t aLine = aRun.Output.find ("\nM ");
        ASSERT_NE (aLine, std::string::npos) << aRun.Output;
        std::istringstream aWords (aRun.Output.substr (aLine + 3));
        double aMesh[6];
        double aVolume = 0.;
        int    isClosed = 0;
        for (double& aValue : aMesh) {
            aWords >> aValue;
        }
        aWords >> aVolume >> isClosed;
        // Closed meshes (one per body) only.
        EXPECT_GE (Count (ReadAll (aPath), "'Body','FacetedBRep'"), 1u) << aName;
        EXPECT_EQ (Count (ReadAll (aPath), "'Body','SurfaceModel'"), 0u) << aName;
        // Metres back to the model's millimetres.
        EXPECT_NEAR (aVolume * 1e9, aProps.Mass(), 0.01 * aProps.Mass()) << aName;
        double aMin[3], aMax[3];
        aBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
        for (int i = 0; i < 3; ++i) {
            // The mesh is in metres and the reference box in millimetres, hence the factor 1000.
            // The tolerance is 1% of the whole diagonal rather than of the coordinate, which can
            // be close to zero.
            EXPECT_NEAR (aMesh[i] * 1000., aMin[i], 0.01 * aDiagonal) << aName << " " << i;
            EXPECT_NEAR (aMesh[i + 3] * 1000., aMax[i], 0.01 * aDiagonal) << aName << " " << i;
        }
    }
}

// 1,000 occurrences of 10 parts: each part's mesh is written once, each
// occurrence gets its element, and every GlobalId of the file is a valid
// compressed UUID of its own.
TEST (IFC_Writer, ThousandOccurrences)
{
    const velto::ModelData_Point aCorners[] = { { 0., 0., 0. }, { 10., 0., 0. }, { 0., 10., 0. }, { 0., 0., 10. } };
    const int aFaces[] = { 0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3 };
    velto::ModelData_Assembly aRoot (Base_UTF16String ("Field"));
    // The ten parts have equal geometry but are separate objects. Ten B-reps are expected, so a
    // mesh is shared among the occurrences of one part but not between parts that merely look
    // alike.
    for (int p = 0; p < 10; ++p) {
        velto::ModelData_IndexedTriangleSet aTetra ((velto::ModelData_BaseObject::initialized()));
        aTetra.AddCoordinates (aCorners, 4, aFaces, 12);
        const velto::ModelData_Part aPart (velto::ModelData_PolyRepresentation (aTetra),
                                           Base_UTF16String (("Part " + std::to_string (p)).c_str()));
        for (int i = 0; i < 100; ++i) {
            // Steps of 20 with tetrahedra of size 10 keep the occurrences apart: i moves along x
            // and p along y.
            aRoot.AddInstance (aPart, velto::ModelData_Transformation (Move (20. * i, 20. * p, 0.)), Base_UTF16String());
        }
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (aRoot);
    velto::IFC_Writer aWriter;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    const std::string aPath = VeltoTest::TempDir() + "/field.ifc";
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    const std::string aText = ReadAll (aPath);
    EXPECT_EQ (Count (aText, "=IFCFACETEDBREP("), 10u);
    EXPECT_EQ (Count (aText, "=IFCBUILDINGELEMENTPROXY("), 1000u);
    EXPECT_EQ (Count (aText, "=IFCMAPPEDITEM("), 1000u);

    // Every IfcRoot's first attribute.
    const std::regex aRootRecord ("=IFC(PROJECT|BUILDING|BUILDINGELEMENTPROXY|ELEMENTASSEMBLY|REL[A-Z]+)\\('([^']*)'");
    // The set drops repeated ids while the counter takes each record, so equal sizes at the end
    // prove that no id occurs twice.
    std::set<std::string> anIds;
    size_t aNbRoots = 0;
    for (auto anIt = std::sregex_iterator (aText.begin(), aText.end(), aRootRecord); anIt != std::sregex_iterator(); ++anIt) {
        const std::string anId = (*anIt)[2];
        ++aNbRoots;
        anIds.insert (anId);
        // Only the success of the decoding matters; the decoded value is not used.
        boost::uuids::uuid aValue;
        EXPECT_TRUE (vi::IFCModelWG_Helper::DecodeGUID (anId, aValue)) << anId;
    }
    // Project, building, aggregation, containment, the assembly, 1,000
    // proxies and the assembly's 1,000 aggregations.
    EXPECT_EQ (aNbRoots, 2005u);
    EXPECT_EQ (anIds.size(), aNbRoots);

    const IFCTest::Run aRun = IFCTest::Oracle ("structure '" + aPath + "'");
    ASSERT_EQ (aRun.Status, 0) << aRun.Output;
    // web-ifc must show a mesh for each occurrence, although the file holds only ten solids.
    EXPECT_EQ (Count (aRun.Output, "\nM "), 1000u);
}

// A set's own colour wins over its part's; a set without one takes the
// part's; a part without appearance gets no style. web-ifc shows each mesh
// in its colour, with the opacity the transparency leaves.
TEST (IFC_Writer, Colours)
{
    using velto::ModelData_Color;
    using velto::ModelData_Point;
    const ModelData_Point aCorners[] = { { 0., 0., 0. }, { 1000., 0., 0. }, { 0., 1000., 0. }, { 0., 0., 1000. } };
    const int aTetraFaces[] = { 0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3 };
    // Gives a fresh set for each part, so that the colour given to one does not reach another. A
    // default appearance stands for a set without a colour of its own.
    const auto aTetra = [&] (const velto::ModelData_Appearance& theAppearance) {
        velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
        aSet.AddCoordinates (aCorners, 4, aTetraFaces, 12);
        aSet.SetAppearance (theAppearance);
        return aSet;
    };
    // The fourth component is the opacity. IFC stores transparency instead, so 0.25 is expected as
    // 1 - 0.25 = 0.75 in the file and as 0.25 again in what web-ifc reads.
    const velto::ModelData_Appearance aBlue (ModelData_Color (0., 0., 1., 0.25));
    velto::ModelData_Part aRed (velto::ModelData_PolyRepresentation (aTetra (velto::ModelData_Appearance (ModelData_Color (1., 0., 0.)))),
                                Base_UTF16String ("Red"));
    // The part is made blue although its set is red, so a writer that preferred the part's colour
    // would show the wrong one.
    aRed.SetAppearance (aBlue);
    velto::ModelData_Part aBlueTetra (velto::ModelData_PolyRepresentation (aTetra (velto::ModelData_Appearance())), Base_UTF16String ("Blue"));
    aBlueTetra.SetAppearance (aBlue);
    velto::ModelData_Part aPlain (velto::ModelData_PolyRepresentation (aTetra (velto::ModelData_Appearance())), Base_UTF16String ("Plain"));
    velto::ModelData_PolyLineSet aLines ((velto::ModelData_BaseObject::initialized()));
    aLines.AddPolyLine (aCorners, 3);
    aLines.AddPolyLine (aCorners, 4);
    velto::ModelData_Part aLinesPart (velto::ModelData_PolyRepresentation (aLines), Base_UTF16String ("Lines"));
    // Here the colour is on the part alone, while the points below have theirs on the set alone,
    // so both sources are tested for shapes other than meshes too.
    aLinesPart.SetAppearance (velto::ModelData_Appearance (ModelData_Color (0., 1., 0.)));
    velto::ModelData_PolyPointSet aPoints ((velto::ModelData_BaseObject::initialized()));
    aPoints.Add (aCorners, 4);
    aPoints.SetAppearance (velto::ModelData_Appearance (ModelData_Color (0., 1., 0.)));
    velto::ModelData_Model aModel;
    for (const velto::ModelData_Part& aPart : { aRed, aBlueTetra, aPlain, aLinesPart }) {
        aModel.AddRoot (aPart);
    }
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_PolyRepresentation (aPoints), Base_UTF16String ("Points")));

    velto::IFC_Writer aWriter;
    aWriter.Parameters().LengthUnit() = velto::Base_LU_Meter;
    ASSERT_TRUE (aWriter.Transfer (aModel));
    const std::string aPath = VeltoTest::TempDir() + "/colours.ifc";
    ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
    const std::string aText = ReadAll (aPath);
    // Red and Blue tetrahedra, the point list, the curve set and each of its
    // two polylines.
    EXPECT_EQ (Count (aText, "=IFCSTYLEDITEM("), 6u) << aText;
    // As many as there are coloured parts: "Red", "Blue", "Lines" and "Points". "Plain" must add
    // none.
    EXPECT_EQ (Count (aText, "=IFCSURFACESTYLESHADING("), 4u);
    EXPECT_EQ (Count (aText, "=IFCCOLOURRGB($,1.0,0.0,0.0);"), 1u);
    EXPECT_EQ (Count (aText, "=IFCCOLOURRGB($,0.0,0.0,1.0);"), 1u);
    EXPECT_NE (aText.find (",0.75);"), std::string::npos);

    const IFCTest::Run aRun = IFCTest::Oracle ("colours '" + aPath + "'");
    ASSERT_EQ (aRun.Status, 0) << aRun.Output;
    std::map<std::string, std::array<double, 4>> aColours;
    std::istringstream aLines2 (aRun.Output);
    for (std::string aLine; std::getline (aLines2, aLine);) {
        std::istringstream    aWords (aLine);
        std::string           aKind, aName;
        std::array<double, 4> aColour;
        // The name is read as a single word, which is enough because no part here has a space in
        // its name.
        aWords >> aKind >> aColour[0] >> aColour[1] >> aColour[2] >> aColour[3] >> aName;
        if (aKind == "C") {
            aColours[aName] = aColour;
        }
    }
    const std::pair<const char*, std::array<double, 4>> anExpected[] = {
        { "Red", { 1., 0., 0., 1. } },
        { "Blue", { 0., 0., 1., 0.25 } },
    };
    for (const auto& aCase : anExpected) {
        ASSERT_EQ (aColours.count (aCase.first), 1u) << aCase.first << "\n" << aRun.Output;
        for (size_t i = 0; i < 4; ++i) {
            // The tolerance is one step of an 8-bit colour channel, so a reader that rounds
            // colours to bytes still passes.
            EXPECT_NEAR (aColours[aCase.first][i], aCase.second[i], 1. / 255.) << aCase.first << " " << i;
        }
    }
    // "Plain" must be present before it is compared: operator[] would otherwise insert a colour of
    // zeros, which differs from both expected ones and would pass. Its actual colour is the
    // reader's own default and is not fixed here.
    ASSERT_EQ (aColours.count ("Plain"), 1u) << aRun.Output;
    EXPECT_NE (aColours["Plain"], anExpected[0].second);
    EXPECT_NE (aColours["Plain"], anExpected[1].second);
}

} // namespace IFC_WriterTestLocal
