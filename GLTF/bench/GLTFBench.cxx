// glTF and X3D writing side by side with the kernel's glTF writer: a
// generated 2 M-triangle mesh and an assembly of 1,000 instances of ten
// parts, at 1 and 8 threads; time, peak memory and file sizes. X3D writing
// and reading of the large mesh have no installed peer: time, memory, MB/s.
// Each measurement runs in a child process of its own.

#include <STL/bench/MeshBenchHarness.hxx>

#include <Base_UTF16String.hxx>
#include <GLTF_Writer.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>
#include <X3D_Reader.hxx>
#include <X3D_Writer.hxx>

#include <BRep_Builder.hxx>
#include <Message_ProgressRange.hxx>
#include <Poly_Triangulation.hxx>
#include <RWGltf_CafWriter.hxx>
#include <TColStd_IndexedDataMapOfStringString.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Face.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <tbb/global_control.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

//! A wavy sheet of theN x theN squares, two triangles each, in millimetres.
struct Grid
{
    // Row by row along x: the point at column i of row j has index j * (theN + 1) + i.
    std::vector<velto::ModelData_Point> myPoints;
    // Three zero-based point indices per triangle, so the triangle count is the size divided by 3.
    std::vector<int>                    myIndices;
};

// theN must be at least 1, because both coordinates are divided by it. Points come first and
// triangles second, both row by row, so the indices can be computed without a lookup.
Grid MakeGrid (int theN, double theSize)
{
    Grid aGrid;
    // One more point than squares in each direction: 1000 squares a side need 1001 x 1001 =
    // 1,002,001 points.
    aGrid.myPoints.reserve (size_t (theN + 1) * (theN + 1));
    for (int j = 0; j <= theN; ++j) {
        for (int i = 0; i <= theN; ++i) {
            const double x = theSize * i / theN, y = theSize * j / theN;
            // The height stays within 5% of the side length: a 1000 mm sheet waves between -50 and
            // 50 mm.
            aGrid.myPoints.emplace_back (x, y, 0.05 * theSize * std::sin (x / theSize * 12.) * std::cos (y / theSize * 9.));
        }
    }
    aGrid.myIndices.reserve (size_t (theN) * theN * 6);
    for (int j = 0; j < theN; ++j) {
        for (int i = 0; i < theN; ++i) {
            // Corners of one square: a and b on row j, c and d above them on row j + 1. With theN
            // = 50 the first square has a = 0, b = 1, c = 51, d = 52 and gives triangles 0, 1, 52
            // and 0, 52, 51. Both run counterclockwise seen from +Z, so neighbouring triangles
            // face the same way.
            const int a = j * (theN + 1) + i, b = a + 1, c = a + theN + 1, d = c + 1;
            aGrid.myIndices.insert (aGrid.myIndices.end(), { a, b, d, a, d, c });
        }
    }
    return aGrid;
}

velto::ModelData_Part GridPart (const Grid& theGrid, const std::string& theName)
{
    // The extra parentheses make the argument an expression, so this line cannot be parsed as a
    // function declaration.
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (theGrid.myPoints.data(), theGrid.myPoints.size(), theGrid.myIndices.data(), theGrid.myIndices.size());
    return velto::ModelData_Part (velto::ModelData_PolyRepresentation (aSet), velto::Base_UTF16String (theName));
}

// Puts the same points and triangles into a kernel face that carries only a triangulation and no
// surface, so the kernel has nothing to mesh.
TopoDS_Face GridFace (const Grid& theGrid)
{
    // The last argument, false, leaves out UV coordinates per node.
    const Handle (Poly_Triangulation) aTri =
        new Poly_Triangulation (int (theGrid.myPoints.size()), int (theGrid.myIndices.size() / 3), false);
    for (size_t i = 0; i < theGrid.myPoints.size(); ++i) {
        const velto::ModelData_Point& p = theGrid.myPoints[i];
        // Kernel nodes and triangles are numbered from 1, the grid's from 0.
        aTri->SetNode (int (i) + 1, gp_Pnt (p.X(), p.Y(), p.Z()));
    }
    for (size_t t = 0; t < theGrid.myIndices.size() / 3; ++t) {
        // The stored indices shift by one as well: 0, 1, 52 becomes 1, 2, 53.
        aTri->SetTriangle (int (t) + 1, Poly_Triangle (theGrid.myIndices[3 * t] + 1, theGrid.myIndices[3 * t + 1] + 1,
                                                       theGrid.myIndices[3 * t + 2] + 1));
    }
    TopoDS_Face  aFace;
    BRep_Builder aBuilder;
    aBuilder.MakeFace (aFace, aTri);
    return aFace;
}

const int THE_BIG_N   = 1000; // 2 M triangles
const int THE_PART_N  = 50;   // 5,000 triangles per part of the assembly
const int THE_PARTS   = 10;
// Placements of each part: 10 parts x 100 placements give the 1,000 instances.
const int THE_PLACED  = 100;

// Must stay in step with KernelDocument: same grid sizes, part sizes and offsets, or the two
// writers are timed on different scenes.
velto::ModelData_Model OurModel (bool theAssembly)
{
    velto::ModelData_Model aModel;
    if (!theAssembly) {
        aModel.AddRoot (GridPart (MakeGrid (THE_BIG_N, 1000.), "mesh"));
        return aModel;
    }
    velto::ModelData_Assembly anAssembly (velto::Base_UTF16String ("assembly"));
    for (int p = 0; p < THE_PARTS; ++p) {
        // The side grows from 100 to 109 mm with p, so no two parts have the same geometry. The
        // part is built once, outside the inner loop, and that one object is passed for all its
        // instances.
        const velto::ModelData_Part aPart = GridPart (MakeGrid (THE_PART_N, 100. + p), "part" + std::to_string (p));
        for (int i = 0; i < THE_PLACED; ++i) {
            // A 200 mm step exceeds the largest part, so instances do not overlap; the last one of
            // part 9 sits at x = 19,800, y = 1,800.
            anAssembly.AddInstance (aPart, velto::ModelData_Transformation (velto::ModelData_Vector (200. * i, 200. * p, 0.)));
        }
    }
    aModel.AddRoot (anAssembly);
    return aModel;
}

Handle (TDocStd_Document) KernelDocument (bool theAssembly)
{
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("BinXCAF", aDoc);
    const Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    if (!theAssembly) {
        // The false keeps the shape a single part instead of expanding it into an assembly.
        aTool->AddShape (GridFace (MakeGrid (THE_BIG_N, 1000.)), false);
        return aDoc;
    }
    // An empty shape label; it becomes an assembly once components are added to it.
    const TDF_Label anAssembly = aTool->NewShape();
    for (int p = 0; p < THE_PARTS; ++p) {
        const TDF_Label aPart = aTool->AddShape (GridFace (MakeGrid (THE_PART_N, 100. + p)), false);
        for (int i = 0; i < THE_PLACED; ++i) {
            gp_Trsf aTrsf;
            aTrsf.SetTranslation (gp_Vec (200. * i, 200. * p, 0.));
            aTool->AddComponent (anAssembly, aPart, TopLoc_Location (aTrsf));
        }
    }
    // Adding components does not refresh the assembly's own compound shape; this call rebuilds it
    // and has to follow the last AddComponent.
    aTool->UpdateAssemblies();
    return aDoc;
}

// Adds up the named file and every .bin file beside it, since a text glTF keeps its geometry in a
// separate buffer. This is right only while each output has a directory to itself. A directory
// that cannot be opened gives 0.
long FileBytes (const std::string& thePath)
{
    std::error_code anError;
    long            aSize = 0;
    const std::filesystem::path aPath (thePath);
    for (const auto& anEntry : std::filesystem::directory_iterator (aPath.parent_path(), anError)) {
        const std::string aName = anEntry.path().filename().string();
        if (aName == aPath.filename().string() || (aName.size() > 4 && aName.compare (aName.size() - 4, 4, ".bin") == 0)) {
            aSize += long (anEntry.file_size());
        }
    }
    return aSize;
}

// Returns the seconds spent in Transfer and WriteFile together, or -1 if either fails.
double OurGLTF (bool theAssembly, bool theBinary, int theThreads, const std::string& thePath)
{
    // The limit holds as long as this object lives, so it must be declared before the work and
    // stay in scope until the return.
    tbb::global_control           aLimit (tbb::global_control::max_allowed_parallelism, size_t (theThreads));
    const velto::ModelData_Model aModel = OurModel (theAssembly);
    // Started after the model is built, which keeps mesh generation out of the time.
    MeshBench::Stopwatch         aWatch;
    velto::GLTF_Writer           aWriter;
    aWriter.Parameters().GLTFFormat() = theBinary ? velto::GLTF_WriterParameters::GLB : velto::GLTF_WriterParameters::GLTF;
    if (!aWriter.Transfer (aModel) || !aWriter.WriteFile (velto::Base_UTF16String (thePath))) {
        return -1.;
    }
    return aWatch.Seconds();
}

double KernelGLTF (bool theAssembly, bool theBinary, const std::string& thePath)
{
    const Handle (TDocStd_Document) aDoc = KernelDocument (theAssembly);
    MeshBench::Stopwatch aWatch;
    RWGltf_CafWriter     aWriter (thePath.c_str(), theBinary);
    // Declares the input as millimetres (0.001 m), so a 1000 mm side is written as 1 m.
    aWriter.ChangeCoordinateSystemConverter().SetInputLengthUnit (0.001);
    TColStd_IndexedDataMapOfStringString anInfo;
    if (!aWriter.Perform (aDoc, anInfo, Message_ProgressRange())) {
        return -1.;
    }
    return aWatch.Seconds();
}

} // namespace

int main()
{
    const std::string aDir = std::filesystem::temp_directory_path().string() + "/velto-gltf-bench";
    // Leftovers of an interrupted run would otherwise be counted by FileBytes.
    std::filesystem::remove_all (aDir);
    std::printf ("machine load before: %s\n", VeltoBench::LoadAverage().c_str());
    for (const bool isAssembly : { false, true }) {
        for (const bool isBinary : { true, false }) {
            const std::string aWhat = std::string (isAssembly ? "1,000 instances" : "2 M triangles") + (isBinary ? ", GLB" : ", text");
            const std::string aCase = aDir + (isAssembly ? "/asm" : "/big") + (isBinary ? "-glb" : "-text");
            // Separate directories for the two writers, such as big-text-ours and big-text-kernel,
            // keep their .bin files apart for FileBytes.
            std::filesystem::create_directories (aCase + "-ours");
            std::filesystem::create_directories (aCase + "-kernel");
            const std::string anOurs   = aCase + "-ours/out" + (isBinary ? ".glb" : ".gltf");
            const std::string aKernels = aCase + "-kernel/out" + (isBinary ? ".glb" : ".gltf");
            const MeshBench::Sample aOne   = MeshBench::Median ([&] { return OurGLTF (isAssembly, isBinary, 1, anOurs); }, 3);
            const MeshBench::Sample anEight = MeshBench::Median ([&] { return OurGLTF (isAssembly, isBinary, 8, anOurs); }, 3);
            const MeshBench::Sample aKernel = MeshBench::Median ([&] { return KernelGLTF (isAssembly, isBinary, aKernels); }, 3);
            MeshBench::Report (aWhat, aOne, anEight, aKernel);
            std::printf ("%-34s file sizes: ours %.1f MB, kernel %.1f MB\n", "", FileBytes (anOurs) / 1048576.,
                         FileBytes (aKernels) / 1048576.);
        }
    }

    // X3D of the large mesh.
    const std::string anX3D = aDir + "/big.x3d";
    // The file stays on disk after the measurement; its size and the read test below depend on it.
    const MeshBench::Sample aWrite = MeshBench::Median (
        [&] {
            const velto::ModelData_Model aModel = OurModel (false);
            MeshBench::Stopwatch         aWatch;
            velto::X3D_Writer            aWriter;
            return aWriter.Transfer (aModel) && aWriter.WriteFile (velto::Base_UTF16String (anX3D)) ? aWatch.Seconds() : -1.;
        },
        3);
    const double aMB = double (std::filesystem::file_size (anX3D)) / 1048576.;
    const MeshBench::Sample aRead = MeshBench::Median (
        [&] {
            // Unlike in the write test, the clock starts first: parsing the file and building the
            // model are both part of the read time.
            MeshBench::Stopwatch        aWatch;
            velto::internal::X3D_Reader aReader;
            velto::ModelData_Model      aModel;
            return aReader.ReadFile (velto::Base_UTF16String (anX3D)) && aReader.Transfer (aModel) ? aWatch.Seconds() : -1.;
        },
        3);
    // Both rates divide the size of the X3D file by the time: 300 MB in 2 s would print 150 MB/s.
    std::printf ("X3D write, 2 M triangles: %.3f s, %.1f MB peak, %.1f MB file, %.1f MB/s\n", aWrite.Seconds,
                 aWrite.PeakKB / 1024., aMB, aMB / aWrite.Seconds);
    std::printf ("X3D read,  2 M triangles: %.3f s, %.1f MB peak, %.1f MB/s\n", aRead.Seconds, aRead.PeakKB / 1024.,
                 aMB / aRead.Seconds);
    std::printf ("machine load after: %s\n", VeltoBench::LoadAverage().c_str());
    std::filesystem::remove_all (aDir);
    return 0;
}
