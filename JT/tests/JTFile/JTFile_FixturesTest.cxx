// The generator's hand-built files: one small scene in every version and
// both byte orders, and tables over the edge cases of the format.

#include <JTTest.hxx>

#include <JTBase_Tools.hxx>
#include <JTDS_MetaDataSegment.hxx>
#include <JTDS_ShapeLODSegment.hxx>
#include <JTDS_SingleElementSegment.hxx>
#include <JTE_DatePropertyAtomElement.hxx>
#include <JTE_DrawStyleAttributeElement.hxx>
#include <JTE_GeometricTransformAttributeElement.hxx>
#include <JTE_InfiniteLightAttributeElement.hxx>
#include <JTE_IntegerPropertyAtomElement.hxx>
#include <JTE_LWPAElement.hxx>
#include <JTE_LateLoadedPropertyAtomElement.hxx>
#include <JTE_LightSetAttributeElement.hxx>
#include <JTE_MaterialAttributeElement.hxx>
#include <JTE_PartNodeElement.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTE_PointLightAttributeElement.hxx>
#include <JTE_PropertyProxyMetaDataElement.hxx>
#include <JTE_StringPropertyAtomElement.hxx>
#include <JTE_TextureImageAttributeElement.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>
#include <JTE_TriStripSetShapeNodeElement.hxx>
#include <JTE_ULPElement.hxx>
#include <JTE_UnrecognizedElement.hxx>
#include <JTE_UserDefinedPropertyAtomElement.hxx>

#include <BaseError_UnsupportedVersion.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_PixMapTexture.hxx>

#include <cmath>

using namespace velto;
using namespace velto::internal;

namespace {

// Finds an element by object id and casts it. The handle is null if the id is not there and also
// if the element is of another type, so callers use null for "this scene has no such element".
template <typename T>
opencascade::handle<T> Get (const JTTest::ReadResult& theRead, int theId)
{
    return opencascade::handle<T>::DownCast (theRead.Model->LSG()->Element (theId));
}

//! What a read scene says, in words no version or byte order changes.
std::string Summary (const JTTest::ReadResult& theRead)
{
    // The text is compared as a whole. Parts are added only for what was found, so an element that
    // is lost or read as another type shortens the text and shows as a difference.
    std::ostringstream                  aText;
    const opencascade::handle<JTDS_LSG> anLSG = theRead.Model->LSG();
    // Lists the elements in stored order, so a change of order counts as a difference too.
    for (const opencascade::handle<JTBase_Element>& anElement : anLSG->GraphElements) {
        aText << anElement->DynamicType()->Name() << " " << anElement->ObjectId() << ";";
    }
    aText << "|atoms " << anLSG->PropertyAtoms.size() << " pairs " << anLSG->PropertyTable.NbPairs();
    TCollection_ExtendedString aName;
    if (anLSG->FindName (2, aName, true)) {
        aText << "|name " << JTBase_Tools::ToUTF8 (aName);
    }
    JTBase_Units aUnits = JTBase_Units_Unknown;
    // Prints whether units were found for node 2, the value, and the value of the scene graph: "1
    // 3 root 3" means found, 3 and 3. The variable starts as unknown, so a failed search still
    // prints a defined value.
    aText << "|units " << anLSG->FindUnits (2, aUnits) << " " << aUnits << " root " << anLSG->Units();
    aText << "|file " << JTBase_Tools::ToUTF8 (theRead.Model->FileName());
    // The object ids are agreed with the generator: 2 is the part, 3 its shape, 10 the material
    // and 11 the transform.
    const opencascade::handle<JTE_PartNodeElement> aPart = Get<JTE_PartNodeElement> (theRead, 2);
    if (!aPart.IsNull()) {
        aText << "|children " << aPart->Children.size() << " attributes " << aPart->Attributes.size();
        aText << " material " << aPart->HasAttribute (JTE_MaterialAttributeElement::GetTypeId());
    }
    const opencascade::handle<JTE_MaterialAttributeElement> aMaterial = Get<JTE_MaterialAttributeElement> (theRead, 10);
    if (!aMaterial.IsNull()) {
        const ModelData_Material& m = aMaterial->Data.Material;
        // One channel per colour goes into the text. The stream prints six significant digits by
        // default, so differences in the last bits of a float do not show.
        aText << "|material " << m.AmbientColor().R() << " " << m.DiffuseColor().G() << " " << m.SpecularColor().B() << " " << m.Shininess();
    }
    const opencascade::handle<JTE_GeometricTransformAttributeElement> aTransform = Get<JTE_GeometricTransformAttributeElement> (theRead, 11);
    if (!aTransform.IsNull()) {
        // The indices run down from 3 to 1, and the scene must give "10 20 30". A reader that
        // filled the matrix in the opposite order would print "30 20 10".
        aText << "|translation " << aTransform->Matrix[3] << " " << aTransform->Matrix[2] << " " << aTransform->Matrix[1];
    }
    const opencascade::handle<JTE_TriStripSetShapeNodeElement> aShape = Get<JTE_TriStripSetShapeNodeElement> (theRead, 3);
    if (!aShape.IsNull()) {
        aText << "|shape " << aShape->PolygonCountRange[0] << " " << aShape->Area;
        const JTBase_DataSegment* aSegment = nullptr;
        // Follows the shape node to the segment with its geometry, so the link between the two is
        // tested and not just the presence of each.
        if (aShape->FindLOD (*anLSG, aSegment)) {
            const JTDS_ShapeLODSegment* aLOD = dynamic_cast<const JTDS_ShapeLODSegment*> (aSegment);
            // Prints -1 if the segment found is not a shape LOD, which keeps that apart from a LOD
            // segment with 0 elements.
            aText << " lod " << (aLOD ? aLOD->NumberOfElements() : -1);
            if (aLOD && !aLOD->Element().IsNull()) {
                aText << " " << aLOD->Element()->DynamicType()->Name();
            }
        }
    }
    // the meta data segment named by the part
    struct MetaFinder : public JTDS_LSG::DataSegmentMatcher
    {
        // Accepts segments of type 4 only. The cast further down relies on it: its result is used
        // without a test, so type 4 has to stand for JTDS_MetaDataSegment.
        bool operator() (const JTBase_DataSegment* theSegment) const override { return theSegment->TypeId() == 4; }
    };
    const JTBase_DataSegment* aMeta = nullptr;
    size_t                    aPosition = 0;
    // Searches the late-loaded segments of node 2. The position goes in as 0 and comes back as
    // that of the match, "meta at 2" in the reference scene.
    if (anLSG->FindLateLoadedDataSegment (2, MetaFinder(), aPosition, aMeta)) {
        const JTDS_MetaDataSegment* aSegment = dynamic_cast<const JTDS_MetaDataSegment*> (aMeta);
        // Asking for the element loads the segment if that has not happened yet, so a delayed and
        // an immediate read give the same text.
        const opencascade::handle<JTE_PropertyProxyMetaDataElement> aProxy =
            opencascade::handle<JTE_PropertyProxyMetaDataElement>::DownCast (aSegment->Element());
        aText << "|meta at " << aPosition;
        if (!aProxy.IsNull()) {
            for (const JTE_PropertyProxyMetaDataElement::PropertyType& aProperty : aProxy->Properties) {
                // Prints the index of the alternative held, that is the type of the value and not
                // the value: "Mass=3" says that Mass holds the fourth alternative.
                aText << " " << JTBase_Tools::ToUTF8 (aProperty.first) << "=" << aProperty.second.index();
            }
        }
    }
    return aText.str();
}

// Tests for null before asking for the type. The texture tests below assert this before each
// static_cast to a texture class, and the cast is valid only after it.
template <typename T>
bool Is (const ModelData_Texture& theTexture)
{
    return !theTexture.IsNull() && theTexture.TypeId() == T::GetTypeId();
}

} // namespace

TEST (JTFile_Fixtures, OneSceneInEveryVersionAndByteOrder)
{
    // One version serves as the reference and the others are compared with it. The literal texts
    // below check the reference itself; without them, summaries that are all wrong in the same way
    // would still agree.
    const std::string aReference = Summary (JTTest::Read (JTTest::Fixture ("scene_905_le")));
    EXPECT_NE (std::string::npos, aReference.find ("|name Part1|units 1 3 root 3|file fixture.jt|children 1 attributes 3 material 1"));
    EXPECT_NE (std::string::npos, aReference.find ("|translation 10 20 30|shape 847 2.5 lod 1 JTE_TriStripSetShapeLODElement"));
    EXPECT_NE (std::string::npos, aReference.find ("|meta at 2 Material=1 Count=2 Mass=3 Made=4"));
    for (const char* aName : {"scene_801_le", "scene_801_be", "scene_905_be", "scene_1000_le", "scene_1000_be", "scene_1004_le",
                              "scene_1004_be", "scene_800_blanks", "scene_800_suffix", "scene_900"}) {
        for (bool isDelayed : {true, false}) {
            // One flag sets both arguments, so a delayed read goes with a mapped file and an
            // immediate read with an unmapped one.
            const JTTest::ReadResult aRead = JTTest::Read (JTTest::Fixture (aName), isDelayed, isDelayed);
            ASSERT_TRUE (aRead.IsRead) << aName;
            // The whole text must match, so a byte order or version handled wrongly in a single
            // field is enough to fail.
            EXPECT_EQ (aReference, Summary (aRead)) << aName;
        }
        const JTTest::Structure aStructure = JTTest::CheckStructure (JTTest::Fixture (aName), false);
        EXPECT_EQ (0, aStructure.Status) << aName << aStructure.Output;
    }
}

TEST (JTFile_Fixtures, VersionsOutsideTheRange)
{
    // The two versions lie just outside the supported range of 8.0 to 10.4, one on each side.
    struct Case
    {
        const char* Name;
        const char* Version;
    } aCases[] = {{"scene_1005", "10.5"}, {"scene_799", "7.99"}};
    for (const Case& aCase : aCases) {
        try {
            JTTest::Read (JTTest::Fixture (aCase.Name));
            // Reached only if the read returns. An unsupported version must leave as an exception,
            // unlike damaged files, for which the read just answers false.
            ADD_FAILURE() << aCase.Name << " read";
        } catch (const velto::BaseError_UnsupportedVersion& anError) {
            // The exception carries the version of the file and both ends of the range, so a
            // caller can tell the user what would be accepted.
            EXPECT_EQ (aCase.Version, std::string (anError.FileVersion().ToUTF8().Data()));
            EXPECT_EQ ("8.0", std::string (anError.MinSupportedVersion().ToUTF8().Data()));
            EXPECT_EQ ("10.4", std::string (anError.MaxSupportedVersion().ToUTF8().Data()));
        }
    }
    // 8.0 alone may end its version text in blanks
    EXPECT_FALSE (JTTest::Read (JTTest::Fixture ("scene_801_blanks")).IsRead);
}

TEST (JTFile_Fixtures, TableOfContentsCases)
{
    struct Case
    {
        const char* Name;
        bool        IsRead;
        // Segments the model holds after the read, also after a failed one: lsg_missing is refused
        // and still has three.
        int         NbSegments;
        // Fragment expected exactly once in the log; an empty text means that the log is not
        // looked at.
        const char* Logged;
    } aCases[] = {
        {"empty_toc_905", false, 0, "no logical scene graph segment"},
        {"empty_toc_1000", false, 0, "no logical scene graph segment"},
        {"attributes_zero_801", true, 3, ""},
        {"attributes_zero_905", true, 3, ""},
        {"attributes_zero_1000", true, 3, ""},
        {"unknown_segment_905", true, 3, "Unrecognized data segment type encountered: 99"},
        {"unknown_segment_1000", true, 3, "Unrecognized data segment type encountered: 99"},
        {"toc_past_end", true, 3, "does not lie inside the file"},
        {"lsg_missing", false, 3, "no logical scene graph segment"},
    };
    const std::string aReference = Summary (JTTest::Read (JTTest::Fixture ("scene_905_le")));
    for (const Case& aCase : aCases) {
        VeltoTest::LogCapture    aLog;
        const JTTest::ReadResult aRead = JTTest::Read (JTTest::Fixture (aCase.Name));
        EXPECT_EQ (aCase.IsRead, aRead.IsRead) << aCase.Name;
        // Checked also where the read failed, so a refused file has to leave a model behind that
        // can be asked.
        EXPECT_EQ (aCase.NbSegments, aRead.Model->NbDataSegments()) << aCase.Name;
        if (*aCase.Logged) {
            EXPECT_EQ (1u, aLog.Count (aCase.Logged)) << aCase.Name << "\n" << aLog.All();
        }
        if (aCase.IsRead) {
            // A segment of unknown type or a table entry outside the file costs only that entry:
            // the scene must still give the same text as the plain fixture.
            EXPECT_EQ (aReference, Summary (aRead)) << aCase.Name;
        }
    }
}

TEST (JTFile_Fixtures, UnknownElementsAndUserAtoms)
{
    // The same content in three versions, since the layout in which an element of unknown type has
    // to be passed over differs among them.
    for (const char* aName : {"unknown_elements_801", "unknown_elements_905", "unknown_elements_1000"}) {
        const JTTest::ReadResult aRead = JTTest::Read (JTTest::Fixture (aName));
        ASSERT_TRUE (aRead.IsRead) << aName;
        // the scene graph leaves out what no reader knows, the plain vertex
        // shape node and the user-defined atom among them
        const opencascade::handle<JTDS_LSG> anLSG = aRead.Model->LSG();
        // The exact counts show that the skipping is precise: what is unknown is dropped, and the
        // elements after it are still found and read.
        EXPECT_EQ (6u, anLSG->GraphElements.size()) << aName;
        EXPECT_EQ (10u, anLSG->PropertyAtoms.size()) << aName;
        // A skipped element leaves no placeholder behind; a search for its id gives null.
        EXPECT_TRUE (anLSG->Element (40).IsNull());
        // another segment keeps them
        const opencascade::handle<JTDS_MetaDataSegment> aSegment =
            opencascade::handle<JTDS_MetaDataSegment>::DownCast (aRead.Model->DataSegment (JTBase_GUID ("a1b2c3d4-0004-11d1-9b6b-0080c7bb5997")));
        ASSERT_FALSE (aSegment.IsNull());
        ASSERT_EQ (2, aSegment->NumberOfElements()) << aName;
        const opencascade::handle<JTBase_Element>& anUnknown = aSegment->Elements()[0];
        EXPECT_EQ (JTE_UnrecognizedElement::GetTypeId(), anUnknown->TypeId());
        // No known kind of element applies, which -1 stands for.
        EXPECT_EQ (-1, anUnknown->BaseType());
        // The id of an unknown element is recovered in the 905 and 1000 files. In the 801 file it
        // stays at -1, so code that looks elements up by id cannot count on it there.
        EXPECT_EQ (std::string (aName) == "unknown_elements_801" ? -1 : 43, anUnknown->ObjectId());
        const opencascade::handle<JTE_UserDefinedPropertyAtomElement> anAtom =
            opencascade::handle<JTE_UserDefinedPropertyAtomElement>::DownCast (aSegment->Elements()[1]);
        ASSERT_FALSE (anAtom.IsNull());
        // The id is the one given in the file and belongs to the object, not to the class, so
        // atoms of different user types can share this class.
        EXPECT_EQ (JTBase_GUID ("fedcba98-7654-3210-fedc-ba9876543210"), anAtom->TypeId());
        // The payload is kept as raw bytes without interpretation. That is why such an atom cannot
        // be written in the other byte order.
        EXPECT_EQ (std::vector<char> ({1, 2, 3, 4}), anAtom->RawData);
    }
}

TEST (JTFile_Fixtures, LWPAAndULPAreReadPast)
{
    // each element carries bytes its reader does not take (the ULP element
    // after two whole materials): the loop skips them, the end marker
    // follows, and only the object id is kept
    for (const char* aName : {"lwpa_ulp_905", "lwpa_ulp_1000"}) {
        // Opened before the read, so the check for an empty log at the end covers both the read
        // and the loading of the two segments.
        VeltoTest::LogCapture    aLog;
        const JTTest::ReadResult aRead = JTTest::Read (JTTest::Fixture (aName));
        ASSERT_TRUE (aRead.IsRead) << aName;
        const opencascade::handle<JTDS_SingleElementSegment> anLWPA =
            opencascade::handle<JTDS_SingleElementSegment>::DownCast (aRead.Model->DataSegment (JTBase_GUID ("a1b2c3d4-0004-11d1-9b6b-0080c7bb5997")));
        const opencascade::handle<JTDS_SingleElementSegment> anULP =
            opencascade::handle<JTDS_SingleElementSegment>::DownCast (aRead.Model->DataSegment (JTBase_GUID ("a1b2c3d4-0005-11d1-9b6b-0080c7bb5997")));
        ASSERT_FALSE (anLWPA.IsNull()) << aName;
        ASSERT_FALSE (anULP.IsNull()) << aName;
        // The segments keep their own type numbers although both are handled through the same base
        // class, JTDS_SingleElementSegment.
        EXPECT_EQ (24, anLWPA->TypeId());
        EXPECT_EQ (20, anULP->TypeId());
        // Exactly one element: had the leftover bytes been taken for the start of another one, the
        // count would differ or an error would be logged.
        ASSERT_EQ (1, anLWPA->NumberOfElements()) << aName;
        ASSERT_EQ (1, anULP->NumberOfElements()) << aName;
        EXPECT_FALSE (opencascade::handle<JTE_LWPAElement>::DownCast (anLWPA->Element()).IsNull());
        EXPECT_EQ (70, anLWPA->Element()->ObjectId());
        EXPECT_FALSE (opencascade::handle<JTE_ULPElement>::DownCast (anULP->Element()).IsNull());
        EXPECT_EQ (71, anULP->Element()->ObjectId());
        // Bytes that a reader leaves over inside an element are no fault, so nothing at all may be
        // logged. An element that runs past its end, by contrast, is reported as failed.
        EXPECT_EQ (0u, aLog.Lines().size()) << aLog.All();
    }
}

TEST (JTFile_Fixtures, ElementsAlignByTheirLengthFrom10)
{
    // From 10.0 the next element starts where the stored length of the current one ends, so
    // surplus bytes in between do no harm.
    const JTTest::ReadResult aRead = JTTest::Read (JTTest::Fixture ("alignment_1000"));
    ASSERT_TRUE (aRead.IsRead);
    const opencascade::handle<JTE_GeometricTransformAttributeElement> aTransform = Get<JTE_GeometricTransformAttributeElement> (aRead, 11);
    ASSERT_FALSE (aTransform.IsNull());
    // The same value as in the plain scene, so the surplus bytes have not shifted the fields of
    // the transform.
    EXPECT_EQ (20.0, aTransform->Matrix[2]);
    // before 10.0 the next element starts where the reader stopped: the
    // four bytes become a length, the scene graph is damaged, the read fails
    VeltoTest::LogCapture aLog;
    EXPECT_FALSE (JTTest::Read (JTTest::Fixture ("alignment_905")).IsRead);
    EXPECT_LE (1u, aLog.Count ("logical scene graph segment a1b2c3d4-0001-11d1-9b6b-0080c7bb5997 could not be read")) << aLog.All();
}

TEST (JTFile_Fixtures, MaterialsTransformsDrawStyles)
{
    struct Case
    {
        const char*   Name;
        // Four values in the order red, green, blue, alpha, compared one by one below.
        float         Ambient[4];
        // The 99 in the drawstyle rows lies far outside the usual range of 0 to 1, so those rows
        // also show that alpha is not clamped.
        float         DiffuseAlpha;
        float         Reflectivity;
        unsigned char DrawFlags;
        double        Matrix15;
        double        Matrix3;
    } aCases[] = {
        {"materials_801", {0.1f, 0.1f, 0.1f, 1.f}, 1.f, 0.f, 0x0b, 1.0, 0.0},
        {"materials_905", {0.1f, 0.1f, 0.1f, 1.f}, 1.f, 0.75f, 0x03, 1.0, 0.0},
        {"materials_1000", {0.1f, 0.1f, 0.1f, 1.f}, 1.f, 0.75f, 0x03, 1.0, 0.0},
        {"drawstyle_801", {0.1f, 0.1f, 0.1f, 1.f}, 99.f, 0.f, 0x35, 2.0, 1.0},
        {"drawstyle_905", {0.1f, 0.1f, 0.1f, 1.f}, 99.f, 0.f, 0x03, 2.0, 1.0},
        {"drawstyle_1000", {0.1f, 0.1f, 0.1f, 1.f}, 99.f, 0.75f, 0x03, 2.0, 1.0},
    };
    for (const Case& aCase : aCases) {
        const JTTest::ReadResult aRead = JTTest::Read (JTTest::Fixture (aCase.Name));
        ASSERT_TRUE (aRead.IsRead) << aCase.Name;
        const opencascade::handle<JTE_MaterialAttributeElement> aMaterial = Get<JTE_MaterialAttributeElement> (aRead, 10);
        ASSERT_FALSE (aMaterial.IsNull()) << aCase.Name;
        const ModelData_Color& anAmbient = aMaterial->Data.Material.AmbientColor();
        for (int i = 0; i < 4; ++i) {
            // Walks from the red channel over the next three floats, which relies on
            // ModelData_Color storing its four channels side by side in this order.
            EXPECT_FLOAT_EQ (aCase.Ambient[i], (&anAmbient.R())[i]) << aCase.Name;
        }
        EXPECT_FLOAT_EQ (aCase.DiffuseAlpha, aMaterial->Data.Material.DiffuseColor().A()) << aCase.Name;
        EXPECT_FLOAT_EQ (aCase.Reflectivity, aMaterial->Data.Reflectivity) << aCase.Name;
        EXPECT_FLOAT_EQ (20.f, aMaterial->Data.Material.Shininess()) << aCase.Name;
        const opencascade::handle<JTE_DrawStyleAttributeElement> aStyle = Get<JTE_DrawStyleAttributeElement> (aRead, 12);
        ASSERT_FALSE (aStyle.IsNull()) << aCase.Name;
        // The flag byte is compared whole, so a bit gained or lost in the reading shows.
        EXPECT_EQ (aCase.DrawFlags, aStyle->DataFlags) << aCase.Name;
        const opencascade::handle<JTE_GeometricTransformAttributeElement> aTransform = Get<JTE_GeometricTransformAttributeElement> (aRead, 11);
        ASSERT_FALSE (aTransform.IsNull()) << aCase.Name;
        // The drawstyle rows expect 2 here. The last entry is kept as it was read and not scaled
        // to 1: dividing the matrix by it would turn the 1 expected in Matrix[0] into 0.5.
        EXPECT_EQ (aCase.Matrix15, aTransform->Matrix[15]) << aCase.Name;
        EXPECT_EQ (aCase.Matrix3, aTransform->Matrix[3]) << aCase.Name;
        EXPECT_EQ (1.0, aTransform->Matrix[0]) << aCase.Name;
    }
}

TEST (JTFile_Fixtures, Lights)
{
    struct Case
    {
        const char* Name;
        // The two lights have their own expected values, because in the 801 file they differ, 7
        // against 2.
        int         InfiniteCoordSystem;
        int         PointCoordSystem;
        // Non-shadow factor first, then shadow. In the 905 row only the infinite light has factors
        // other than 1; in the 1000 row both lights have them.
        float       InfiniteAlphas[2];
        float       PointAlphas[2];
    } aCases[] = {
        {"lights_801", 7, 2, {1.f, 1.f}, {1.f, 1.f}},
        {"lights_905", 3, 3, {0.4f, 0.6f}, {1.f, 1.f}},
        {"lights_1000", 3, 3, {0.25f, 0.75f}, {0.25f, 0.75f}},
    };
    for (const Case& aCase : aCases) {
        const JTTest::ReadResult aRead = JTTest::Read (JTTest::Fixture (aCase.Name));
        ASSERT_TRUE (aRead.IsRead) << aCase.Name;
        const opencascade::handle<JTE_InfiniteLightAttributeElement> anInfinite = Get<JTE_InfiniteLightAttributeElement> (aRead, 13);
        const opencascade::handle<JTE_PointLightAttributeElement>    aPoint     = Get<JTE_PointLightAttributeElement> (aRead, 14);
        const opencascade::handle<JTE_LightSetAttributeElement>      aSet       = Get<JTE_LightSetAttributeElement> (aRead, 12);
        // Stops before the first access if a light or the set is missing, as the handles are used
        // without a test from here on.
        ASSERT_FALSE (anInfinite.IsNull() || aPoint.IsNull() || aSet.IsNull()) << aCase.Name;
        EXPECT_EQ (aCase.InfiniteCoordSystem, anInfinite->CoordSystem) << aCase.Name;
        EXPECT_EQ (aCase.PointCoordSystem, aPoint->CoordSystem) << aCase.Name;
        EXPECT_FLOAT_EQ (aCase.InfiniteAlphas[0], anInfinite->NonShadowAlphaFactor) << aCase.Name;
        EXPECT_FLOAT_EQ (aCase.InfiniteAlphas[1], anInfinite->ShadowAlphaFactor) << aCase.Name;
        EXPECT_FLOAT_EQ (aCase.PointAlphas[0], aPoint->NonShadowAlphaFactor) << aCase.Name;
        EXPECT_FLOAT_EQ (-1.f, anInfinite->Direction.z) << aCase.Name;
        EXPECT_EQ (7, aPoint->SpotIntensity) << aCase.Name;
        EXPECT_FLOAT_EQ (0.8f, aPoint->Brightness) << aCase.Name;
        // The id that leads to nothing keeps its entry, so the size is 3 and the places of the
        // other lights in the list do not move.
        ASSERT_EQ (3u, aSet->Lights.size()) << aCase.Name;
        // Compares addresses and not values: the set must refer to the very lights of the scene
        // graph, not to copies of them.
        EXPECT_EQ (anInfinite.get(), aSet->Lights[0].get());
        EXPECT_EQ (aPoint.get(), aSet->Lights[1].get());
        EXPECT_TRUE (aSet->Lights[2].Entity().IsNull()) << "a light id that names nothing resolves to nothing";
    }
}

TEST (JTFile_Fixtures, Textures)
{
    {
        const JTTest::ReadResult aRead = JTTest::Read (JTTest::Fixture ("textures_905"));
        ASSERT_TRUE (aRead.IsRead);
        // Element 11 refers to an image file by name, 12 carries its pixels and 13 has a storage
        // that converts to nothing. In the 801 fixture further down, 11 is the image and 12 the
        // damaged one.
        const ModelData_Texture aFile = Get<JTE_TextureImageAttributeElement> (aRead, 11)->TextureData->Convert();
        ASSERT_FALSE (aFile.IsNull());
        ASSERT_TRUE (Is<ModelData_FileTexture> (aFile));
        EXPECT_EQ ("wood.png", std::string (static_cast<const ModelData_FileTexture&> (aFile).FilePath().ToUTF8().Data()));
        const ModelData_Texture anImage = Get<JTE_TextureImageAttributeElement> (aRead, 12)->TextureData->Convert();
        ASSERT_TRUE (Is<ModelData_PixMapTexture> (anImage));
        const ModelData_PixMap aPixMap = static_cast<const ModelData_PixMapTexture&> (anImage).PixMap();
        ASSERT_EQ (2u, aPixMap.Width());
        // Both strings are built with a length of 6, as pixel data have no terminator. Within each
        // pixel the bytes come in the reverse order of the 801 image below: 1e 14 0a here, 0a 14
        // 1e there.
        EXPECT_EQ (std::string ("\x1e\x14\x0a\x3c\x32\x28", 6), std::string (reinterpret_cast<const char*> (aPixMap.PixelData()), 6));
        // A storage that cannot be used gives a null texture and not an error, so callers must
        // test the result before using it.
        EXPECT_TRUE (Get<JTE_TextureImageAttributeElement> (aRead, 13)->TextureData->Convert().IsNull());
    }
    {
        const JTTest::ReadResult aRead = JTTest::Read (JTTest::Fixture ("textures_1000"));
        ASSERT_TRUE (aRead.IsRead);
        EXPECT_TRUE (Get<JTE_TextureImageAttributeElement> (aRead, 13)->TextureData->Convert().IsNull()) << "storage flag 2: nothing";
        EXPECT_TRUE (Is<ModelData_FileTexture> (Get<JTE_TextureImageAttributeElement> (aRead, 11)->TextureData->Convert()));
    }
    {
        const JTTest::ReadResult aRead = JTTest::Read (JTTest::Fixture ("textures_801"));
        ASSERT_TRUE (aRead.IsRead);
        const ModelData_Texture anImage = Get<JTE_TextureImageAttributeElement> (aRead, 11)->TextureData->Convert();
        // The cast in the next check depends on this, so it has to be an ASSERT.
        ASSERT_TRUE (Is<ModelData_PixMapTexture> (anImage));
        EXPECT_EQ (std::string ("\x0a\x14\x1e\x28\x32\x3c", 6),
                   std::string (reinterpret_cast<const char*> (static_cast<const ModelData_PixMapTexture&> (anImage).PixMap().PixelData()), 6));
        // 2 x 2 pixels of three bytes need 12 texels, not 6: no image
        const ModelData_Texture aShort = Get<JTE_TextureImageAttributeElement> (aRead, 12)->TextureData->Convert();
        ASSERT_TRUE (Is<ModelData_PixMapTexture> (aShort));
        // The texture itself is not null here, only its pixmap is. Code that uses a converted
        // texture has to test both.
        EXPECT_TRUE (static_cast<const ModelData_PixMapTexture&> (aShort).PixMap().IsNull());
        EXPECT_TRUE (Get<JTE_TextureImageAttributeElement> (aRead, 13)->TextureData->Convert().IsNull());
    }
}

TEST (JTFile_Fixtures, WrittenBackAsRead)
{
    // every element kind of the fixtures through its writer, in the version
    // and byte order it was read in, reads back to the same
    for (const char* aName : {"scene_801_be", "scene_905_le", "scene_1004_be", "materials_801", "drawstyle_905", "lights_801",
                              "lights_905", "lights_1000", "textures_801", "textures_905", "dates_801", "dates_905", "dates_1000"}) {
        const JTTest::ReadResult aRead = JTTest::Read (JTTest::Fixture (aName));
        ASSERT_TRUE (aRead.IsRead) << aName;
        // Goes over all entities of the model, not only the scene graph, so the elements of the
        // other segments pass through their writers as well.
        for (JTBase_Model::EntityTable::Iterator anIt (aRead.Model->Entities()); anIt.More(); anIt.Next()) {
            // Entities that are not single-element segments give null in the cast and are left as
            // they are.
            if (JTDS_SingleElementSegment* aSegment = dynamic_cast<JTDS_SingleElementSegment*> (anIt.Value().get())) {
                // Load has to come before SetModified: a segment marked as changed is written from
                // its elements, so these must be in memory first. Without the mark the element
                // writers would not be put to the test.
                aSegment->Load();
                aSegment->SetModified();
            }
        }
        bool              isWritten = false;
        const std::string aPath     = JTTest::Write (*aRead.Model, std::string (aName) + ".jt", isWritten);
        ASSERT_TRUE (isWritten) << aName;
        const JTTest::Structure aStructure = JTTest::CheckStructure (aPath, true);
        EXPECT_EQ (0, aStructure.Status) << aName << aStructure.Output;
        const JTTest::ReadResult aBack = JTTest::Read (aPath);
        ASSERT_TRUE (aBack.IsRead) << aName;
        // Both summaries are taken after the write, so the comparison also shows that writing did
        // not disturb the model in memory.
        EXPECT_EQ (Summary (aRead), Summary (aBack)) << aName;

        // Dates, lights and textures are not part of the summary, so they are compared one by one
        // here. The handles are null in fixtures that lack the element, and the checks are
        // skipped.
        const opencascade::handle<JTE_DatePropertyAtomElement> aDate = Get<JTE_DatePropertyAtomElement> (aBack, 30);
        if (!aDate.IsNull()) {
            EXPECT_EQ (2019, aDate->Value.Year);
            EXPECT_EQ (30, aDate->Value.Minute);
        }
        const opencascade::handle<JTE_InfiniteLightAttributeElement> aLight = Get<JTE_InfiniteLightAttributeElement> (aBack, 13);
        if (!aLight.IsNull()) {
            // Compared with the value read before and not with a constant, because it depends on
            // the version: 7 in lights_801, 3 in the later ones.
            EXPECT_EQ (Get<JTE_InfiniteLightAttributeElement> (aRead, 13)->CoordSystem, aLight->CoordSystem) << aName;
        }
        const opencascade::handle<JTE_TextureImageAttributeElement> aTexture = Get<JTE_TextureImageAttributeElement> (aBack, 12);
        if (!aTexture.IsNull()) {
            const ModelData_Texture aBefore = Get<JTE_TextureImageAttributeElement> (aRead, 12)->TextureData->Convert();
            const ModelData_Texture anAfter = aTexture->TextureData->Convert();
            // Compares only whether an image or file comes out before and after, not the pixels.
            EXPECT_EQ (aBefore.IsNull(), anAfter.IsNull()) << aName;
        }
    }

    // a texture whose image storage no reader knows cannot be written back
    const JTTest::ReadResult aRead = JTTest::Read (JTTest::Fixture ("textures_1000"));
    ASSERT_TRUE (aRead.IsRead);
    VeltoTest::LogCapture aLog;
    bool                  isWritten = true;
    // No segment is marked as changed here, and the write must fail all the same. The read
    // accepted this file, and the texture merely converted to nothing, so a file that can be read
    // is not always one that can be written.
    JTTest::Write (*aRead.Model, "textures_1000.jt", isWritten);
    EXPECT_FALSE (isWritten);
    EXPECT_EQ (1u, aLog.Count ("a texture with an unknown image storage cannot be written")) << aLog.All();
}
