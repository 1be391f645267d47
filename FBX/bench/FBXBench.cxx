// FBX parsing and writing side by side with assimp 5.2.5 (Debian's library).
//
// Parsing: our file to scene (FBXRM_Parser) at 1 and 8 threads against
// Assimp::Importer::ReadFile without post-processing, on the shared FBX
// files and a generated mesh of 2 million triangles written by our writer
// as binary 7400 (deflated arrays) and as text 7500.
// Writing: that mesh's scene written by us as binary 7400 and text 7500
// against assimp's text exporter ("fbxa"; its binary exporter writes files
// it cannot read back), given the same mesh as assimp reads it from our file.
//
// Every run is a child process of its own (its time and the peak memory it
// adds); the median of the runs is printed.
// Usage: bench_FBXBench [runs] [work folder]

#include <Velto/bench/VeltoBench.hxx>

#include <Base_UTF16String.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>
#include <FBXRM_Parser.hxx>
#include <FBXWM_Formatter.hxx>
#include <FBX_WriterParameters.hxx>

#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <tbb/global_control.h>

#include <cmath>
#include <sys/stat.h>

namespace FBXBench {

using namespace velto::internal;

//! A (theSide + 1)^2 grid of points, 2 x theSide^2 triangles, normals and
//! texture coordinates per point.
std::shared_ptr<FBXBase_Model> MakeMesh (int theSide)
{
    std::shared_ptr<FBXBase_Model> aModel = std::make_shared<FBXBase_Model>();
    FBXBase_Node*                   aNode  = aModel->CreateNode ("surface");
    aModel->RootNode()->AddChild (aNode);
    FBXBase_Mesh* aMesh = aModel->CreateMesh ("surface");
    aNode->SetNodeAttribute (aMesh);
    const int aRow = theSide + 1;
    aMesh->InitControlPoints (aRow * aRow);
    std::vector<double>&        aPoints  = aMesh->ControlPointCoordinates();
    FBXBase_LayerElementNormal* aNormals = aMesh->CreateElementNormal();
    aNormals->SetMappingMode (FBXBase_LayerElement::eByControlPoint);
    FBXBase_LayerElementUV* anUVs = aMesh->CreateElementUV ("map1");
    anUVs->SetMappingMode (FBXBase_LayerElement::eByControlPoint);
    for (int y = 0; y < aRow; ++y) {
        for (int x = 0; x < aRow; ++x) {
            const size_t i = static_cast<size_t> (y * aRow + x);
            aPoints[3 * i]     = x * 0.01;
            aPoints[3 * i + 1] = y * 0.01;
            aPoints[3 * i + 2] = 0.05 * std::sin (x * 0.03) * std::cos (y * 0.02);
            aNormals->AddDirect (FBXBase_Vector3 (0.0, 0.0, 1.0));
            anUVs->AddDirect (x / double (theSide), y / double (theSide));
        }
    }
    std::vector<int> aCorners, aStarts (1, 0);
    aCorners.reserve (static_cast<size_t> (6) * theSide * theSide);
    aStarts.reserve (static_cast<size_t> (2) * theSide * theSide + 1);
    for (int y = 0; y < theSide; ++y) {
        for (int x = 0; x < theSide; ++x) {
            const int a = y * aRow + x, b = a + 1, c = a + aRow + 1, d = a + aRow;
            aCorners.insert (aCorners.end(), { a, b, c });
            aStarts.push_back (static_cast<int> (aCorners.size()));
            aCorners.insert (aCorners.end(), { a, c, d });
            aStarts.push_back (static_cast<int> (aCorners.size()));
        }
    }
    aMesh->SetPolygons (std::move (aCorners), std::move (aStarts));
    return aModel;
}

bool Write (FBXBase_Model& theModel, const std::string& thePath, velto::FBX_WriterParameters::Version theVersion, bool theIsText)
{
    velto::FBX_WriterParameters aParameters;
    aParameters.FBXVersion() = theVersion;
    aParameters.IsText()     = theIsText;
    return FBXWM_Formatter (velto::Base_ProgressStatus(), &aParameters)
        .Format (velto::Base_UTF16String (thePath.c_str()), theModel, FBXWM_Formatter::FBX);
}

long OursParse (const std::string& thePath, int theThreads)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    const std::shared_ptr<FBXBase_Model> aScene =
        FBXRM_Parser (velto::Base_ProgressStatus(), true).Parse (velto::Base_UTF16String (thePath.c_str()));
    return aScene ? static_cast<long> (aScene->ObjectCount()) : -1;
}

long AssimpParse (const std::string& thePath)
{
    Assimp::Importer anImporter;
    const aiScene*   aScene = anImporter.ReadFile (thePath, 0);
    return aScene ? static_cast<long> (aScene->mNumMeshes) : -1;
}

double FileMB (const std::string& thePath)
{
    struct stat aStat {};
    return ::stat (thePath.c_str(), &aStat) == 0 ? aStat.st_size / 1048576.0 : 0.0;
}

struct Figures
{
    double mySeconds = -1.0;
    double myMB      = 0.0;
};

//! Runs thePrepare in a child, then times the step it returns and the
//! memory the step adds; the medians of theRuns children.
Figures Median (const std::function<std::function<long()>()>& thePrepare, int theRuns)
{
    std::vector<double> aSeconds, aPeaks;
    for (int r = 0; r < theRuns; ++r) {
        const VeltoBench::ChildRun<VeltoBench::StepFigures> aRun = VeltoBench::RunInChild<VeltoBench::StepFigures> ([&] {
            const std::function<long()> aStep = thePrepare();
            VeltoBench::ResetPeak();
            const long                  aBase  = VeltoBench::StatusKiB ("VmRSS");
            const VeltoBench::Stopwatch aWatch;
            VeltoBench::StepFigures     aFigures;
            aFigures.Count        = aStep();
            aFigures.Seconds      = aWatch.Seconds();
            aFigures.ExtraPeakKiB = VeltoBench::StatusKiB ("VmHWM") - aBase;
            return aFigures;
        });
        if (!aRun.Ok || aRun.Value.Count < 0) {
            std::fprintf (stderr, "a run failed\n");
            return Figures();
        }
        aSeconds.push_back (aRun.Value.Seconds);
        aPeaks.push_back (aRun.Value.ExtraPeakKiB / 1024.0);
    }
    return Figures { VeltoBench::Median (aSeconds), VeltoBench::Median (aPeaks) };
}

//! A step with nothing to prepare.
std::function<std::function<long()>()> Plain (const std::function<long()>& theStep)
{
    return [theStep] { return theStep; };
}

void Line (const std::string& theWhat, double theFileMB, const Figures& theOurs1, const Figures& theOurs8, const Figures& theAssimp)
{
    std::printf ("%-44s %8.1f MB | ours 1t %7.3f s %7.1f MB %7.1f MB/s | ours 8t %7.3f s %7.1f MB | assimp %7.3f s %7.1f MB | "
                 "speed x%.2f (1t) x%.2f (8t), memory x%.2f\n",
                 theWhat.c_str(), theFileMB, theOurs1.mySeconds, theOurs1.myMB, theFileMB / theOurs1.mySeconds, theOurs8.mySeconds,
                 theOurs8.myMB, theAssimp.mySeconds, theAssimp.myMB, theAssimp.mySeconds / theOurs1.mySeconds,
                 theAssimp.mySeconds / theOurs8.mySeconds, theAssimp.myMB / std::max (theOurs8.myMB, 1e-3));
    std::fflush (stdout);
}

} // namespace FBXBench

int main (int argc, char** argv)
{
    const int         aRuns = argc > 1 ? std::max (1, std::atoi (argv[1])) : 3;
    const std::string aDir  = argc > 2 ? argv[2] : "/tmp/velto-fbx-bench-" + std::to_string (::getpid());
    std::system (("mkdir -p '" + aDir + "'").c_str());
    std::printf ("load: %s\n", VeltoBench::LoadAverage().c_str());

    // The generated mesh: 1000 x 1000 quads, 2 million triangles. Made in a
    // child, so that the parent starts no threads before it forks.
    const int         THE_SIDE = 1000;
    const std::string aBinary  = aDir + "/mesh2M_7400.fbx";
    const std::string aText    = aDir + "/mesh2M_7500.fbx";
    const VeltoBench::StepFigures aMade = VeltoBench::RunStepInChild ([&] {
        const std::shared_ptr<velto::internal::FBXBase_Model> aModel = FBXBench::MakeMesh (THE_SIDE);
        return FBXBench::Write (*aModel, aBinary, velto::FBX_WriterParameters::FBX_2014, false)
                    && FBXBench::Write (*aModel, aText, velto::FBX_WriterParameters::FBX_2016, true)
                 ? 0L
                 : -1L;
    });
    if (aMade.Count != 0) {
        std::fprintf (stderr, "cannot write the generated mesh\n");
        return 1;
    }

    // The first call into each library binds its symbols; do it here, on
    // one thread, so that no child pays for it.
    velto::internal::FBXRM_Parser (velto::Base_ProgressStatus(), false).Parse (velto::Base_UTF16String (VeltoBench::DataPath ("fbx/box.fbx").c_str()));
    FBXBench::AssimpParse (VeltoBench::DataPath ("fbx/box.fbx"));

    std::vector<std::string> aFiles;
    for (const char* aName : { "box.fbx", "phong_cube.fbx", "box.FBX", "box_embedded_texture_fragmented.fbx", "cubes_with_names.fbx" }) {
        aFiles.push_back (VeltoBench::DataPath (std::string ("fbx/") + aName));
    }
    aFiles.push_back (aBinary);
    aFiles.push_back (aText);
    for (const std::string& aFile : aFiles) {
        const std::string aName = "parse " + aFile.substr (aFile.rfind ('/') + 1);
        FBXBench::Line (aName, FBXBench::FileMB (aFile), FBXBench::Median (FBXBench::Plain ([&] { return FBXBench::OursParse (aFile, 1); }), aRuns),
                        FBXBench::Median (FBXBench::Plain ([&] { return FBXBench::OursParse (aFile, 8); }), aRuns),
                        FBXBench::Median (FBXBench::Plain ([&] { return FBXBench::AssimpParse (aFile); }), aRuns));
    }

    // Writing the mesh: the scene is made (or read, for assimp) before the clock starts.
    const std::string anOut = aDir + "/out.fbx";
    for (const bool isText : { false, true }) {
        const auto anOurs = [&] (int theThreads) {
            return FBXBench::Median (
                [&, theThreads] {
                    auto aLimit = std::make_shared<tbb::global_control> (tbb::global_control::max_allowed_parallelism,
                                                                         static_cast<size_t> (theThreads));
                    const std::shared_ptr<velto::internal::FBXBase_Model> aModel = FBXBench::MakeMesh (THE_SIDE);
                    return std::function<long()> ([&, aLimit, aModel] {
                        return FBXBench::Write (*aModel, anOut,
                                                isText ? velto::FBX_WriterParameters::FBX_2016 : velto::FBX_WriterParameters::FBX_2014,
                                                isText)
                                 ? 0L
                                 : -1L;
                    });
                },
                aRuns);
        };
        const FBXBench::Figures anOurs1 = anOurs (1), anOurs8 = anOurs (8);
        const double            aSize   = FBXBench::FileMB (anOut);
        const std::string       anAssimpOut = aDir + "/assimp.fbx";
        const FBXBench::Figures anAssimp    = FBXBench::Median (
            [&] {
                auto anImporter = std::make_shared<Assimp::Importer>();
                const aiScene* aScene = anImporter->ReadFile (aBinary, 0);
                return std::function<long()> ([anImporter, aScene, &anAssimpOut] {
                    Assimp::Exporter anExporter;
                    return aScene && anExporter.Export (aScene, "fbxa", anAssimpOut) == AI_SUCCESS ? 0L : -1L;
                });
            },
            aRuns);
        FBXBench::Line (std::string ("write mesh2M ") + (isText ? "text 7500 (assimp fbxa)" : "binary 7400 (assimp fbxa)"), aSize,
                        anOurs1, anOurs8, anAssimp);
        std::printf ("   assimp's text file: %.1f MB\n", FBXBench::FileMB (anAssimpOut));
    }
    std::system (("rm -rf '" + aDir + "'").c_str());
    return 0;
}
