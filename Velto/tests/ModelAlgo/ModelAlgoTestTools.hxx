#ifndef _ModelAlgoTestTools_HeaderFile
#define _ModelAlgoTestTools_HeaderFile

// Helpers of the model algorithm tests.

#include <Base_Settings.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace ModelAlgoTestTools {

//! Number of faces of the shape that carry a triangulation.
inline int TriangulatedFaces (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        aCount += BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc).IsNull() ? 0 : 1;
    }
    return aCount;
}

//! Number of triangles in the triangle sets of a polygonal shape list.
inline int Triangles (const velto::ModelData_PolyShapeList& theList)
{
    int aCount = 0;
    for (size_t i = 0; i < theList.Size(); ++i) {
        if (theList.Element (i).TypeId() == velto::ModelData_IndexedTriangleSet::GetTypeId()) {
            aCount += static_cast<const velto::ModelData_IndexedTriangleSet&> (theList.Element (i)).NumberOfFaces();
        }
    }
    return aCount;
}

//! Sets the process-wide concurrency switch while it lives.
class ConcurrencySetting
{
public:
    explicit ConcurrencySetting (bool theValue)
        : mySaved (velto::Base_Settings::Default()->BoolValue (velto::Base_Settings::Common_ConcurrentMode, true))
    {
        velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, theValue);
    }
    ~ConcurrencySetting() { velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, mySaved); }

private:
    bool mySaved;
};

//! The environment variable that marks a run of this test program as the
//! child of another test.
inline const char* ChildMark() { return "VELTO_MODELALGO_CHILD"; }

//! True inside the child run started by RunChild.
inline bool IsChild()
{
    const char* aMark = std::getenv (ChildMark());
    return aMark != nullptr && *aMark != '\0';
}

//! Runs this test program again with only theTest (Suite.Name) and the extra
//! environment entries ("NAME=value"); settings read once per process (the
//! logger's debug switch, the library search path, the kernel's process-wide
//! mesher choice) then start fresh. Returns the child's exit status, -1 when
//! it could not run.
inline int RunChild (const std::string& theTest, const std::vector<std::string>& theEnvironment)
{
    std::vector<std::string> anEnv;
    for (char** anIt = environ; *anIt != nullptr; ++anIt) {
        anEnv.emplace_back (*anIt);
    }
    anEnv.push_back (std::string (ChildMark()) + "=1");
    anEnv.insert (anEnv.end(), theEnvironment.begin(), theEnvironment.end());
    std::vector<char*> anEnvp;
    for (std::string& anEntry : anEnv) {
        anEnvp.push_back (&anEntry[0]);
    }
    anEnvp.push_back (nullptr);

    std::string anExe = "/proc/self/exe";
    std::string aFilter = "--gtest_filter=" + theTest;
    char* anArgv[] = { &anExe[0], &aFilter[0], nullptr };
    pid_t aPid = 0;
    if (posix_spawn (&aPid, anExe.c_str(), nullptr, nullptr, anArgv, anEnvp.data()) != 0) {
        return -1;
    }
    int aStatus = 0;
    if (waitpid (aPid, &aStatus, 0) != aPid || !WIFEXITED (aStatus)) {
        return -1;
    }
    return WEXITSTATUS (aStatus);
}

} // namespace ModelAlgoTestTools

#endif
