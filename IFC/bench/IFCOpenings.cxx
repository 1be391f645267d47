// A wall 200 thick and 3000 high with N rectangular through-openings
// 400 x 1000 in one row, one every 1000 mm, read by IFC_Reader at one
// thread (ReadFile + Transfer, every opening cut): the time for N = 100,
// 300, 500 and 1000, the median of --runs runs (3 unless told) and their
// spread, and the volume of the wall left against the hand's. A run past
// --limit seconds (120 unless told) ends the larger N. With --keep the
// walls stay in /tmp/velto-bench-openings-N.ifc, for tornavellconv.
// --layout tells where the openings lie: apart (the default, as above),
// pairs (a window and a door in one frame: each second opening against the
// one before, sharing its side, 500 lower), row (each against the one
// before, 500 higher and lower in turn) or deepened (notches 400 x 500 in
// the wall's top, one every 2000, each second opening 200 wide taking the
// notch's left half 500 deeper: its side lies along the notch's, from
// outside, which only the cut across of a prism answers). The hand's
// volume is the same for the first three.
//
//   taskset -c 3 build/bench/bench/bench_IFCOpenings [--runs N] [--limit S] [--keep] [--layout apart|pairs|row|deepened]

#include <Velto/bench/VeltoBench.hxx>

#include <IFC_Reader.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <Base_ProgressStatus.hxx>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

#include <tbb/global_control.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace IFCOpeningsBench {

//! Where the openings lie along the wall.
enum class Layout
{
    Apart, //!< one every 1000
    Pairs, //!< two sharing a side every 2000, the second 500 lower
    Row,     //!< each sharing a side with the one before, 500 higher and lower in turn
    Deepened //!< notches in the top, every second opening taking half of the one before deeper
};

//! The volume (mm3) the i-th opening takes from the wall.
double Taken (Layout theLayout, int i)
{
    if (theLayout != Layout::Deepened) {
        return 400. * 1000. * 200.;
    }
    return i % 2 == 0 ? 400. * 500. * 200. : 200. * 500. * 200.;
}

//! The centre (x, z) of the i-th opening, in millimetres.
void Centre (Layout theLayout, int i, double& theX, double& theZ)
{
    switch (theLayout) {
    case Layout::Pairs:
        theX = 2000. * (i / 2) + 1000. + 400. * (i % 2);
        theZ = i % 2 == 0 ? 1500. : 1000.;
        return;
    case Layout::Row:
        theX = 400. * i + 1000.;
        theZ = i % 2 == 0 ? 1500. : 1000.;
        return;
    case Layout::Deepened:
        theX = 2000. * (i / 2) + 1000. - 100. * (i % 2);
        theZ = i % 2 == 0 ? 3000. : 2750.;
        return;
    default:
        theX = 1000. * i + 1000.;
        theZ = 1500.;
        return;
    }
}

//! The file of a wall with theCount openings laid out as theLayout tells.
std::string WallFile (int theCount, Layout theLayout)
{
    std::ostringstream aText;
    const double aLength = 1000. * theCount + 500.;
    aText << "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"
             "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
             "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n"
             "#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n"
             "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n#23=IFCDIRECTION((0.,0.,1.));\n"
             "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
             "#40=IFCRELAGGREGATES('g0',$,$,$,#1,(#30));\n"
          << "#50=IFCCARTESIANPOINT((" << aLength / 2. << ",100.));\n#51=IFCAXIS2PLACEMENT2D(#50,$);\n"
          << "#52=IFCRECTANGLEPROFILEDEF(.AREA.,$,#51," << aLength << ",200.);\n#53=IFCEXTRUDEDAREASOLID(#52,#21,#23,3000.);\n"
             "#60=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#53));\n#61=IFCPRODUCTDEFINITIONSHAPE($,$,(#60));\n"
             "#70=IFCWALL('w1',$,'Wall',$,$,#31,#61,$);\n#71=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#70),#30);\n"
             // One opening: a 400 x 1000 rectangle drawn 400 through the wall from y = -100.
             "#80=IFCCARTESIANPOINT((0.,0.));\n#81=IFCAXIS2PLACEMENT2D(#80,$);\n#82=IFCRECTANGLEPROFILEDEF(.AREA.,$,#81,400.,1000.);\n"
             "#83=IFCDIRECTION((0.,1.,0.));\n#84=IFCDIRECTION((1.,0.,0.));\n#85=IFCCARTESIANPOINT((0.,-100.,0.));\n"
             "#86=IFCAXIS2PLACEMENT3D(#85,#83,#84);\n#87=IFCDIRECTION((0.,0.,1.));\n#88=IFCEXTRUDEDAREASOLID(#82,#86,#87,400.);\n"
             "#89=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#88));\n#90=IFCPRODUCTDEFINITIONSHAPE($,$,(#89));\n"
             // The deeper one: 200 x 1500, drawn as the first.
             "#91=IFCRECTANGLEPROFILEDEF(.AREA.,$,#81,200.,1500.);\n#92=IFCEXTRUDEDAREASOLID(#91,#86,#87,400.);\n"
             "#93=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#92));\n#94=IFCPRODUCTDEFINITIONSHAPE($,$,(#93));\n";
    for (int i = 0, k = 1000; i < theCount; ++i, k += 5) {
        double x = 0., z = 0.;
        Centre (theLayout, i, x, z);
        const int aShape = theLayout == Layout::Deepened && i % 2 == 1 ? 94 : 90;
        aText << "#" << k << "=IFCCARTESIANPOINT((" << x << ",0.," << z << "));\n#" << k + 1 << "=IFCAXIS2PLACEMENT3D(#" << k
              << ",$,$);\n#" << k + 2 << "=IFCLOCALPLACEMENT(#31,#" << k + 1 << ");\n#" << k + 3 << "=IFCOPENINGELEMENT('o" << i
              << "',$,'O',$,$,#" << k + 2 << ",#" << aShape << ",$);\n#" << k + 4 << "=IFCRELVOIDSELEMENT('v" << i << "',$,$,$,#70,#" << k + 3
              << ");\n";
    }
    aText << "ENDSEC;\nEND-ISO-10303-21;\n";
    return aText.str();
}

//! The seconds of one read of thePath and the volume of its solids (mm3).
double ReadOnce (const std::string& thePath, double& theVolume)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, 1);
    velto::IFC_Reader aReader;
    aReader.Parameters().Impl()->myConcurrency = false;
    velto::ModelData_Model aModel;
    const double aStart = VeltoBench::Now();
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) || !aReader.Transfer (aModel)) {
        return -1.;
    }
    const double aSeconds = VeltoBench::Now() - aStart;
    theVolume = 0.;
    velto::Base_ProgressStatus aStatus;
    for (velto::ModelData_Model::ElementIterator anIt (aModel); anIt.HasNext();) {
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (velto::internal::ModelAlgo_SceneGraphConverter::ConvertToShape (
                                         anIt.Next(), velto::internal::ModelData_SceneGraphElementAnyFilter(), aStatus, false),
                                     aProps);
        theVolume += aProps.Mass();
    }
    return aSeconds;
}

} // namespace IFCOpeningsBench

int main (int argc, char** argv)
{
    int    aRuns = 3;
    double aLimit = 120.;
    bool   isKept = false;
    auto   aLayout = IFCOpeningsBench::Layout::Apart;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp (argv[i], "--keep") == 0) {
            isKept = true;
        } else if (i + 1 == argc) {
            break;
        } else if (std::strcmp (argv[i], "--runs") == 0) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (std::strcmp (argv[i], "--limit") == 0) {
            aLimit = std::atof (argv[++i]);
        } else if (std::strcmp (argv[i], "--layout") == 0) {
            const char* aName = argv[++i];
            if (std::strcmp (aName, "pairs") == 0) {
                aLayout = IFCOpeningsBench::Layout::Pairs;
            } else if (std::strcmp (aName, "row") == 0) {
                aLayout = IFCOpeningsBench::Layout::Row;
            } else if (std::strcmp (aName, "deepened") == 0) {
                aLayout = IFCOpeningsBench::Layout::Deepened;
            } else if (std::strcmp (aName, "apart") != 0) {
                std::fprintf (stderr, "unknown layout %s (apart, pairs, row or deepened)\n", aName);
                return 1;
            }
        }
    }
    for (const int aCount : { 100, 300, 500, 1000 }) {
        const std::string aPath = "/tmp/velto-bench-openings-" + std::to_string (aCount) + ".ifc";
        std::ofstream (aPath) << IFCOpeningsBench::WallFile (aCount, aLayout);
        double anExpected = (1000. * aCount + 500.) * 200. * 3000.;
        for (int i = 0; i < aCount; ++i) {
            anExpected -= IFCOpeningsBench::Taken (aLayout, i);
        }
        std::vector<double> aTimes;
        double              aVolume = 0.;
        for (int r = 0; r < aRuns; ++r) {
            aTimes.push_back (IFCOpeningsBench::ReadOnce (aPath, aVolume));
            if (aTimes.back() < 0. || aTimes.back() > aLimit) {
                break;
            }
        }
        if (!isKept) {
            std::remove (aPath.c_str());
        }
        std::sort (aTimes.begin(), aTimes.end());
        std::printf ("%5d openings: median %.2f s over %zu runs (%.2f to %.2f), volume %.6g of %.6g mm3\n", aCount,
                     aTimes[aTimes.size() / 2], aTimes.size(), aTimes.front(), aTimes.back(), aVolume, anExpected);
        std::fflush (stdout);
        if (aTimes.back() < 0. || aTimes.back() > aLimit) {
            std::printf ("      beyond the limit of %.0f s: larger walls left out\n", aLimit);
            break;
        }
    }
    return 0;
}
