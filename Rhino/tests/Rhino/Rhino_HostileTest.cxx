// Crafted damage read through the 3dm reader: each file is read in bounded
// time, and what cannot be meant is left out with a WARNING naming it.

#include <RhinoHostileFiles.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoShapeMeasures.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <RhinoRM_Reader.hxx>
#include <Rhino_Reader.hxx>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace Rhino_HostileTest {

// An existing file of the same name is overwritten, which lets a caller reuse one name for case
// after case. Binary mode keeps the bytes exactly as given on platforms that translate line ends.
// The stream is closed when the function returns, so the path can be read at once.
std::string Write (const std::string& theFolder, const std::string& theName, const std::vector<uint8_t>& theBytes)
{
    const std::string aPath = theFolder + "/" + theName;
    std::ofstream     aStream (aPath, std::ios::binary);
    aStream.write (reinterpret_cast<const char*> (theBytes.data()), static_cast<std::streamsize> (theBytes.size()));
    return aPath;
}

//! The model's distinct elements (each once, however often it is placed).
struct Distinct
{
    std::vector<velto::ModelData_Part> Parts;
    // Counted per distinct parent: a shared assembly adds its instances once, even when it is
    // placed many times.
    size_t                             Instances = 0;
};

// Walks the graph depth first and adds to theResult. The roots of one model must share one
// theSeen; with a fresh set for each root, a part under two roots would be counted twice.
void Collect (const velto::ModelData_SceneGraphElement& theElement, Distinct& theResult,
              std::set<const void*>& theSeen)
{
    // Identity is the address of the shared implementation, not the handle, so two handles to one
    // element count as one. Without this check the time would grow with the number of paths: two
    // instances on each of 32 levels give 2^32 ways down.
    if (!theSeen.insert (theElement.Impl()).second) {
        return;
    }
    if (theElement.TypeId() == velto::ModelData_Part::GetTypeId()) {
        theResult.Parts.push_back (static_cast<const velto::ModelData_Part&> (theElement));
        return;
    }
    for (velto::ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
        const velto::ModelData_SceneGraphElement& aChild = anIt.Next();
        // Counted before the recursion, whose early return for a seen element would otherwise hide
        // it. An instance that is itself a root is not counted, as only children pass here.
        if (aChild.TypeId() == velto::ModelData_Instance::GetTypeId()) {
            ++theResult.Instances;
        }
        Collect (aChild, theResult, theSeen);
    }
}

TEST (Rhino_HostileTest, CraftedFilesAreReadWithAWarning)
{
    const std::vector<RhinoHostile::File> aFiles = RhinoHostile::Files();
    const char*                           aSeeds = std::getenv ("VELTO_RHINO_SEEDS_DIR");
    for (const RhinoHostile::File& aFile : aFiles) {
        // The seeds are written in a loop of their own, since a failed ASSERT in the loop below
        // leaves the test and would cut the set short. With the variable unset nothing is written.
        if (aSeeds) {
            // For the fuzz target's seeds (rhino_seeds.py).
            Write (aSeeds, aFile.Name, aFile.Bytes);
        }
    }
    for (const RhinoHostile::File& aFile : aFiles) {
        SCOPED_TRACE (aFile.Name);
        const std::string     aPath = Write (VeltoTest::TempDir(), aFile.Name, aFile.Bytes);
        // One capture per file, made before the reader, so that a warning from an earlier file
        // cannot satisfy the check for this one.
        VeltoTest::LogCapture aLog;
        velto::Rhino_Reader   aReader;
        ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str()))) << aLog.All();
        velto::ModelData_Model aModel;
        // Kept rather than asserted, because some of these files leave no shape behind; just the
        // files that must give the box require it to be true.
        const bool             isTransferred = aReader.Transfer (aModel);
        Distinct               aResult;
        std::set<const void*>  aSeen;
        for (velto::ModelData_Model::ElementIterator aRoots (aModel); aRoots.HasNext();) {
            Collect (aRoots.Next(), aResult, aSeen);
        }
        // The B-reps are built here, where healing ran forever.
        std::vector<VeltoTest::ShapeMeasures> aMeasures;
        size_t                                aTriangles = 0;
        for (const velto::ModelData_Part& aPart : aResult.Parts) {
            const velto::ModelData_BRepRepresentation aBRep = aPart.BRepRepresentation();
            if (!aBRep.IsNull() && aBRep.Get().Size() > 0) {
                aMeasures.push_back (VeltoTest::Measure (aBRep.Get().ToOCC(), 1e-6));
            }
            const velto::ModelData_PolyRepresentation aPoly = aPart.PolyRepresentation (velto::ModelData_RM_Poly);
            if (!aPoly.IsNull()) {
                const velto::ModelData_PolyShapeList& aList = aPoly.Get();
                for (size_t i = 0; i < aList.Size(); ++i) {
                    // The cast is unchecked and relies on the polygonal shapes from these files
                    // being indexed triangle sets.
                    aTriangles += static_cast<const velto::ModelData_IndexedTriangleSet&> (aList.Element (i)).NumberOfFaces();
                }
            }
        }
        // Warning must not be null, as its first character is read; an empty one means that no
        // particular text is required.
        if (*aFile.Warning) {
            EXPECT_NE (aLog.All().find (aFile.Warning), std::string::npos) << aLog.All();
        }
        const std::string& n = aFile.Name;
        if (n == "repeated_loops.3dm" || n == "layer_chain.3dm" || n == "layer_ring.3dm" || n == "block_repeats.3dm") {
            // The box, once, whole.
            EXPECT_TRUE (isTransferred);
            // An ASSERT, because the next lines index the first measure.
            ASSERT_EQ (aMeasures.size(), 1u) << aLog.All();
            EXPECT_EQ (aMeasures[0].Faces, 6);
            EXPECT_NEAR (aMeasures[0].Volume, 6., 1e-6);
        }
        if (n == "block_repeats.3dm") {
            // Both blocks place the one member's part: the first block is
            // that part, the second an assembly of one instance of it.
            EXPECT_EQ (aResult.Parts.size(), 1u);
            EXPECT_EQ (aResult.Instances, 3u);
        }
        if (n == "nested_blocks.3dm") {
            // Shared level by level: 33 levels, two instances each but the last.
            EXPECT_EQ (aResult.Parts.size(), 1u);
            // 65 in all. The count stays this small because a level reached through both of its
            // instances is walked once.
            EXPECT_EQ (aResult.Instances, 1u + 2u * 32u);
        }
        if (n == "sum_surface.3dm" || n == "nan_plane.3dm" || n == "nan_extrusion.3dm" || n == "nan_mesh.3dm"
            || n == "nan_block.3dm" || n == "nan_knot.3dm" || n == "nan_control_point.3dm") {
            EXPECT_TRUE (aMeasures.empty());
            EXPECT_EQ (aTriangles, 0u);
        }
        if (n == "huge_unit.3dm") {
            // Read in millimetres.
            EXPECT_EQ (aTriangles, 2u);
        }
    }
}

} // namespace Rhino_HostileTest

namespace Rhino_HostileTest {

namespace vi = velto::internal;

//! What the reader makes of the bytes, as the 3dm writer writes it again;
//! empty when the file is refused.
std::vector<uint8_t> Reread (const std::vector<uint8_t>& theBytes)
{
    // An exception while reading or writing again counts as a refusal, the same as a null model,
    // so the caller has one empty result to test for.
    try {
        velto::Base_ProgressStatus aStatus;
        vi::RhinoRM_Reader         aReader (theBytes.data(), theBytes.size(), 0);
        const std::shared_ptr<vi::RhinoBase_Model> aModel = aReader.Read (aStatus);
        // Comparing written bytes stands in for comparing two models field by field. It needs a
        // writer that gives the same bytes for the same model, and it sees just those differences
        // that the writer stores.
        return aModel ? RhinoHostile::Write (*aModel) : std::vector<uint8_t>();
    } catch (const std::exception&) {
        return std::vector<uint8_t>();
    }
}

// Single bytes of a B-rep file changed one at a time: a change to what is
// read is never silent (a CRC fails, a table ends early, an object that
// cannot be read is told as an error, or the file is refused).
TEST (Rhino_HostileTest, ChangedBytesAreNeverSilent)
{
    const std::string          aPath = VeltoTest::DataPath ("3dm/v7_my_brep.3dm");
    std::ifstream              aStream (aPath, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened gives an empty vector, which the size check below
    // catches.
    const std::vector<uint8_t> aBytes ((std::istreambuf_iterator<char> (aStream)), std::istreambuf_iterator<char>());
    ASSERT_GT (aBytes.size(), 10000u);
    const std::vector<uint8_t> anOriginal = Reread (aBytes);
    ASSERT_FALSE (anOriginal.empty());
    size_t aNbChanged = 0, aNbSilent = 0;
    std::string aSilent;
    // Starts after the first 32 bytes and tries every other byte, which halves the number of full
    // reads.
    for (size_t i = 32; i < aBytes.size(); i += 2) {
        std::vector<uint8_t> aFlipped = aBytes;
        // Alternates between the highest and the lowest bit: byte 32 gives 16 % 2 = 0 and flips
        // 0x80, byte 34 gives 17 % 2 = 1 and flips 0x01. Large and small changes of a value are
        // thus both tried.
        aFlipped[i] ^= ((i / 2) % 2 ? 0x01 : 0x80);
        VeltoTest::LogCapture aLog;
        const std::vector<uint8_t> aRead = Reread (aFlipped);
        // The same model came out, so there is nothing that had to be told, whatever the log
        // holds.
        if (aRead == anOriginal) {
            continue;
        }
        ++aNbChanged;
        // An empty result is a refusal and so not silent; a changed model needs at least one
        // warning or error in the log.
        if (!aRead.empty() && aLog.Count ("WARNING") == 0 && aLog.Count ("ERROR") == 0) {
            ++aNbSilent;
            aSilent += " " + std::to_string (i);
        }
    }
    // Keeps the test from passing for nothing, as it would if hardly any flip reached the model.
    EXPECT_GT (aNbChanged, 100u);
    EXPECT_EQ (aNbSilent, 0u) << "bytes changing the model silently:" << aSilent;
    std::printf ("%zu of %zu changed bytes change what is read, %zu of them silently\n", aNbChanged, (aBytes.size() - 32) / 2, aNbSilent);
}

} // namespace Rhino_HostileTest

namespace Rhino_HostileTest {

// A damaged file's reason says what was expected and where it was met.
TEST (Rhino_HostileTest, DamagedFilesSayWhatAndWhere)
{
    const std::string          aPath = VeltoTest::DataPath ("3dm/v7_my_brep.3dm");
    std::ifstream              aStream (aPath, std::ios::binary);
    const std::vector<uint8_t> aBrep ((std::istreambuf_iterator<char> (aStream)), std::istreambuf_iterator<char>());
    std::vector<uint8_t>       aBadVersion = aBrep;
    // Byte 30 lies in the version field, bytes 24 to 31, where a letter cannot be part of a
    // number.
    aBadVersion[30]                        = 'x';
    const std::vector<uint8_t> aBadCurve   = RhinoHostile::HandFile ([] (vi::RhinoWM_Archive& a) {
        RhinoHostile::Object (a, 4, "curve", "5EAF1119-0B51-11D4-BFFE-0010830122F0", [&] {
            a.U8 (0x10);
            a.I32 (3);
            // The third and fourth integers are the order, 1, and the number of control points, 2,
            // that the expected message quotes.
            a.I32 (0);
            a.I32 (1);
            a.I32 (2);
            a.I32 (0);
            a.I32 (0);
            RhinoHostile::Box (a);
        });
        // A second object beside the refused curve, so that the file holds more than the damage
        // and is still expected to be read.
        RhinoHostile::Object (a, 4, "line", "4ED7D4DB-E947-11D3-BFE5-0010830122F0", [&] {
            a.U8 (0x10);
            a.Point (vi::RhinoBase_Point {0., 0., 0.});
            a.Point (vi::RhinoBase_Point {1., 0., 0.});
            a.F64 (0.);
            a.F64 (1.);
            a.I32 (3);
        });
    });
    const struct
    {
        const char*          Name;
        std::vector<uint8_t> Bytes;
        bool                 IsRead;
        // Found as a substring of the log. The byte offsets belong to this one data file and must
        // be worked out again if it is replaced; the curve's message stops before its offset.
        const char*          Message;
    } aCases[] = {
        {"header", std::vector<uint8_t> (aBrep.begin(), aBrep.begin() + 20), false, "missing from its first 32 bytes"},
        {"version", aBadVersion, false, "the version (bytes 24 to 31) is not a number"},
        {"cut", std::vector<uint8_t> (aBrep.begin(), aBrep.begin() + 9000), false, "a chunk runs past its parent or the end of the file at byte 2909"},
        {"no objects", std::vector<uint8_t> (aBrep.begin(), aBrep.begin() + 2897), false, "there is no object table (read to byte 2897 of 2897)"},
        {"curve", aBadCurve, true, "a NURBS curve of order 1 with 2 control points at byte "},
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        VeltoTest::LogCapture aLog;
        velto::Rhino_Reader   aReader;
        EXPECT_EQ (aReader.ReadFile (velto::Base_UTF16String (Write (VeltoTest::TempDir(), "damaged.3dm", aCase.Bytes).c_str())),
                   aCase.IsRead);
        EXPECT_NE (aLog.All().find (aCase.Message), std::string::npos) << aLog.All();
        if (aCase.IsRead) {
            // The file that is read must also name the object record in which the damage was met.
            EXPECT_NE (aLog.All().find ("(in the object record 20008070 at byte "), std::string::npos) << aLog.All();
        }
    }
    // A reader that has read no file must refuse the transfer and say so exactly once.
    velto::Rhino_Reader    aFresh;
    velto::ModelData_Model aModel;
    VeltoTest::LogCapture  aLog;
    EXPECT_FALSE (aFresh.Transfer (aModel));
    EXPECT_EQ (aLog.Count ("there is no model to transfer"), 1u) << aLog.All();
}


// Layer and material indices off their tables, and a colour source of no
// known kind: the object is read, without the colour its source cannot give.
TEST (Rhino_HostileTest, IndicesOffTheTablesGiveNoColour)
{
    namespace vi = velto::internal;
    vi::RhinoBase_Model m = RhinoHostile::BoxModel();
    // Two layers make 0 and 1 the valid indices, so 99 and -7 miss the table on either side. The
    // second layer is valid itself but points to a material off its table.
    m.layers.assign (2, vi::RhinoBase_Layer());
    m.layers[0].name     = "Plain";
    m.layers[0].color    = vi::RhinoBase_Color {10, 20, 30, 0};
    m.layers[1].name     = "Far material";
    m.layers[1].color    = vi::RhinoBase_Color {70, 80, 90, 0};
    m.layers[1].material = 99;
    m.materials.assign (1, vi::RhinoBase_Material());
    m.materials[0].name    = "Grey";
    m.materials[0].index   = 0;
    m.materials[0].diffuse = vi::RhinoBase_Color {40, 50, 60, 0};
    const struct
    {
        const char* Name;
        // As the cases show, colour source 0 takes the layer's colour and 2 the material's;
        // material source 0 goes through the layer and 1 uses the object's own index. Source 200
        // falls back to the layer, hence 10,20,30. An own material of 99 does no harm when the
        // colour comes by layer, as it is not asked for one.
        int         Layer, ColorSource, MaterialSource, Material;
        const char* Color; //!< r,g,b, or "-" for none
    } aCases[] = {
        {"layer 99", 99, 0, 0, -1, "-"},
        {"layer -7", -7, 0, 0, -1, "-"},
        {"own material 99", 0, 2, 1, 99, "-"},
        {"own material -3", 0, 2, 1, -3, "-"},
        {"layer's material 99", 1, 2, 0, -1, "-"},
        {"by layer, own material 99", 0, 0, 1, 99, "10,20,30"},
        {"source 200", 0, 200, 0, -1, "10,20,30"},
        {"own material 0", 0, 2, 1, 0, "40,50,60"},
    };
    // The pointer is copied before the list is cleared, so the box outlives its place there and
    // serves as the pattern for each case.
    const vi::RhinoBase_ObjectPtr aBox = m.objects.front();
    m.objects.clear();
    for (const auto& c : aCases) {
        m.objects.push_back (RhinoHostile::Changed (aBox, [&] (vi::RhinoBase_Object& o) {
            // The name is the key by which the part is found after the transfer, so the case names
            // must differ.
            o.attributes.name           = c.Name;
            // The size is still the count before this push, so the eight objects get distinct ids
            // numbered 1 to 8.
            o.attributes.id             = RhinoHostile::Id (7, m.objects.size() + 1);
            o.attributes.layer          = c.Layer;
            o.attributes.colorSource    = c.ColorSource;
            o.attributes.materialSource = c.MaterialSource;
            o.attributes.material       = c.Material;
        }));
    }
    const std::string aPath = Write (VeltoTest::TempDir(), "far_indices.3dm", RhinoHostile::Write (m));
    velto::Rhino_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())));
    velto::ModelData_Model aModel;
    ASSERT_TRUE (aReader.Transfer (aModel));
    Distinct              aDistinct;
    std::set<const void*> aSeen;
    for (velto::ModelData_Model::ElementIterator aRoots (aModel); aRoots.HasNext();) {
        Collect (aRoots.Next(), aDistinct, aSeen);
    }
    std::map<std::string, std::string> aColors;
    for (const velto::ModelData_Part& aPart : aDistinct.Parts) {
        velto::ModelData_Color                     c;
        const velto::ModelData_Appearance         anAppearance = aPart.Appearance();
        // The null test must come first, as ToColor is called on the appearance and fills c only
        // when there is a colour to give.
        aColors[aPart.Name().ToUTF8().Data()] = !anAppearance.IsNull() && anAppearance.ToColor (c)
                                                    ? std::to_string (std::lround (c.R() * 255.f)) + ","
                                                          + std::to_string (std::lround (c.G() * 255.f)) + ","
                                                          + std::to_string (std::lround (c.B() * 255.f))
                                                    : std::string ("-");
    }
    for (const auto& c : aCases) {
        // Tells a lost object from a wrong colour. It must precede the lookup, because operator[]
        // would insert an empty entry for a missing name.
        ASSERT_EQ (aColors.count (c.Name), 1u) << c.Name;
        EXPECT_EQ (aColors[c.Name], c.Color) << c.Name;
    }
}

} // namespace Rhino_HostileTest
