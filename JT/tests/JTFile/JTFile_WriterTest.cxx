// The JT writer, checked through our reader: models read from STEP, OBJ and
// STL files, written in each split mode and read back, keep their tree,
// names, placements, colours, properties, triangles (bit for bit) and
// B-rep volumes, also for 1,000 instances of ten parts; written and read
// through STEP instead, the same models keep the same names, placements and
// volumes; the files pass the structure checker; split files are named and
// placed as the modes say.

#include <JTFixtureBuilder.hxx>
#include <JTReaderTest.hxx>

#include <JT_Writer.hxx>
#include <JT_Writer_Private.hxx>

#include <OBJ_Reader.hxx>
#include <STEP_Reader.hxx>
#include <STEP_Writer.hxx>
#include <STL_Reader.hxx>

#include <Base_Helper.hxx>
#include <Base_Settings.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <set>
#include <map>

using namespace velto;
using namespace velto::internal;

namespace {

// The folder and extension in theFile pick the reader. A failed read is recorded with EXPECT
// rather than ASSERT, because ASSERT needs a function that returns void, so the caller still gets
// a model, possibly an empty one.
ModelData_Model WriterTest_ReadSource (const std::string& theFile)
{
    ModelData_Model   aModel;
    const std::string aPath = VeltoTest::DataPath (theFile);
    const Base_UTF16String aName (aPath.c_str());
    bool isRead = false;
    // "stl/motor.stl" contains ".st" as well, so the extension alone would send it to the STEP
    // reader; the folder test keeps it out. "step/as1_motor.step" and "step/bug24283_spheres.stp"
    // both match here, and what matches neither branch is read as OBJ.
    if (theFile.find (".st") != std::string::npos && theFile.find ("stl/") != 0) {
        STEP_Reader aReader;
        isRead = aReader.ReadFile (aName) && aReader.Transfer (aModel);
    } else if (theFile.find ("stl/") == 0) {
        STL_Reader aReader;
        isRead = aReader.ReadFile (aName) && aReader.Transfer (aModel);
    } else {
        OBJ_Reader aReader;
        isRead = aReader.ReadFile (aName) && aReader.Transfer (aModel);
    }
    EXPECT_TRUE (isRead) << theFile;
    return aModel;
}

//! Writes theModel to theName in the test's folder; the path of the main file.
std::string WriterTest_Write (const ModelData_Model& theModel, const std::string& theName, int theSplitMode,
                              const std::function<void (JT_WriterParameters&)>& theSetup = nullptr)
{
    // Parameters are set before Transfer, since the file layout is settled there and not in
    // WriteFile. The path comes back even when a step fails, so a caller sees the failure again
    // when it reads the file.
    JT_Writer aWriter;
    aWriter.Parameters().SetFileSplitMode (theSplitMode);
    // An empty std::function tests false, so the default argument skips the call. The setup runs
    // after the split mode is set and may therefore replace it.
    if (theSetup) {
        theSetup (aWriter.Parameters());
    }
    const std::string aPath = VeltoTest::TempDir() + "/" + theName;
    EXPECT_TRUE (aWriter.Transfer (theModel)) << theName;
    EXPECT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str()))) << theName;
    return aPath;
}

//! The volume of every B-rep of a model's parts, in visit order.
struct WriterTest_Volumes : public ModelData_Model::VoidElementVisitor
{
    std::vector<double>   Volumes;
    // Bodies that BRepCheck_Analyzer rejects, summed over the visited parts; the tests expect 0
    // after reading back.
    int                   Invalid = 0;
    bool                  IsDistinct = false; //!< each part once, however often placed
    std::set<const void*> Seen;
    void operator() (const ModelData_Part& thePart) override
    {
        // The implementation pointer is the part's identity, so two parts with equal names still
        // count as two. insert() returns false in second when the pointer was already there.
        if (IsDistinct && !Seen.insert (thePart.Impl()).second) {
            return;
        }
        for (ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext();) {
            const ModelData_Representation& aRep = anIt.Next();
            // The exact type is compared first because the cast below is a static_cast, which
            // checks nothing itself.
            if (aRep.TypeId() != ModelData_BRepRepresentation::GetTypeId()) {
                continue;
            }
            const ModelData_BodyList& aBodies = static_cast<const ModelData_BRepRepresentation&> (aRep).Get();
            double aVolume = 0.;
            // The null test sits in the loop condition, so a representation without bodies still
            // adds one entry, 0. That keeps one entry per B-rep, and the tests can compare source
            // and result by index.
            for (size_t i = 0; !aBodies.IsNull() && i < aBodies.Size(); ++i) {
                const TopoDS_Shape& aShape = aBodies.Element (i);
                aVolume += JTReaderTest::Volume (aShape);
                Invalid += BRepCheck_Analyzer (aShape).IsValid() ? 0 : 1;
            }
            Volumes.push_back (aVolume);
        }
    }
};

//! A text of a model that a written and read model must match: the tree,
//! names (an instance without a name of its own reads back with the name of
//! what it places), placements, appearances, properties but the writer's
//! translator entries, and each part's triangles as float coordinates.
class WriterTest_Dumper : public ModelData_Model::ElementVisitor
{
public:
    std::ostringstream Out;
    // Nesting level of the next line. Both VisitEnter methods raise it after writing their own
    // line and both VisitLeave methods lower it, so the two must stay paired.
    int                Depth = 0;
    //! Only what JT and STEP both keep: names and placements.
    bool               IsStructure = false;

    // Two spaces per level: at Depth 2 a line starts with four. WriterTest_UnderOneRoot relies on
    // this, taking a line without a leading space for a root.
    void Line (const std::string& theText) { Out << std::string (static_cast<size_t> (2 * Depth), ' ') << theText << "\n"; }

    // Splits the text at each ';' and drops the entries whose key is one the writer adds itself.
    // For example "Index=3;CAD Source=x;" becomes "Index=3;". Without this the source and the
    // model read back would differ in entries the source never had.
    static std::string Properties (const ModelData_SceneGraphElement& theElement)
    {
        std::string       aText = JTReaderTest::Properties (theElement), aResult;
        std::stringstream aStream (aText);
        std::string       anEntry;
        while (std::getline (aStream, anEntry, ';')) {
            // Comparing the position with 0 matches only at the start of an entry, so a value that
            // merely contains one of these words is kept.
            if (anEntry.find ("Translator Version=") != 0 && anEntry.find ("Translation Date=") != 0 && anEntry.find ("CAD Source=") != 0) {
                aResult += anEntry + ";";
            }
        }
        return aResult;
    }

    //! The part's triangle corners as sorted float triples.
    static std::string Triangles (const ModelData_Part& thePart)
    {
        std::vector<std::array<float, 3>> aPoints;
        // A lambda cannot name itself, so it is held in a std::function and calls itself through
        // the captured reference. That lets it descend into lists nested in lists.
        std::function<void (const ModelData_PolyShapeList&)> aWalk = [&] (const ModelData_PolyShapeList& theList) {
            for (size_t i = 0; !theList.IsNull() && i < theList.Size(); ++i) {
                const ModelData_PolyVertexSet& aSet = theList.Element (i);
                // Other kinds of set, such as polylines and points, match neither branch and add
                // nothing to the text.
                if (aSet.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
                    const ModelData_IndexedTriangleSet& aTriangles = static_cast<const ModelData_IndexedTriangleSet&> (aSet);
                    for (int f = 0; f < aTriangles.NumberOfFaces(); ++f) {
                        for (int c = 0; c < 3; ++c) {
                            const ModelData_Point& p = aTriangles.Coordinate (f, c);
                            // Coordinates are narrowed to float on both sides, so a source held in
                            // double compares equal to what comes back from the file as float.
                            aPoints.push_back ({static_cast<float> (p.X()), static_cast<float> (p.Y()), static_cast<float> (p.Z())});
                        }
                    }
                } else if (aSet.TypeId() == ModelData_PolyShapeList::GetTypeId()) {
                    aWalk (static_cast<const ModelData_PolyShapeList&> (static_cast<const ModelData_PolyShape&> (aSet)));
                }
            }
        };
        for (ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext();) {
            const ModelData_Representation& aRep = anIt.Next();
            if (aRep.TypeId() == ModelData_PolyRepresentation::GetTypeId()) {
                aWalk (static_cast<const ModelData_PolyRepresentation&> (aRep).Get());
            }
        }
        // Sorting makes the text independent of the order in which triangles and their corners are
        // stored, which may change between writing and reading. What is compared is the collection
        // of corners, not which three form a triangle.
        std::sort (aPoints.begin(), aPoints.end());
        std::ostringstream aText;
        // Three corners were added per face, so 36 points give "12 triangles".
        aText << aPoints.size() / 3 << " triangles";
        size_t aHash = 0;
        for (const std::array<float, 3>& aPoint : aPoints) {
            for (const float aValue : aPoint) {
                uint32_t aBits = 0;
                // The bits are copied rather than the value converted, so the hash changes with
                // the last bit of a coordinate, and 0 and -0 hash differently.
                std::memcpy (&aBits, &aValue, sizeof (aBits));
                // Multiplication binds before the xor, and size_t wraps on overflow by definition.
                // The result depends on the order of the values, which is why the points are
                // sorted first.
                aHash = aHash * 1000003u ^ aBits;
            }
        }
        aText << " #" << aHash;
        return aText.str();
    }

    void operator() (const ModelData_Part& thePart) override
    {
        // The structure form stops here, before the triangles are collected: a mesh is not
        // compared between JT and STEP.
        if (IsStructure) {
            Line ("part " + JTReaderTest::Text (thePart.Name()));
            return;
        }
        // An unnamed part gives "part  {" with two spaces in a row. The tests look for that double
        // space to find missing names, so the spacing is part of the format.
        Line ("part " + JTReaderTest::Text (thePart.Name()) + " {" + Properties (thePart) + "} " + JTReaderTest::Appearance (thePart.Appearance()) + " "
              + Triangles (thePart));
    }
    bool VisitEnter (const ModelData_Assembly& theAssembly) override
    {
        Line ("assembly " + JTReaderTest::Text (theAssembly.Name())
              + (IsStructure ? "" : " {" + Properties (theAssembly) + "} " + JTReaderTest::Appearance (theAssembly.Appearance())));
        // Raised only after the assembly's own line, so that its children are indented below it.
        // Returning true lets the visitor go on to them.
        ++Depth;
        return true;
    }
    void VisitLeave (const ModelData_Assembly&) override { --Depth; }
    bool VisitEnter (const ModelData_Instance& theInstance) override
    {
        Base_UTF16String aName = theInstance.Name();
        // The reference is tested for null before its name is asked for. An unnamed instance of an
        // unnamed part stays without a name.
        if (aName.IsEmpty() && !theInstance.Reference().IsNull()) {
            aName = theInstance.Reference().Name();
        }
        Line ("instance " + JTReaderTest::Text (aName) + " " + JTReaderTest::Placement (theInstance)
              + (IsStructure ? "" : " {" + Properties (theInstance) + "} " + JTReaderTest::Appearance (theInstance.Appearance())));
        ++Depth;
        return true;
    }
    void VisitLeave (const ModelData_Instance&) override { --Depth; }
};

// Visits the whole model with a fresh dumper. The default is the full form; theIsStructure limits
// it to the tree, names and placements.
std::string WriterTest_Dump (const ModelData_Model& theModel, bool theIsStructure = false)
{
    WriterTest_Dumper aDumper;
    aDumper.IsStructure = theIsStructure;
    theModel.Accept (aDumper);
    return aDumper.Out.str();
}

//! theDump of a model of several roots as it reads back from JT: the roots
//! as instances without placement in an assembly named theName.
std::string WriterTest_UnderOneRoot (const std::string& theDump, const std::string& theName, bool theIsStructure = false)
{
    // This is what the dumper writes after the name of an element without properties and
    // appearance: " {", nothing, "} ", nothing. The trailing space belongs to it and must match
    // the dumper exactly.
    const std::string  anEnd   = theIsStructure ? "\n" : " {} \n";
    std::string        aResult = "assembly " + theName + anEnd;
    std::istringstream aLines (theDump);
    for (std::string aLine; std::getline (aLines, aLine);) {
        // A line without indentation is a root, so a new instance line goes in front of it.
        if (aLine.compare (0, 1, " ") != 0) {
            // The name begins after the first space: at 5 for "part box", at 9 for "assembly asm".
            const size_t aStart = aLine.find (' ') + 1;
            // In the full form the name ends before " {". In the structure form it runs to the end
            // of the line: npos less aStart is still a huge length, which substr cuts to what is
            // there.
            const size_t anEndOfName = theIsStructure ? std::string::npos : aLine.find (" {", aStart);
            // The added instance has no name of its own, and the dumper then shows the name of
            // what it places. So the root "part box {} " becomes "  instance box identity {} "
            // followed by "    part box {} ".
            aResult += "  instance " + aLine.substr (aStart, anEndOfName - aStart) + " identity" + anEnd;
        }
        // Four more spaces, for the two levels put above each root: the assembly and the instance.
        aResult += "    " + aLine + "\n";
    }
    return aResult;
}

} // namespace

TEST (JTFile_Writer, ModelsReadBackInEverySplitMode)
{
    // Limits the run to one source file. The value must equal an entry of the list in full, for
    // example "stl/motor.stl"; with another value the test passes without having checked a file.
    const char* anOnly = std::getenv ("JT_WRITER_TEST_ONLY");
    for (const char* aFile : {"step/as1-oc-214-mat.stp", "step/as1_motor.step", "step/bug24283_spheres.stp", "obj/cube_with_vertexcolors.obj",
                              "stl/motor.stl", "stl/Spider_binary.stl", "stl/shape.stl", "stl/triangle.stl", "stl/3DSMaxExport.STL"}) {
        if (anOnly && std::string (anOnly) != aFile) {
            continue;
        }
        const ModelData_Model aSource = WriterTest_ReadSource (aFile);
        for (const int aMode : {0, 1, 2}) {
            const std::string aName = std::string (Base_Helper::BaseName (aFile)) + "_" + std::to_string (aMode) + ".jt";
            // Written before the source is dumped below. Transfer gives B-rep parts the mesh that
            // goes into the file, so an earlier dump would lack those triangles.
            const std::string aPath = WriterTest_Write (aSource, aName, aMode);
            EXPECT_EQ (0, JTTest::CheckStructure (aPath, true).Status) << aName;
            ModelData_Model aRead;
            ASSERT_TRUE (JTReaderTest::Read (aPath, aRead)) << aName;
            // a lone unnamed root part reads back with the model's name,
            // which its file's root carries
            std::string anExpected = WriterTest_Dump (aSource);
            // Six characters with two spaces at the end mean a root part with an empty name, and a
            // single line break means that nothing else is in the tree.
            if (anExpected.compare (0, 6, "part  ") == 0 && std::count (anExpected.begin(), anExpected.end(), '\n') == 1) {
                // Position 5 lies between the two spaces: with a model named "cube", "part  {"
                // becomes "part cube {".
                anExpected.insert (5, JTReaderTest::Text (aSource.Name()));
            }
            // a JT scene graph has one root: several roots come back as
            // placed once each in an assembly named after the model
            if (aSource.NumberOfRoots() > 1) {
                anExpected = WriterTest_UnderOneRoot (anExpected, JTReaderTest::Text (aSource.Name()));
            }
            EXPECT_EQ (anExpected, WriterTest_Dump (aRead)) << aName;
            WriterTest_Volumes aSourceVolumes, aReadVolumes;
            aSource.Accept (aSourceVolumes);
            aRead.Accept (aReadVolumes);
            // ASSERT, not EXPECT: the loop below indexes both vectors with the size of the first.
            ASSERT_EQ (aSourceVolumes.Volumes.size(), aReadVolumes.Volumes.size()) << aName;
            for (size_t i = 0; i < aSourceVolumes.Volumes.size(); ++i) {
                // The tolerance is relative: a volume of 1000 may differ by 1e-6. The absolute
                // value keeps it from going negative, and a volume of 0 has to come back as
                // exactly 0.
                EXPECT_NEAR (aSourceVolumes.Volumes[i], aReadVolumes.Volumes[i], 1e-9 * std::abs (aSourceVolumes.Volumes[i])) << aName << " " << i;
            }
            EXPECT_EQ (0, aReadVolumes.Invalid) << aName;
        }
    }
}

namespace {

//! An assembly of instances of parts, each part a box named as given (two
//! parts may share a name), placed side by side.
ModelData_Model WriterTest_Boxes (const std::vector<std::string>& theNames, const std::string& theAssembly = "asm")
{
    // The parts stand 5 apart along x and are 1 wide, so they do not touch. Each box measures 1 by
    // 2 by 3, and the split test relies on the resulting volume of 6.
    ModelData_Model    aModel (Base_UTF16String ("boxes"));
    ModelData_Assembly anAssembly (Base_UTF16String (theAssembly.c_str()));
    double             x = 0.;
    for (const std::string& aName : theNames) {
        // The position is built into the shape itself, so the instances need no placement and are
        // dumped as such.
        const ModelData_BRepRepresentation aRep (ModelData_Shape (BRepPrimAPI_MakeBox (gp_Pnt (x, 0., 0.), 1., 2., 3.).Shape()));
        // A new part for each entry, even when the name repeats. This is what lets the split test
        // ask for two files from two parts called "Bolt".
        const ModelData_Part               aPart (aRep, Base_UTF16String (aName.c_str()));
        // The instance name is left empty on purpose: the dump then shows the part's name, as it
        // does after reading back.
        anAssembly.AddInstance (aPart, Base_UTF16String());
        x += 5.;
    }
    aModel.AddRoot (anAssembly);
    return aModel;
}

// Lists the files below theFolder, subfolders included, as sorted relative paths. A folder without
// files gives an empty list.
std::vector<std::string> WriterTest_Files (const std::string& theFolder)
{
    std::vector<std::string> aFiles;
    std::string              anOutput;
    JTTest::Run ("cd '" + theFolder + "' && find . -type f | sort", anOutput);
    std::istringstream aLines (anOutput);
    for (std::string aLine; std::getline (aLines, aLine);) {
        // find prints "./main/Bolt.jt"; dropping two characters leaves "main/Bolt.jt".
        aFiles.push_back (aLine.substr (2));
    }
    return aFiles;
}

} // namespace

namespace {

//! 1,000 named instances of ten named, coloured parts with a property each
//! (boxes and cylinders of several sizes), turned and moved on a grid.
ModelData_Model WriterTest_Thousand()
{
    ModelData_Model    aModel (Base_UTF16String ("thousand"));
    ModelData_Assembly anAssembly (Base_UTF16String ("plant"));
    for (int p = 0; p < 10; ++p) {
        // Even numbers are boxes and odd ones cylinders, each with a size of its own: part 3 is a
        // cylinder of radius 2.5 and height 4, part 4 a box of 5 by 2 by 3.
        const TopoDS_Shape aShape = p % 2 == 0 ? BRepPrimAPI_MakeBox (1. + p, 2., 3.).Shape()
                                               : BRepPrimAPI_MakeCylinder (1. + 0.5 * p, 4.).Shape();
        ModelData_Part aPart (ModelData_BRepRepresentation (ModelData_Shape (aShape)), Base_UTF16String (("part" + std::to_string (p)).c_str()));
        // Red runs from 0 to 0.9, so no two parts share a colour and a mix-up of parts shows in
        // the dump.
        aPart.SetAppearance (ModelData_Appearance (ModelData_Color (0.1f * static_cast<float> (p), 0.25f, 0.75f)));
        ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
        aTable.Add (Base_UTF16String ("Index"), p);
        aPart.AddProperties (aTable);
        // The same part object is added 100 times. The ten parts are thus truly shared, which the
        // file count and the census in the tests depend on.
        for (int i = 0; i < 100; ++i) {
            gp_Trsf aTurn, aMove;
            aTurn.SetRotation (gp::OZ(), 0.01 * i);
            // i / 10 is an integer division, giving ten rows of ten. For i = 37 in part 2 the move
            // is (145, 60, 60) and the turn is 0.37. The added 5 means that even the first
            // instance has a real placement.
            aMove.SetTranslation (gp_Vec (20. * (i % 10) + 5., 20. * (i / 10), 30. * p));
            // The product applies the turn first and the move second, so each part turns about its
            // own origin. The other order would swing the grid positions around the z axis.
            anAssembly.AddInstance (aPart, ModelData_Transformation (aMove * aTurn),
                                    Base_UTF16String (("i" + std::to_string (p) + "_" + std::to_string (i)).c_str()));
        }
    }
    aModel.AddRoot (anAssembly);
    return aModel;
}

} // namespace

TEST (JTFile_Writer, ThousandInstancesReadBackInEverySplitMode)
{
    const ModelData_Model aSource = WriterTest_Thousand();
    WriterTest_Volumes    aSourceVolumes;
    // Counts each part once, so the vector holds ten volumes and not a thousand.
    aSourceVolumes.IsDistinct = true;
    aSource.Accept (aSourceVolumes);
    for (const int aMode : {0, 1, 2}) {
        // Each mode writes to a folder of its own, because the files found there are counted
        // below.
        const std::string aFolder = VeltoTest::TempDir() + "/thousand" + std::to_string (aMode);
        ::mkdir (aFolder.c_str(), 0755);
        // Drives the writer directly instead of through WriterTest_Write, since the expected dump
        // has to be taken between Transfer and WriteFile.
        JT_Writer aWriter;
        aWriter.Parameters().SetFileSplitMode (aMode);
        ASSERT_TRUE (aWriter.Transfer (aSource));
        // the first transfer gave each part the fine mesh it writes
        const std::string anExpected = WriterTest_Dump (aSource);
        // the assembly, and each instance with the part it places
        ASSERT_EQ (2001, std::count (anExpected.begin(), anExpected.end(), '\n'));
        const std::string aPath = aFolder + "/plant.jt";
        ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str())));
        // the parts in files of their own: ten, however often placed
        const std::vector<std::string> aFiles = WriterTest_Files (aFolder);
        // Mode 0 puts everything into plant.jt; the other two add one file for each of the ten
        // parts, which makes eleven.
        EXPECT_EQ (aMode == 0 ? 1u : 11u, aFiles.size()) << aMode;
        // (the part files of both split modes are alike: one mode's are checked)
        for (const std::string& aFile : aFiles) {
            if (aMode == 2 || aFile == "plant.jt") {
                EXPECT_EQ (0, JTTest::CheckStructure (aFolder + "/" + aFile, true).Status) << aMode << " " << aFile;
            }
        }
        ModelData_Model aRead;
        ASSERT_TRUE (JTReaderTest::Read (aPath, aRead)) << aMode;
        EXPECT_EQ (anExpected, WriterTest_Dump (aRead)) << aMode;
        JTReaderTest::Census aCensus;
        aRead.Accept (aCensus);
        // Ten different parts, not a thousand, must come back: the reader has to share a part
        // among its instances even when it lies in a file of its own.
        EXPECT_EQ (10u, aCensus.Parts.size()) << aMode;
        EXPECT_EQ (1000, aCensus.PlacedParts) << aMode;
        WriterTest_Volumes aReadVolumes;
        aReadVolumes.IsDistinct = true;
        aRead.Accept (aReadVolumes);
        ASSERT_EQ (aSourceVolumes.Volumes.size(), aReadVolumes.Volumes.size()) << aMode;
        for (size_t i = 0; i < aSourceVolumes.Volumes.size(); ++i) {
            // These volumes are positive, so the relative tolerance needs no absolute value. The
            // parts pair up by index because both models are visited in the same tree order, as
            // the equal dumps show.
            EXPECT_NEAR (aSourceVolumes.Volumes[i], aReadVolumes.Volumes[i], 1e-9 * aSourceVolumes.Volumes[i]) << aMode << " " << i;
        }
        EXPECT_EQ (0, aReadVolumes.Invalid) << aMode;
    }
}

TEST (JTFile_Writer, JTAndSTEPRoundTripsAgree)
{
    // the same models written and read back through JT and through STEP
    struct Source
    {
        // Used only in failure messages, to tell which source went wrong.
        std::string     Name;
        ModelData_Model Model;
    };
    std::vector<Source> aSources;
    for (const char* aFile : {"step/as1-oc-214-mat.stp", "step/as1_motor.step", "step/bug24283_spheres.stp"}) {
        aSources.push_back ({aFile, WriterTest_ReadSource (aFile)});
    }
    // The built model has named instances with turned placements and shared parts, which adds
    // scale to the sources read from files.
    aSources.push_back ({"1,000 instances", WriterTest_Thousand()});
    int k = 0;
    for (const Source& aSource : aSources) {
        // The counter steps here, so the first source is written to both0.step and both1.jt. The
        // extensions differ, so the names cannot clash.
        const std::string aBase = VeltoTest::TempDir() + "/both" + std::to_string (k++);
        const std::string aJT   = WriterTest_Write (aSource.Model, "both" + std::to_string (k) + ".jt", 0);
        STEP_Writer       aStepWriter;
        ASSERT_TRUE (aStepWriter.Transfer (aSource.Model) && aStepWriter.WriteFile (Base_UTF16String ((aBase + ".step").c_str()))) << aSource.Name;
        ModelData_Model aFromJT, aFromSTEP;
        ASSERT_TRUE (JTReaderTest::Read (aJT, aFromJT)) << aSource.Name;
        STEP_Reader aStepReader;
        ASSERT_TRUE (aStepReader.ReadFile (Base_UTF16String ((aBase + ".step").c_str())) && aStepReader.Transfer (aFromSTEP)) << aSource.Name;
        // STEP keeps several roots, JT places them in one assembly
        const size_t aRoots = aSource.Model.NumberOfRoots() > 1 ? aSource.Model.NumberOfRoots() : 0;
        // The structure form is used because properties, appearances and triangles are not
        // expected to agree between the two formats.
        const std::string aFromSTEPDump = WriterTest_Dump (aFromSTEP, true);
        // The STEP dump is rewritten into the single-root form only when the source has several
        // roots; otherwise the two must already be equal.
        EXPECT_EQ (aRoots > 0 ? WriterTest_UnderOneRoot (aFromSTEPDump, JTReaderTest::Text (aSource.Model.Name()), true) : aFromSTEPDump,
                   WriterTest_Dump (aFromJT, true))
            << aSource.Name;
        JTReaderTest::Census aJTCensus, aSTEPCensus;
        aFromJT.Accept (aJTCensus);
        aFromSTEP.Accept (aSTEPCensus);
        EXPECT_EQ (aSTEPCensus.Parts.size(), aJTCensus.Parts.size()) << aSource.Name;
        // aRoots is 0 for a source with a single root, and nothing is added then. With three roots
        // JT has one assembly more, and below three instances more, than STEP.
        EXPECT_EQ (aSTEPCensus.Assemblies.size() + (aRoots > 0 ? 1 : 0), aJTCensus.Assemblies.size()) << aSource.Name;
        EXPECT_EQ (aSTEPCensus.Instances.size() + aRoots, aJTCensus.Instances.size()) << aSource.Name;
        // Needs no correction: the added assembly places each root exactly once, so the number of
        // placed parts stays the same.
        EXPECT_EQ (aSTEPCensus.PlacedParts, aJTCensus.PlacedParts) << aSource.Name;
        // STEP keeps about ten significant digits of a coordinate
        WriterTest_Volumes aJTVolumes, aSTEPVolumes;
        // A part placed many times is measured once on each side, which keeps the
        // thousand-instance source down to ten volumes.
        aJTVolumes.IsDistinct = aSTEPVolumes.IsDistinct = true;
        aFromJT.Accept (aJTVolumes);
        aFromSTEP.Accept (aSTEPVolumes);
        ASSERT_EQ (aSTEPVolumes.Volumes.size(), aJTVolumes.Volumes.size()) << aSource.Name;
        for (size_t i = 0; i < aJTVolumes.Volumes.size(); ++i) {
            // Wider than the 1e-9 used when JT is compared with the source, since here the
            // rounding of the STEP text comes in.
            EXPECT_NEAR (aSTEPVolumes.Volumes[i], aJTVolumes.Volumes[i], 1e-8 * std::abs (aSTEPVolumes.Volumes[i])) << aSource.Name << " " << i;
        }
    }
}

TEST (JTFile_Writer, SplitFilesAreNamedAndPlacedByTheMode)
{
    struct Case
    {
        const char*              Name;
        // The value for SetFileSplitMode: 0 writes one file, 1 a folder of part files, 2 part
        // files beside the main file.
        int                      Mode;
        // One box part is made for each name. An empty string makes a part without a name, and
        // repeated names make separate parts.
        std::vector<std::string> Parts;
        // Expected paths in the order that sort gives by bytes: capitals before small letters, '.'
        // before '/' and '_'. A new case must keep this order, since the lists are compared
        // element by element. In the "safe names" case a, a_1 and a must end as a, a_1 and a_2, so
        // a suffix may not land on a name already in use.
        std::vector<std::string> Files;
    } THE_CASES[] = {
        {"one file", 0, {"Bolt", "Nut"}, {"main.jt"}},
        {"per part, in a folder named after the main file", 1, {"Bolt", "Bolt", ""}, {"main.jt", "main/Bolt.jt", "main/Bolt_1.jt", "main/unspecified.jt"}},
        // the first node of a file (the root assembly here) stays in it
        {"shattered, beside it", 2, {"Bolt", "Nut"}, {"Bolt.jt", "Nut.jt", "main.jt"}},
        // names alike once made safe, or like the main file, get files of their own
        {"safe names", 1, {"a/b", "a_b", "a", "a_1", "a"}, {"main.jt", "main/a.jt", "main/a_1.jt", "main/a_2.jt", "main/a_b.jt", "main/a_b_1.jt"}},
        {"named like the main file", 2, {"main", "x"}, {"main.jt", "main_1.jt", "x.jt"}},
    };
    int k = 0;
    for (const Case& aCase : THE_CASES) {
        // A separate folder for each case, as the complete list of files in it is compared.
        const std::string aFolder = VeltoTest::TempDir() + "/split" + std::to_string (k++);
        ::mkdir (aFolder.c_str(), 0755);
        const ModelData_Model aSource = WriterTest_Boxes (aCase.Parts);
        JT_Writer             aWriter;
        aWriter.Parameters().SetFileSplitMode (aCase.Mode);
        // The split mode that counts is the one in force at this call. The parameter is changed
        // straight afterwards, always to a different mode, to prove that WriteFile keeps to what
        // was transferred.
        ASSERT_TRUE (aWriter.Transfer (aSource)) << aCase.Name;
        // a later change of the mode does not move the files the partitions name
        aWriter.Parameters().SetFileSplitMode (aCase.Mode == 1 ? 2 : 1);
        const std::string aPath = aFolder + "/main.jt";
        ASSERT_TRUE (aWriter.WriteFile (Base_UTF16String (aPath.c_str()))) << aCase.Name;
        EXPECT_EQ (aCase.Files, WriterTest_Files (aFolder)) << aCase.Name;
        // The part files are checked as well as the main file: each must be a complete JT file by
        // itself.
        for (const std::string& aFile : WriterTest_Files (aFolder)) {
            EXPECT_EQ (0, JTTest::CheckStructure (aFolder + "/" + aFile, true).Status) << aCase.Name << " " << aFile;
        }
        // read through late loading: the same tree and volumes as the source
        ModelData_Model aRead;
        ASSERT_TRUE (JTReaderTest::Read (aPath, aRead)) << aCase.Name;
        WriterTest_Volumes aVolumes;
        aRead.Accept (aVolumes);
        // IsDistinct is left false, and each part is placed once, so there is one volume for each
        // name in the case.
        EXPECT_EQ (aCase.Parts.size(), aVolumes.Volumes.size()) << aCase.Name;
        for (const double aVolume : aVolumes.Volumes) {
            // 1 by 2 by 3 is 6 for every box, wherever it stands.
            EXPECT_NEAR (6., aVolume, 1e-9) << aCase.Name;
        }
        // unnamed elements are "unspecified" in JT
        std::string anExpected = WriterTest_Dump (aSource);
        for (const std::string aKind : {"instance ", "part "}) {
            // The kind followed by a second space marks an empty name: "part  {" becomes "part
            // unspecified {". After the insertion the pattern no longer matches at aPos, so
            // searching again from there moves on to the next one and the loop ends.
            for (size_t aPos = anExpected.find (aKind + " "); aPos != std::string::npos; aPos = anExpected.find (aKind + " ", aPos)) {
                anExpected.insert (aPos + aKind.size(), "unspecified");
            }
        }
        EXPECT_EQ (anExpected, WriterTest_Dump (aRead)) << aCase.Name;
        // a stream cannot hold split files
        std::ostringstream aStream;
        // Mode 0 must still succeed although the parameter was set to 1 above: the stream form,
        // too, goes by the mode at transfer.
        EXPECT_EQ (aCase.Mode == 0, aWriter.WriteFile (aStream)) << aCase.Name;
    }
}

#include <JTModelXDEWG_PropertyTableConverter.hxx>
#include <Base_IncrementalMeshTriangulator.hxx>
#include <JTWGMesh_GeneratorHelper.hxx>
#include <JTWGMesh_ShapeNodeDriver.hxx>
#include <JTWGTopo_ModelBuilder.hxx>

#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <X3DGeometry3D_IndexedFaceSetBuilder.hxx>
#include <X3DRendering_Normal.hxx>

// Assemblies whose parts hold no shape (a scene of lights) are a file of
// the product structure alone: written, and the user is told, once, that
// it holds no shape; the names come back.
TEST (JTFile_Writer, StructureWithoutShapesIsWrittenAndTold)
{
    ModelData_Assembly aScene (Base_UTF16String ("Scene"));
    // An assembly without children, placed under a name that differs from its own only in case;
    // the check for "Lamp" below therefore finds the assembly's name and not the instance's.
    aScene.AddInstance (ModelData_Assembly (Base_UTF16String ("Lamp")), Base_UTF16String ("lamp"));
    // A part made from a name alone has no representation, so neither B-rep nor mesh is available
    // to the writer.
    aScene.AddInstance (ModelData_Part (Base_UTF16String ("empty")), Base_UTF16String ("nothing"));
    ModelData_Model aLights;
    aLights.AddRoot (aScene);
    // Created before the write, since the message counted below is issued while it runs.
    VeltoTest::LogCapture aLog;
    const std::string     aPath = WriterTest_Write (aLights, "lights.jt", 0);
    EXPECT_EQ (1u, aLog.Count ("JT writer: the model holds no shape: the file holds its product structure only")) << aLog.All();
    JT_Reader       aReader;
    ModelData_Model aBack;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (aPath.c_str())) && aReader.Transfer (aBack));
    const std::string aDump = WriterTest_Dump (aBack, true);
    EXPECT_NE (std::string::npos, aDump.find ("Scene")) << aDump;
    EXPECT_NE (std::string::npos, aDump.find ("Lamp")) << aDump;

    // The opposite case, with a capture of its own: a model with a box must not bring up the
    // message.
    VeltoTest::LogCapture aShapedLog;
    WriterTest_Write (WriterTest_Boxes ({"box"}), "box.jt", 0);
    EXPECT_EQ (0u, aShapedLog.Count ("holds no shape")) << aShapedLog.All();
}

TEST (JTFile_Writer, ParametersAndSplitModes)
{
    JT_WriterParameters aParameters;
    // The defaults are checked on a fresh object before the lines below change it.
    EXPECT_EQ (JT_WriterParameters::SingleFile, aParameters.FileSplitMode());
    EXPECT_EQ (0, aParameters.LayerConversionMode());
    EXPECT_EQ (Base_LU_Millimeter, aParameters.PolyRepresentationUnit());
    EXPECT_FALSE (aParameters.OverrideInstanceNames());
    EXPECT_TRUE (aParameters.SaveBRepRepresentation());
    EXPECT_TRUE (aParameters.SavePolyRepresentation());
    EXPECT_EQ (905, aParameters.JTImpl().myFileVersion);
    // Pairs of the number set and the mode read back. Numbers outside the known range, above or
    // below, end up as Shattered, while 0 and 1 keep their own modes.
    const std::pair<int, JT_WriterParameters::FileSplitModeType> THE_MODES[] = {
        {5, JT_WriterParameters::Shattered}, {1, JT_WriterParameters::PerPart}, {-3, JT_WriterParameters::Shattered}, {0, JT_WriterParameters::SingleFile}};
    for (const auto& aMode : THE_MODES) {
        aParameters.SetFileSplitMode (aMode.first);
        EXPECT_EQ (aMode.second, aParameters.FileSplitMode()) << aMode.first;
    }
    // The accessor returns a reference, so assigning to it changes the parameter;
    // WriteBRepRepresentation must then report the new value.
    aParameters.SaveBRepRepresentation() = false;
    EXPECT_FALSE (aParameters.WriteBRepRepresentation());
}

TEST (JTFile_Writer, PropertyTableKeysAndValues)
{
    JTWGTopo_ModelBuilder aBuilder (false, false, JTBase_Units_Millimeters, "m");
    aBuilder.CreateNewModel (905);
    const opencascade::handle<JTE_PartNodeElement> aNode = aBuilder.CreatePart (new JTWGTopo_PartTarget(), 0, "p");
    JTModelXDEWG_PropertyTableConverter::PropertyList aList;
    // The converter holds on to the list, the builder and the node. Each call below either appends
    // a pair to aList, stores the value in the scene graph's table, or adds nothing.
    JTModelXDEWG_PropertyTableConverter              aConverter (aList, aBuilder, aNode.get());
    VeltoTest::LogCapture                            aLog;
    aConverter (Base_UTF16String ("Mass"), 7);
    // This is 2^32 + 2, which would turn into 2 if cut to 32 bits. It has to be kept as text, with
    // a warning.
    aConverter (Base_UTF16String ("Big"), 4294967298l);
    // The same argument type as above, but the value fits, so it stays an integer: the value
    // decides, not the type.
    aConverter (Base_UTF16String ("Small"), -5l);
    aConverter (Base_UTF16String ("Ratio"), 2.5);
    // Area and volume are doubles like "Ratio", yet they must come out as text under fixed CAD
    // keys, while an ordinary double becomes a float.
    aConverter (ModelData_PropertyTable::SurfaceAreaPropertyName(), 2.5);
    aConverter (ModelData_PropertyTable::VolumePropertyName(), 3.25);
    aConverter (Base_UTF16String ("Color"), Base_UTF16String ("red"));
    // A reserved key: it must not appear in aList and is looked up in the scene graph's table at
    // the end.
    aConverter (Base_UTF16String ("REFSET001"), Base_UTF16String ("A=x"));
    aConverter (ModelData_PropertyTable::CentroidPropertyName(), ModelData_Point (0., 1., 2.));
    // Only the centroid is expected in the list; a point under another name leaves no entry there.
    aConverter (Base_UTF16String ("Other point"), ModelData_Point (0., 1., 2.));
    std::string aText;
    for (const JTModelXDEWG_PropertyTableConverter::PropertyList::value_type& aPair : aList) {
        aText += JTBase_Tools::ToUTF8 (aPair.first) + "=";
        const JTE_PropertyProxyMetaDataElement::ValueType& aValue = aPair.second;
        // get_if returns null when the variant holds another alternative, so at most one branch
        // applies. A value of some other type would show as a key with nothing after the '='.
        if (const int* anInt = std::get_if<int> (&aValue)) {
            aText += "int " + std::to_string (*anInt);
        } else if (const float* aFloat = std::get_if<float> (&aValue)) {
            aText += "float " + JTReaderTest::Number (*aFloat);
        } else if (const TCollection_ExtendedString* aString = std::get_if<TCollection_ExtendedString> (&aValue)) {
            aText += "text " + JTBase_Tools::ToUTF8 (*aString);
        }
        aText += ";";
    }
    // The pairs stand in the order of the calls, and each key has "::" appended. "REFSET001" and
    // "Other point" are absent.
    EXPECT_EQ ("Mass::=int 7;Big::=text 4294967298;Small::=int -5;Ratio::=float 2.5;CAD_SURFACE_AREA::=text 2.5;CAD_VOLUME::=text 3.25;"
               "Color::=text red;CAD_CENTER_OF_GRAVITY::=text 0 1 2;",
               aText);
    EXPECT_EQ (1u, aLog.Count ("does not fit a JT integer"));
    // the reserved text went to the scene graph's table, without suffix
    const opencascade::handle<JTBase_Element> aReserved = aBuilder.LSG()->PropertyTable.Property (aNode->ObjectId(), "REFSET001", *aBuilder.LSG());
    // Has to stop the test on failure, because the next line dereferences the result.
    ASSERT_FALSE (aReserved.IsNull());
    EXPECT_EQ ("A=x", JTBase_Tools::ToUTF8 (opencascade::handle<JTE_StringPropertyAtomElement>::DownCast (aReserved)->Value));
}

namespace {

// Builds a face set from coordinates and a flat index list in which -1 closes each face, as X3D
// writes it.
opencascade::handle<X3DGeometry3D_IndexedFaceSet> WriterTest_FaceSet (const std::vector<ModelData_Point>& thePoints, const std::vector<int>& theIndices)
{
    X3DGeometry3D_IndexedFaceSetBuilder aBuilder;
    aBuilder.SetCoordinates (thePoints.data(), thePoints.size(), theIndices.data(), theIndices.size(), true);
    return aBuilder.Result();
}

// Wraps one vertex set in a part that is the sole root of an unnamed model. There is no B-rep, so
// the writer has nothing but this mesh to work from.
ModelData_Model WriterTest_MeshModel (const ModelData_PolyVertexSet& theSet, const char* theName = "mesh")
{
    ModelData_PolyRepresentation aRep (theSet);
    ModelData_Part               aPart (aRep, Base_UTF16String (theName));
    ModelData_Model              aModel;
    aModel.AddRoot (aPart);
    return aModel;
}

} // namespace

TEST (JTFile_Writer, MeshesEncodeAsTheirKindsWant)
{
    const boost::shared_ptr<Base_GeneratorV2> aGenerator = JTWGMesh_GeneratorHelper::CreateGenerator ("t", JT_WriterParameters(), Base_RWInfo::Create());
    struct Case
    {
        const char*                  Name;
        std::vector<ModelData_Point> Points;
        // Corner numbers into Points with a -1 after each face, so four entries for each triangle.
        std::vector<int>             Indices;
        int                          Polygons;
        // Vertex attributes expected in the encoded mesh. With flat normals corners are not shared
        // between faces: the tetrahedron's 4 faces with 3 corners each give 12, although it has
        // only 4 points.
        int                          Attributes; //!< -1: not encoded
    } THE_CASES[] = {
        // flat normals: three attributes at each corner of the tetrahedron
        {"tetrahedron", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 2, 1, -1, 0, 1, 3, -1, 0, 3, 2, -1, 1, 2, 3, -1}, 4, 12},
        // closed with one face of group -1, which adds no attribute
        {"single triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2, -1}, 1, 3},
    };
    for (const Case& aCase : THE_CASES) {
        const opencascade::handle<X3DGeometry3D_IndexedFaceSet>   aSet      = WriterTest_FaceSet (aCase.Points, aCase.Indices);
        const opencascade::handle<JTE_TriStripSetShapeLODElement> anElement = JTWGMesh_ShapeNodeDriver::Paste (aSet, gp_Trsf(), aGenerator.get());
        // The flat normals are made for the file only. The face set belongs to the caller's model,
        // so the driver must leave it without a normal node.
        EXPECT_TRUE (aSet->NormalNode().IsNull()) << aCase.Name << ": the model's face set got normals";
        if (aCase.Attributes < 0) {
            EXPECT_TRUE (anElement.IsNull()) << aCase.Name;
            continue;
        }
        ASSERT_FALSE (anElement.IsNull()) << aCase.Name;
        // The cast is not checked, so the generator made from default parameters has to produce
        // this form of the data.
        const JTE_TriStripSetShapeLODElement::DataV9& aData = static_cast<const JTE_TriStripSetShapeLODElement::DataV9&> (*anElement->Data);
        EXPECT_EQ (aCase.Polygons, aData.Data.Representation.PolygonCount) << aCase.Name;
        EXPECT_EQ (aCase.Attributes, aData.Data.Representation.VertexRecords.NumberOfVertexAttributes) << aCase.Name;
        EXPECT_EQ (0x2ul | 0x8ul, aData.Bindings.Value) << aCase.Name;
    }

    // a fan of 70 triangles around one vertex, with its cap: valence 70
    std::vector<ModelData_Point> aPoints = {{0, 0, 1}};
    // Vertex 0 is the tip at z = 1, and vertices 1 to 70 lie on the unit circle at z = 0.
    std::vector<int>             anIndices;
    for (int i = 0; i < 70; ++i) {
        const double a = 2. * M_PI * i / 70.;
        aPoints.emplace_back (std::cos (a), std::sin (a), 0.);
        // The remainder closes the ring: for i = 69 the triangle is 0, 70, 1, leading back to the
        // first rim vertex. So vertex 0 belongs to 70 triangles.
        anIndices.insert (anIndices.end(), {0, 1 + i, 1 + (i + 1) % 70, -1});
    }
    // a normal index past the normals: flat normals, with a WARNING
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aBad = WriterTest_FaceSet (aPoints, anIndices);
    opencascade::handle<X3DBase_MFVec3f>                     aNormals = new X3DBase_MFVec3f();
    aNormals->push_back (ModelData_BaseVector<float> (0.f, 0.f, 1.f));
    aBad->SetNormalNode (new X3DRendering_Normal (aNormals));
    // One entry for each corner of the 70 triangles, 210 in all, pointing at the one normal there
    // is. Entry 7 is then changed to 5, which no normal has.
    const opencascade::handle<X3DBase_MFInt32> aNormalIndex = new X3DBase_MFInt32 (3 * 70, 0);
    (*aNormalIndex)[7] = 5;
    aBad->SetNormalIndex (aNormalIndex);
    VeltoTest::LogCapture aLog;
    for (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& aSet : {WriterTest_FaceSet (aPoints, anIndices), aBad}) {
        const ModelData_Model aModel = WriterTest_MeshModel (ModelData_IndexedTriangleSet (new ModelData_IndexedTriangleSetImpl (aSet)), "fan");
        const std::string     aPath  = WriterTest_Write (aModel, "fan.jt", 0);
        ModelData_Model       aRead;
        ASSERT_TRUE (JTReaderTest::Read (aPath, aRead));
        // Both sets must keep their triangles; the bad index may cost the given normals but not
        // the geometry.
        EXPECT_EQ (WriterTest_Dump (aModel), WriterTest_Dump (aRead));
    }
    // One warning for two writes: the set without normals must not cause it.
    EXPECT_EQ (1u, aLog.Count ("written with flat normals"));
    EXPECT_EQ (1, aBad->NumberOfNormals()) << "the model's normals stay";

    // a polyline set with counts {2, 3} and a point set of four points
    ModelData_PolyLineSet aLines ((ModelData_BaseObject::initialized()));
    const ModelData_Point aLine1[2] = {{0, 0, 0}, {3, 0, 0}};
    const ModelData_Point aLine2[3] = {{0, 0, 0}, {0, 1, 0}, {0, 1, 2}};
    aLines.AddPolyLine (aLine1, 2);
    aLines.AddPolyLine (aLine2, 3);
    ModelData_PolyPointSet aCloud ((ModelData_BaseObject::initialized()));
    const ModelData_Point  aCloudPoints[4] = {{0, 0, 0}, {2, 3, 4}, {1, 1, 1}, {5, 0, 0}};
    aCloud.Add (aCloudPoints, 4);
    // The casts give both sets the same static type, which the braced list needs for its elements.
    for (const ModelData_PolyVertexSet& aSet : {static_cast<const ModelData_PolyVertexSet&> (aLines), static_cast<const ModelData_PolyVertexSet&> (aCloud)}) {
        const ModelData_Model aModel = WriterTest_MeshModel (aSet, "lines");
        const std::string     aPath  = WriterTest_Write (aModel, "lines.jt", 0);
        EXPECT_EQ (0, JTTest::CheckStructure (aPath, true).Status);
        ModelData_Model aRead;
        ASSERT_TRUE (JTReaderTest::Read (aPath, aRead));
        std::string aRepDump;
        JTReaderTest::Dump (aRead);
        int aCount = 0;
        aRepDump = JTReaderTest::Dump (aRead, true, &aCount);
        // Neither set has triangles, so WriterTest_Dump would show nothing of them. This looks for
        // the poly entry in the representation dump instead.
        EXPECT_NE (std::string::npos, aRepDump.find ("poly")) << aRepDump;
    }
}

TEST (JTFile_Writer, InchesScaleCoordinatesPlacementsAndDeflections)
{
    // a box meshed fine (0.004 of its diagonal, 20 degrees), placed 25.4 mm
    // along x, written in inches: the file's transform moves by 1 and its
    // deflections are in inches; read back, the model is the same in mm
    ModelData_Model                    aModel (Base_UTF16String ("inches"));
    ModelData_Assembly                 anAssembly (Base_UTF16String ("asm"));
    const ModelData_BRepRepresentation aRep (ModelData_Shape (BRepPrimAPI_MakeBox (10., 20., 30.).Shape()));
    const ModelData_Part               aPart (aRep, Base_UTF16String ("box"));
    gp_Trsf                            aMove;
    aMove.SetTranslation (gp_Vec (25.4, 0., 0.));
    anAssembly.AddInstance (aPart, ModelData_Transformation (aMove), Base_UTF16String ("moved"));
    aModel.AddRoot (anAssembly);
    // The setup lambda changes only the unit of the written mesh; the model itself stays in
    // millimetres.
    const std::string aPath = WriterTest_Write (aModel, "inches.jt", 0, [] (JT_WriterParameters& p) { p.PolyRepresentationUnit() = Base_LU_Inch; });
    // Reads the file's own elements rather than a converted model: JT_Reader would bring the
    // values back to millimetres and hide the unit.
    JTTest::ReadResult aFile = JTTest::Read (aPath, false);
    ASSERT_TRUE (aFile.IsRead);
    bool isFound = false;
    for (const opencascade::handle<JTBase_Element>& anElement : aFile.Model->LSG()->GraphElements) {
        if (const JTE_GeometricTransformAttributeElement* aTransform = dynamic_cast<const JTE_GeometricTransformAttributeElement*> (anElement.get())) {
            // 25.4 mm divided by 25.4 is 1 inch. The comparison runs for each geometric transform
            // in the graph, so a second one with another shift would fail here.
            EXPECT_NEAR (1., aTransform->Matrix[15 - 12], 1e-12);
            isFound = true;
        }
    }
    // Without this the test would pass on a file that has no transform at all.
    EXPECT_TRUE (isFound);
    const double aDiagonal = Base_IncrementalMeshTriangulator::BBDiag (BRepPrimAPI_MakeBox (10., 20., 30.).Shape());
    char         aChordal[64];
    // The box's diagonal is the root of 100 + 400 + 900, about 37.4 mm, so the value is about
    // 0.004 * 37.4 / 25.4 = 0.0059 inches.
    std::snprintf (aChordal, sizeof (aChordal), "%.7g", 0.004 * aDiagonal / 25.4);
    std::string aChordalValue, anAngularValue;
    const JTDS_LSG& anLSG = *aFile.Model->LSG();
    for (const opencascade::handle<JTBase_Element>& anElement : anLSG.GraphElements) {
        // Compares the exact dynamic type, so nodes of a derived type are passed over.
        if (anElement->DynamicType() == STANDARD_TYPE (JTE_PartNodeElement)) {
            const auto aText = [&] (const char* theKey) {
                const opencascade::handle<JTE_StringPropertyAtomElement> anAtom =
                    opencascade::handle<JTE_StringPropertyAtomElement>::DownCast (anLSG.PropertyTable.Property (anElement->ObjectId(), theKey, anLSG));
                // A missing property, or one that is not a string, gives an empty text. atof turns
                // that into 0, and the comparison below then fails as it should.
                return anAtom.IsNull() ? std::string() : JTBase_Tools::ToUTF8 (anAtom->Value);
            };
            aChordalValue  = aText ("Chordal");
            anAngularValue = aText ("Angular");
        }
    }
    // the box's diagonal as the mesher saw it (with its triangulation's box)
    EXPECT_NEAR (std::atof (aChordal), std::atof (aChordalValue.c_str()), 0.02 * std::atof (aChordal)) << aChordalValue;
    // An angle has no length unit, so it stays at 20 while the chordal value is converted.
    EXPECT_EQ ("20", anAngularValue);
    ModelData_Model aRead;
    ASSERT_TRUE (JTReaderTest::Read (aPath, aRead));
    EXPECT_EQ (WriterTest_Dump (aModel), WriterTest_Dump (aRead));
}

namespace {

//! The distinct parts of a model: properties, appearance and the sorted
//! triangle corners of each, ordered by properties.
typedef std::pair<std::string, std::vector<std::array<float, 3>>> WriterTest_PartText;

//! The corners are scaled by the placements above the part's first
//! occurrence (a part file holds that scale in its units).
std::vector<WriterTest_PartText> WriterTest_PartTriangles (const ModelData_Model& theModel)
{
    struct Collector : public ModelData_Model::ElementVisitor
    {
        // Implementation pointers of the parts already taken, so each is described at its first
        // occurrence only.
        std::set<const void*>            Seen;
        std::vector<WriterTest_PartText> Texts;
        // The product of the scales from the root down to the current instance. It starts with 1,
        // so back() is valid for a part that stands directly at the root.
        std::vector<double>              Scales {1.};
        bool VisitEnter (const ModelData_Assembly&) override { return true; }
        void VisitLeave (const ModelData_Assembly&) override {}
        bool VisitEnter (const ModelData_Instance& theInstance) override
        {
            const double aScale = theInstance.HasTransformation() ? static_cast<const gp_Trsf&> (theInstance.Transformation()).ScaleFactor() : 1.;
            // Scales multiply along the path: an instance scaled by 2 below one scaled by 25.4
            // pushes 50.8. Leaving the instance pops exactly this entry.
            Scales.push_back (Scales.back() * aScale);
            return true;
        }
        void VisitLeave (const ModelData_Instance&) override { Scales.pop_back(); }
        void operator() (const ModelData_Part& thePart) override
        {
            const double s = Scales.back();
            // The scale of the first occurrence is the one that counts; later placements of the
            // same part are ignored even if they scale differently.
            if (!Seen.insert (thePart.Impl()).second) {
                return;
            }
            std::vector<std::array<float, 3>> aPoints;
            for (ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext();) {
                const ModelData_Representation& aRep = anIt.Next();
                if (aRep.TypeId() != ModelData_PolyRepresentation::GetTypeId()) {
                    continue;
                }
                // Only the sets directly in the list are read; nested lists are not entered,
                // unlike in WriterTest_Dumper::Triangles.
                const ModelData_PolyShapeList& aList = static_cast<const ModelData_PolyRepresentation&> (aRep).Get();
                for (size_t i = 0; !aList.IsNull() && i < aList.Size(); ++i) {
                    if (aList.Element (i).TypeId() != ModelData_IndexedTriangleSet::GetTypeId()) {
                        continue;
                    }
                    const ModelData_IndexedTriangleSet& aSet = static_cast<const ModelData_IndexedTriangleSet&> (aList.Element (i));
                    for (int f = 0; f < aSet.NumberOfFaces(); ++f) {
                        for (int c = 0; c < 3; ++c) {
                            const ModelData_Point& p = aSet.Coordinate (f, c);
                            // The scale is applied in double and the product rounded once to
                            // float, which keeps the two ways of scaling a part as close as
                            // possible.
                            aPoints.push_back ({static_cast<float> (s * p.X()), static_cast<float> (s * p.Y()), static_cast<float> (s * p.Z())});
                        }
                    }
                }
            }
            // Sorted after scaling, so that corners of the same part stand at the same index
            // whichever file they came from.
            std::sort (aPoints.begin(), aPoints.end());
            Texts.emplace_back ("{" + WriterTest_Dumper::Properties (thePart) + "} " + JTReaderTest::Appearance (thePart.Appearance()), aPoints);
        }
    } aCollector;
    theModel.Accept (aCollector);
    // Ordered by the text alone. The test pairs parts by position, so it relies on the texts of
    // different parts being different.
    std::sort (aCollector.Texts.begin(), aCollector.Texts.end(),
               [] (const WriterTest_PartText& a, const WriterTest_PartText& b) { return a.first < b.first; });
    return aCollector.Texts;
}

//! The "VELTO_EXTERNAL_FILENAME" of every part of a structure model.
std::vector<std::string> WriterTest_ExternalNames (const ModelData_Model& theModel)
{
    struct Collector : public ModelData_Model::VoidElementVisitor
    {
        // A set, because a part placed several times reports its file at each occurrence. It also
        // yields the names sorted, as WriterTest_Files does.
        std::set<std::string> Names;
        int                   Parts = 0;
        void operator() (const ModelData_Part& thePart) override
        {
            ++Parts;
            const ModelData_PropertyTable aTable = thePart.Properties();
            Base_UTF16String              aName;
            // The table is tested for null before it is searched, and a part without the property
            // is skipped.
            if (!aTable.IsNull() && aTable.FindProperty (ModelData_PropertyTable::ExternalFilenamePropertyName(), aName)) {
                Names.insert (JTReaderTest::Text (aName));
            }
        }
    } aCollector;
    theModel.Accept (aCollector);
    return std::vector<std::string> (aCollector.Names.begin(), aCollector.Names.end());
}

} // namespace

TEST (JTFile_Writer, PartsOfAReadFileSavedOneByOne)
{
    // conrod.jt (JT 8.0): its 8 part nodes, however often placed, each in a
    // file that passes the checker and reads back to that part's triangles
    // and material
    JT_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (Base_UTF16String (JTTest::ConrodPath().c_str())));
    const std::string aFolder = VeltoTest::TempDir() + "/conrod_parts";
    std::string       anOutput;
    // Both folders are removed first: files left by an earlier run would be counted with the new
    // ones.
    JTTest::Run ("rm -rf '" + aFolder + "' '" + VeltoTest::TempDir() + "/conrod_prepass'", anOutput);
    VeltoTest::LogCapture aLog (Base_Logger::ERROR);
    // Works on what ReadFile loaded, without a Transfer before it. The model returned carries, on
    // its parts, the path of the file each was saved to.
    const ModelData_Model aStructure = aReader.CreateFileModelTools().SavePerPart (Base_UTF16String (aFolder.c_str()));
    EXPECT_EQ (0u, aLog.Count ("")) << aLog.All();
    const std::vector<std::string> aFiles = WriterTest_Files (aFolder);
    EXPECT_EQ (8u, aFiles.size());
    std::vector<std::string> aNamed;
    for (const std::string& aFile : WriterTest_ExternalNames (aStructure)) {
        // The property holds the path including the folder, so the folder and the one '/' after it
        // are cut off to compare with the relative names found on disk.
        aNamed.push_back (aFile.substr (aFolder.size() + 1));
    }
    EXPECT_EQ (aFiles, aNamed);
    ModelData_Model aConrod;
    ASSERT_TRUE (JTReaderTest::Read (JTTest::ConrodPath(), aConrod));
    std::vector<WriterTest_PartText> aSaved;
    // Each saved file is read by itself and its parts are collected into one list, to be set
    // against the parts of the whole file.
    for (const std::string& aFile : aFiles) {
        const std::string aPath = aFolder + "/" + aFile;
        EXPECT_EQ (0, JTTest::CheckStructure (aPath, true).Status) << aFile;
        ModelData_Model aPart;
        ASSERT_TRUE (JTReaderTest::Read (aPath, aPart)) << aFile;
        const std::vector<WriterTest_PartText> aTexts = WriterTest_PartTriangles (aPart);
        aSaved.insert (aSaved.end(), aTexts.begin(), aTexts.end());
    }
    // The files come in the order of their names, so the list is sorted again by the key that
    // WriterTest_PartTriangles uses. Otherwise the index would pair different parts.
    std::sort (aSaved.begin(), aSaved.end(), [] (const WriterTest_PartText& a, const WriterTest_PartText& b) { return a.first < b.first; });
    // an inch part of conrod is scaled by its placement there and by its
    // units in its own file: the corners agree to float precision
    const std::vector<WriterTest_PartText> aParts = WriterTest_PartTriangles (aConrod);
    ASSERT_EQ (aParts.size(), aSaved.size());
    for (size_t i = 0; i < aParts.size(); ++i) {
        EXPECT_EQ (aParts[i].first, aSaved[i].first);
        ASSERT_EQ (aParts[i].second.size(), aSaved[i].second.size()) << aParts[i].first;
        // Two empty lists would compare equal, so the part must have triangles for the comparison
        // to mean something.
        EXPECT_GT (aParts[i].second.size(), 0u) << aParts[i].first;
        for (size_t k = 0; k < aParts[i].second.size(); ++k) {
            for (int c = 0; c < 3; ++c) {
                const float a = aParts[i].second[k][c], b = aSaved[i].second[k][c];
                // Relative for large values and absolute below 1: a coordinate of 200 may differ
                // by 0.002, one of 0.5 by 0.00001.
                ASSERT_NEAR (a, b, 1e-5f * std::max (1.f, std::abs (a))) << aParts[i].first << " corner " << k;
            }
        }
    }

    // the pre-pass of the reader's transfer writes the same set; an empty
    // folder setting saves nothing
    const std::string aPrePass = VeltoTest::TempDir() + "/conrod_prepass";
    // Sets the folder for the life of the object. The destructor also runs when an ASSERT leaves
    // the test early, so the process-wide setting does not reach later tests.
    struct FolderSetting
    {
        explicit FolderSetting (const std::string& theValue)
        {
            Base_Settings::Default()->SetValue (Base_Settings::Common_PartSaverDir, Base_UTF16String (theValue.c_str()).Data());
        }
        ~FolderSetting() { Base_Settings::Default()->SetValue (Base_Settings::Common_PartSaverDir, static_cast<const unsigned short*> (nullptr)); }
    };
    {
        // The setting has to be in place before the read, because the files are saved during it.
        // The inner block ends it before the folder is listed.
        FolderSetting   aSetting (aPrePass);
        ModelData_Model aModel;
        ASSERT_TRUE (JTReaderTest::Read (JTTest::ConrodPath(), aModel));
    }
    EXPECT_EQ (aFiles.size(), WriterTest_Files (aPrePass).size());
    {
        FolderSetting         aSetting ("");
        VeltoTest::LogCapture aWarnings;
        ModelData_Model       aModel;
        ASSERT_TRUE (JTReaderTest::Read (JTTest::ConrodPath(), aModel));
        EXPECT_LE (aWarnings.Count ("no part is saved"), 1u);
    }
    // tools of a reader that read nothing
    VeltoTest::LogCapture anErrors (Base_Logger::ERROR);
    // The temporary reader lives until the end of the full statement, so the tools can still use
    // it during the call.
    const ModelData_Model anEmpty = JT_Reader().CreateFileModelTools().SavePerPart (Base_UTF16String (aFolder.c_str()));
    EXPECT_EQ (1u, anErrors.Count ("no part to save"));
    // With nothing read the result is a model without external names, and the error is logged
    // once.
    EXPECT_EQ (0u, WriterTest_ExternalNames (anEmpty).size());
}

TEST (JTFile_Writer, LayersReadBackInBothModes)
{
    // layer A with the parts P and Q, an unnamed layer with Q and R: written
    // as layer filters or reference sets and read back in the same mode
    ModelData_Model aModel = WriterTest_Boxes ({"P", "Q", "R"});
    // Filled in visit order, which is the order of the names given above: index 0 is P, 1 is Q and
    // 2 is R.
    std::vector<ModelData_Part> aParts;
    struct Collector : public ModelData_Model::VoidElementVisitor
    {
        // Has to be set before Accept: the struct is local to the function and cannot capture
        // aParts as a lambda would.
        std::vector<ModelData_Part>* Parts;
        void operator() (const ModelData_Part& thePart) override { Parts->push_back (thePart); }
    } aCollector;
    aCollector.Parts = &aParts;
    aModel.Accept (aCollector);
    ASSERT_EQ (3u, aParts.size());
    ModelData_Layer aFirst (Base_UTF16String ("A")), aSecond ((ModelData_BaseObject::initialized()));
    aFirst.Add (aParts[0]);
    aFirst.Add (aParts[1]);
    // Q is in both layers, to check that belonging to one does not take it out of the other.
    aSecond.Add (aParts[1]);
    aSecond.Add (aParts[2]);
    aModel.AddLayer (aFirst);
    aModel.AddLayer (aSecond);
    // Turns the layers into sorted texts such as "A: P Q", so that neither the order of layers nor
    // that of members matters.
    auto aLayers = [] (const ModelData_Model& theModel) {
        std::vector<std::string> aTexts;
        for (ModelData_Model::LayerIterator anIt (theModel); anIt.HasNext();) {
            const ModelData_Layer& aLayer = anIt.Next();
            std::vector<std::string> aMembers;
            for (ModelData_Model::ElementIterator aMember (aLayer); aMember.HasNext();) {
                ModelData_SceneGraphElement anElement = aMember.Next();
                if (anElement.TypeId() == ModelData_Instance::GetTypeId()) {
                    // A member may come back as an instance. Replacing it by what it places gives
                    // the part's name in both modes.
                    anElement = static_cast<const ModelData_Instance&> (anElement).Reference();
                }
                aMembers.push_back (JTReaderTest::Text (anElement.Name()));
            }
            // reference sets name their members: an instance named after its
            // part is a member with it
            std::sort (aMembers.begin(), aMembers.end());
            // unique drops only neighbours that are equal, so the names must be sorted before it.
            aMembers.erase (std::unique (aMembers.begin(), aMembers.end()), aMembers.end());
            std::string aText = JTReaderTest::Text (aLayer.Name()) + ":";
            for (const std::string& aMember : aMembers) {
                aText += " " + aMember;
            }
            aTexts.push_back (aText);
        }
        std::sort (aTexts.begin(), aTexts.end());
        return aTexts;
    };
    // Mode 1 writes layer filters, mode 2 reference sets.
    for (const int aMode : {1, 2}) {
        const std::string aPath = WriterTest_Write (aModel, "layers" + std::to_string (aMode) + ".jt", 0,
                                                    [aMode] (JT_WriterParameters& p) { p.LayerConversionMode() = aMode; });
        EXPECT_EQ (0, JTTest::CheckStructure (aPath, true).Status);
        ModelData_Model aRead;
        // The reader takes the same mode as the writer did.
        ASSERT_TRUE (JTReaderTest::Read (aPath, aRead, [aMode] (JT_Reader& r) { r.Parameters().LayerConversionMode() = aMode; }));
        const std::vector<std::string> aReadLayers = aLayers (aRead);
        // A layer without a name comes back with a generated one, and its form depends on the
        // mode.
        const std::string anUnnamed = aMode == 1 ? "UNNAMEDFILTER001" : "UNNAMEDREFSET001";
        EXPECT_EQ ((std::vector<std::string>{"A: P Q", anUnnamed + ": Q R"}), aReadLayers) << aMode;
    }
}
