// The XDE bridge against the kernel's own XDE tools, in one run:
// ShapeAttributes on as1_motor.step against XCAFPrs::CollectStyleSettings,
// and both directions of ModelXDE_Converter::Convert at 100 and 1,000
// instances, which must grow linearly. Medians of in-process repetitions.
//
//   bench_XDEConvertBench [--runs N]

#include <BaseXDE_DocModelImpl.hxx>
#include <ModelXDE_Converter.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs.hxx>
#include <XCAFPrs_IndexedDataMapOfShapeStyle.hxx>

#include <Velto/bench/VeltoBench.hxx>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace XDEConvertBench {

using VeltoBench::DataPath;
using VeltoBench::Now;

//! Median seconds of theRuns timed calls; theSetUp runs before each, untimed.
double Median (int theRuns, const std::function<void()>& theSetUp, const std::function<void()>& theTask)
{
    // The samples stay in memory until all runs are done, because a median needs them sorted; a
    // single slow run then shifts the result little, where a mean would follow it.
    std::vector<double> aTimes;
    for (int i = 0; i < theRuns; ++i) {
        theSetUp();
        const double aStart = Now();
        theTask();
        aTimes.push_back (Now() - aStart);
    }
    std::sort (aTimes.begin(), aTimes.end());
    // An odd count gives the true middle: 11 runs take index 5, the sixth smallest. An even count
    // takes the upper of the two middle values, so 4 runs give the third smallest. At least one
    // run is needed, which main ensures.
    return aTimes[aTimes.size() / 2];
}

//! An assembly of theCount instances of theCount / 10 box parts.
velto::ModelData_Model Instances (int theCount)
{
    std::vector<velto::ModelData_Part> aParts;
    // 100 instances share 10 parts and 1,000 share 100, so parts and instances grow together.
    // Counts below 10 still get one part, which keeps the modulo below from dividing by zero.
    for (int i = 0; i < std::max (1, theCount / 10); ++i) {
        // The length 1 + i differs for each part, so no two parts have equal boxes.
        aParts.emplace_back (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1. + i, 2., 3.).Shape()),
                             velto::Base_UTF16String ("box"));
    }
    velto::ModelData_Assembly anAssembly (velto::Base_UTF16String ("assembly"));
    for (int i = 0; i < theCount; ++i) {
        gp_Trsf aShift;
        aShift.SetTranslation (gp_Vec (10. * i, 0., 0.));
        // Parts are dealt out in turn: with 10 parts, instance 23 takes part 3, shifted by 230
        // along X.
        anAssembly.AddInstance (velto::ModelData_Instance (aParts[static_cast<size_t> (i) % aParts.size()],
                                                           velto::ModelData_Transformation (aShift), velto::Base_UTF16String ("i")));
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    return aModel;
}

} // namespace XDEConvertBench

int main (int argc, char** argv)
{
    using namespace XDEConvertBench;
    using velto::internal::BaseXDE_DocModelImpl;
    int aRuns = 11;
    // The bound i + 1 < argc guarantees a value after the option; a trailing --runs is ignored and
    // the default of 11 stays.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp (argv[i], "--runs") == 0) {
            // atoi gives 0 for text that is not a number, and the maximum lifts that and negative
            // values to one run.
            aRuns = std::max (1, std::atoi (argv[i + 1]));
        }
    }

    BaseXDE_DocModelImpl      aMotor;
    Handle (TDocStd_Document) aMotorDocument = aMotor.Document();
    STEPCAFControl_Reader     aReader;
    // The transfer runs only after a successful read, since || stops at the first failure.
    if (aReader.ReadFile (DataPath ("step/as1_motor.step").c_str()) != IFSelect_RetDone
        || !aReader.Transfer (aMotorDocument)) {
        std::fprintf (stderr, "as1_motor.step does not read\n");
        return 1;
    }
    NCollection_Sequence<TDF_Label> aRoots;
    // Passing false keeps roots on hidden layers, and the three measurements below all walk this
    // same list.
    BaseXDE_DocModelImpl::Roots (aMotor.Document(), aRoots, false);
    size_t aNbColors = 0, aNbStyles = 0;
    // The maps are new in each run: ShapeAttributes skips shapes that already have a colour, so a
    // reused map would shorten every run after the first.
    const double anOurs = Median (aRuns, []() {}, [&]() {
        BaseXDE_DocModelImpl::ColorMap aColors;
        BaseXDE_DocModelImpl::NameMap  aNames;
        aMotor.ShapeAttributes (aRoots, aColors, aNames, TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX);
        aNbColors = aColors.size();
    });
    const double aKernel = Median (aRuns, []() {}, [&]() {
        // The count sums over the roots, so without this reset it would grow with the number of
        // runs.
        aNbStyles = 0;
        for (NCollection_Sequence<TDF_Label>::Iterator anIt (aRoots); anIt.More(); anIt.Next()) {
            XCAFPrs_IndexedDataMapOfShapeStyle aStyles;
            XCAFPrs::CollectStyleSettings (anIt.Value(), TopLoc_Location(), aStyles);
            aNbStyles += static_cast<size_t> (aStyles.Extent());
        }
    });
    size_t aNbCollected = 0;
    const Handle (XCAFDoc_ShapeTool) aShapes = XCAFDoc_DocumentTool::ShapeTool (aMotorDocument->Main());
    const Handle (XCAFDoc_ColorTool) aColors = XCAFDoc_DocumentTool::ColorTool (aMotorDocument->Main());
    const Handle (XCAFDoc_LayerTool) aLayers = XCAFDoc_DocumentTool::LayerTool (aMotorDocument->Main());
    // This times the collecting step alone, without resolving styles into colours; comparing it
    // with the first figure shows how the time splits between the two.
    const double aCollect = Median (aRuns, []() {}, [&]() {
        aNbCollected = 0;
        for (NCollection_Sequence<TDF_Label>::Iterator anIt (aRoots); anIt.More(); anIt.Next()) {
            BaseXDE_DocModelImpl::StyleMap aStyles;
            BaseXDE_DocModelImpl::NameMap  aNames;
            aMotor.CollectAttributes (anIt.Value(), TopLoc_Location(), aShapes, aColors, aLayers, aStyles, aNames);
            aNbCollected += aStyles.size();
        }
    });
    // The ratio is our time over the kernel's, so x0.500 means half the kernel's time.
    std::printf ("as1_motor.step: ShapeAttributes %.3f ms (%zu colours) | CollectStyleSettings %.3f ms (%zu styles) | x%.3f\n",
                 1000. * anOurs, aNbColors, 1000. * aKernel, aNbStyles, anOurs / aKernel);
    std::printf ("as1_motor.step: CollectAttributes %.3f ms (%zu styles) | CollectStyleSettings | x%.3f\n", 1000. * aCollect,
                 aNbCollected, aCollect / aKernel);

    double aToDocument[2] = {}, aToModel[2] = {};
    const int aCounts[2] = { 100, 1000 };
    for (int k = 0; k < 2; ++k) {
        const velto::ModelData_Model aModel = Instances (aCounts[k]);
        std::unique_ptr<BaseXDE_DocModelImpl> aHolder;
        // The set-up gives each timed call an empty document, and closing the previous one also
        // falls outside the timing.
        aToDocument[k] = Median (aRuns, [&]() { aHolder.reset (new BaseXDE_DocModelImpl()); },
                                 [&]() { velto::ModelXDE_Converter::Convert (aModel, aHolder->Document()); });
        BaseXDE_DocModelImpl aSource;
        // The source document is filled once, untimed; each repetition then reads it into a new
        // model.
        velto::ModelXDE_Converter::Convert (aModel, aSource.Document());
        aToModel[k] = Median (aRuns, []() {}, [&]() {
            velto::ModelData_Model aBack;
            velto::ModelXDE_Converter::Convert (aSource.Document(), aBack);
        });
        std::printf ("%5d instances: model -> document %.3f ms, document -> model %.3f ms\n", aCounts[k], 1000. * aToDocument[k],
                     1000. * aToModel[k]);
    }
    // Dividing by 10 makes linear growth print as x1.000: 2 ms growing to 20 ms gives 1, while 2
    // ms growing to 40 ms gives 2.
    std::printf ("growth from 100 to 1000 instances over 10x: model -> document x%.3f, document -> model x%.3f\n",
                 aToDocument[1] / aToDocument[0] / 10., aToModel[1] / aToModel[0] / 10.);
    return 0;
}
