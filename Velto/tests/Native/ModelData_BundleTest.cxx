// The bundle form: main file and GUID-named bundle files, FlatBuffers
// verification and identifiers, presentation geometry, PMI and packing.
#include "ModelData_NativeTestModel.hxx"

#include <ModelData_FileTexture.hxx>
#include <ModelData_PixMap.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelData_Plane.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIOutlinedComponent.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMIPolyOutline.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_StringStorage.hxx>
#include <ModelData_TextureSet.hxx>
#include <ModelData_WriterParameters.hxx>
#include <ModelData_XmlFormatHelper.hxx>

#include <Base_Settings.hxx>

#include <ModelData_Bundle_generated.h>

#include <VeltoTest.hxx>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ModelData_BundleTestTools {

using namespace velto;
namespace fb = velto::internal::fb;

// Opens in binary mode and copies through istreambuf_iterator, which skips no whitespace, so the
// bytes come back exactly as stored. A file that cannot be opened gives an empty string, which
// Decompress in turn maps to an empty buffer.
std::string ReadBytes (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    return std::string (std::istreambuf_iterator<char> (aFile), std::istreambuf_iterator<char>());
}

//! The FlatBuffers buffer inside a written file ("B1" and one zlib stream).
std::string Decompress (const std::string& theBytes)
{
    // The storage object decompresses into this in-memory stream, so it must be declared first and
    // outlive the storage.
    internal::ModelData_StringStorage::StreamType aTarget (std::ios_base::in | std::ios_base::out | std::ios_base::binary);
    internal::ModelData_StringStorage aStorage (aTarget);
    // Comparing from position 0 is valid even for an empty string, so input shorter than the
    // two-byte mark fails the test instead of throwing. A wrong mark and a failed decompression
    // both end as an empty string.
    if (theBytes.compare (0, 2, "B1") != 0 || !aStorage.Retrieve (theBytes.data(), theBytes.size(), 1)) {
        return std::string();
    }
    // The result is built from pointer and size because a FlatBuffers buffer contains zero bytes;
    // building it from a plain C string would stop at the first one.
    const auto aBuffer = aTarget.str();
    return std::string (aBuffer.data(), aBuffer.size());
}

// T is the expected root table. The verifier checks the four-character identifier and that the
// offsets stay inside the buffer, and it rejects an empty buffer, so a failed read shows up here
// as false. GetRoot and GetModel do none of this, so call Verify before following their pointers.
template <typename T>
bool Verify (const std::string& theBuffer, const char* theIdentifier)
{
    flatbuffers::Verifier aVerifier (reinterpret_cast<const uint8_t*> (theBuffer.data()), theBuffer.size());
    return aVerifier.VerifyBuffer<T> (theIdentifier);
}

// Copies the 16 raw bytes of the FlatBuffers struct into a boost GUID and formats it as text. The
// 36 characters are 32 hex digits and 4 hyphens. This text is compared with bundle file names and
// used as a map key, so both sides must be spelled identically.
std::string GuidText (const fb::UUID* theId)
{
    boost::uuids::uuid aGuid;
    std::memcpy (aGuid.data, theId, 16);
    char aText[40];
    internal::ModelData_XmlFormatHelper::Convert (aGuid, aText);
    return std::string (aText, 36);
}

//! A written bundle, read back and verified: the main buffer and every
//! partition by its GUID.
struct Written
{
    explicit Written (const ModelData_Model& theModel, const std::string& theDir, bool theIsExpectedToSave = true)
    : myDir (theDir)
    {
        // The directory is emptied before saving because tests reuse the same name; bundle files
        // left by an earlier run would be counted as part of this one.
        boost::filesystem::remove_all (theDir);
        boost::filesystem::create_directories (theDir);
        myIsSaved = theModel.Save (Base_UTF16String ((theDir + "/scenegraph.vnrfb").c_str()), ModelData_Model::Bundle);
        // EXPECT rather than ASSERT, since the fatal form returns from the function and cannot be
        // used in a constructor. Reading goes on after a failed save, with whatever files are
        // there.
        EXPECT_EQ (myIsSaved, theIsExpectedToSave);
        myMain = Decompress (ReadBytes (theDir + "/scenegraph.vnrfb"));
        for (boost::filesystem::directory_iterator anIt (theDir), anEnd; anIt != anEnd; ++anIt) {
            const std::string aName = anIt->path().filename().string();
            // Bundle files are recognised by the length of a GUID's text alone. The main file's
            // name, scenegraph.vnrfb, has 16 characters and is passed over.
            if (aName.size() != 36) {
                continue;
            }
            // The reference is bound to the string inside the map, not to a temporary. The unit
            // pointers collected below point into that string's memory, and map nodes do not move
            // when later bundles are inserted.
            const std::string& aBuffer = myBundles[aName] = Decompress (ReadBytes (anIt->path().string()));
            EXPECT_TRUE (Verify<fb::Bundle> (aBuffer, "BNDL")) << aName;
            const fb::Bundle* aBundle = flatbuffers::GetRoot<fb::Bundle> (aBuffer.data());
            for (const fb::DataUnit* aUnit : *aBundle->units()) {
                // Units of all bundles go into one index by their own GUID, together with the file
                // they came from, so that Partition can check both halves of a record's reference.
                myUnits[GuidText (aUnit->id())] = std::make_pair (aName, aUnit);
            }
        }
    }

    // Null when the main file was absent, lacked the mark or did not decompress. The pointer
    // refers to myMain and is valid only as long as this object.
    const fb::Model* Model() const { return myMain.empty() ? nullptr : fb::GetModel (myMain.data()); }

    //! The partition a record names, verified with its identifier; null when
    //! the record's bundle does not hold it.
    template <typename T>
    const T* Partition (const fb::UUID* thePartition, const fb::UUID* theBundle, const char* theIdentifier) const
    {
        // Finding the partition is not enough: the bundle named by the record must also be the
        // file in which the unit was found. A record with a correct partition GUID but the wrong
        // bundle GUID therefore gives null.
        auto anIt = myUnits.find (GuidText (thePartition));
        if (anIt == myUnits.end() || anIt->second.first != GuidText (theBundle)) {
            return nullptr;
        }
        const flatbuffers::Vector<uint8_t>* aData = anIt->second.second->data();
        // Partitions are read in place: their vector must be aligned for their doubles.
        EXPECT_EQ (reinterpret_cast<uintptr_t> (aData->data()) % 8, 0u);
        // The unit's bytes are a complete FlatBuffer with its own root and identifier, so they get
        // their own verification, separate from that of the surrounding bundle.
        flatbuffers::Verifier aVerifier (aData->data(), aData->size());
        if (!aVerifier.VerifyBuffer<T> (theIdentifier)) {
            return nullptr;
        }
        // Points into the bundle string held by myBundles, so the result must not be used after
        // this object is gone.
        return flatbuffers::GetRoot<T> (aData->data());
    }

    std::string                                                              myDir;
    bool                                                                     myIsSaved = false;
    // Decompressed main buffer; empty if it could not be read.
    std::string                                                              myMain;
    // Decompressed bundles by file name. It owns the memory that the pointers in myUnits refer to,
    // so its strings must not be changed after construction.
    std::map<std::string, std::string>                                       myBundles;
    // Partition GUID to the name of the bundle file holding it and the unit inside that bundle.
    std::map<std::string, std::pair<std::string, const fb::DataUnit*>>       myUnits;
};

// FlatBuffers returns null for a vector field that was not written. Turning that into an empty
// vector makes a comparison fail with readable output instead of crashing the test.
std::vector<float> Floats (const flatbuffers::Vector<float>* theVector)
{
    return theVector ? std::vector<float> (theVector->begin(), theVector->end()) : std::vector<float>();
}

// Same treatment of an absent field as in Floats. The order is kept, so comparing indices also
// checks the winding of triangles.
std::vector<uint32_t> UInts (const flatbuffers::Vector<uint32_t>* theVector)
{
    return theVector ? std::vector<uint32_t> (theVector->begin(), theVector->end()) : std::vector<uint32_t>();
}

// Saves the shared sample model and follows each kind of record from the main file to its
// partition. The searches set flags that are checked after the loops, because a loop that met no
// matching item would otherwise pass silently.
TEST (ModelData_BundleTest, MainAndBundleFilesVerifyAndDecode)
{
    ModelData_NativeTestModel::Sample aSample;
    const Written aFiles (aSample.myModel, VeltoTest::TempDir() + "/bundle");
    ASSERT_TRUE (Verify<fb::Model> (aFiles.myMain, "VNRM"));
    // The buffer starts with a four-byte root offset, so the identifier occupies bytes 4 to 7.
    EXPECT_EQ (aFiles.myMain.substr (4, 4), "VNRM");
    const fb::Model* aModel = aFiles.Model();
    ASSERT_TRUE (aModel && aModel->header() && aModel->scenegraph());
    EXPECT_EQ (aModel->header()->version(), 510);
    EXPECT_EQ (aModel->header()->formatter_version(), 1);
    EXPECT_EQ (aModel->header()->generator()->str(), "CAD Tornavell 3.7.0");
    EXPECT_FALSE (aFiles.myBundles.empty());

    // Polygonal partitions hold the meshes that went in.
    ASSERT_TRUE (aModel->polys());
    bool isSquareFound = false, isLineFound = false;
    for (const fb::Poly* aRecord : *aModel->polys()->items()) {
        // The record in the main file holds only ids and the two GUIDs; the geometry is in the
        // partition. The partition repeats the record's id, which ties the two together.
        const fb::PolyPartition* aPartition = aFiles.Partition<fb::PolyPartition> (aRecord->partition(), aRecord->bundle(), "PLYP");
        ASSERT_TRUE (aPartition) << aRecord->id();
        EXPECT_EQ (aPartition->id(), aRecord->id());
        for (const fb::PVSPrs* aSet : *aPartition->vertex_sets()) {
            const fb::BufferGeometry* aGeometry = aSet->geometry();
            // The square is recognised by its indices: triangles 0-1-2 and 0-2-3 share the
            // diagonal 0-2. Its four corners then need 12 floats. Other triangle sets are skipped.
            if (aSet->type() == fb::PVSType_IndexedTriangleSet && UInts (aGeometry->indices()) == std::vector<uint32_t> { 0, 1, 2, 0, 2, 3 }) {
                EXPECT_EQ (Floats (aGeometry->positions()), (std::vector<float> { 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0 }));
                EXPECT_GE (aSet->id(), 0);
                isSquareFound = true;
            }
            if (aSet->type() == fb::PVSType_PolyLineSet) {
                EXPECT_EQ (UInts (aGeometry->indices()), (std::vector<uint32_t> { 0, 1, 1, 2, 3, 4, 4, 5 }));
                isLineFound = true;
            }
        }
    }
    EXPECT_TRUE (isSquareFound);
    EXPECT_TRUE (isLineFound);

    // B-rep partitions: the box as one solid body with six faces and their edges.
    ASSERT_TRUE (aModel->breps());
    bool isBoxFound = false;
    for (const fb::BRep* aRecord : *aModel->breps()->items()) {
        const fb::BRepPartition* aPartition = aFiles.Partition<fb::BRepPartition> (aRecord->partition(), aRecord->bundle(), "BRPP");
        ASSERT_TRUE (aPartition);
        ASSERT_EQ (aPartition->bodies()->size(), 1u);
        const fb::BodyPrs* aBody = aPartition->bodies()->Get (0);
        EXPECT_EQ (aBody->body_type(), 4);
        ASSERT_TRUE (aBody->shapes() && aBody->shapes()->size() == 1u);
        // The faces of a body share one shape: primary holds their triangles and boundary their
        // edges, each divided into items.
        const fb::ShapePrs* aFaces = aBody->shapes()->Get (0);
        const fb::PVSPrs* aPrimary = aFaces->primary();
        EXPECT_EQ (aPrimary->type(), fb::PVSType_IndexedTriangleSet);
        EXPECT_EQ (aFaces->boundary()->type(), fb::PVSType_PolyLineSet);
        const size_t aNbIndices = aPrimary->geometry()->indices()->size();
        EXPECT_EQ (aPrimary->item_ends()->size(), aPrimary->item_order()->size());
        // item_ends holds running end positions in the index array, so the last one equals the
        // number of indices. Six faces of two triangles each, for example, would end at 6, 12, 18,
        // 24, 30 and 36.
        EXPECT_EQ (aPrimary->item_ends()->Get (aPrimary->item_ends()->size() - 1), aNbIndices);
        // One normal per position, three floats for each.
        EXPECT_EQ (aPrimary->geometry()->normals()->size(), aPrimary->geometry()->positions()->size());
        // Six items identify the box. The checks above hold for every body in the model, those
        // below only for this one.
        if (aPrimary->item_ends()->size() == 6) {
            isBoxFound = true;
            // The top face has its own appearance: two groups.
            EXPECT_EQ (aPrimary->group_appearances()->size(), 2u);
            // The boundary is divided by face, not by edge: a box has twelve edges, but there are
            // six items here.
            EXPECT_EQ (aFaces->boundary()->item_ends()->size(), 6u);
            EXPECT_GT (aFaces->boundary()->geometry()->indices()->size(), 0u);
        }
    }
    EXPECT_TRUE (isBoxFound);

    // Property partitions keep every value kind.
    ASSERT_TRUE (aModel->properties());
    // Names are gathered over all partitions, since the properties may be spread over several. A
    // set drops repeats, so the count checked below is 0 or 1.
    std::set<std::string> aNames;
    for (const fb::Property* aRecord : *aModel->properties()) {
        const fb::PropertyPartition* aPartition =
            aFiles.Partition<fb::PropertyPartition> (aRecord->partition(), aRecord->bundle(), "PROP");
        ASSERT_TRUE (aPartition);
        for (const fb::PropertyItem* anItem : *aPartition->items()) {
            aNames.insert (anItem->name()->str());
            if (anItem->name()->str() == "text") {
                // The value is a union, and value_as_StringValue gives null for another type, so
                // the type is asserted before the value is read.
                ASSERT_EQ (anItem->value_type(), fb::ValueType_StringValue);
                // C3 9F is the UTF-8 form of the sharp s. The literal is split because the
                // following e is a hex digit and would be taken into the escape.
                EXPECT_EQ (anItem->value_as_StringValue()->value()->str(), "Stra\xC3\x9F" "e");
            }
        }
    }
    for (const char* aName : { "int", "long", "float", "double", "time", "text", "point", "box" }) {
        EXPECT_EQ (aNames.count (aName), 1u) << aName;
    }

    // Elements list their layers; the moved instance has its placement.
    bool isMovedFound = false, isLayered = false;
    for (const fb::SGE* anElement : *aModel->scenegraph()->elements()) {
        ASSERT_TRUE (anElement->name());
        ASSERT_TRUE (anElement->uuid());
        isLayered = isLayered || (anElement->layers() && anElement->layers()->size() > 0);
        // Elements without a placement have no transformation at all, so each one that is present
        // must be that of the moved instance.
        if (anElement->transformation()) {
            EXPECT_EQ (anElement->transformation()->tx(), 10.);
            EXPECT_EQ (anElement->transformation()->tz(), -2.);
            EXPECT_EQ (anElement->transformation()->scale(), 1.);
            isMovedFound = true;
        }
    }
    EXPECT_TRUE (isMovedFound);
    EXPECT_TRUE (isLayered);
    // Shininess 0.75 is stored; the colours keep their ids.
    ASSERT_EQ (aModel->materials()->size(), 1u);
    // 0.75 has an exact binary form, so equality is reliable without a tolerance.
    EXPECT_EQ (aModel->materials()->Get (0)->shininess(), 0.75f);
}

// An empty assembly produces no partition, so the main file must stand alone.
TEST (ModelData_BundleTest, SmallModelsWithoutHeavyObjectsHaveNoBundles)
{
    ModelData_Model aModel (Base_UTF16String ("light"));
    aModel.AddRoot (ModelData_Assembly (Base_UTF16String ("empty assembly")));
    const Written aFiles (aModel, VeltoTest::TempDir() + "/light");
    ASSERT_TRUE (Verify<fb::Model> (aFiles.myMain, "VNRM"));
    EXPECT_TRUE (aFiles.myBundles.empty());
    const fb::Model* aMain = aFiles.Model();
    // The list is present but empty; a list left out would be a null pointer here.
    EXPECT_EQ (aMain->colors()->size(), 0u);
    ASSERT_TRUE (aMain->scenegraph());
    ASSERT_EQ (aMain->scenegraph()->elements()->size(), 1u);
    // The element has a children list even though the assembly has no children.
    EXPECT_TRUE (aMain->scenegraph()->elements()->Get (0)->children());
}

//! A polygonal part whose partition is about theKilobytes large.
ModelData_Part BigMeshPart (int theKilobytes)
{
    // 12 position bytes and 4 index bytes per unindexed triangle corner.
    const int aCorners = theKilobytes * 1024 / 16 / 3 * 3;
    // The corner count is rounded down to whole triangles. For 10 kilobytes, 10240 / 16 gives 640,
    // and 640 / 3 * 3 gives 639 corners, or 213 triangles in 10224 bytes.
    std::vector<ModelData_Point> aPoints;
    for (int i = 0; i < aCorners; ++i) {
        // x is the running number, so no two corners coincide and merging equal points could not
        // shrink the mesh.
        aPoints.emplace_back (i, i % 7, i % 3);
    }
    ModelData_IndexedTriangleSet aSet ((ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints.data(), aPoints.size());
    return ModelData_Part (ModelData_PolyRepresentation (aSet), Base_UTF16String ("big"));
}

TEST (ModelData_BundleTest, PartitionsArePackedIntoBundlesBySize)
{
    // Mesh sizes in kilobytes and the number of bundle files expected. The two middle cases
    // bracket the limit: 280 + 280 = 560 still shares one bundle, 400 + 300 = 700 does not.
    const struct { std::vector<int> mySizes; size_t myBundles; } aCases[] = {
        { { 10, 10, 10 }, 1 },
        { { 280, 280 }, 1 },   // together below the limit: one bundle
        { { 400, 300 }, 2 },   // together beyond it: two
        { { 700, 10 }, 2 },    // a big one alone, the next one finds it full
    };
    for (bool isConcurrent : { true, false }) {
        // The packing must come out the same with and without concurrent mode. This setting is
        // global, so it is set back after the loops.
        Base_Settings::Default()->SetValue (Base_Settings::Common_ConcurrentMode, isConcurrent);
        for (const auto& aCase : aCases) {
            ModelData_Model aModel;
            for (int aSize : aCase.mySizes) {
                // Each size becomes a root part of its own and so a separate polygonal partition.
                aModel.AddRoot (BigMeshPart (aSize));
            }
            const Written aFiles (aModel, VeltoTest::TempDir() + "/packed");
            EXPECT_EQ (aFiles.myBundles.size(), aCase.myBundles) << aCase.mySizes[0] << " " << isConcurrent;
            size_t aFound = 0;
            for (const fb::Poly* aRecord : *aFiles.Model()->polys()->items()) {
                // Partition returns null if the unit is absent, lies in another bundle or fails
                // verification. The total therefore shows that no mesh was lost or given the wrong
                // bundle GUID.
                aFound += aFiles.Partition<fb::PolyPartition> (aRecord->partition(), aRecord->bundle(), "PLYP") ? 1 : 0;
            }
            EXPECT_EQ (aFound, aCase.mySizes.size());
        }
    }
    // Set to true whatever the value was before the test. The checks above are non-fatal, so a
    // failed one does not skip this line.
    Base_Settings::Default()->SetValue (Base_Settings::Common_ConcurrentMode, true);
}

// Builds a table with one entry that has graphics and a plane and one that has only a name, then
// checks how both appear in the partition.
TEST (ModelData_BundleTest, PMITablesBecomePMIPartitions)
{
    const ModelData_Point aPoints[3] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (1, 1, 0) };
    ModelData_PolyLineSet aLines ((ModelData_BaseObject::initialized()));
    aLines.AddPolyLine (aPoints, 3);
    ModelData_PMIGraphicalElement anElement ((ModelData_BaseObject::initialized()));
    anElement.AddComponent (ModelData_PMIOutlinedComponent (ModelData_PMIPolyOutline (aLines)));
    const ModelData_PMIPlane aPlane (ModelData_Plane (ModelData_Point (0, 0, 5), ModelData_Direction (0, 0, 1)),
                                     Base_UTF16String ("raised"));
    // The same plane is set on the element here and added to the table below, yet the partition
    // must list it once.
    anElement.SetPlane (aPlane);
    ModelData_PMIData aData (anElement);
    aData.SetName (Base_UTF16String ("note"));
    ModelData_PMITable aTable ((ModelData_BaseObject::initialized()));
    aTable.Add (aData);
    aTable.AddPlane (aPlane);
    // This entry has no graphical element, so its element must be null in the file.
    aTable.Add (ModelData_PMIData (ModelData_PMIType (), Base_UTF16String ("bare")));
    ModelData_Part aPart (Base_UTF16String ("with pmi"));
    aPart.AddPMI (aTable);
    ModelData_Model aModel;
    aModel.AddRoot (aPart);

    Base_Settings::Default()->SetValue (Base_Settings::Writer_WritePMI, true);
    const Written aFiles (aModel, VeltoTest::TempDir() + "/pmi");
    // Switched off before the first ASSERT, because a failing ASSERT leaves the test at once and
    // the global setting would stay on for later tests.
    Base_Settings::Default()->SetValue (Base_Settings::Writer_WritePMI, false);
    const fb::Model* aMain = aFiles.Model();
    ASSERT_TRUE (aMain && aMain->pmi());
    ASSERT_EQ (aMain->pmi()->size(), 1u);
    const fb::PMI* aRecord = aMain->pmi()->Get (0);
    const fb::PMIPartition* aPartition = aFiles.Partition<fb::PMIPartition> (aRecord->partition(), aRecord->bundle(), "PMIT");
    ASSERT_TRUE (aPartition);
    EXPECT_EQ (aPartition->id(), aRecord->id());
    EXPECT_EQ (aPartition->version(), 2);
    ASSERT_EQ (aPartition->data()->size(), 2u);
    ASSERT_EQ (aPartition->planes()->size(), 1u);
    EXPECT_EQ (aPartition->planes()->Get (0)->location()->z(), 5.);
    const fb::PMIData* aNote = aPartition->data()->Get (0);
    EXPECT_EQ (aNote->name()->str(), "note");
    ASSERT_TRUE (aNote->element());
    // The graphical element was never given a name; the written one carries the name of its data
    // entry.
    EXPECT_EQ (aNote->element()->name()->str(), "note");
    ASSERT_EQ (aNote->element()->components()->size(), 1u);
    // Components are a vector of unions, and GetAs casts without checking the stored type. It fits
    // here because the only component added is an outlined one.
    const fb::PMIOutlinedComponent* anOutlined = aNote->element()->components()->GetAs<fb::PMIOutlinedComponent> (0);
    ASSERT_EQ (anOutlined->outline_type(), fb::PMIOutline_PMIPolyOutline);
    const fb::PVSPrs* aPrs = anOutlined->outline_as_PMIPolyOutline()->lines();
    // One polyline of three points gives the two segments 0-1 and 1-2, in the same pair form as in
    // polygonal partitions.
    EXPECT_EQ (UInts (aPrs->geometry()->indices()), (std::vector<uint32_t> { 0, 1, 1, 2 }));
    // Lines inside PMI have the id -1, unlike the sets in polygonal partitions, whose ids are zero
    // or more.
    EXPECT_EQ (aPrs->id(), -1);
    // The element refers to its plane by id.
    EXPECT_EQ (aNote->element()->plane(), aPartition->planes()->Get (0)->id());
    EXPECT_FALSE (aPartition->data()->Get (1)->element());
}

// The source image has the same file name as the main file. Copied beside it under its own name,
// it would overwrite the model.
TEST (ModelData_BundleTest, TexturesNeverReplaceTheMainFile)
{
    const std::string aDir = VeltoTest::TempDir();
    const std::string anImage = aDir + "/source/scenegraph.vnrfb";
    boost::filesystem::create_directories (aDir + "/source");
    // The stream is a temporary, destroyed at the end of the statement, so the image is flushed
    // and closed before Save reads it.
    std::ofstream (anImage, std::ios::binary) << "BM, a bitmap, not a bundle";
    ModelData_Appearance anAppearance ((ModelData_BaseObject::initialized()));
    anAppearance.Add (ModelData_FileTexture (Base_UTF16String (anImage.c_str())));
    ModelData_Part aPart (Base_UTF16String ("textured"));
    aPart.SetAppearance (anAppearance);
    ModelData_Model aModel;
    aModel.AddRoot (aPart);
    // Writing textures needs a parameters object, while Written saves with the format alone. This
    // test therefore saves and reads the files itself.
    ModelData_WriterParameters aParameters;
    aParameters.FileFormat() = ModelData_Model::Bundle;
    aParameters.WriteTextures() = true;
    const std::string aTarget = aDir + "/out";
    boost::filesystem::create_directories (aTarget);
    ASSERT_TRUE (aModel.Save (Base_UTF16String ((aTarget + "/scenegraph.vnrfb").c_str()), aParameters));
    const std::string aMain = Decompress (ReadBytes (aTarget + "/scenegraph.vnrfb"));
    ASSERT_TRUE (Verify<fb::Model> (aMain, "VNRM"));
    const fb::Model* aModelTable = fb::GetModel (aMain.data());
    ASSERT_EQ (aModelTable->textures()->size(), 1u);
    const std::string aPath = aModelTable->textures()->GetAs<fb::FileTexture> (0)->file_path()->str();
    EXPECT_NE (aPath, "scenegraph.vnrfb");
    // file_path is taken relative to the output directory. The renamed copy must match the source
    // byte for byte.
    EXPECT_EQ (ReadBytes (aTarget + "/" + aPath), "BM, a bitmap, not a bundle");
}

// A failed save is reported by the return value, while the main file may still be written and
// readable.
TEST (ModelData_BundleTest, OversizedPixmapsAndWriteErrorsFailTheSave)
{
    // 70000 pixels wide and one high, with no pixel data supplied.
    ModelData_PixMap aWide (nullptr, 70000, 1, ModelData_PixelFormat::RGB);
    ModelData_Appearance anAppearance ((ModelData_BaseObject::initialized()));
    anAppearance.Add (ModelData_PixMapTexture (aWide));
    ModelData_Part aPart (Base_UTF16String ("wide"));
    aPart.SetAppearance (anAppearance);
    ModelData_Model aModel;
    aModel.AddRoot (aPart);
    ModelData_WriterParameters aParameters;
    aParameters.FileFormat() = ModelData_Model::Bundle;
    aParameters.WriteTextures() = true;
    const std::string aDir = VeltoTest::TempDir();
    EXPECT_FALSE (aModel.Save (Base_UTF16String ((aDir + "/wide.vnrfb").c_str()), aParameters));
    const std::string aMain = Decompress (ReadBytes (aDir + "/wide.vnrfb"));
    ASSERT_TRUE (Verify<fb::Model> (aMain, "VNRM"));
    // The texture keeps its entry in the list, but without a pixmap, so the rest of the model can
    // still be read.
    EXPECT_FALSE (fb::GetModel (aMain.data())->textures()->GetAs<fb::PixMapTexture> (0)->pixmap());

    // A model without heavy objects (no bundle goes to /dev) on a full device.
    std::ifstream aFull ("/dev/full");
    // On Linux this device opens normally but refuses every write for lack of space. Where it does
    // not exist the stream is not good and the check is skipped.
    if (aFull.good()) {
        ModelData_Model aLight;
        aLight.AddRoot (ModelData_Assembly (Base_UTF16String ("a")));
        EXPECT_FALSE (aLight.Save (Base_UTF16String ("/dev/full"), ModelData_Model::Bundle));
    }
}

} // namespace ModelData_BundleTestTools
