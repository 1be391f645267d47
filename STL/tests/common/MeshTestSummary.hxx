#ifndef _MeshTestSummary_HeaderFile
#define _MeshTestSummary_HeaderFile

// What the mesh-format tests compare between our reader, the kernel's
// readers and assimp: parts, triangles and the box of the points used.

#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <Bnd_Box.hxx>
#include <gp_Pnt.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace MeshTest {

struct Summary
{
    std::vector<std::string> myNames;     //!< one per part, in root order
    std::vector<size_t>      myTriangles; //!< one per part
    size_t                   myTotal = 0;
    size_t                   myDegenerate = 0; //!< triangles with a repeated point
    Bnd_Box                  myBox;
};

inline void AddTriangles (const velto::ModelData_IndexedTriangleSet& theSet, Summary& theSummary, size_t& thePartCount)
{
    for (int t = 0; t < theSet.NumberOfFaces(); ++t) {
        std::array<gp_Pnt, 3> aPoints;
        for (int k = 0; k < 3; ++k) {
            const velto::ModelData_Point& aPoint = theSet.Coordinate (t, k);
            aPoints[static_cast<size_t> (k)]     = gp_Pnt (aPoint.X(), aPoint.Y(), aPoint.Z());
            theSummary.myBox.Add (aPoints[static_cast<size_t> (k)]);
        }
        if (aPoints[0].IsEqual (aPoints[1], 0.) || aPoints[1].IsEqual (aPoints[2], 0.) || aPoints[0].IsEqual (aPoints[2], 0.)) {
            ++theSummary.myDegenerate;
        }
    }
    thePartCount += static_cast<size_t> (theSet.NumberOfFaces());
}

//! Parts of the model (each part once per root it stands under).
inline Summary Summarize (const velto::ModelData_Model& theModel)
{
    class Visitor : public velto::ModelData_Model::VoidElementVisitor
    {
    public:
        explicit Visitor (Summary& theSummary) : mySummary (theSummary) {}
        void operator() (const velto::ModelData_Part& thePart) override
        {
            mySummary.myNames.push_back (thePart.Name().ToUTF8().Data());
            size_t                                  aCount = 0;
            const velto::ModelData_PolyRepresentation aRep = thePart.PolyRepresentation (velto::ModelData_RM_Any);
            if (!aRep.IsNull()) {
                const velto::ModelData_PolyShapeList& aList = aRep.Get();
                for (size_t i = 0; i < aList.Size(); ++i) {
                    const velto::ModelData_PolyVertexSet& aShape = aList.Element (i);
                    if (aShape.TypeId() == velto::ModelData_IndexedTriangleSet::GetTypeId()) {
                        AddTriangles (static_cast<const velto::ModelData_IndexedTriangleSet&> (aShape), mySummary, aCount);
                    }
                }
            }
            mySummary.myTriangles.push_back (aCount);
            mySummary.myTotal += aCount;
        }
    private:
        Summary& mySummary;
    };
    Summary aSummary;
    Visitor aVisitor (aSummary);
    theModel.Accept (aVisitor);
    return aSummary;
}

inline void ExpectSameBox (const Bnd_Box& theLeft, const Bnd_Box& theRight, double theTolerance, const std::string& theWhat)
{
    ASSERT_FALSE (theLeft.IsVoid()) << theWhat;
    ASSERT_FALSE (theRight.IsVoid()) << theWhat;
    double aL[6], aR[6];
    theLeft.Get (aL[0], aL[1], aL[2], aL[3], aL[4], aL[5]);
    theRight.Get (aR[0], aR[1], aR[2], aR[3], aR[4], aR[5]);
    for (int i = 0; i < 6; ++i) {
        const double aScale = std::max (1., std::max (std::abs (aL[i]), std::abs (aR[i])));
        EXPECT_NEAR (aL[i], aR[i], theTolerance * aScale) << theWhat << ", bound " << i;
    }
}

inline std::string FileText (const std::string& thePath)
{
    std::ifstream     aFile (thePath, std::ios::binary);
    std::stringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

inline void WriteText (const std::string& thePath, const std::string& theText)
{
    std::ofstream aFile (thePath, std::ios::binary);
    aFile << theText;
}

//! What "assimp info" reports of a file: faces (triangulated) and the box;
//! false when the tool is missing or fails.
struct AssimpInfo
{
    size_t myFaces = 0;
    size_t myMaterials = 0;
    double myMin[3] = { 0., 0., 0. };
    double myMax[3] = { 0., 0., 0. };
};

//! theFlags are assimp's post-processing options ("-ptv": its box is then
//! taken over vertices placed by every node; its own box composes a node's
//! placement after its children's, which a turned root with placed children
//! shows).
inline bool RunAssimpInfo (const std::string& thePath, AssimpInfo& theInfo, const std::string& theFlags = std::string())
{
    const std::string aCommand = "assimp info '" + thePath + "' " + theFlags + " 2>/dev/null";
    std::unique_ptr<FILE, int (*) (FILE*)> aPipe (popen (aCommand.c_str(), "r"), pclose);
    if (!aPipe) {
        return false;
    }
    std::string aText;
    char        aBuffer[4096];
    while (size_t aRead = std::fread (aBuffer, 1, sizeof (aBuffer), aPipe.get())) {
        aText.append (aBuffer, aRead);
    }
    std::istringstream aLines (aText);
    std::string        aLine;
    bool               hasFaces = false;
    while (std::getline (aLines, aLine)) {
        const auto aParen = aLine.find ('(');
        if (aLine.rfind ("Minimum point", 0) == 0 && aParen != std::string::npos) {
            std::sscanf (aLine.c_str() + aParen, "(%lf %lf %lf)", &theInfo.myMin[0], &theInfo.myMin[1], &theInfo.myMin[2]);
        } else if (aLine.rfind ("Maximum point", 0) == 0 && aParen != std::string::npos) {
            std::sscanf (aLine.c_str() + aParen, "(%lf %lf %lf)", &theInfo.myMax[0], &theInfo.myMax[1], &theInfo.myMax[2]);
        }
        const auto aColon = aLine.find (':');
        if (aColon == std::string::npos) {
            continue;
        }
        std::string aKey = aLine.substr (0, aColon);
        while (!aKey.empty() && aKey.back() == ' ') {
            aKey.pop_back();
        }
        const std::string aValue = aLine.substr (aColon + 1);
        if (aKey == "Faces") {
            theInfo.myFaces = std::stoul (aValue);
            hasFaces        = true;
        } else if (aKey == "Materials") {
            theInfo.myMaterials = std::stoul (aValue);
        }
    }
    return hasFaces;
}

//! A model's box in the axes of a +Y-up file (VRML, X3D, glTF): their
//! readers take the file's (x, y, z) to the model's (x, -z, y).
inline velto::ModelData_Box InYUpFile (const velto::ModelData_Box& theModelBox)
{
    const velto::ModelData_Point aMin = theModelBox.MinCorner(), aMax = theModelBox.MaxCorner();
    return velto::ModelData_Box (velto::ModelData_Point (aMin.X(), aMin.Z(), -aMax.Y()),
                                 velto::ModelData_Point (aMax.X(), aMax.Z(), -aMin.Y()));
}

} // namespace MeshTest

#endif
