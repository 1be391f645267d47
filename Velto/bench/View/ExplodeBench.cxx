// The exploded view's shift scales for 5,000 parts: the kit's sweep against
// the plain pairwise comparison it must agree with, timed in one run. No
// display is needed: the parts' objects are never shown.

#include <Velto/bench/VeltoBench.hxx>

#include <ModelPrs_AssemblyExplodeHelper.hxx>
#include <ModelPrs_AssemblyExplodeNode.hxx>
#include <ModelPrs_View3dObject.hxx>

#include <AIS_Shape.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Bnd_Box.hxx>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

using velto::ModelData_Box;
using velto::ModelData_Point;
using velto::internal::ModelPrs_AssemblyExplodeHelper;
using velto::internal::ModelPrs_AssemblyExplodeNode;

namespace {

//! Parts in clusters, as an assembly's screws, nuts and housings: big parts
//! with small ones nested in and around them.
ModelPrs_AssemblyExplodeNode* MakeTree (int theParts, const Handle (AIS_InteractiveObject) & theObject)
{
    // The fixed seed makes every call build the same tree, so the runs in main time the same
    // input.
    std::mt19937                           aRandom (11);
    std::uniform_real_distribution<double> aCentre (-1000.0, 1000.0), aNear (-30.0, 30.0), aBig (20.0, 80.0), aSmall (0.5, 8.0);
    auto* aRoot  = new ModelPrs_AssemblyExplodeNode();
    // The box is symmetric, so its centre, from which the parts are moved apart, is the origin. It
    // also encloses every part: a centre reaches 1000 at most and a big part's half size 80.
    aRoot->myBox = ModelData_Box (ModelData_Point (-1100, -1100, -1100), ModelData_Point (1100, 1100, 1100));
    ModelPrs_AssemblyExplodeNode* aGroup = nullptr;
    double                        aX = 0, aY = 0, aZ = 0;
    for (int anIndex = 0; anIndex < theParts; ++anIndex) {
        // Each 25th part opens a new group, so 5,000 parts make 200 groups of one big part and 24
        // small ones. Index 0 is big, which sets aGroup before anything is added to it.
        const bool isBig = anIndex % 25 == 0;
        if (isBig) {
            aGroup  = aRoot->AddChild (new ModelPrs_AssemblyExplodeNode());
            aX      = aCentre (aRandom);
            aY      = aCentre (aRandom);
            aZ      = aCentre (aRandom);
        }
        const double aSize = isBig ? aBig (aRandom) : aSmall (aRandom);
        // The big part sits on the centre of its cluster; the small ones are scattered up to 30
        // from it along each axis, so many boxes overlap.
        const double aCX = aX + (isBig ? 0.0 : aNear (aRandom)), aCY = aY + (isBig ? 0.0 : aNear (aRandom)),
                     aCZ = aZ + (isBig ? 0.0 : aNear (aRandom));
        auto* aPart  = aGroup->AddChild (new ModelPrs_AssemblyExplodeNode());
        // aSize is half the length along x; y takes 0.5 and z 0.7 of it. A size of 40 gives a box
        // of 80 x 40 x 56.
        aPart->myBox = ModelData_Box (ModelData_Point (aCX - aSize, aCY - aSize * 0.5, aCZ - aSize * 0.7),
                                      ModelData_Point (aCX + aSize, aCY + aSize * 0.5, aCZ + aSize * 0.7));
        // One object serves all parts. A presentation that is not null is what Collect takes as
        // the mark of a part; the root and the groups have none.
        aPart->myPresentation = velto::ModelPrs_View3dObject (theObject);
    }
    return aRoot;
}

// Lists the parts depth first, parent before children. The order matters: main calls this again
// and matches nodes with the expected scales by index.
void Collect (ModelPrs_AssemblyExplodeNode* theNode, std::vector<ModelPrs_AssemblyExplodeNode*>& theList)
{
    if (!theNode->myPresentation.Base_PublicObject::IsNull()) {
        theList.push_back (theNode);
    }
    for (ModelPrs_AssemblyExplodeNode* aChild : theNode->myChildren) {
        Collect (aChild, theList);
    }
}

//! The rule as written: every pair compared.
std::vector<double> PairwiseScales (ModelPrs_AssemblyExplodeNode* theRoot)
{
    std::vector<ModelPrs_AssemblyExplodeNode*> aNodes;
    Collect (theRoot, aNodes);
    const gp_Pnt aRoot ((theRoot->myBox.MinCorner().X() + theRoot->myBox.MaxCorner().X()) * 0.5,
                        (theRoot->myBox.MinCorner().Y() + theRoot->myBox.MaxCorner().Y()) * 0.5,
                        (theRoot->myBox.MinCorner().Z() + theRoot->myBox.MaxCorner().Z()) * 0.5);
    std::vector<Bnd_Box> aBoxes;
    std::vector<double>  aVolumes;
    for (ModelPrs_AssemblyExplodeNode* aNode : aNodes) {
        const gp_Pnt& aMin = aNode->myBox.MinCorner();
        const gp_Pnt& aMax = aNode->myBox.MaxCorner();
        gp_Trsf       aTrial;
        // The trial shift is five times the way from the root's centre to the part's centre, so a
        // part centred 100 away lands 600 away. Sizes stay as they are, so parts in different
        // directions drift apart while concentric ones still overlap.
        aTrial.SetTranslation (gp_Vec (aRoot, gp_Pnt ((aMin.XYZ() + aMax.XYZ()) * 0.5)) * 5.0);
        aBoxes.push_back (Bnd_Box (aNode->myBox).Transformed (aTrial));
        aVolumes.push_back ((aMax.X() - aMin.X()) * (aMax.Y() - aMin.Y()) * (aMax.Z() - aMin.Z()));
    }
    // Each count starts at 1 for the part itself, so a single overlap already reaches the 2
    // required below.
    std::vector<int> aCounts (aNodes.size(), 1);
    for (size_t i = 0; i < aNodes.size(); ++i) {
        for (size_t j = i + 1; j < aNodes.size(); ++j) {
            if (!aBoxes[i].IsOut (aBoxes[j]) || !aBoxes[j].IsOut (aBoxes[i])) {
                // Only the smaller part of an overlapping pair is counted up; with equal volumes
                // it is the later one in the list. A part that meets nothing larger thus keeps its
                // count of 1.
                ++aCounts[aVolumes[i] >= aVolumes[j] ? j : i];
            }
        }
    }
    std::vector<double> aScales;
    for (int aCount : aCounts) {
        // A count of 1 gives 0, 2 gives about 0.157, and 9 gives 0.333.
        aScales.push_back (aCount >= 2 ? std::sqrt (double (aCount)) / 9.0 : 0.0);
    }
    return aScales;
}

} // namespace

int main()
{
    const int                      aParts  = 5000;
    Handle (AIS_InteractiveObject) anObject = new AIS_Shape (BRepBuilderAPI_MakeVertex (gp_Pnt()).Shape());

    std::vector<double> aKit, aPairwise;
    bool                isEqual = true;
    int                 aScaled = 0;
    for (int aRun = 0; aRun < 5; ++aRun) {
        // A fresh tree for each run, built outside both timings, because the helper leaves its
        // scales in the nodes.
        ModelPrs_AssemblyExplodeNode* aRoot  = MakeTree (aParts, anObject);
        double                        aStart = VeltoBench::Now();
        // The pairwise side only reads the tree, so running it first does not change what the
        // helper gets.
        const std::vector<double>     anExpected = PairwiseScales (aRoot);
        aPairwise.push_back (VeltoBench::Now() - aStart);

        aStart = VeltoBench::Now();
        // The constructor does all the work that is timed; the scales are read from the nodes
        // afterwards.
        ModelPrs_AssemblyExplodeHelper aHelper (aRoot, 10.0);
        aKit.push_back (VeltoBench::Now() - aStart);

        std::vector<ModelPrs_AssemblyExplodeNode*> aNodes;
        Collect (aRoot, aNodes);
        // Restarted in each run, so the figure printed is that of one tree and not the sum over
        // five.
        aScaled = 0;
        for (size_t anIndex = 0; anIndex < aNodes.size(); ++anIndex) {
            // Compared exactly, without a tolerance: both sides must arrive at the same double, so
            // a change to the order of the arithmetic in either can show up as a difference.
            isEqual = isEqual && aNodes[anIndex]->myShiftScale == anExpected[anIndex];
            aScaled += anExpected[anIndex] > 0.0;
        }
    }
    const double aKitMedian = VeltoBench::Median (aKit), aPairMedian = VeltoBench::Median (aPairwise);
    std::printf ("explode precompute, %d parts (%d scaled): kit %.2f ms, pairwise %.2f ms, ratio %.3f, results %s\n",
                 aParts, aScaled, aKitMedian * 1e3, aPairMedian * 1e3, aKitMedian / aPairMedian,
                 isEqual ? "equal" : "DIFFERENT");
    std::printf ("load average: %s\n", VeltoBench::LoadAverage().c_str());
    // A mismatch in any run fails the program, so a calling script can tell it from the exit code.
    return isEqual ? 0 : 1;
}
