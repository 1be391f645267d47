// Shapes made by OCCT and written by its STEP writer read back with the
// same topology, volume and area, whatever the protocol and the length unit
// of the file.

#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <STEP_Reader.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <TopoDS_Shell.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_MakeThickSolid.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <GProp_GProps.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Writer.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <functional>
#include <string>

namespace STEP_ReaderRoundTripTestLocal {

// Builds a set of OCCT shapes, writes each one as STEP for every pair of schema and length unit,
// reads the file back with velto::STEP_Reader and compares. One table gives the builders, another
// the write settings, and a scoped guard keeps those settings in OCCT's static parameters only
// while a file is written. The model filled by Transfer is converted back to an OCCT shape, so the
// same measuring function yields the figures of both sides.
struct Figures
{
    int    Solids = 0, Shells = 0, Faces = 0;
    double Volume = 0., Area = 0.;
};

Figures Measure (const TopoDS_Shape& theShape)
{
    Figures aResult;
    // An indexed map keeps a shared sub-shape once, whatever its orientation, whereas an explorer
    // returns it each time it is met.
    TopTools_IndexedMapOfShape aSolids, aShells, aFaces;
    TopExp::MapShapes (theShape, TopAbs_SOLID, aSolids);
    TopExp::MapShapes (theShape, TopAbs_SHELL, aShells);
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    aResult.Solids = aSolids.Extent();
    aResult.Shells = aShells.Extent();
    aResult.Faces  = aFaces.Extent();
    GProp_GProps aVolume, anArea;
    BRepGProp::VolumeProperties (theShape, aVolume);
    BRepGProp::SurfaceProperties (theShape, anArea);
    // Mass is the plain volume or area, as no density is set. A reversed inner shell counts as
    // negative: the voided box gives 1000 - 8 = 992.
    aResult.Volume = aVolume.Mass();
    aResult.Area   = anArea.Mass();
    return aResult;
}

TopoDS_Shape FilletedBox()
{
    const TopoDS_Shape       aBox = BRepPrimAPI_MakeBox (40., 30., 20.).Shape();
    BRepFilletAPI_MakeFillet aFillet (aBox);
    // An edge of the box belongs to two faces, so the explorer returns each of the 12 edges twice;
    // the repeat only gives the same radius again.
    for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aFillet.Add (3., TopoDS::Edge (anExp.Current()));
    }
    return aFillet.Shape();
}

TopoDS_Shape HollowBox()
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (40., 30., 20.).Shape();
    TopTools_ListOfShape aRemoved;
    TopExp_Explorer      anExp (aBox, TopAbs_FACE);
    aRemoved.Append (anExp.Current());
    BRepOffsetAPI_MakeThickSolid aMaker;
    // The negative offset puts the wall inside: the outside stays 40 x 30 x 20, the walls are 2
    // thick and the removed face becomes the opening.
    aMaker.MakeThickSolidByJoin (aBox, aRemoved, -2., 1.e-3);
    return aMaker.Shape();
}

TopoDS_Shape Loft()
{
    // Solid and not ruled: the sides run smoothly through all three circles instead of straight
    // from one to the next.
    BRepOffsetAPI_ThruSections aLoft (true, false);
    aLoft.AddWire (BRepBuilderAPI_MakeWire (BRepBuilderAPI_MakeEdge (gp_Circ (gp_Ax2 (gp_Pnt (0., 0., 0.), gp::DZ()), 10.))));
    aLoft.AddWire (BRepBuilderAPI_MakeWire (BRepBuilderAPI_MakeEdge (gp_Circ (gp_Ax2 (gp_Pnt (2., 0., 15.), gp::DZ()), 6.))));
    aLoft.AddWire (BRepBuilderAPI_MakeWire (BRepBuilderAPI_MakeEdge (gp_Circ (gp_Ax2 (gp_Pnt (0., 1., 30.), gp::DZ()), 9.))));
    aLoft.Build();
    return aLoft.Shape();
}

TopoDS_Shape Revolved()
{
    // The profile lies in the XZ plane with x from 5 to 12, clear of the Z axis. Three quarters of
    // a turn give 4 swept faces and 2 flat ends.
    BRepBuilderAPI_MakePolygon aProfile;
    aProfile.Add (gp_Pnt (5., 0., 0.));
    aProfile.Add (gp_Pnt (12., 0., 0.));
    aProfile.Add (gp_Pnt (8., 0., 10.));
    aProfile.Add (gp_Pnt (5., 0., 10.));
    aProfile.Close();
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aProfile.Wire());
    return BRepPrimAPI_MakeRevol (aFace, gp_Ax1 (gp::Origin(), gp::DZ()), 1.5 * M_PI).Shape();
}

TopoDS_Shape BoxWithHole()
{
    // The cylinder runs from z = -1 to z = 11, past both sides of the box, so its caps do not
    // coincide with box faces.
    return BRepAlgoAPI_Cut (BRepPrimAPI_MakeBox (20., 20., 10.).Shape(),
                            BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (10., 10., -1.), gp::DZ()), 4., 12.).Shape())
        .Shape();
}

//! A box of side 10 with a box of side 2 left empty inside it.
TopoDS_Shape VoidedBox()
{
    const TopoDS_Shell anOuter = BRepPrimAPI_MakeBox (10., 10., 10.).Shell();
    const TopoDS_Shell anInner = BRepPrimAPI_MakeBox (gp_Pnt (4., 4., 4.), 2., 2., 2.).Shell();
    BRepBuilderAPI_MakeSolid aMaker (anOuter);
    // Reversed, the inner shell bounds a void; otherwise it would add 8 to the volume instead of
    // taking it away.
    aMaker.Add (TopoDS::Shell (anInner.Reversed()));
    return aMaker.Solid();
}

struct Source
{
    const char*                   Name;
    std::function<TopoDS_Shape()> Make;
};

// The test looks for the name "void", so renaming that entry silently drops its exact volume
// check.
const Source THE_SOURCES[] = {
    { "box", [] { return BRepPrimAPI_MakeBox (10., 20., 30.).Shape(); } },
    { "cylinder", [] { return BRepPrimAPI_MakeCylinder (5., 12.).Shape(); } },
    { "cone", [] { return BRepPrimAPI_MakeCone (6., 2., 9.).Shape(); } },
    { "sphere", [] { return BRepPrimAPI_MakeSphere (7.).Shape(); } },
    { "torus", [] { return BRepPrimAPI_MakeTorus (10., 3.).Shape(); } },
    { "revolution", Revolved },
    { "fillet", FilletedBox },
    { "thick", HollowBox },
    { "loft", Loft },
    { "hole", BoxWithHole },
    { "void", VoidedBox },
};

struct Flavour
{
    const char* Schema;
    const char* Unit;
};

const Flavour THE_FLAVOURS[] = {
    { "AP214IS", "MM" }, { "AP214IS", "INCH" }, { "AP214IS", "M" },
    { "AP242DIS", "MM" }, { "AP242DIS", "INCH" }, { "AP242DIS", "M" },
};

//! Sets a static of OCCT's translators for the scope's life.
class StaticValue
{
public:
    // The old value is copied before the body sets the new one, so the destructor restores from
    // its own text.
    StaticValue (const char* theName, const char* theValue) : myName (theName), myOld (Interface_Static::CVal (theName))
    {
        Interface_Static::SetCVal (theName, theValue);
    }
    // Runs also when a failed ASSERT leaves the test early, so later tests do not inherit the
    // setting.
    ~StaticValue() { Interface_Static::SetCVal (myName.c_str(), myOld.c_str()); }

private:
    std::string myName, myOld;
};

TEST (STEP_ReaderRoundTrip, OcctShapesReadBackUnchanged)
{
    // Registers OCCT's STEP parameters, so it must come before the first StaticValue, which reads
    // and sets them by name.
    STEPControl_Controller::Init();
    const std::string aDir = VeltoTest::TempDir();
    for (const Source& aSource : THE_SOURCES) {
        const TopoDS_Shape aShape = aSource.Make();
        ASSERT_FALSE (aShape.IsNull()) << aSource.Name;
        const Figures anExpected = Measure (aShape);
        if (std::string (aSource.Name) == "void") {
            ASSERT_NEAR (anExpected.Volume, 1000. - 8., 1.e-9);
        }
        for (const Flavour& aFlavour : THE_FLAVOURS) {
            const std::string aContext = std::string (aSource.Name) + " " + aFlavour.Schema + " " + aFlavour.Unit;
            const std::string aPath    = aDir + "/" + aSource.Name + "_" + aFlavour.Schema + "_" + aFlavour.Unit + ".step";
            {
                // Both are set before the writer exists, because OCCT takes the schema when the
                // writer prepares its model. The end of the block restores them before the file is
                // read.
                StaticValue       aSchema ("write.step.schema", aFlavour.Schema);
                StaticValue       aUnit ("write.step.unit", aFlavour.Unit);
                STEPControl_Writer aWriter;
                ASSERT_EQ (aWriter.Transfer (aShape, STEPControl_AsIs), IFSelect_RetDone) << aContext;
                ASSERT_EQ (aWriter.Write (aPath.c_str()), IFSelect_RetDone) << aContext;
            }
            velto::STEP_Reader aReader;
            aReader.Parameters().DelayedConversion() = false;
            ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str()))) << aContext;
            velto::ModelData_Model aModel ((velto::Base_UTF16String()));
            {
                // Every parameter curve the writer gives must map onto the
                // kernel surface: seams and generatrices of cones, lines on
                // cylinders in inch and metre files.
                VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
                ASSERT_TRUE (aReader.Transfer (aModel)) << aContext;
                EXPECT_EQ (aLog.Count ("Failed"), 0u) << aContext << "\n" << aLog.All();
            }
            const TopoDS_Shape aRead = velto::ModelData_ShapeConverter::Convert (aModel);
            const Figures      anOurs = Measure (aRead);
            EXPECT_EQ (anOurs.Solids, anExpected.Solids) << aContext;
            EXPECT_EQ (anOurs.Shells, anExpected.Shells) << aContext;
            EXPECT_EQ (anOurs.Faces, anExpected.Faces) << aContext;
            // The figures are in millimetres whatever the file's unit. An inch file holds the 10 x
            // 20 x 30 box with lengths divided by 25.4; read unscaled, its volume would be about
            // 0.37 instead of 6000, far outside the allowed 0.006.
            EXPECT_NEAR (anOurs.Volume, anExpected.Volume, 1.e-6 * anExpected.Volume) << aContext;
            EXPECT_NEAR (anOurs.Area, anExpected.Area, 1.e-6 * anExpected.Area) << aContext;
            EXPECT_TRUE (BRepCheck_Analyzer (aRead).IsValid()) << aContext;
        }
    }
}

} // namespace STEP_ReaderRoundTripTestLocal
