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
// Models: reading (ReadFile and Transfer into a model) at 1 and 8 threads
// against assimp's ReadFile with triangulation and joined vertices, on the
// 2 million triangle mesh and on a tree of 10,000 nodes (ten chains 1,000
// deep under the root, each node with a shared mesh); writing (Transfer and
// WriteFile, binary 7400) of an assembly of 1,000 instances of 10 meshed
// parts and of the 2 million triangle model, against assimp's "fbxa" export
// of the same content (read by assimp from our file beforehand).
//
// Every run is a child process of its own (its time and the peak memory it
// adds); the median of the runs is printed.
// Usage: bench_FBXBench [runs] [work folder] [models]; "models" runs the
// model sections only.

#include <Velto/bench/VeltoBench.hxx>

#include <Base_UTF16String.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>
#include <FBXRM_Parser.hxx>
#include <FBXWM_Formatter.hxx>
#include <FBX_Reader.hxx>
#include <FBX_Writer.hxx>
#include <FBX_WriterParameters.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BaseVector.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Transformation.hxx>

#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <tbb/global_control.h>

#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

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

//! Ten chains of theDepth nodes under the root, every node one unit along
//! X from its parent, turned a little, with the same 12-triangle cube.
std::shared_ptr<FBXBase_Model> MakeTree (int theChains, int theDepth)
{
    std::shared_ptr<FBXBase_Model> aModel = std::make_shared<FBXBase_Model>();
    FBXBase_Mesh*                  aCube  = aModel->CreateMesh ("cube");
    for (int i = 0; i < 8; ++i) {
        aCube->SetControlPointAt (FBXBase_Vector3 (i & 1 ? 0.4 : -0.4, i & 2 ? 0.4 : -0.4, i & 4 ? 0.4 : -0.4), i);
    }
    std::vector<int> aCorners = { 0, 2, 3, 1, 4, 5, 7, 6, 0, 1, 5, 4, 2, 6, 7, 3, 0, 4, 6, 2, 1, 3, 7, 5 };
    aCube->SetPolygons (std::move (aCorners), { 0, 4, 8, 12, 16, 20, 24 });
    for (int c = 0; c < theChains; ++c) {
        // Linked from the bottom up: a link checks its parent's ancestry.
        std::vector<FBXBase_Node*> aChain;
        for (int d = 0; d < theDepth; ++d) {
            FBXBase_Node* aNode = aModel->CreateNode ("n" + std::to_string (c) + "_" + std::to_string (d));
            aNode->SetLclTranslation (FBXBase_Vector3 (1.0, d == 0 ? 3.0 * c : 0.0, 0.0));
            aNode->SetLclRotation (FBXBase_Vector3 (0.0, 0.0, 0.05));
            aNode->SetNodeAttribute (aCube);
            aChain.push_back (aNode);
        }
        for (int d = theDepth - 1; d > 0; --d) {
            aChain[static_cast<size_t> (d - 1)]->AddChild (aChain[static_cast<size_t> (d)]);
        }
        aModel->RootNode()->AddChild (aChain.front());
    }
    return aModel;
}

long OursRead (const std::string& thePath, int theThreads)
{
    tbb::global_control    aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    velto::FBX_Reader      aReader;
    velto::ModelData_Model aModel;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) || !aReader.Transfer (aModel)) {
        return -1;
    }
    return static_cast<long> (aModel.NumberOfRoots());
}

long AssimpRead (const std::string& thePath)
{
    Assimp::Importer anImporter;
    const aiScene*   aScene = anImporter.ReadFile (thePath, aiProcess_Triangulate | aiProcess_JoinIdenticalVertices);
    return aScene ? static_cast<long> (aScene->mNumMeshes) : -1;
}

//! A part with a (theSide x theSide quads) grid of triangles with normals.
velto::ModelData_Part MakeGridPart (int theSide, const char* theName)
{
    const int                                          aRow = theSide + 1;
    std::vector<velto::ModelData_Point>                aPoints;
    std::vector<velto::internal::ModelData_BaseVector<float> > aNormals;
    for (int y = 0; y < aRow; ++y) {
        for (int x = 0; x < aRow; ++x) {
            aPoints.emplace_back (x * 0.1, y * 0.1, 0.5 * std::sin (x * 0.03) * std::cos (y * 0.02));
            aNormals.emplace_back (0.f, 0.f, 1.f);
        }
    }
    std::vector<int> anIndices;
    anIndices.reserve (static_cast<size_t> (6) * theSide * theSide);
    for (int y = 0; y < theSide; ++y) {
        for (int x = 0; x < theSide; ++x) {
            const int a = y * aRow + x, b = a + 1, c = a + aRow + 1, d = a + aRow;
            anIndices.insert (anIndices.end(), { a, b, c, a, c, d });
        }
    }
    velto::ModelData_IndexedTriangleSet aSet;
    aSet.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
    aSet.AddNormals (aNormals.data(), aNormals.size(), anIndices.data(), anIndices.size());
    return velto::ModelData_Part (velto::ModelData_PolyRepresentation (aSet), velto::Base_UTF16String (theName));
}

//! 10 parts of 20,000 triangles, 100 instances of each.
velto::ModelData_Model MakeAssembly()
{
    velto::ModelData_Assembly anAssembly (velto::Base_UTF16String ("assembly"));
    for (int p = 0; p < 10; ++p) {
        const velto::ModelData_Part aPart = MakeGridPart (100, ("part" + std::to_string (p)).c_str());
        for (int i = 0; i < 100; ++i) {
            gp_Trsf aPlace;
            aPlace.SetTranslation (gp_Vec (20.0 * i, 20.0 * p, 0.0));
            anAssembly.AddInstance (aPart, velto::ModelData_Transformation (aPlace));
        }
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    return aModel;
}

long OursWriteModel (const velto::ModelData_Model& theModel, const std::string& thePath)
{
    velto::FBX_Writer aWriter;
    aWriter.Parameters().FBXVersion() = velto::FBX_WriterParameters::FBX_2014;
    return aWriter.Transfer (theModel) && aWriter.WriteFile (velto::Base_UTF16String (thePath.c_str())) ? 0L : -1L;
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
    const bool        isModelsOnly = argc > 3 && std::string (argv[3]) == "models";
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
    if (!isModelsOnly) {
        for (const char* aName : { "box.fbx", "phong_cube.fbx", "box.FBX", "box_embedded_texture_fragmented.fbx", "cubes_with_names.fbx" }) {
            aFiles.push_back (VeltoBench::DataPath (std::string ("fbx/") + aName));
        }
        aFiles.push_back (aBinary);
        aFiles.push_back (aText);
    }
    for (const std::string& aFile : aFiles) {
        const std::string aName = "parse " + aFile.substr (aFile.rfind ('/') + 1);
        FBXBench::Line (aName, FBXBench::FileMB (aFile), FBXBench::Median (FBXBench::Plain ([&] { return FBXBench::OursParse (aFile, 1); }), aRuns),
                        FBXBench::Median (FBXBench::Plain ([&] { return FBXBench::OursParse (aFile, 8); }), aRuns),
                        FBXBench::Median (FBXBench::Plain ([&] { return FBXBench::AssimpParse (aFile); }), aRuns));
    }

    // Writing the mesh: the scene is made (or read, for assimp) before the clock starts.
    const std::string anOut = aDir + "/out.fbx";
    const std::vector<bool> aTextModes = isModelsOnly ? std::vector<bool>() : std::vector<bool> { false, true };
    for (const bool isText : aTextModes) {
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

    // Models read: ReadFile and Transfer against assimp's triangulated, joined read.
    const std::string aTree = aDir + "/tree10000_7400.fbx";
    const VeltoBench::StepFigures aTreeMade = VeltoBench::RunStepInChild ([&] {
        return FBXBench::Write (*FBXBench::MakeTree (10, 1000), aTree, velto::FBX_WriterParameters::FBX_2014, false) ? 0L : -1L;
    });
    if (aTreeMade.Count != 0) {
        std::fprintf (stderr, "cannot write the generated tree\n");
        return 1;
    }
    FBXBench::OursRead (VeltoBench::DataPath ("fbx/box.fbx"), 1);
    for (const std::string& aFile : { aBinary, aTree }) {
        const std::string aName = "read into a model " + aFile.substr (aFile.rfind ('/') + 1);
        FBXBench::Line (aName, FBXBench::FileMB (aFile), FBXBench::Median (FBXBench::Plain ([&] { return FBXBench::OursRead (aFile, 1); }), aRuns),
                        FBXBench::Median (FBXBench::Plain ([&] { return FBXBench::OursRead (aFile, 8); }), aRuns),
                        FBXBench::Median (FBXBench::Plain ([&] { return FBXBench::AssimpRead (aFile); }), aRuns));
    }

    // Models written: Transfer and WriteFile against assimp's export of the
    // same content, read by assimp from our file beforehand.
    const std::string aModelOut = aDir + "/model.fbx";
    const std::function<velto::ModelData_Model()> THE_MODELS[] = { [] { return FBXBench::MakeAssembly(); },
                                                                   [&] {
                                                                       velto::ModelData_Model aModel;
                                                                       aModel.AddRoot (FBXBench::MakeGridPart (THE_SIDE, "mesh2M"));
                                                                       return aModel;
                                                                   } };
    const char* const THE_MODEL_NAMES[] = { "write model: 1000 instances of 10 parts", "write model: mesh2M" };
    for (int m = 0; m < 2; ++m) {
        const auto anOurs = [&] (int theThreads) {
            return FBXBench::Median (
                [&, theThreads] {
                    auto aLimit = std::make_shared<tbb::global_control> (tbb::global_control::max_allowed_parallelism,
                                                                         static_cast<size_t> (theThreads));
                    auto aModel = std::make_shared<velto::ModelData_Model> (THE_MODELS[m]());
                    return std::function<long()> ([&, aLimit, aModel] { return FBXBench::OursWriteModel (*aModel, aModelOut); });
                },
                aRuns);
        };
        const FBXBench::Figures anOurs1 = anOurs (1), anOurs8 = anOurs (8);
        const double            aSize   = FBXBench::FileMB (aModelOut);
        const std::string       aCopy   = aDir + "/model_copy.fbx";
        std::system (("cp '" + aModelOut + "' '" + aCopy + "'").c_str());
        const std::string       anAssimpOut = aDir + "/assimp_model.fbx";
        const FBXBench::Figures anAssimp    = FBXBench::Median (
            [&] {
                auto           anImporter = std::make_shared<Assimp::Importer>();
                const aiScene* aScene     = anImporter->ReadFile (aCopy, 0);
                return std::function<long()> ([anImporter, aScene, &anAssimpOut] {
                    Assimp::Exporter anExporter;
                    return aScene && anExporter.Export (aScene, "fbxa", anAssimpOut) == AI_SUCCESS ? 0L : -1L;
                });
            },
            aRuns);
        FBXBench::Line (THE_MODEL_NAMES[m], aSize, anOurs1, anOurs8, anAssimp);
        std::printf ("   assimp's text file: %.1f MB\n", FBXBench::FileMB (anAssimpOut));
    }
    std::system (("rm -rf '" + aDir + "'").c_str());
    return 0;
}
