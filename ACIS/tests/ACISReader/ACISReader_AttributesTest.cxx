// Names, colours and properties of ACIS entities on the parts and on the
// sub-shapes they became, after healing.

#include <ACISTestFixtures.hxx>

#include <ACISAttr_AttributeHelper.hxx>
#include <ACISBase_Model.hxx>
#include <ACISTopo_Body.hxx>
#include <ACISTopo_Face.hxx>
#include <ACIS_Reader_Private.hxx>

#include <Base_ProgressStatus.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <sstream>

namespace {

namespace vi = velto::internal;

//! Three spheres, one body each; the second carries a transform.
std::string ACISReaderAttributes_ThreeBodies()
{
    // "$n" links to the record at position n, counted from 0, and "$-1" is no link. The first body
    // runs 0, 3, 6, 9, 12: body, lump, shell, face, sphere. Inserting a record means renumbering
    // the links here and the Find calls in the test. The spheres have radii 1, 2 and 3, and body 1
    // alone links to record 15, a shift by 5 along X.
    return ACISTest::SatText (
        700, -1,
        {"body $-1 -1 $-1 $3 $-1 $-1", "body $-1 -1 $-1 $4 $-1 $15", "body $-1 -1 $-1 $5 $-1 $-1",
         "lump $-1 -1 $-1 $-1 $6 $0", "lump $-1 -1 $-1 $-1 $7 $1", "lump $-1 -1 $-1 $-1 $8 $2",
         "shell $-1 -1 $-1 $-1 $-1 $9 $-1 $3", "shell $-1 -1 $-1 $-1 $-1 $10 $-1 $4", "shell $-1 -1 $-1 $-1 $-1 $11 $-1 $5",
         "face $-1 -1 $-1 $-1 $-1 $6 $-1 $12 forward single", "face $-1 -1 $-1 $-1 $-1 $7 $-1 $13 forward single",
         "face $-1 -1 $-1 $-1 $-1 $8 $-1 $14 forward single",
         "sphere-surface $-1 -1 $-1 0 0 0 1 1 0 0 0 0 1 forward_v I I I I",
         "sphere-surface $-1 -1 $-1 0 0 0 2 1 0 0 0 0 1 forward_v I I I I",
         "sphere-surface $-1 -1 $-1 0 0 0 3 1 0 0 0 0 1 forward_v I I I I",
         "transform $-1 -1 1 0 0 0 1 0 0 0 1 5 0 0 1 no_rotate no_reflect no_shear"});
}

//! The part under a root: itself, or the part below the instance that
//! carries a placement (the model holds that instance in an assembly).
velto::ModelData_Part ACISReaderAttributes_PartOf (const velto::ModelData_SceneGraphElement& theElement, bool* theIsPlaced = nullptr)
{
    velto::ModelData_SceneGraphElement anElement = theElement;
    // Only the first child of the assembly is looked at. An assembly without children gives a
    // default element.
    if (anElement.TypeId() == velto::ModelData_Assembly::GetTypeId()) {
        velto::ModelData_Model::ElementIterator anIt (anElement);
        anElement = anIt.HasNext() ? anIt.Next() : velto::ModelData_SceneGraphElement();
    }
    // This has to be noted before the next step replaces the instance by the element it refers to.
    if (theIsPlaced) {
        *theIsPlaced = anElement.TypeId() == velto::ModelData_Instance::GetTypeId();
    }
    if (anElement.TypeId() == velto::ModelData_Instance::GetTypeId()) {
        anElement = static_cast<const velto::ModelData_Instance&> (anElement).Reference();
    }
    // The cast does not check the type, so the caller must pass a root that leads to a part in one
    // of the ways handled above.
    return static_cast<const velto::ModelData_Part&> (anElement);
}

} // namespace

// Names and colours are put on the ACIS entities between reading and transfer, then looked for on
// the parts and on the face of the resulting shape. The third body gets none, as a control.
TEST (ACISReader_Attributes, ThreeBodiesGiveThreeNamedColouredPartsInFileOrder)
{
    std::istringstream                  aStream (ACISReaderAttributes_ThreeBodies());
    std::shared_ptr<vi::ACISBase_Model> anAcis;
    ASSERT_TRUE (vi::ACIS_Reader_Private::ReadFile (aStream, anAcis));
    const opencascade::handle<vi::ACISBase_Entity> aFirst  = anAcis->Find (0);
    const opencascade::handle<vi::ACISBase_Entity> aSecond = anAcis->Find (1);
    // Record 9 is the only face of the first body, so its name and colour must end up on the first
    // part's shape.
    const opencascade::handle<vi::ACISBase_Entity> aFace   = anAcis->Find (9);
    ASSERT_FALSE (aFirst.IsNull());
    // The SAT text holds no attribute records, so they are created here. This must come before
    // Transfer, which builds the parts from these entities.
    vi::ACISAttr_AttributeHelper::CreateNameAttribute (TCollection_ExtendedString ("Ball"), aFirst);
    vi::ACISAttr_AttributeHelper::CreateColorAttribute (velto::ModelData_Color (1.0f, 0.0f, 0.0f, 1.0f), aFirst);
    vi::ACISAttr_AttributeHelper::CreateNameAttribute (TCollection_ExtendedString ("Skin"), aFace);
    vi::ACISAttr_AttributeHelper::CreateColorAttribute (velto::ModelData_Color (0.0f, 0.0f, 1.0f, 1.0f), aFace);
    vi::ACISAttr_AttributeHelper::CreateNameAttribute (TCollection_ExtendedString ("Moved"), aSecond);

    velto::ModelData_Model  aModel;
    velto::ACIS_ReaderParameters aParameters;
    ASSERT_TRUE (vi::ACIS_Reader_Private::Transfer (anAcis, aModel, velto::Base_ProgressStatus(), aParameters, nullptr));

    std::vector<velto::ModelData_SceneGraphElement> aRoots;
    // Next both returns the element and moves on, so the loop header has no step of its own.
    for (velto::ModelData_Model::ElementIterator anIt (aModel); anIt.HasNext();) {
        aRoots.push_back (anIt.Next());
    }
    // One root for each body. The indices below rely on the file order: 0 has name and colour, 1
    // has a name and the transform, 2 has neither.
    ASSERT_EQ (aRoots.size(), 3u);
    EXPECT_EQ (aRoots[0].Name().ToUTF8(), "Ball");
    velto::ModelData_Color aColor;
    ASSERT_FALSE (aRoots[0].Appearance().IsNull());
    ASSERT_TRUE (aRoots[0].Appearance().ToColor (aColor));
    EXPECT_FLOAT_EQ (aColor.R(), 1.0f);
    EXPECT_FLOAT_EQ (aColor.A(), 1.0f);
    // The placed body gets an instance above its part.
    bool isPlaced = false;
    // The name is looked up on the part below the instance, not on the root that holds the
    // placement.
    EXPECT_EQ (ACISReaderAttributes_PartOf (aRoots[1], &isPlaced).Name().ToUTF8(), "Moved");
    EXPECT_TRUE (isPlaced);
    EXPECT_FALSE (ACISReaderAttributes_PartOf (aRoots[1]).BRepRepresentation().IsNull());
    // A body without attributes must give an empty name and no appearance, so nothing may leak
    // over from the bodies before it.
    EXPECT_TRUE (aRoots[2].Name().IsEmpty());
    EXPECT_TRUE (aRoots[2].Appearance().IsNull());

    const velto::ModelData_BRepRepresentation aRep = ACISReaderAttributes_PartOf (aRoots[0]).BRepRepresentation();
    ASSERT_FALSE (aRep.IsNull());
    TopTools_IndexedMapOfShape aFaces;
    // The face has to be taken from the part's own shape, because the representation finds names
    // and appearances by sub-shape. The map counts from 1.
    TopExp::MapShapes (aRep.Get().ToOCC(), TopAbs_FACE, aFaces);
    // A face without loops covers the full sphere and must remain a single face after transfer.
    ASSERT_EQ (aFaces.Extent(), 1);
    EXPECT_EQ (aRep.Name (aFaces (1)).ToUTF8(), "Skin");
    velto::ModelData_Color aFaceColor;
    ASSERT_TRUE (aRep.Appearance (aFaces (1)).ToColor (aFaceColor));
    EXPECT_FLOAT_EQ (aFaceColor.B(), 1.0f);
}
