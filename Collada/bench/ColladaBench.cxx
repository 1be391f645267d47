// Collada and DXF through the FBX scene, side by side with assimp 5.2.5.
//
// Reading: Collada_Reader and DXF_Reader (ReadFile and Transfer into a
// model) against Assimp::Importer::ReadFile with triangulation and joined
// vertices, on COLLADA.dae, 3_us_main.dxf and a generated Collada mesh of
// 2 million triangles written by our writer.
// Writing: the 2 million triangle model as DXF (MB/s, at a quarter and at
// the full size, to see the growth) and as Collada, the latter against
// assimp's Collada exporter given the same mesh as assimp reads it from our
// file (the same vertices, none joined).
//
// Every run is a child process of its own (its time and the peak memory it
// adds); the median of the runs is printed. The small files are read a
// second time in the same child as well ("again"): that run's figures leave
// out what either side sets up once per process. And once more each in a
// program started afresh ("fresh process"): a forked child finds the
// library pages its parent touched at start-up unmapped and counts them
// again as it touches them, which a program that starts and reads one
// file does not.
// Usage: bench_ColladaBench [runs] [work folder] [read,bigread,dxf,collada]
// (the last: which groups run, "read" being the two small files; all by
// default)

#include <Velto/bench/VeltoBench.hxx>

#include <Base_UTF16String.hxx>
#include <Collada_Reader.hxx>
#include <Collada_Writer.hxx>
#include <DXF_Reader.hxx>
#include <DXF_Writer.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace ColladaBench {

//! A grid of theSide x theSide quads (2 theSide^2 triangles), one part.
velto::ModelData_Model MakeGrid (int theSide)
{
    std::vector<velto::ModelData_Point> aPoints;
    for (int j = 0; j < theSide; ++j) {
        for (int i = 0; i < theSide; ++i) {
            const double x = i, y = j, z = 0.001 * ((i * 7 + j * 13) % 97);
            const velto::ModelData_Point aQuad[6] = { { x, y, z }, { x + 1, y, z }, { x + 1, y + 1, z },
                                                      { x, y, z }, { x + 1, y + 1, z }, { x, y + 1, z } };
            aPoints.insert (aPoints.end(), aQuad, aQuad + 6);
        }
    }
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints.data(), static_cast<int> (aPoints.size()));
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_PolyRepresentation (aSet), velto::Base_UTF16String ("grid")));
    return aModel;
}

template <typename Writer>
long Write (const velto::ModelData_Model& theModel, const std::string& thePath)
{
    Writer aWriter;
    return aWriter.Transfer (theModel) && aWriter.WriteFile (velto::Base_UTF16String (thePath.c_str())) ? 1L : -1L;
}

template <typename Reader>
long Read (const std::string& thePath)
{
    Reader                 aReader;
    velto::ModelData_Model aModel;
    return aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) && aReader.Transfer (aModel) ? 1L : -1L;
}

long AssimpRead (const std::string& thePath)
{
    Assimp::Importer anImporter;
    const aiScene*   aScene = anImporter.ReadFile (thePath, aiProcess_Triangulate | aiProcess_JoinIdenticalVertices);
    return aScene ? 1L : -1L;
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

std::function<std::function<long()>()> Plain (const std::function<long()>& theStep)
{
    return [theStep] { return theStep; };
}

//! The step run once before it is measured: what the measured run adds
//! then leaves out the library pages and tables each side sets up on first
//! use, and keeps what the reading itself holds.
std::function<std::function<long()>()> Warm (const std::function<long()>& theStep)
{
    return [theStep] {
        theStep();
        return theStep;
    };
}

//! The read of one file on one side (ours or assimp's), from a child that
//! runs the step alone in this program started afresh: theRuns children,
//! the medians of the time and of the peak memory the step adds.
Figures Fresh (bool isOurs, bool isDXF, const std::string& thePath, int theRuns)
{
    std::vector<double> aSeconds, aPeaks;
    for (int r = 0; r < theRuns; ++r) {
        int aPipe[2];
        if (::pipe (aPipe) != 0) {
            return Figures();
        }
        const pid_t aChild = ::fork();
        if (aChild == 0) {
            ::close (aPipe[0]);
            ::dup2 (aPipe[1], 1);
            ::execl ("/proc/self/exe", "bench_ColladaBench", "--fresh", isOurs ? "ours" : "assimp", isDXF ? "dxf" : "dae",
                     thePath.c_str(), static_cast<char*> (nullptr));
            ::_exit (127);
        }
        ::close (aPipe[1]);
        char          aText[128] = {};
        const ssize_t aLength    = ::read (aPipe[0], aText, sizeof (aText) - 1);
        ::close (aPipe[0]);
        int aStatus = 0;
        ::waitpid (aChild, &aStatus, 0);
        double aTime = -1.0, aKiB = 0.0;
        if (aLength <= 0 || !WIFEXITED (aStatus) || WEXITSTATUS (aStatus) != 0 || std::sscanf (aText, "%lf %lf", &aTime, &aKiB) != 2) {
            std::fprintf (stderr, "a fresh run failed\n");
            return Figures();
        }
        aSeconds.push_back (aTime);
        aPeaks.push_back (aKiB / 1024.0);
    }
    return Figures { VeltoBench::Median (aSeconds), VeltoBench::Median (aPeaks) };
}

//! The child's side of Fresh: the step once, its seconds and added peak KiB.
int FreshChild (const std::string& theSide, const std::string& theKind, const std::string& thePath)
{
    VeltoBench::ResetPeak();
    const long                  aBase  = VeltoBench::StatusKiB ("VmRSS");
    const VeltoBench::Stopwatch aWatch;
    const long                  aCount = theSide == "assimp" ? AssimpRead (thePath)
                                       : theKind == "dxf"    ? Read<velto::DXF_Reader> (thePath)
                                                             : Read<velto::Collada_Reader> (thePath);
    const double                aSeconds = aWatch.Seconds();
    std::printf ("%.6f %ld\n", aSeconds, VeltoBench::StatusKiB ("VmHWM") - aBase);
    return aCount < 0 ? 1 : 0;
}

void Compare (const std::string& theWhat, double theFileMB, const Figures& theOurs, const Figures& theAssimp)
{
    std::printf ("%-34s %8.1f MB | ours %7.3f s %7.1f MB | assimp %7.3f s %7.1f MB | time +%.0f %%, memory +%.0f %%\n",
                 theWhat.c_str(), theFileMB, theOurs.mySeconds, theOurs.myMB, theAssimp.mySeconds, theAssimp.myMB,
                 100.0 * (theOurs.mySeconds / theAssimp.mySeconds - 1.0), 100.0 * (theOurs.myMB / std::max (theAssimp.myMB, 1e-3) - 1.0));
    std::fflush (stdout);
}

} // namespace ColladaBench

int main (int argc, char** argv)
{
    if (argc == 5 && std::string (argv[1]) == "--fresh") {
        return ColladaBench::FreshChild (argv[2], argv[3], argv[4]);
    }
    const int         aRuns = argc > 1 ? std::max (1, std::atoi (argv[1])) : 3;
    const std::string aDir  = argc > 2 ? argv[2] : "/tmp/velto-collada-bench-" + std::to_string (::getpid());
    const std::string aWhich = argc > 3 ? argv[3] : "read,bigread,dxf,collada";
    const auto        isOn   = [&aWhich] (const char* theGroup) {
        return ("," + aWhich + ",").find ("," + std::string (theGroup) + ",") != std::string::npos;
    };
    std::system (("mkdir -p '" + aDir + "'").c_str());
    std::printf ("load: %s\n", VeltoBench::LoadAverage().c_str());

    // The generated mesh, written in a child so that the parent starts no
    // threads before it forks.
    const std::string aMesh = aDir + "/mesh2M.dae";
    VeltoBench::RunStepInChild ([&] { return ColladaBench::Write<velto::Collada_Writer> (ColladaBench::MakeGrid (1000), aMesh); });

    const struct
    {
        std::string myPath;
        bool        myIsDXF;
    } THE_READS[] = { { VeltoBench::DataPath ("dae/COLLADA.dae"), false },
                      { VeltoBench::DataPath ("dxf/3_us_main.dxf"), true },
                      { aMesh, false } };
    for (const auto& aRead : THE_READS) {
        if (!isOn (aRead.myPath == aMesh ? "bigread" : "read")) {
            continue;
        }
        const std::function<long()> anOurRead = [&] {
            return aRead.myIsDXF ? ColladaBench::Read<velto::DXF_Reader> (aRead.myPath) : ColladaBench::Read<velto::Collada_Reader> (aRead.myPath);
        };
        const std::function<long()> anAssimpRead = [&] { return ColladaBench::AssimpRead (aRead.myPath); };
        const std::string           aName        = "read " + aRead.myPath.substr (aRead.myPath.find_last_of ('/') + 1);
        ColladaBench::Compare (aName, ColladaBench::FileMB (aRead.myPath), ColladaBench::Median (ColladaBench::Plain (anOurRead), aRuns),
                               ColladaBench::Median (ColladaBench::Plain (anAssimpRead), aRuns));
        if (aRead.myPath != aMesh) {
            ColladaBench::Compare (aName + " again", ColladaBench::FileMB (aRead.myPath), ColladaBench::Median (ColladaBench::Warm (anOurRead), aRuns),
                                   ColladaBench::Median (ColladaBench::Warm (anAssimpRead), aRuns));
            ColladaBench::Compare (aName + " fresh process", ColladaBench::FileMB (aRead.myPath),
                                   ColladaBench::Fresh (true, aRead.myIsDXF, aRead.myPath, aRuns),
                                   ColladaBench::Fresh (false, aRead.myIsDXF, aRead.myPath, aRuns));
        }
    }

    // DXF writing at two sizes: MB/s and its growth.
    for (const int aSide : { 500, 1000 }) {
        if (!isOn ("dxf")) {
            break;
        }
        const std::string           aPath    = aDir + "/grid" + std::to_string (aSide) + ".dxf";
        const ColladaBench::Figures aFigures = ColladaBench::Median (
            [&] {
                auto aModel = std::make_shared<velto::ModelData_Model> (ColladaBench::MakeGrid (aSide));
                return std::function<long()> ([aModel, aPath] { return ColladaBench::Write<velto::DXF_Writer> (*aModel, aPath); });
            },
            aRuns);
        const double aMB = ColladaBench::FileMB (aPath);
        std::printf ("write DXF %7d triangles %8.1f MB | %7.3f s %7.1f MB | %7.1f MB/s\n", 2 * aSide * aSide, aMB, aFigures.mySeconds,
                     aFigures.myMB, aMB / aFigures.mySeconds);
    }

    // Collada writing against assimp's exporter on the same mesh.
    if (!isOn ("collada")) {
        return 0;
    }
    const std::string           anOut  = aDir + "/out.dae";
    const ColladaBench::Figures anOurs = ColladaBench::Median (
        [&] {
            auto aModel = std::make_shared<velto::ModelData_Model> (ColladaBench::MakeGrid (1000));
            return std::function<long()> ([aModel, anOut] { return ColladaBench::Write<velto::Collada_Writer> (*aModel, anOut); });
        },
        aRuns);
    const ColladaBench::Figures anAssimp = ColladaBench::Median (
        [&] {
            auto anImporter = std::make_shared<Assimp::Importer>();
            // Read as written, vertices not joined: the exporter gets the
            // vertices our writer hands it (joined, it had a third fewer).
            anImporter->ReadFile (aMesh, 0u);
            return std::function<long()> ([anImporter, aDir] {
                Assimp::Exporter anExporter;
                return anImporter->GetScene() && anExporter.Export (anImporter->GetScene(), "collada", aDir + "/assimp.dae") == AI_SUCCESS ? 1L : -1L;
            });
        },
        aRuns);
    ColladaBench::Compare ("write Collada 2M triangles", ColladaBench::FileMB (anOut), anOurs, anAssimp);
    return 0;
}
