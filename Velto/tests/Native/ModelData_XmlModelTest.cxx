// The native XML form through ModelData_Model::Save and Open: what is saved
// comes back, what is written is well-formed and stable, and broken or
// foreign files are refused without harm.
#include <ModelData_XmlModelFormatter.hxx>
#include <ModelData_XmlModelParser.hxx>
#include <ModelData_XmlFormatHelper.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Axis3Placement.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_BoundingBoxProvider.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PixMap.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelData_Plane.hxx>
#include <ModelData_PMICamera.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIOutlinedComponent.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMIPolyOutline.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PMITextComponent.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_ShapeStorage.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_TextureSet.hxx>
#include <ModelData_WriterParameters.hxx>
#include <ModelData_WriterParametersImpl.hxx>

#include <Base_Settings.hxx>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/uuid/uuid_generators.hpp>

#include <VeltoLogCapture.hxx>

#include <algorithm>
#include <VeltoTest.hxx>

#include <filesystem>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <string>
#include <vector>

namespace ModelData_XmlModelTestTools {

using namespace velto;

// Binary mode keeps line ends as they are, so texts can be compared byte for byte. A file that
// cannot be opened gives an empty string instead of an error, so a caller comparing two files must
// also check that the text is not empty.
std::string ReadFile (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

// Replaces a file of the same name, in binary mode so that line ends and zero bytes go out
// unchanged. The folder must exist, since a stream creates none. A failed write is not reported
// here and shows up when the file is read. The stream closes on return, so the text is on disk
// before the caller opens it.
void WriteFile (const std::string& thePath, const std::string& theText)
{
    std::ofstream aFile (thePath, std::ios::binary);
    aFile << theText;
}

// The kernel integrates with unit density, so the mass it returns is the volume: 1 x 2 x 3 = 6 for
// the box used throughout these tests.
double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

//! Turns a setting on for the scope of a test.
class SettingScope
{
public:
    // The setting belongs to the shared default settings, so it acts on whatever is saved or
    // opened while the object lives. Give the object a name in the test: an unnamed temporary
    // would end at once and take the setting back before the save.
    SettingScope (Base_Settings::Id theId, bool theValue) : myId (theId)
    {
        Base_Settings::Default()->SetValue (myId, theValue);
    }
    // The scope ends with false and not with the value found at the start, so the class suits
    // settings that are expected to be off between tests. It also runs when a failed ASSERT leaves
    // the test early.
    ~SettingScope() { Base_Settings::Default()->SetValue (myId, false); }

private:
    Base_Settings::Id myId;
};

// Collects the elements in the order of the iterator, so that tests can pick them by index.
// Several tests rely on that order being the order in which the instances were added.
std::vector<ModelData_SceneGraphElement> Children (const ModelData_SceneGraphElement& theElement)
{
    std::vector<ModelData_SceneGraphElement> aChildren;
    ModelData_Model::ElementIterator anIt (theElement);
    while (anIt.HasNext()) {
        aChildren.push_back (anIt.Next());
    }
    return aChildren;
}

// Does for the top level of a model what Children does for an element: an empty model gives an
// empty vector, so check the size before indexing.
std::vector<ModelData_SceneGraphElement> Roots (const ModelData_Model& theModel)
{
    std::vector<ModelData_SceneGraphElement> aRoots;
    ModelData_Model::ElementIterator anIt (theModel);
    while (anIt.HasNext()) {
        aRoots.push_back (anIt.Next());
    }
    return aRoots;
}

//! A model that uses every kind of object the XML form stores.
struct RichModel
{
    // The initialisers run in the order in which the fields are declared, not in the order written
    // here. The body then links the objects together, and some are still changed after being
    // linked: the part gets its appearance and PMI after the assembly already has instances of it.
    RichModel (const std::string& theDirectory)
    : myModel (Base_UTF16String ("rich model")),
      myBRep (BRepPrimAPI_MakeBox (1., 2., 3.).Shape()),
      myPart (myBRep, Base_UTF16String ("box")),
      myMeshPart (Base_UTF16String ("mesh")),
      myAssembly (Base_UTF16String ("top")),
      myAppearance (ModelData_Color (1.f, 0.5f, 0.25f, 0.75f)),
      myLayer (Base_UTF16String ("layer one"))
    {
        myModel.Impl(); // keeps the name
        // The four colours and the shininess-like last number all differ, so two values swapped on
        // the way through the file would make the comparison in the round trip test fail.
        ModelData_Material aMaterial (ModelData_Color (0.1f, 0.2f, 0.3f), ModelData_Color (0.4f, 0.5f, 0.6f),
                                      ModelData_Color (0.7f, 0.8f, 0.9f), ModelData_Color (0.f, 0.f, 0.1f), 0.5f);
        myAppearance.Set (ModelData_MaterialObject (aMaterial));
        ModelData_LineProperties aLine;
        aLine.WidthScaleFactor() = 2.5f;
        myAppearance.Set (aLine);

        // A texture file beside the model; the writer copies it to "Textures/".
        myTexturePath = theDirectory + "/source/wood.png";
        // The folder has to be there before WriteFile runs. With "-p" an existing folder is no
        // error, so a second sample in the same folder works too. The quotes keep a path with
        // spaces in one piece.
        std::system (("mkdir -p '" + theDirectory + "/source'").c_str());
        // The eight bytes of the PNG signature followed by plain text. It is no complete picture,
        // which is enough here because the tests compare the bytes of the copy and decode nothing.
        WriteFile (myTexturePath, std::string ("\x89PNG\r\n\x1a\n", 8) + "pixels");
        // The double parentheses keep this a variable definition. With a single pair the line
        // could be read as the declaration of a function, and the calls below would not compile.
        // The same form returns wherever an object is created this way.
        ModelData_TextureParameters aParameters ((ModelData_BaseObject::initialized()));
        aParameters.SetRotation (0.5f);
        aParameters.SetScale (2., 3.);
        ModelData_FileTexture aTexture (Base_UTF16String (myTexturePath.c_str()), ModelData_TextureType::Diffuse, aParameters);
        myAppearance.Add (aTexture);

        // A moved, scaled and a plain instance of one part; a mesh part.
        gp_Trsf aMove;
        // The rows give a quarter turn about Z and a move by (10, 20, 30). With the scale of 2 set
        // on the next line, the point (1, 0, 0) goes to (0, 2, 0) + (10, 20, 30) = (10, 22, 30).
        // The scale must be set second, because SetValues derives a scale of its own from the
        // matrix, here 1.
        aMove.SetValues (0., -1., 0., 10., 1., 0., 0., 20., 0., 0., 1., 30.);
        aMove.SetScaleFactor (2.);
        // The order of the three calls matters to the tests, which take index 0 as the plain
        // instance, 1 as the moved one and 2 as the mesh.
        myAssembly.AddInstance (myPart, Base_UTF16String ("first"));
        // AddInstance hands back a constant reference to the instance it made. The cast lets the
        // placement be set on that very instance after it has been added.
        ModelData_Instance& aSecond =
            const_cast<ModelData_Instance&> (myAssembly.AddInstance (myPart, Base_UTF16String ("second")));
        aSecond.SetTransformation (ModelData_Transformation (aMove));
        myAssembly.AddInstance (myMeshPart, Base_UTF16String ("mesh instance"));
        // Part and assembly get the same appearance object, so the round trip can check that
        // sharing survives and does not turn into two equal copies.
        myPart.SetAppearance (myAppearance);
        myAssembly.SetAppearance (myAppearance);

        // Every property type and a provider.
        ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
        aTable.Add (Base_UTF16String ("int"), 42);
        // The value needs 41 bits, so it would be cut if it passed through a 32-bit integer
        // anywhere on the way.
        aTable.Add (Base_UTF16String ("long"), 1234567890123L);
        aTable.Add (Base_UTF16String ("float"), 1.5f);
        // 0.1 has no exact binary form. It comes back equal only if enough digits are written,
        // whereas 1.5 above is exact and would survive a short text.
        aTable.Add (Base_UTF16String ("double"), 0.1);
        aTable.Add (Base_UTF16String ("time"), ModelData_PropertyTable::TimeType (static_cast<time_t> (1700000000)));
        // Holds letters beyond ASCII and the characters that XML must escape, namely the angle
        // brackets, the ampersand and the quotes, since the value may end up in markup.
        aTable.Add (Base_UTF16String ("text"), Base_UTF16String (u"gr\u00fc\u00dfe <&> \"quoted\""));
        // A text made of digits has to come back as a text. A reader that guessed the type from
        // the characters would return a number here.
        aTable.Add (Base_UTF16String ("digits"), Base_UTF16String ("12345"));
        aTable.Add (Base_UTF16String ("point"), ModelData_Point (1., 2., 3.));
        aTable.Add (Base_UTF16String ("box"), ModelData_Box (ModelData_Point (0., 0., 0.), ModelData_Point (1., 2., 3.)));
        aTable.AddProvider (std::make_shared<ModelData_BoundingBoxProvider> (myPart));
        myAssembly.AddProperties (aTable);
        myAssembly.AddToLayer (myLayer);

        // A named, coloured face.
        TopExp_Explorer aFaces (static_cast<const TopoDS_Shape&> (myBRep.Get().Element (0)), TopAbs_FACE);
        // The first face the explorer meets, whichever side of the box that is; "top face" is just
        // its label. It is taken from the body held by the B-rep, because a face of a newly built
        // box would not be a subshape of that body.
        myFace = aFaces.Current();
        myBRep.SetName (myFace, Base_UTF16String ("top face"));
        myBRep.SetAppearance (myFace, myAppearance);

        // A mesh: two triangles.
        const ModelData_Point aPoints[] = { ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.),
                                            ModelData_Point (1., 1., 0.), ModelData_Point (0., 0., 0.),
                                            ModelData_Point (1., 1., 0.), ModelData_Point (0., 1., 0.) };
        // The six points are taken as two triples and form the unit square at z = 0. Corners are
        // repeated instead of shared: face 1 uses points 3 to 5, so its vertex 2 is the last
        // point, (0, 1, 0), which the tests look up.
        ModelData_IndexedTriangleSet aTriangles ((ModelData_BaseObject::initialized()));
        aTriangles.AddCoordinates (aPoints, 6);
        ModelData_PolyRepresentation aPoly (aTriangles);
        myMeshPart.AddRepresentation (aPoly);

        // PMI: one item with a graphical element (an outline and a text) on a
        // plane, and a saved view showing it.
        ModelData_PMITable aPMI (Base_UTF16String ("pmi"));
        // A plane at height 5 facing +Z with its X axis along the model's X. The outline below has
        // z = 5 in its points as well, so it lies in this plane.
        ModelData_PMIPlane aPlane (ModelData_Plane (ModelData_Axis3Placement (
            ModelData_Point (0., 0., 5.), ModelData_Direction (0., 0., 1.), ModelData_Direction (1., 0., 0.))),
                                   Base_UTF16String ("plane"));
        ModelData_PMIGraphicalElement aGraphical ((ModelData_BaseObject::initialized()));
        ModelData_PolyLineSet aLines ((ModelData_BaseObject::initialized()));
        const ModelData_Point aLinePoints[] = { ModelData_Point (0., 0., 5.), ModelData_Point (1., 0., 5.),
                                                ModelData_Point (1., 1., 5.) };
        // Three points make one open line of two segments.
        aLines.AddPolyLine (aLinePoints, 3);
        aGraphical.AddComponent (ModelData_PMIOutlinedComponent (ModelData_PMIPolyOutline (aLines)));
        ModelData_PMITextComponent aText;
        aText.SetText (Base_UTF16String ("10 mm"));
        aText.SetFontSize (3.5f);
        aText.SetTextOrigin (ModelData_Point2d (0.25, 0.5));
        aGraphical.AddComponent (aText);
        // The plane is linked to the graphical element here and added to the table further down.
        // Both steps are needed, as the round trip test expects the two routes to lead to one
        // object.
        aGraphical.SetPlane (aPlane);
        ModelData_PMIData aData (ModelData_PMIT_Dimension, Base_UTF16String ("dimension"));
        aData.SetGraphicalElement (aGraphical);
        aPMI.Add (aData);
        aPMI.AddPlane (aPlane);
        ModelData_PMISavedView aView (ModelData_PMICamera (ModelData_Point (0., 0., 100.), ModelData_Point (0., 0., 0.),
                                                          ModelData_Direction (0., 1., 0.)),
                                      Base_UTF16String ("front"));
        // The view refers to the same graphical element as the PMI item, so the file has to
        // express one element used in two places.
        aView.AddGraphicalElement (aGraphical);
        aPMI.AddView (aView);
        myPart.AddPMI (aPMI);

        // The assembly carries the parts, mesh, properties and PMI with it, so this one root
        // brings them into the model. The layer is added separately, although the assembly already
        // belongs to it.
        myModel.AddRoot (myAssembly);
        myModel.AddLayer (myLayer);
    }

    ModelData_Model              myModel;
    // Has to stay ahead of myPart, which is constructed from it.
    ModelData_BRepRepresentation myBRep;
    ModelData_Part               myPart;
    ModelData_Part               myMeshPart;
    ModelData_Assembly           myAssembly;
    ModelData_Appearance         myAppearance;
    ModelData_Layer              myLayer;
    TopoDS_Shape                 myFace;
    // Path of the source picture, which lies in "source/" and not in the folder where the writer
    // puts its copy.
    std::string                  myTexturePath;
};

//! Writes the text as a file of the test's folder and opens it.
bool OpenText (const std::string& theText, ModelData_Model& theModel, const std::string& theName = "fixture.xml")
{
    // Without a name of its own, a text replaces the one written by the previous call in the same
    // folder. Pass a different name when an earlier file is still needed.
    const std::string aPath = VeltoTest::TempDir() + "/" + theName;
    WriteFile (aPath, theText);
    return theModel.Open (Base_UTF16String (aPath.c_str()));
}

} // namespace ModelData_XmlModelTestTools

namespace ModelData_XmlModelTestCases {

using namespace velto;
using namespace ModelData_XmlModelTestTools;

// Saves the sample, opens the file in a second model and walks both side by side. The checks go
// from the outside in: root, instances, part, geometry, properties, layers, PMI. ASSERT is used
// where a later line would index or dereference what is being checked.
TEST (ModelData_XmlModelTest, SaveThenOpenGivesTheSameModel)
{
    const std::string aDir = VeltoTest::TempDir();
    RichModel aSample (aDir);
    ModelData_WriterParameters aParameters;
    // Textures and PMI are asked for explicitly, because the sample holds both and the checks
    // below look for them.
    aParameters.WriteTextures() = true;
    aParameters.Impl()->myWritePMI = true;
    const std::string aPath = aDir + "/rich.xml";
    ASSERT_TRUE (aSample.myModel.Save (Base_UTF16String (aPath.c_str()), aParameters));

    ModelData_Model aRead;
    ASSERT_TRUE (aRead.Open (Base_UTF16String (aPath.c_str())));
    EXPECT_EQ (aRead.Name(), Base_UTF16String ("rich model"));

    const std::vector<ModelData_SceneGraphElement> aRoots = Roots (aRead);
    ASSERT_EQ (aRoots.size(), 1u);
    const ModelData_SceneGraphElement& aRoot = aRoots[0];
    ASSERT_EQ (aRoot.TypeId(), ModelData_Assembly::GetTypeId());
    EXPECT_EQ (aRoot.Name(), Base_UTF16String ("top"));
    EXPECT_EQ (static_cast<const ModelData_BaseObject&> (aRoot).Impl()->Guid(), static_cast<const ModelData_BaseObject&> (aSample.myAssembly).Impl()->Guid());

    // Instances: names, the shared part, the exact placement.
    const std::vector<ModelData_SceneGraphElement> anInstances = Children (aRoot);
    // Guards the fixed indexes 0 to 2 used from here on.
    ASSERT_EQ (anInstances.size(), 3u);
    const ModelData_Instance& aFirst = static_cast<const ModelData_Instance&> (anInstances[0]);
    const ModelData_Instance& aSecond = static_cast<const ModelData_Instance&> (anInstances[1]);
    EXPECT_EQ (aFirst.Name(), Base_UTF16String ("first"));
    EXPECT_EQ (aSecond.Name(), Base_UTF16String ("second"));
    // Equal implementation pointers mean that both instances refer to one part. Comparing the
    // names would also pass for two copies.
    EXPECT_EQ (aFirst.Reference().Impl(), aSecond.Reference().Impl());
    EXPECT_FALSE (aFirst.HasTransformation());
    ASSERT_TRUE (aSecond.HasTransformation());
    const gp_Trsf& aTrsf = static_cast<const gp_Trsf&> (aSecond.Transformation());
    // The expected matrix is taken from the sample and not typed in again, so the test follows any
    // change made to the placement there.
    const gp_Trsf& anOriginal = static_cast<const gp_Trsf&> (
        static_cast<const ModelData_Instance&> (Children (aSample.myAssembly)[1]).Transformation());
    EXPECT_DOUBLE_EQ (aTrsf.ScaleFactor(), anOriginal.ScaleFactor());
    // Rows and columns count from 1 in the kernel. Columns 1 to 3 include the scale, so the
    // quarter turn shows up as 2 and -2, and column 4 is the translation (10, 20, 30).
    for (int aRow = 1; aRow <= 3; ++aRow) {
        for (int aCol = 1; aCol <= 4; ++aCol) {
            EXPECT_NEAR (aTrsf.Value (aRow, aCol), anOriginal.Value (aRow, aCol), 1e-12) << aRow << " " << aCol;
        }
    }

    // The part: appearance with colour, material, line properties and the
    // texture, found again beside the saved file.
    const ModelData_SceneGraphElement aPartElement = aFirst.Reference();
    ASSERT_EQ (aPartElement.TypeId(), ModelData_Part::GetTypeId());
    const ModelData_Part& aPart = static_cast<const ModelData_Part&> (aPartElement);
    EXPECT_EQ (aPart.Name(), Base_UTF16String ("box"));
    const ModelData_Appearance anAppearance = aPart.Appearance();
    ASSERT_FALSE (anAppearance.IsNull());
    // The part and the assembly were given one appearance, and it must still be one object after
    // reading, not two with the same content.
    EXPECT_EQ (anAppearance.Impl(), aRoot.Appearance().Impl());
    EXPECT_EQ (anAppearance.GenericColor().Get(), ModelData_Color (1.f, 0.5f, 0.25f, 0.75f));
    EXPECT_EQ (anAppearance.Material().Value(), aSample.myAppearance.Material().Value());
    EXPECT_FLOAT_EQ (anAppearance.LineProperties().WidthScaleFactor(), 2.5f);
    ASSERT_EQ (anAppearance.TextureSet().NumberOfTextures(), 1u);
    ModelData_TextureSet::TextureIterator aTextures (anAppearance.TextureSet());
    const ModelData_Texture& aTexture = aTextures.Next();
    ASSERT_EQ (aTexture.TypeId(), ModelData_FileTexture::GetTypeId());
    const std::string aTexturePath = static_cast<const ModelData_FileTexture&> (aTexture).FilePath().ToUTF8().Data();
    // The sample's picture came from "source/wood.png". The path read back points to the copy in
    // "Textures/" beside the XML file, which shows that the file does not lead back to the
    // original place.
    EXPECT_EQ (aTexturePath, aDir + "/Textures/wood.png");
    EXPECT_EQ (ReadFile (aTexturePath), std::string ("\x89PNG\r\n\x1a\n", 8) + "pixels");
    EXPECT_EQ (aTexture.Type(), ModelData_TextureType::Diffuse);
    EXPECT_FLOAT_EQ (aTexture.Parameters().Rotation(), 0.5f);

    // The B-rep: same solid, same topology, the subshape's name and appearance.
    const ModelData_BRepRepresentation aBRep = aPart.BRepRepresentation();
    ASSERT_FALSE (aBRep.IsNull());
    EXPECT_EQ (static_cast<const ModelData_BaseObject&> (aBRep).Impl()->Guid(), static_cast<const ModelData_BaseObject&> (aSample.myBRep).Impl()->Guid());
    ASSERT_EQ (aBRep.Get().Size(), 1u);
    const TopoDS_Shape& aBody = static_cast<const TopoDS_Shape&> (aBRep.Get().Element (0));
    EXPECT_NEAR (Volume (aBody), 6., 1e-9);
    // The map holds a face once even if it is met several times, so the box must give exactly 6.
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (aBody, TopAbs_FACE, aFaces);
    EXPECT_EQ (aFaces.Extent(), 6);
    // The face has to be searched by name, because reading builds new topology and the sample's
    // own face is no key into the B-rep that was read. The flag catches the case where no subshape
    // carries the name and the loop checks nothing.
    bool isNamedFaceFound = false;
    ModelData_BRepRepresentation::SubshapeIterator aSubshapes (aBRep);
    while (aSubshapes.HasNext()) {
        const ModelData_Shape& aShape = aSubshapes.Next();
        if (aBRep.Name (aShape) == Base_UTF16String ("top face")) {
            isNamedFaceFound = true;
            EXPECT_EQ (aBRep.Appearance (aShape).Impl(), anAppearance.Impl());
        }
    }
    EXPECT_TRUE (isNamedFaceFound);

    // The mesh part.
    const ModelData_Instance& aThird = static_cast<const ModelData_Instance&> (anInstances[2]);
    const ModelData_SceneGraphElement aMeshElement = aThird.Reference();
    const ModelData_Part& aMeshPart = static_cast<const ModelData_Part&> (aMeshElement);
    const ModelData_PolyRepresentation aPoly = aMeshPart.PolyRepresentation (ModelData_RM_Any);
    ASSERT_FALSE (aPoly.IsNull());
    const ModelData_PolyShapeList& aSets = aPoly.Get();
    ASSERT_EQ (aSets.Size(), 1u);
    ASSERT_EQ (aSets.Element (0).TypeId(), ModelData_IndexedTriangleSet::GetTypeId());
    const ModelData_IndexedTriangleSet& aTriangles = static_cast<const ModelData_IndexedTriangleSet&> (aSets.Element (0));
    ASSERT_EQ (aTriangles.NumberOfFaces(), 2);
    // Face 1, vertex 2 is the sixth point of the mesh, the last one added. A tolerance of 0 asks
    // for the exact coordinates.
    EXPECT_TRUE (aTriangles.Coordinate (1, 2).IsEqual (ModelData_Point (0., 1., 0.), 0.));

    // Properties of every type, with the texts exactly as they were.
    const ModelData_PropertyTable aTable = aRoot.Properties();
    ASSERT_FALSE (aTable.IsNull());
    // The start values differ from the saved ones, so a lookup that reported success without
    // filling its argument would still fail the comparisons below.
    int anInt = 0;
    long aLong = 0;
    float aFloat = 0.f;
    double aDouble = 0.;
    ModelData_PropertyTable::TimeType aTime;
    Base_UTF16String aText, aDigits;
    ModelData_Point aPoint;
    ModelData_Box aBox;
    EXPECT_TRUE (aTable.FindProperty (Base_UTF16String ("int"), anInt));
    EXPECT_TRUE (aTable.FindProperty (Base_UTF16String ("long"), aLong));
    EXPECT_TRUE (aTable.FindProperty (Base_UTF16String ("float"), aFloat));
    EXPECT_TRUE (aTable.FindProperty (Base_UTF16String ("double"), aDouble));
    EXPECT_TRUE (aTable.FindProperty (Base_UTF16String ("time"), aTime));
    EXPECT_TRUE (aTable.FindProperty (Base_UTF16String ("text"), aText));
    EXPECT_TRUE (aTable.FindProperty (Base_UTF16String ("digits"), aDigits));
    EXPECT_TRUE (aTable.FindProperty (Base_UTF16String ("point"), aPoint));
    EXPECT_TRUE (aTable.FindProperty (Base_UTF16String ("box"), aBox));
    EXPECT_EQ (anInt, 42);
    EXPECT_EQ (aLong, 1234567890123L);
    EXPECT_EQ (aFloat, 1.5f);
    // An exact comparison on purpose: the double must come back with the same bits, not just close
    // to 0.1.
    EXPECT_EQ (aDouble, 0.1);
    EXPECT_EQ (aTime.myValue, static_cast<time_t> (1700000000));
    EXPECT_EQ (aText, Base_UTF16String (u"gr\u00fc\u00dfe <&> \"quoted\""));
    EXPECT_EQ (aDigits, Base_UTF16String ("12345"));
    EXPECT_TRUE (aPoint.IsEqual (ModelData_Point (1., 2., 3.), 0.));
    EXPECT_TRUE (aBox.MaxCorner().IsEqual (ModelData_Point (1., 2., 3.), 0.));

    // Layers.
    ModelData_Model::LayerIterator aLayers (aRead);
    ASSERT_TRUE (aLayers.HasNext());
    const ModelData_Layer& aLayer = aLayers.Next();
    EXPECT_EQ (aLayer.Name(), Base_UTF16String ("layer one"));
    // Finding the root read from the graph proves that the layer refers to that object and not to
    // a copy with the same name.
    EXPECT_TRUE (aLayer.Find (aRoot));

    // PMI: the item, its graphical element on its plane, the saved view.
    const ModelData_PMITable aPMI = aPart.PMI();
    ASSERT_FALSE (aPMI.IsNull());
    ASSERT_EQ (aPMI.NumberOfPMIData(), 1u);
    ModelData_PMITable::PMIDataIterator aData (aPMI);
    const ModelData_PMIData& anItem = aData.Next();
    EXPECT_EQ (anItem.Name(), Base_UTF16String ("dimension"));
    EXPECT_EQ (anItem.Type(), ModelData_PMIT_Dimension);
    const ModelData_PMIGraphicalElement aGraphical = anItem.GraphicalElement();
    ASSERT_FALSE (aGraphical.IsNull());
    // The outline and the text added by the sample.
    EXPECT_EQ (aGraphical.NumberOfComponents(), 2u);
    ASSERT_FALSE (aGraphical.Plane().IsNull());
    ModelData_PMITable::PlaneIterator aPlanes (aPMI);
    ASSERT_TRUE (aPlanes.HasNext());
    // The plane listed by the table and the plane of the graphical element must be one object, as
    // they were before saving.
    EXPECT_EQ (aPlanes.Next().Impl(), aGraphical.Plane().Impl());
    ASSERT_EQ (aPMI.NumberOfSavedViews(), 1u);
    ModelData_PMITable::SavedViewIterator aViews (aPMI);
    const ModelData_PMISavedView& aView = aViews.Next();
    EXPECT_EQ (aView.Name(), Base_UTF16String ("front"));
    EXPECT_TRUE (aView.Camera().Location().IsEqual (ModelData_Point (0., 0., 100.), 0.));
}

// Checks that nothing is lost, reordered or renumbered by a trip through the reader: the second
// file is written from the model read from the first, and both must have the same bytes. This
// covers details that the round trip test does not look at one by one.
TEST (ModelData_XmlModelTest, DeterministicSaveOpenSaveIsByteIdentical)
{
    // Has to live until the second save is done, since both files must be written under the
    // setting.
    const SettingScope aDeterministic (Base_Settings::Writer_DeterministicWrite, true);
    const std::string aDir = VeltoTest::TempDir();
    RichModel aSample (aDir);
    ModelData_WriterParameters aParameters;
    aParameters.WriteTextures() = true;
    aParameters.Impl()->myWritePMI = true;
    const std::string aFirst = aDir + "/first.xml";
    const std::string aSecond = aDir + "/second.xml";
    ASSERT_TRUE (aSample.myModel.Save (Base_UTF16String (aFirst.c_str()), aParameters));
    ModelData_Model aRead;
    ASSERT_TRUE (aRead.Open (Base_UTF16String (aFirst.c_str())));
    // Both files share a folder, so the texture read from the first file already lies in
    // "Textures/", where this save puts its copies. The save has to cope with a source that is
    // also the target.
    ASSERT_TRUE (aRead.Save (Base_UTF16String (aSecond.c_str()), aParameters));
    const std::string aText = ReadFile (aFirst);
    // ReadFile gives an empty text for a missing file, and two empty texts would pass the
    // comparison on the next line.
    EXPECT_FALSE (aText.empty());
    EXPECT_EQ (aText, ReadFile (aSecond));
    // Values that normally change from save to save are fixed in this mode. The document gets a
    // nil uuid, and a value of -1 appears, the same that Fixture gives to the creation time.
    EXPECT_NE (aText.find ("uuid=\"00000000-0000-0000-0000-000000000000\""), std::string::npos);
    EXPECT_NE (aText.find ("value=\"-1\""), std::string::npos);
}

// Lets a separate XML reader judge the output, because our own parser might accept what our own
// writer gets wrong. It then opens the files again to make sure that both ways of storing geometry
// give the same shapes.
TEST (ModelData_XmlModelTest, WrittenFilesAreWellFormed)
{
    // A non-zero result means the tool could not be run, and the test is skipped instead of
    // failing on machines without it.
    if (std::system ("xmllint --version >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xmllint is not installed";
    }
    const std::string aDir = VeltoTest::TempDir();
    RichModel aSample (aDir);
    // One sample is saved in both forms, so any difference comes from the settings and not from
    // the model.
    for (bool isText : { false, true }) {
        // The text settings write kernel text B-reps and X3D elements for meshes.
        const SettingScope aTextBRep (Base_Settings::Native_TextBRepFormat, isText);
        // Declared inside the loop, so both settings fall back to off at the end of each pass,
        // before the next one sets its own values.
        const SettingScope aTextPoly (Base_Settings::Native_TextPolyFormat, isText);
        const std::string aPath = aDir + (isText ? "/text.xml" : "/blobs.xml");
        ASSERT_TRUE (aSample.myModel.Save (Base_UTF16String (aPath.c_str())));
        EXPECT_EQ (std::system (("xmllint --noout '" + aPath + "'").c_str()), 0) << aPath;
        ModelData_Model aRead;
        ASSERT_TRUE (aRead.Open (Base_UTF16String (aPath.c_str())));
        // The children follow the order in which the sample adds its instances: index 0 leads to
        // the box and index 2 to the mesh.
        const std::vector<ModelData_SceneGraphElement> aChildren = Children (Roots (aRead)[0]);
        const ModelData_SceneGraphElement aPart = static_cast<const ModelData_Instance&> (aChildren[0]).Reference();
        const ModelData_BRepRepresentation aBRep = static_cast<const ModelData_Part&> (aPart).BRepRepresentation();
        ASSERT_FALSE (aBRep.IsNull());
        ASSERT_EQ (aBRep.Get().Size(), 1u);
        EXPECT_NEAR (Volume (static_cast<const TopoDS_Shape&> (aBRep.Get().Element (0))), 6., 1e-9);
        const ModelData_SceneGraphElement aMeshPart = static_cast<const ModelData_Instance&> (aChildren[2]).Reference();
        const ModelData_PolyRepresentation aPoly = static_cast<const ModelData_Part&> (aMeshPart).PolyRepresentation (ModelData_RM_Any);
        ASSERT_FALSE (aPoly.IsNull());
        ASSERT_EQ (aPoly.Get().Size(), 1u);
        const ModelData_IndexedTriangleSet& aSet = static_cast<const ModelData_IndexedTriangleSet&> (aPoly.Get().Element (0));
        ASSERT_EQ (aSet.NumberOfFaces(), 2);
        EXPECT_TRUE (aSet.Coordinate (1, 2).IsEqual (ModelData_Point (0., 1., 0.), 0.));
        // Confirms that the settings took effect: the coordinate element must be present in the
        // text form and absent in the other. Without this line both passes could write the same
        // form unnoticed.
        EXPECT_EQ (ReadFile (aPath).find ("<Coordinate point=") != std::string::npos, isText);
    }
}

// Pins down details of the written text that opening the file would not reveal, such as optional
// sections and attributes that are left out.
TEST (ModelData_XmlModelTest, DocumentLayout)
{
    const std::string aDir = VeltoTest::TempDir();
    const std::string aPath = aDir + "/layout.xml";

    // An empty model: root attributes and the header, no sections.
    ASSERT_TRUE (ModelData_Model().Save (Base_UTF16String (aPath.c_str())));
    const std::string anEmpty = ReadFile (aPath);
    // XML allows the declaration at the very first byte only, so its position is checked and not
    // just its presence.
    EXPECT_EQ (anEmpty.compare (0, 5, "<?xml"), 0);
    EXPECT_NE (anEmpty.find ("<velto format=\"CAD Tornavell Model\" version=\"510\" uuid=\""), std::string::npos);
    EXPECT_NE (anEmpty.find ("name=\"formatter version\" value=\"0\""), std::string::npos);
    EXPECT_NE (anEmpty.find ("name=\"creation time\""), std::string::npos);
    // A section without content must be left out altogether; an empty element would make this
    // search find its tag.
    for (const char* aSection : { "<colors", "<graph", "<breps", "<textures" }) {
        EXPECT_EQ (anEmpty.find (aSection), std::string::npos) << aSection;
    }

    // A B-rep without bodies keeps an empty "roots"; an instance scaled by
    // 1 + 1e-10 has no "scale", one scaled by 1 + 1e-8 has it.
    ModelData_Model aModel;
    ModelData_Assembly anAssembly (Base_UTF16String ("a"));
    ModelData_Part aPart (Base_UTF16String ("p"));
    // The representation exists but holds no body, which differs from a part without a
    // representation. The file must keep that difference.
    aPart.AddRepresentation (ModelData_BRepRepresentation ((ModelData_BaseObject::initialized())));
    // The two factors lie on either side of the writer's tolerance for a scale of 1, so of the two
    // instances just one may carry the attribute.
    for (double aScale : { 1. + 1e-10, 1. + 1e-8 }) {
        gp_Trsf aTrsf;
        aTrsf.SetScale (gp_Pnt (0., 0., 0.), aScale);
        anAssembly.AddInstance (aPart, ModelData_Transformation (aTrsf), Base_UTF16String ("i"));
    }
    aModel.AddRoot (anAssembly);
    ASSERT_TRUE (aModel.Save (Base_UTF16String (aPath.c_str())));
    const std::string aText = ReadFile (aPath);
    // The graph itself has a root here, so the empty list can only come from the B-rep.
    EXPECT_NE (aText.find ("roots=\"\""), std::string::npos);
    size_t aScales = 0;
    // Counts the occurrences. Starting one past the last hit keeps the search from finding the
    // same one again and looping forever.
    for (size_t aPos = aText.find ("scale=\""); aPos != std::string::npos; aPos = aText.find ("scale=\"", aPos + 1)) {
        ++aScales;
    }
    EXPECT_EQ (aScales, 1u);
}

//! The root of a hand-made file of that version with one coloured part.
std::string Fixture (int theVersion, const std::string& theBody = std::string())
{
    // By default the text holds one red part whose ids form a chain: the graph names root 2, part
    // 2 names appearance 1, and that names colour 0. A body passed in replaces these sections
    // completely, so it has to bring its own graph if the file is meant to open.
    std::string aText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<velto format=\"CAD Tornavell Model\" version=\""
                        + std::to_string (theVersion) + "\" uuid=\"01234567-89ab-cdef-0123-456789abcdef\">\n";
    // The model's name moves with the version: an attribute of "model" up to 499, a property in
    // "header" from 500 on.
    if (theVersion <= 499) {
        aText += "<model name=\"old\"/>\n";
    } else {
        aText += "<header><property name=\"name\" value=\"new\"/><property name=\"creation time\" value=\"-1\"/></header>\n";
    }
    if (theBody.empty()) {
        aText += "<colors size=\"1\"><color id=\"0\" value=\"1 0 0 1\"/></colors>\n"
                 "<appearances size=\"1\"><appearance id=\"1\" color=\"0\"/></appearances>\n"
                 "<graph size=\"1\" roots=\"2\"><part id=\"2\" name=\"p\" appearance=\"1\"/></graph>\n";
    } else {
        aText += theBody;
    }
    return aText + "</velto>\n";
}

// Walks the edges of the accepted range. The versions from 401 to 599 listed here open, while 209
// lies below the range and 600 and 1000 above it. Files newer than the 510 written today are thus
// accepted up to 599.
TEST (ModelData_XmlModelTest, VersionsOpenOrAreRefused)
{
    struct Case
    {
        int  myVersion;
        bool myIsOpened;
    };
    for (const Case& aCase : { Case { 401, true }, Case { 499, true }, Case { 500, true }, Case { 510, true },
                               Case { 599, true }, Case { 600, false }, Case { 209, false }, Case { 1000, false } }) {
        ModelData_Model aModel;
        EXPECT_EQ (OpenText (Fixture (aCase.myVersion), aModel), aCase.myIsOpened) << aCase.myVersion;
        if (aCase.myIsOpened) {
            const std::vector<ModelData_SceneGraphElement> aRoots = Roots (aModel);
            ASSERT_EQ (aRoots.size(), 1u) << aCase.myVersion;
            EXPECT_EQ (aRoots[0].Name(), Base_UTF16String ("p"));
            // The fixture stores "1 0 0 1", four numbers with the opacity last. The three-number
            // colour on the right equals it because its opacity defaults to full.
            EXPECT_EQ (aRoots[0].Appearance().GenericColor().Get(), ModelData_Color (1.f, 0.f, 0.f));
            // The fixture uses different names for the two layouts, so this shows which of the two
            // places the reader took the name from.
            EXPECT_EQ (aModel.Name(), Base_UTF16String (aCase.myVersion <= 499 ? "old" : "new"));
        }
    }
}

// The refusal must come as a plain false. A text that made the parser hang or crash would bring
// down the whole run, so the check in front of the parser is tested here as well.
TEST (ModelData_XmlModelTest, BrokenFilesAreRefused)
{
    const std::string aHeader = "<?xml version=\"1.0\"?>\n";
    // The texts are strings with a length and not C strings, so the one with a zero byte in its
    // middle reaches the file whole.
    const std::string aCases[] = {
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"510\">", // truncated
        aHeader + "<other format=\"CAD Tornavell Model\" version=\"510\"><header/></other>",
        aHeader + "<velto format=\"Something Else\" version=\"510\"><header/></velto>",
        aHeader + "<velto format=\"CAD Tornavell Model\"><header/></velto>",
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"x\"><header/></velto>",
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"499\"><header/></velto>", // no "model"
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"500\"><model/></velto>",  // no "header"
        // A scene graph that refers to an element no section holds.
        Fixture (510, "<graph size=\"1\" roots=\"7\"><part id=\"2\"/></graph>\n"),
        Fixture (510, "<graph size=\"1\" roots=\"2\"><part id=\"2\" appearance=\"9\"/></graph>\n"),
        // Markup left open, and declarations, on which the XML parser would
        // never return.
        "<?xml version=\"1.0\"<velto format=\"CAD Tornavell Model\" version=\"510\"><header/></velto>",
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"510\"><header/></velto><!-- open",
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"510\"><header/><? ></velto>",
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"510\"><header/><![CDATA[x</velto>",
        aHeader + "<!DOCTYPE x <velto format=\"CAD Tornavell Model\" version=\"510\"><header/></velto>",
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"510\"><header/><a>" + std::string (1, '\0') + "</a></velto>",
        // Nesting deep enough to exhaust a recursive parser.
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"510\"><header/>" + std::string (100000, '<') + "a>",
        // Numeric character references the XML parser crashes on: no digits,
        // no semicolon, values of 0 or above 255, in values and in text.
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"510\" name=\"&#\"><header/></velto>",
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"510\" name=\"&#256;\"><header/></velto>",
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"510\"><header/>&#x1F600;</velto>",
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"510\"><header/>&#0;</velto>",
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"510\"><header/>&#x;</velto>",
        aHeader + "<velto format=\"CAD Tornavell Model\" version=\"510\"><header/>&#65</velto>",
        // More attributes on one element than the parser can take in
        // reasonable time.
        [&aHeader] {
            // The names run from a0 to a599 without repetition. Repeated names would be an error
            // of their own and would hide that the count is the reason for the refusal.
            std::string anAttributes;
            for (int i = 0; i < 600; ++i) {
                anAttributes += " a" + std::to_string (i) + "=\"1\"";
            }
            return aHeader + "<velto format=\"CAD Tornavell Model\" version=\"510\"><header" + anAttributes + "/></velto>";
        }(),
        // No element at all: the parser waits for one.
        aHeader,
        aHeader + "<!-- only a comment -->",
    };
    // Position in the array, counted from 0, printed with a failure because many of the texts look
    // alike.
    int aCase = 0;
    for (const std::string& aText : aCases) {
        ModelData_Model aModel (Base_UTF16String ("kept"));
        // A root put in beforehand shows whether a failed open touches the model. If the reader
        // cleared it first or filled it halfway, the count or the name checked below would differ.
        aModel.AddRoot (ModelData_Part (Base_UTF16String ("before")));
        EXPECT_FALSE (OpenText (aText, aModel)) << aCase;
        // A failed open leaves the model as it was.
        const std::vector<ModelData_SceneGraphElement> aRoots = Roots (aModel);
        ASSERT_EQ (aRoots.size(), 1u) << aCase;
        EXPECT_EQ (aRoots[0].Name(), Base_UTF16String ("before")) << aCase;
        ++aCase;
    }
}

// Markup broken other than by a cut, which the XML parser (or the check
// before it, for a quote left open) refuses without saying where: the line
// and byte of the fault are told, with what was expected there.
TEST (ModelData_XmlModelTest, BrokenMarkupIsPlaced)
{
    const std::string aHead = "<?xml version=\"1.0\"?>\n<velto format=\"CAD Tornavell Model\" version=\"510\"><header/>\n";
    //! "line L, byte B" of the first theText in theDocument (bytes from 0).
    const auto aPlace = [] (const std::string& theDocument, const std::string& theText) {
        const size_t aByte = theDocument.find (theText);
        return "line " + std::to_string (1 + std::count (theDocument.begin(), theDocument.begin() + aByte, '\n')) + ", byte "
             + std::to_string (aByte);
    };
    // The start tag lacks its closing bracket, so the fault is noticed at the next "<", one line
    // further down. The message names both places: where it was noticed and where the tag began.
    const std::string anOpenTag   = aHead + "<part name=\"a\"\n<child/></part></velto>\n";
    const std::string aMismatched = aHead + "<part>\n<child>\n</part></child></velto>\n";
    // The place told is the first character of the value, behind the equals sign, and not the
    // start of the tag.
    const std::string anUnquoted  = aHead + "<part name=a/></velto>\n";
    // The closing quote is missing, so the value runs over the bracket and the line break up to
    // the next "<", which XML does not allow inside a value.
    const std::string anOpenQuote = aHead + "<part name=\"a/>\n<child/></velto>\n";
    // The text is held by reference, so the four strings above must outlive this array. The
    // expected reasons are put together from aPlace, so they stay right if the head changes its
    // length.
    const struct { const std::string& myText; std::string myReason; } aCases[] = {
        { anOpenTag, aPlace (anOpenTag, "<child") + ": a \"<\" inside the tag <part opened at " + aPlace (anOpenTag, "<part")
                         + ": expected its \">\"" },
        { aMismatched, aPlace (aMismatched, "</part>") + ": the end tag </part> stands where </child> is expected (the element opened at "
                           + aPlace (aMismatched, "<child>") + ")" },
        { anUnquoted, aPlace (anUnquoted, "a/>") + ": an attribute value of the tag <part opened at " + aPlace (anUnquoted, "<part")
                          + " is not in quotes" },
        { anOpenQuote, aPlace (anOpenQuote, "<child") + ": a \"<\" inside an attribute value of the tag <part opened at "
                           + aPlace (anOpenQuote, "<part") + " (a quote is missing)" },
    };
    for (const auto& aCase : aCases) {
        // Created anew for each case and before the open, so the counts below belong to this text
        // alone.
        VeltoTest::LogCapture aLog;
        ModelData_Model       aModel;
        EXPECT_FALSE (OpenText (aCase.myText, aModel));
        // Depending on the fault, one of two messages introduces the report. The sum of 1 asks for
        // exactly one of them, once.
        EXPECT_EQ (aLog.Count ("The native XML file does not parse: ") + aLog.Count ("element(s) still open"), 1u) << aLog.All();
        EXPECT_EQ (aLog.Count (" (at " + aCase.myReason + ")"), 1u) << aCase.myReason << "\n" << aLog.All();
    }
}

// A document that starts further on in the stream (behind bytes its owner
// has already read) is checked and parsed from there.
// Names beyond ASCII are written as UTF-8, as the declaration says, so that
// any XML reader sees them; files written with one character reference per
// byte (as earlier versions did) still open with the same names.
TEST (ModelData_XmlModelTest, TextIsWrittenAsUtf8)
{
    // The bytes are spelled out, so the test does not depend on the encoding of the source file.
    // Between them the names use sequences of two, three and four bytes.
    const char* const THE_NAMES[] = { "\xD0\x94\xD0\xB5\xD1\x82\xD0\xB0\xD0\xBB\xD1\x8C \xC3\x9C", // Cyrillic, Latin-1
                                      "\xE9\x83\xA8\xE5\x93\x81",                                       // CJK
                                      "\xF0\x9D\x94\xB8\xF0\x9F\x98\x80" };                          // beyond the BMP
    // The braces are needed. With parentheses the line would declare a function that takes a
    // parameter called THE_NAMES, and no model would exist.
    ModelData_Model aModel { Base_UTF16String (THE_NAMES[0]) };
    for (const char* aName : THE_NAMES) {
        aModel.AddRoot (ModelData_Part (Base_UTF16String (aName)));
    }
    const std::string aDir = VeltoTest::TempDir();
    const std::string aPath = aDir + "/names.xml";
    ASSERT_TRUE (aModel.Save (Base_UTF16String (aPath.c_str())));
    const std::string aText = ReadFile (aPath);
    for (const char* aName : THE_NAMES) {
        EXPECT_NE (aText.find (aName), std::string::npos) << aName;
    }
    // The names must appear as plain bytes, not as references beside them or in their place.
    EXPECT_EQ (aText.find ("&#x"), std::string::npos);

    // An independent reader sees the same names.
    if (std::system ("command -v /usr/bin/python3 >/dev/null 2>&1") == 0) {
        const std::string aScript = aDir + "/names.py";
        // The stream is a temporary, closed at the end of this statement, so the script is
        // complete on disk when it is started below. It prints the name attributes in document
        // order, one per line.
        std::ofstream (aScript) << "import sys, xml.etree.ElementTree as ET\n"
                                   "names = [e.get('name') for e in ET.parse(sys.argv[1]).iter() if e.get('name')]\n"
                                   "open(sys.argv[2], 'w', encoding='utf-8').write('\\n'.join(names))\n";
        const std::string anOut = aDir + "/names.txt";
        ASSERT_EQ (std::system (("/usr/bin/python3 '" + aScript + "' '" + aPath + "' '" + anOut + "'").c_str()), 0);
        const std::string aSeen = ReadFile (anOut);
        for (const char* aName : THE_NAMES) {
            // The leading line break ties the match to the start of a line, so the end of a longer
            // name does not count.
            EXPECT_NE (aSeen.find (std::string ("\n") + aName), std::string::npos) << aSeen;
        }
    }

    // The same file with each byte above ASCII as a reference of its own.
    std::string anOld;
    for (const char aChar : aText) {
        // Where plain char is signed, bytes from 0x80 up are negative and would pass the
        // comparison below as ASCII. The conversion prevents that.
        const unsigned char aByte = static_cast<unsigned char> (aChar);
        if (aByte < 0x80) {
            anOld.push_back (aChar);
        } else {
            // A reference such as "&#xd0;" takes six characters and the closing zero, so eight are
            // enough. A two-byte letter D0 94 becomes "&#xd0;&#x94;".
            char aRef[8];
            std::snprintf (aRef, sizeof (aRef), "&#x%02x;", aByte);
            anOld += aRef;
        }
    }
    ModelData_Model aRead;
    ASSERT_TRUE (OpenText (anOld, aRead, "old-names.xml"));
    // The reader has to take such a reference as one byte of UTF-8 and not as the character with
    // that number. Otherwise D0 94 would give two wrong letters instead of one right one.
    EXPECT_EQ (aRead.Name(), Base_UTF16String (THE_NAMES[0]));
    const std::vector<ModelData_SceneGraphElement> aRoots = Roots (aRead);
    ASSERT_EQ (aRoots.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ (aRoots[i].Name(), Base_UTF16String (THE_NAMES[i])) << i;
    }
}

// Bytes that are no UTF-8 (a name stored in another encoding) stay
// references, so the file remains well-formed.
TEST (ModelData_XmlModelTest, BytesThatAreNoUtf8StayReferences)
{
    // Works on the XML document directly, below the model, because a name stored in a model passes
    // through UTF-16 and could not carry such bytes this far.
    LDOM_Document aDoc = LDOM_Document::createDocument (LDOMString ("r"));
    // The literal is split after E9 because a hex escape takes in all hex digits that follow, and
    // the "b" would be read as a third one.
    aDoc.getDocumentElement().setAttribute (LDOMString ("name"), LDOMString ("a\xE9" "b \xC3\xA9 \xF0\x9F" " c\xC3"));
    std::ostringstream aStream;
    ASSERT_TRUE (internal::ModelData_XmlFormatHelper::WriteDocument (aStream, aDoc));
    // E9 is followed by no continuation byte, F0 9F is a four-byte sequence cut in half, and the
    // last C3 has nothing behind it, so these bytes become references. C3 A9 is complete and stays
    // as it is.
    EXPECT_NE (aStream.str().find ("name=\"a&#xe9;b \xC3\xA9 &#xf0;&#x9f; c&#xc3;\""), std::string::npos) << aStream.str();
}

// Uses the parser without a model, since Open takes a path and could not start in the middle of a
// stream.
TEST (ModelData_XmlModelTest, DocumentInsideALargerStream)
{
    const std::string aPrefix = "container bytes\n";
    auto aStream = std::make_shared<std::istringstream> (aPrefix + Fixture (510));
    // Moves past the 16 bytes of the prefix. They are no XML, so a parser that went back to the
    // start of the stream would fail here.
    aStream->seekg (static_cast<std::streamoff> (aPrefix.size()));
    internal::ModelData_XmlModelParser aParser (Base_UTF16String ("."), std::shared_ptr<std::istream> (aStream));
    // Starts with a value that no file has, which shows that the parser filled it in.
    int aVersion = -1;
    internal::ModelData_FileModel::Header aHeader;
    EXPECT_TRUE (aParser.ParseHeader (aVersion, aHeader));
    EXPECT_EQ (aVersion, 510);
}

// The numbers are far beyond any possible memory, up to the largest 64-bit value, while each
// section has one child. The "size" may therefore serve as a hint at most, and the children
// present decide what is read.
TEST (ModelData_XmlModelTest, SizesDoNotReserveMoreThanTheChildren)
{
    // A huge "size" on every section must neither allocate it nor fail.
    const std::string aBody = "<colors size=\"18446744073709551615\"><color id=\"0\" value=\"0 1 0 1\"/></colors>\n"
                              "<appearances size=\"4000000000\"><appearance id=\"1\" color=\"0\"/></appearances>\n"
                              "<graph size=\"9223372036854775807\" roots=\"2\"><part id=\"2\" appearance=\"1\"/></graph>\n";
    ModelData_Model aModel;
    ASSERT_TRUE (OpenText (Fixture (510, aBody), aModel));
    const std::vector<ModelData_SceneGraphElement> aRoots = Roots (aModel);
    ASSERT_EQ (aRoots.size(), 1u);
    // Green arrives only through part, appearance and colour, so this one comparison shows that
    // the three sections were read despite their sizes.
    EXPECT_EQ (aRoots[0].Appearance().GenericColor().Get(), ModelData_Color (0.f, 1.f, 0.f));
}

// Four placements that yield no valid transformation: a zero matrix, a translation that is not a
// number, a scale of zero and a matrix with an infinite term. The file must still open, as one bad
// placement is no reason to refuse a model.
TEST (ModelData_XmlModelTest, PlacementsThatMakeNoTransformationReadAsIdentity)
{
    // A singular matrix or a value that is not a number must neither throw
    // out of the kernel nor give an instance a broken placement.
    for (const char* aTransformation : { "rotation=\"0 0 0 0 0 0 0 0 0\"", "translation=\"nan 0 0\"",
                                         "scale=\"0\"", "rotation=\"1 0 0 0 1 0 0 0 inf\"" }) {
        // The smallest graph that holds a placement: part 0, instance 1 referring to it, and
        // assembly 2 as the root with that instance as its child.
        const std::string aBody = std::string ("<graph size=\"3\" roots=\"2\"><part id=\"0\"/>")
                                  + "<instance id=\"1\" ref=\"0\"><transformation " + aTransformation
                                  + "/></instance><assembly id=\"2\" children=\"1\"/></graph>\n";
        ModelData_Model aModel;
        ASSERT_TRUE (OpenText (Fixture (510, aBody), aModel)) << aTransformation;
        const std::vector<ModelData_SceneGraphElement> anInstances = Children (Roots (aModel)[0]);
        ASSERT_EQ (anInstances.size(), 1u);
        const ModelData_Instance& anInstance = static_cast<const ModelData_Instance&> (anInstances[0]);
        // Two results are accepted: no transformation at all, or one that the kernel classifies as
        // the identity.
        if (anInstance.HasTransformation()) {
            EXPECT_EQ (static_cast<const gp_Trsf&> (anInstance.Transformation()).Form(), gp_Identity) << aTransformation;
        }
    }
}

// Covers two ways a texture path can point elsewhere: through the path text itself, and through a
// link with a harmless name.
TEST (ModelData_XmlModelTest, TexturePathsStayInTheFilesFolder)
{
    const std::string aDir = VeltoTest::TempDir();
    // The appearance names its textures by id, and their section stands at the end of the file, so
    // the references are met before the objects they name. None of the pictures has to exist for
    // the paths to be checked.
    const std::string aBody =
        "<appearances size=\"1\"><appearance id=\"0\" textures=\"1 2 3\"/></appearances>\n"
        "<graph size=\"1\" roots=\"4\"><part id=\"4\" appearance=\"0\"/></graph>\n"
        "<textures size=\"3\"><file id=\"1\" path=\"Textures/a.png\"/><file id=\"2\" path=\"/etc/passwd\"/>"
        "<file id=\"3\" path=\"../../secret.png\"/></textures>\n";
    ModelData_Model aModel;
    ASSERT_TRUE (OpenText (Fixture (510, aBody), aModel, "textures.xml"));
    const ModelData_Appearance anAppearance = Roots (aModel)[0].Appearance();
    std::vector<std::string> aPaths;
    ModelData_TextureSet::TextureIterator anIt (anAppearance.TextureSet());
    while (anIt.HasNext()) {
        aPaths.push_back (static_cast<const ModelData_FileTexture&> (anIt.Next()).FilePath().ToUTF8().Data());
    }
    ASSERT_EQ (aPaths.size(), 3u);
    EXPECT_EQ (aPaths[0], aDir + "/Textures/a.png");
    // An absolute path and one that climbs with ".." are cut down to their last component and
    // placed in the model's folder: "/etc/passwd" becomes "passwd" there. A relative path below
    // the folder, like the first one, is kept with its subfolder.
    EXPECT_EQ (aPaths[1], aDir + "/passwd");
    EXPECT_EQ (aPaths[2], aDir + "/secret.png");

    // A name inside the folder that is a link: followed only when it leads
    // to a file inside the folder.
    namespace fs = std::filesystem;
    // Placed one level above the folder, so that a link to it leaves the folder.
    const std::string anOutside = (fs::path (aDir).parent_path() / "outside-secret.png").string();
    std::ofstream (anOutside) << "secret";
    std::ofstream (aDir + "/inside.png") << "picture";
    // Links left by an earlier run would make create_symlink throw. Removing a name that does not
    // exist is no error, so the first run passes as well.
    for (const char* aLink : { "/out-link.png", "/in-link.png" }) {
        fs::remove (aDir + aLink);
    }
    fs::create_symlink (anOutside, aDir + "/out-link.png");
    fs::create_symlink (aDir + "/inside.png", aDir + "/in-link.png");
    const std::string aLinks =
        "<appearances size=\"1\"><appearance id=\"0\" textures=\"1 2\"/></appearances>\n"
        "<graph size=\"1\" roots=\"4\"><part id=\"4\" appearance=\"0\"/></graph>\n"
        "<textures size=\"2\"><file id=\"1\" path=\"out-link.png\"/><file id=\"2\" path=\"in-link.png\"/></textures>\n";
    ModelData_Model   aLinked;
    // Set up before the file is opened, because the message checked at the end is logged while
    // reading.
    VeltoTest::LogCapture aLog;
    ASSERT_TRUE (OpenText (Fixture (510, aLinks), aLinked, "links.xml"));
    std::vector<std::string> aLinkPaths;
    ModelData_TextureSet::TextureIterator aLinkIt (Roots (aLinked)[0].Appearance().TextureSet());
    while (aLinkIt.HasNext()) {
        aLinkPaths.push_back (static_cast<const ModelData_FileTexture&> (aLinkIt.Next()).FilePath().ToUTF8().Data());
    }
    ASSERT_EQ (aLinkPaths.size(), 2u);
    // The texture stays in the list with an empty path instead of being dropped, so the second one
    // keeps its index.
    EXPECT_EQ (aLinkPaths[0], "");
    EXPECT_EQ (aLinkPaths[1], aDir + "/in-link.png");
    EXPECT_EQ (aLog.Count ("leads out of the model's folder through a link"), 1u);
}

// A save can fail at two moments, when the file is opened and when the data are written, and both
// must reach the caller as false.
TEST (ModelData_XmlModelTest, WriteErrorsFailTheSave)
{
    RichModel aSample (VeltoTest::TempDir());
    EXPECT_FALSE (aSample.myModel.Save (Base_UTF16String ("/nonexistent-folder/model.xml")));
    // On Linux this device can be opened, but writing to it fails as on a full disk. The failure
    // may come as late as the flush of a buffer, so the save has to check its stream to the end.
    // Where the device is missing, this half is left out.
    if (FILE* aFull = std::fopen ("/dev/full", "wb")) {
        std::fclose (aFull);
        EXPECT_FALSE (aSample.myModel.Save (Base_UTF16String ("/dev/full")));
    }
}

//! The blob of a 1 x 2 x 3 box, and the reference of the box and of one of
//! its faces in it.
struct LegacyShapes
{
    // Builds with the library's own storage class what an old file holds, so the fixtures need no
    // fixed blob in the source. The box goes in first, then the references are taken, and the data
    // are written to myBlob last.
    LegacyShapes()
    {
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
        // The shape data are requested as Base64, whose alphabet has no character that needs
        // escaping in XML, so the fixtures can paste the blob between tags as it is.
        internal::ModelData_ShapeStorage aWriter (internal::ModelData_DataStorage::Codec,
                                                  internal::ModelData_DataStorage::Base64);
        aWriter.Add (aBox);
        // The face must come from the same box that was added, as the storage can give a reference
        // only to shapes it holds.
        TopExp_Explorer aFaces (aBox, TopAbs_FACE);
        myBody = Ref (aWriter.Ref (aBox));
        myFace = Ref (aWriter.Ref (aFaces.Current()));
        aWriter.Store (myBlob);
    }

    // Writes a reference as the old files spell it: a character for the orientation, the number of
    // the shape, and the number of the location in parentheses. Shape 3 with orientation "+" and
    // location 2 gives "+3(2)"; location 0 means none and leaves "+3".
    static std::string Ref (const internal::ModelData_ShapeStorage::RefType& theRef)
    {
        std::string aText (1, internal::ModelData_XmlFormatHelper::Orientation (static_cast<TopAbs_Orientation> (theRef.myOrientation)));
        aText += std::to_string (theRef.myShape);
        if (theRef.myLocation > 0) {
            aText += "(" + std::to_string (theRef.myLocation) + ")";
        }
        return aText;
    }

    std::string myBlob;
    std::string myBody;
    std::string myFace;
};

// Has the "model" element that goes with versions up to 499, so use it for those. The body must
// supply the sections, including the graph, and goes in without any escaping.
std::string LegacyFixture (int theVersion, const std::string& theBody)
{
    return "<?xml version=\"1.0\"?>\n<velto format=\"CAD Tornavell Model\" version=\"" + std::to_string (theVersion)
           + "\"><model name=\"legacy\"/>" + theBody + "</velto>\n";
}

// In this layout an object is written out where it is first used and later named by its id. The
// test checks both halves: that the inline definitions are read, and that a "ref" leads to the
// same object and not to a copy.
TEST (ModelData_XmlModelTest, LegacyLayoutInlineObjectsAndReferences)
{
    const LegacyShapes aShapes;
    // Before 400 the shape data sit in the part; objects defined once with
    // an "id" are named again by "ref".
    const std::string aGraph =
        "<graph><assembly id=\"1\" name=\"top\">"
        "<appearance id=\"2\"><color id=\"3\" value=\"0 0 1 1\"/></appearance>"
        "<propertytable id=\"4\"><property type=\"int32\" name=\"answer\">42</property></propertytable>"
        "<instance name=\"first\"><transformation translation=\"5 0 0\"/>"
        "<part id=\"5\" name=\"box\"><appearance><color ref=\"3\"/></appearance>"
        "<shapedata>" + aShapes.myBlob + "</shapedata>"
        "<brep id=\"6\" name=\"shape\"><root><body ref=\"" + aShapes.myBody + "\"/></root>"
        "<subshapes><shape ref=\"" + aShapes.myFace + "\" name=\"a face\"><appearance ref=\"2\"/></shape></subshapes></brep>"
        "</part></instance>"
        "<instance name=\"second\"><part ref=\"5\"><shapedata>ignored</shapedata></part></instance>"
        "</assembly></graph>"
        "<layers><layer name=\"l\" visible=\"F\"><part ref=\"5\"/></layer></layers>";
    ModelData_Model aModel;
    ASSERT_TRUE (OpenText (LegacyFixture (350, aGraph), aModel));
    EXPECT_EQ (aModel.Name(), Base_UTF16String ("legacy"));
    const std::vector<ModelData_SceneGraphElement> aRoots = Roots (aModel);
    ASSERT_EQ (aRoots.size(), 1u);
    ASSERT_EQ (aRoots[0].TypeId(), ModelData_Assembly::GetTypeId());
    EXPECT_EQ (aRoots[0].Name(), Base_UTF16String ("top"));
    EXPECT_EQ (aRoots[0].Appearance().GenericColor().Get(), ModelData_Color (0.f, 0.f, 1.f));
    int anAnswer = 0;
    EXPECT_TRUE (aRoots[0].Properties().FindProperty (Base_UTF16String ("answer"), anAnswer));
    EXPECT_EQ (anAnswer, 42);

    const std::vector<ModelData_SceneGraphElement> anInstances = Children (aRoots[0]);
    ASSERT_EQ (anInstances.size(), 2u);
    const ModelData_Instance& aFirst = static_cast<const ModelData_Instance&> (anInstances[0]);
    const ModelData_Instance& aSecond = static_cast<const ModelData_Instance&> (anInstances[1]);
    EXPECT_EQ (aFirst.Name(), Base_UTF16String ("first"));
    ASSERT_TRUE (aFirst.HasTransformation());
    EXPECT_NEAR (static_cast<const gp_Trsf&> (aFirst.Transformation()).TranslationPart().X(), 5., 1e-12);
    // The second instance names part 5 by "ref", so both must share it. The shape data inside that
    // reference are not valid, and they do no harm because a reference takes nothing from its own
    // content.
    EXPECT_EQ (aFirst.Reference().Impl(), aSecond.Reference().Impl());

    const ModelData_SceneGraphElement aPartElement = aFirst.Reference();
    const ModelData_Part& aPart = static_cast<const ModelData_Part&> (aPartElement);
    EXPECT_EQ (aPart.Name(), Base_UTF16String ("box"));
    // A colour named by "ref" is the very object defined earlier.
    EXPECT_EQ (aPart.Appearance().GenericColor().Impl(), aRoots[0].Appearance().GenericColor().Impl());
    const ModelData_BRepRepresentation aBRep = aPart.BRepRepresentation();
    ASSERT_FALSE (aBRep.IsNull());
    ASSERT_EQ (aBRep.Get().Size(), 1u);
    EXPECT_NEAR (Volume (static_cast<const TopoDS_Shape&> (aBRep.Get().Element (0))), 6., 1e-9);
    bool isFaceFound = false;
    ModelData_BRepRepresentation::SubshapeIterator aSubshapes (aBRep);
    while (aSubshapes.HasNext()) {
        const ModelData_Shape& aShape = aSubshapes.Next();
        if (aBRep.Name (aShape) == Base_UTF16String ("a face")) {
            isFaceFound = true;
            // The face names appearance 2, which was defined on the assembly at the start of the
            // graph. The pointers agree only if ids are kept across the whole graph.
            EXPECT_EQ (aBRep.Appearance (aShape).Impl(), aRoots[0].Appearance().Impl());
        }
    }
    EXPECT_TRUE (isFaceFound);

    ModelData_Model::LayerIterator aLayers (aModel);
    ASSERT_TRUE (aLayers.HasNext());
    const ModelData_Layer& aLayer = aLayers.Next();
    // The old files write truth values as letters; "F" stands for false.
    EXPECT_FALSE (aLayer.IsVisible());
    // The layer section lies outside the graph, so the id of the part must still be known after
    // the graph has been read.
    EXPECT_TRUE (aLayer.Find (aPart));
}

// In version 400 the shape data have moved from the part into a section of their own, and the part
// refers to them by id. The second half of the test checks which sections each version demands.
TEST (ModelData_XmlModelTest, LegacyVersion400SectionsAndRefusals)
{
    const LegacyShapes aShapes;
    // The blob gets id 0. The empty "polys" is there because this version needs both sections,
    // even without content, as the cases below show.
    const std::string aSections = "<breps><shapedata id=\"0\">" + aShapes.myBlob + "</shapedata></breps><polys/>";
    // Both parts refer to the same data and body. They differ in order alone: "p" names its shape
    // data before the B-rep, "late" after it.
    const std::string aGraph = "<graph><part name=\"p\"><shapedata ref=\"0\"/>"
                               "<brep><root><body ref=\"" + aShapes.myBody + "\"/></root></brep></part>"
                               "<part name=\"late\"><brep><root><body ref=\"" + aShapes.myBody + "\"/></root></brep>"
                               "<shapedata ref=\"0\"/></part></graph>";
    ModelData_Model aModel;
    ASSERT_TRUE (OpenText (LegacyFixture (400, aSections + aGraph), aModel));
    const std::vector<ModelData_SceneGraphElement> aRoots = Roots (aModel);
    ASSERT_EQ (aRoots.size(), 2u);
    const ModelData_BRepRepresentation aBRep = static_cast<const ModelData_Part&> (aRoots[0]).BRepRepresentation();
    ASSERT_FALSE (aBRep.IsNull());
    ASSERT_EQ (aBRep.Get().Size(), 1u);
    EXPECT_NEAR (Volume (static_cast<const TopoDS_Shape&> (aBRep.Get().Element (0))), 6., 1e-9);
    // A B-rep before the part's shape data gets no shapes.
    const ModelData_BRepRepresentation aLate = static_cast<const ModelData_Part&> (aRoots[1]).BRepRepresentation();
    // Either no B-rep or an empty one is accepted. The part itself must be there, which the count
    // of two roots has already shown.
    EXPECT_TRUE (aLate.IsNull() || aLate.Get().Size() == 0u);

    struct Case
    {
        int         myVersion;
        std::string myBody;
        bool        myIsOpened;
    };
    // The graph in the first two cases opened above with both sections present, so the missing
    // section is what makes them fail. The last case uses 210, one above the 209 that another test
    // expects to be refused.
    const Case aCases[] = {
        { 400, "<breps/>" + aGraph, false },           // no "polys"
        { 400, "<polys/>" + aGraph, false },           // no "breps"
        { 399, "<graph><part name=\"p\"/></graph>", true }, // no sections needed before 400
        { 350, "<layers/>", false },                  // no "graph"
        { 210, "<graph/>", true },
    };
    for (const Case& aCase : aCases) {
        ModelData_Model aRead;
        EXPECT_EQ (OpenText (LegacyFixture (aCase.myVersion, aCase.myBody), aRead), aCase.myIsOpened)
            << aCase.myVersion << " " << aCase.myBody;
    }
}

TEST (ModelData_XmlModelTest, ShapeDataTheKernelMustNotReadLeavesTheBRepEmpty)
{
    // A text shape set declaring a B-spline of 60 million poles: the kernel's
    // reader would allocate them, fail, and yield no shape without a word.
    const std::string aPayload = "T0\nCASCADE Topology V1, (c) Matra-Datavision\nLocations 0\nCurve2ds 0\nCurves 1\n"
                                 "7 0 0 1 60000000 2\n0 0 0\n1 1 1\n0 2 1 2\nPolygon3D 0\nPolygonOnTriangulations 0\n"
                                 "Surfaces 0\nTriangulations 0\n\nTShapes 1\nVe\n1e-07\n0 0 0\n0 0\n\n0101101\n*\n";
    // Versions of this layout allow the payload as plain text in place of Base64. The part and its
    // B-rep are otherwise in order, so what is wrong lies in the shape data alone.
    const std::string aFile = LegacyFixture (400, "<breps><shapedata id=\"0\">" + aPayload + "</shapedata></breps><polys/>"
                                                  "<graph><part name=\"p\"><shapedata ref=\"0\"/>"
                                                  "<brep><root><body ref=\"+1\"/></root></brep></part></graph>");
    // Captures from the error level up: the loss of a shape must be reported as an error, although
    // the open itself succeeds.
    VeltoTest::LogCapture aLog (Base_Logger::ERROR);
    ModelData_Model       aModel;
    ASSERT_TRUE (OpenText (aFile, aModel)); // the rest of the model is there
    const std::vector<ModelData_SceneGraphElement> aRoots = Roots (aModel);
    ASSERT_EQ (aRoots.size(), 1u);
    const ModelData_BRepRepresentation aBRep = static_cast<const ModelData_Part&> (aRoots[0]).BRepRepresentation();
    EXPECT_TRUE (aBRep.IsNull() || aBRep.Get().Size() == 0u);
    // Two messages belong together: one says that the payload could not be decoded, the next names
    // the element by its id so that it can be found in the file. Each must appear once, even
    // though a B-rep later asks for those data.
    EXPECT_EQ (aLog.Count ("B-rep payload cannot be decoded"), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("shape data 0 cannot be decoded"), 1u) << aLog.All();
}

TEST (ModelData_XmlModelTest, LegacyReferencesCannotMakeCycles)
{
    // An assembly that instances itself by "ref" gets an empty assembly in
    // its place instead of a scene graph without end.
    const std::string aGraph = "<graph><assembly id=\"1\" name=\"loop\"><instance><assembly ref=\"1\"/></instance>"
                               "</assembly></graph>";
    ModelData_Model aModel;
    ASSERT_TRUE (OpenText (LegacyFixture (350, aGraph), aModel));
    const std::vector<ModelData_SceneGraphElement> aRoots = Roots (aModel);
    ASSERT_EQ (aRoots.size(), 1u);
    // Had the cycle been built, each level would again have one instance, and a walk down the
    // graph would not end. The checks therefore go down one level at a time.
    const std::vector<ModelData_SceneGraphElement> anInstances = Children (aRoots[0]);
    ASSERT_EQ (anInstances.size(), 1u);
    const ModelData_SceneGraphElement aReference = static_cast<const ModelData_Instance&> (anInstances[0]).Reference();
    ASSERT_FALSE (aReference.IsNull());
    // The instance must refer to an assembly other than the one that contains it.
    EXPECT_NE (aReference.Impl(), aRoots[0].Impl());
    EXPECT_TRUE (Children (aReference).empty());
}

// Names holding what XML 1.0 cannot hold (control characters, U+FFFE,
// U+FFFF, surrogates without their partner) are written with U+FFFD in
// their place: the document stays one every XML reader takes.
TEST (ModelData_XmlModelTest, NamesXmlCannotHoldAreReplaced)
{
    if (std::system ("xmllint --version >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xmllint is not installed";
    }
    typedef Base_UTF16String::CharType C;
    // Pairs of the name given and the name expected back, in UTF-16 units. One unit is replaced by
    // one U+FFFD, so the length stays the same. The tab is allowed in XML and stays, as does D83D
    // DE00, a complete surrogate pair; D800 and DC00 are halves with a letter between them and are
    // replaced one by one.
    const struct { std::vector<C> myName; std::vector<C> myWritten; } THE_NAMES[] = {
        { { 'a', 0x01, 'b', 0x1B, 'c' }, { 'a', 0xFFFD, 'b', 0xFFFD, 'c' } },
        { { 'x', 0xFFFE, 0xFFFF, '\t' }, { 'x', 0xFFFD, 0xFFFD, '\t' } },
        { { 0xD800, 'y', 0xDC00 }, { 0xFFFD, 'y', 0xFFFD } },
        { { 'p', 0xD83D, 0xDE00, 'q' }, { 'p', 0xD83D, 0xDE00, 'q' } },
    };
    ModelData_Model aModel;
    for (const auto& aName : THE_NAMES) {
        // The length is passed along because the vectors have no closing zero.
        aModel.AddRoot (ModelData_Part (Base_UTF16String (aName.myName.data(), aName.myName.size())));
    }
    const std::string aPath = VeltoTest::TempDir() + "/names.xml";
    ASSERT_TRUE (aModel.Save (Base_UTF16String (aPath.c_str())));
    // The outside tool decides whether the document is valid XML. Reading it back below shows what
    // became of the names.
    EXPECT_EQ (std::system (("xmllint --noout '" + aPath + "'").c_str()), 0) << ReadFile (aPath);
    ModelData_Model aRead;
    ASSERT_TRUE (aRead.Open (Base_UTF16String (aPath.c_str())));
    const std::vector<ModelData_SceneGraphElement> aRoots = Roots (aRead);
    ASSERT_EQ (aRoots.size(), 4u);
    for (size_t i = 0; i < aRoots.size(); ++i) {
        const auto& aWritten = THE_NAMES[i].myWritten;
        // The roots come back in the order in which they were added, so the index fits both lists.
        // The comparison is made on the UTF-16 units, and the UTF-8 form is used for the failure
        // message.
        EXPECT_TRUE (aRoots[i].Name() == Base_UTF16String (aWritten.data(), aWritten.size())) << i << ": " << aRoots[i].Name().ToUTF8().Data();
    }
}

} // namespace ModelData_XmlModelTestCases
