// The JT container against the kit's STEP reader and writer on the same
// structure: assemblies of named, placed, coloured parts, each with a few
// properties (in JT one compressed meta data segment per part).
//
//   bench_JTBench [--runs N] [--parts 2000,8000,20000,32000] [--threads 1,8]
//                 [--only TEXT]   (only the tasks whose name holds TEXT)
//
// Every measurement runs in a child process of its own, so that its peak
// resident set is its own. Timed: JTBase_Parser::Parse with delayed parsing
// against STEP_Reader::ReadFile; JTBase_Formatter::Format of a model made in
// memory against STEP_Writer::WriteFile after its Transfer. The formatter is
// also measured at the token factors 2 and 2048 (VELTO_JT_TOKEN_FACTOR).
// No installed program reads JT, so the kit's STEP code is the peer.

#include <Velto/bench/VeltoBench.hxx>

#include <JTBenchOptions.hxx>

#include <JTBase_Formatter.hxx>
#include <JTBase_Model.hxx>
#include <JTBase_Parser.hxx>
#include <JTBase_Tools.hxx>
#include <JTDS_LSG.hxx>
#include <JTDS_MetaDataSegment.hxx>
#include <JTE_GeometricTransformAttributeElement.hxx>
#include <JTE_GroupNodeElement.hxx>
#include <JTE_InstanceNodeElement.hxx>
#include <JTE_LateLoadedPropertyAtomElement.hxx>
#include <JTE_MaterialAttributeElement.hxx>
#include <JTE_PartNodeElement.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTE_PropertyProxyMetaDataElement.hxx>
#include <JTE_StringPropertyAtomElement.hxx>

#include <Base_IFileStreamProviderFactory.hxx>
#include <Base_Settings.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Transformation.hxx>
#include <STEP_Reader.hxx>
#include <STEP_Writer.hxx>

#include <gp_Trsf.hxx>

#include <tbb/global_control.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace JTBench {

using namespace velto::internal;

// Builds one assembly structure twice, as a JT model in memory and as the kit's own model, and
// times reading and writing in both formats. For each part count, main first has children write
// one JT and one STEP file, then runs the selected tasks at each thread count. Measure puts a task
// into a child process and returns the seconds the task reports together with the child's peak.
// The Time functions limit the threads, prepare what they need and return seconds, or -1 on
// failure. What one child makes for another passes through files on disk.
struct Result
{
    // Stays negative when the child or its task failed, so a failure can't be mistaken for a very
    // short time.
    double Seconds = -1.;
    // In KiB, since main divides it by 1024 for its MiB column; 0 when the child itself failed.
    long   PeakKB  = 0;
};

//! An assembly of theParts parts in sub-assemblies of ten as a JT model:
//! partition -> group -> instances (transform) -> part (material, name,
//! late-loaded meta data segment with a property proxy).
std::shared_ptr<JTBase_Model> MakeJT (int theParts)
{
    std::shared_ptr<JTBase_Model> aModel = std::make_shared<JTBase_Model>();
    aModel->Header()->SetDefaults (905);
    // The header and the LSG segment must carry the same GUID, because the header names the
    // segment by it. Two separate calls would give two ids that do not match.
    const JTBase_GUID anId = JTBase_Tools::GenerateGUID();
    aModel->Header()->LSGSegmentId = anId;
    opencascade::handle<JTDS_LSG> anLSG = new JTDS_LSG (anId, aModel);
    aModel->AppendDataSegment (anLSG);
    // One counter numbers all elements, so that no id repeats in the model. The root takes 1 and
    // the two keys 2 and 3; the first pass of the loop then takes 4 for its group and 5 to 11 for
    // the part's seven elements.
    int  aNext = 1;
    // Puts an element into one of the LSG's two lists, property atoms or graph elements, and also
    // registers it with InsertElement. Both steps belong together, so elements of the LSG are
    // added through this lambda and not by hand.
    auto anAdd = [&] (const opencascade::handle<JTBase_Element>& theElement, bool isAtom) {
        (isAtom ? anLSG->PropertyAtoms : anLSG->GraphElements).push_back (theElement);
        anLSG->InsertElement (theElement.get());
        return theElement;
    };
    opencascade::handle<JTE_PartitionNodeElement> aRoot = new JTE_PartitionNodeElement (aNext++);
    anAdd (aRoot, false);
    // The two key atoms are made once and shared: the pairs of every part refer to them by id, so
    // only the values grow with the number of parts.
    opencascade::handle<JTE_StringPropertyAtomElement> aNameKey = new JTE_StringPropertyAtomElement (aNext++);
    aNameKey->Value = "JT_PROP_NAME";
    anAdd (aNameKey, true);
    opencascade::handle<JTE_StringPropertyAtomElement> aMetaKey = new JTE_StringPropertyAtomElement (aNext++);
    aMetaKey->Value = "JT_LLPROP_METADATA";
    anAdd (aMetaKey, true);
    opencascade::handle<JTE_GroupNodeElement> aSub;
    for (int i = 0; i < theParts; ++i) {
        // Parts 0, 10, 20 and so on open a new group, which the next nine parts join through aSub.
        // With 25 parts there are three groups, the last holding five; with none the model has
        // just the root and the two keys.
        if (i % 10 == 0) {
            aSub = new JTE_GroupNodeElement (aNext++);
            anAdd (aSub, false);
            aRoot->Children.push_back (JTBase_ElementRef (aSub));
        }
        opencascade::handle<JTE_GeometricTransformAttributeElement> aPlace = new JTE_GeometricTransformAttributeElement (aNext++);
        aPlace->Matrix[3] = 10. * (i % 10);
        aPlace->Matrix[2] = 10. * (i / 10);
        anAdd (aPlace, false);
        opencascade::handle<JTE_MaterialAttributeElement> aMaterial = new JTE_MaterialAttributeElement (aNext++);
        // The red share runs from 0 to 0.9 and starts again with each group, so part 23 gets 0.2.
        // MakeModel uses the same formula.
        aMaterial->Data.Material.DiffuseColor() = velto::ModelData_Color (0.1f * (i % 10), 0.5f, 0.3f);
        anAdd (aMaterial, false);
        // Each instance gets a part and a material of its own. Nothing is shared between
        // instances, so the number of elements grows in step with theParts.
        opencascade::handle<JTE_PartNodeElement> aPart = new JTE_PartNodeElement (aNext++);
        aPart->Attributes.push_back (JTBase_ElementRef (aMaterial));
        anAdd (aPart, false);
        opencascade::handle<JTE_InstanceNodeElement> anInstance = new JTE_InstanceNodeElement (aNext++);
        anInstance->Child = JTBase_ElementRef (aPart);
        anInstance->Attributes.push_back (JTBase_ElementRef (aPlace));
        anAdd (anInstance, false);
        aSub->Children.push_back (JTBase_ElementRef (anInstance));

        opencascade::handle<JTE_StringPropertyAtomElement> aName = new JTE_StringPropertyAtomElement (aNext++);
        aName->Value = TCollection_ExtendedString (("part" + std::to_string (i)).c_str());
        anAdd (aName, true);
        // The proxy takes an id from the same counter but does not go through anAdd: it belongs to
        // the part's own meta data segment, not to the LSG.
        opencascade::handle<JTE_PropertyProxyMetaDataElement> aProxy = new JTE_PropertyProxyMetaDataElement (aNext++);
        aProxy->Properties.emplace_back (TCollection_ExtendedString ("Material"), JTE_PropertyProxyMetaDataElement::ValueType (TCollection_ExtendedString ("Steel")));
        aProxy->Properties.emplace_back (TCollection_ExtendedString ("Index"), JTE_PropertyProxyMetaDataElement::ValueType (i));
        // The three values cover a string, an integer and a floating-point number; part 3 has a
        // mass of 1.5.
        aProxy->Properties.emplace_back (TCollection_ExtendedString ("Mass"), JTE_PropertyProxyMetaDataElement::ValueType (0.5f * i));
        opencascade::handle<JTDS_MetaDataSegment> aSegment = new JTDS_MetaDataSegment (JTBase_Tools::GenerateGUID());
        aSegment->AddElement (aProxy);
        aModel->AppendDataSegment (aSegment);
        opencascade::handle<JTE_LateLoadedPropertyAtomElement> aLate = new JTE_LateLoadedPropertyAtomElement (aNext++);
        // This atom stands in the LSG for the segment and finds it by id and type, so both must be
        // those of the segment appended to the model above.
        aLate->SegmentId   = aSegment->SegmentId();
        aLate->SegmentType = JTDS_MetaDataSegment::GetTypeId();
        anAdd (aLate, true);
        // The table links by object id, as pairs of key and value under the part's id. For the
        // first part, id 7, the pairs are (2, 9) for the name and (3, 11) for the late-loaded meta
        // data.
        JTDS_LSG::PairList& aPairs = anLSG->PropertyTable.Append (aPart->ObjectId());
        aPairs.emplace_back (aNameKey->ObjectId(), aName->ObjectId());
        aPairs.emplace_back (aMetaKey->ObjectId(), aLate->ObjectId());
    }
    return aModel;
}

//! The same assembly as a model of the kit, for its STEP writer.
velto::ModelData_Model MakeModel (int theParts)
{
    velto::ModelData_Model    aModel;
    velto::ModelData_Assembly aTop (velto::Base_UTF16String ("top"));
    velto::ModelData_Assembly aSub;
    for (int i = 0; i < theParts; ++i) {
        if (i % 10 == 0) {
            // The sub-assembly is added to the top while still empty and filled by this and the
            // next nine passes. The code therefore counts on aSub and the added instance reaching
            // the same assembly.
            aSub = velto::ModelData_Assembly (velto::Base_UTF16String (("sub" + std::to_string (i / 10)).c_str()));
            aTop.AddInstance (aSub, velto::ModelData_Transformation(), velto::Base_UTF16String ("s"));
        }
        velto::ModelData_Part aPart (velto::Base_UTF16String (("part" + std::to_string (i)).c_str()));
        aPart.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (0.1f * (i % 10), 0.5f, 0.3f)));
        // The extra parentheses keep this a definition of an object; with a type name inside
        // single ones, C++ would read the line as a function declaration.
        velto::ModelData_PropertyTable aTable ((velto::ModelData_BaseObject::initialized()));
        aTable.Add (velto::Base_UTF16String ("Material"), velto::Base_UTF16String ("Steel"));
        aTable.Add (velto::Base_UTF16String ("Index"), i);
        aTable.Add (velto::Base_UTF16String ("Mass"), 0.5 * i);
        aPart.AddProperties (aTable);
        gp_Trsf aMove;
        // Ten parts to a row, 10 apart: part 23 lands at (30, 20, 0).
        aMove.SetTranslation (gp_Vec (10. * (i % 10), 10. * (i / 10), 0.));
        aSub.AddInstance (aPart, velto::ModelData_Transformation (aMove), velto::Base_UTF16String ("p"));
    }
    aModel.AddRoot (aTop);
    return aModel;
}

// Runs the task in a fresh child and copies its figures only if the child came back properly. A
// task that returns -1 from a child that ended well still reports its peak, but its time marks the
// failure.
Result Measure (const std::function<double()>& theTask)
{
    const VeltoBench::ChildRun<double> aRun = VeltoBench::RunInChild<double> ([&] { return theTask(); });
    Result aResult;
    if (aRun.Ok) {
        aResult.Seconds = aRun.Value;
        aResult.PeakKB  = aRun.PeakKB;
    }
    return aResult;
}

// Times the parser's construction and Parse together. The clock is read before the result is
// tested and before the parser is destroyed, so neither counts.
double TimeJTParse (const std::string& thePath, int theThreads)
{
    // The limit holds as long as this object lives, so it has to be created before the work and
    // kept to the end of the function.
    tbb::global_control    aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    const VeltoBench::Stopwatch aStart;
    JTBase_Parser          aParser (true);
    const bool isRead = aParser.Parse (std::make_shared<Base_IFileStreamProviderFactory> (true), TCollection_ExtendedString (thePath.c_str()));
    const double aSeconds = aStart.Seconds();
    return isRead ? aSeconds : -1.;
}

// Times ReadFile alone: the reader is made before the clock starts, and no Transfer into a model
// follows.
double TimeStepRead (const std::string& thePath, int theThreads)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    velto::STEP_Reader  aReader;
    const VeltoBench::Stopwatch aStart;
    const bool isRead = aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()));
    return isRead ? aStart.Seconds() : -1.;
}

// Makes the model before the clock starts, so the seconds cover the formatter and its output only.
// The child's peak still includes the model's memory.
double TimeJTFormat (int theParts, int theThreads, int theTokens, const std::string& theOut)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    // This changes a default of the whole process. As main calls the function only through
    // Measure, the value ends with the child and can't reach the next task.
    velto::Base_Settings::Default()->SetValue (velto::Base_Settings::JT_TokenFactor, theTokens);
    const std::shared_ptr<JTBase_Model> aModel = MakeJT (theParts);
    const VeltoBench::Stopwatch aStart;
    JTBase_Formatter aFormatter;
    const bool isWritten = aFormatter.Format (*aModel, TCollection_ExtendedString (theOut.c_str()));
    return isWritten ? aStart.Seconds() : -1.;
}

// Making the model and transferring it both happen before the clock starts, so the seconds are
// those of WriteFile alone, while the peak includes all three steps.
double TimeStepWrite (int theParts, int theThreads, const std::string& theOut)
{
    tbb::global_control          aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    const velto::ModelData_Model aModel = MakeModel (theParts);
    velto::STEP_Writer           aWriter;
    if (!aWriter.Transfer (aModel)) {
        return -1.;
    }
    const VeltoBench::Stopwatch aStart;
    return aWriter.WriteFile (velto::Base_UTF16String (theOut.c_str())) ? aStart.Seconds() : -1.;
}

// Takes its own copy to sort. For an even count it returns the upper of the two middle values: 1,
// 2, 3, 4 gives 3. Failed runs sort to the front as -1, so two failures in three runs give -1.
double Median (std::vector<double> theValues)
{
    std::sort (theValues.begin(), theValues.end());
    return theValues.empty() ? -1. : theValues[theValues.size() / 2];
}

} // namespace JTBench

int main (int argc, char** argv)
{
    using namespace JTBench;
    int              aRuns    = 3;
    std::vector<int> aParts   = {2000, 8000, 20000, 32000};
    std::vector<int> aThreads = {1, 8};
    std::string      anOnly;
    // Handlers run as the options are read, so a repeated option keeps its last value. A run count
    // below 1, or one that is no number, becomes 1, which leaves Median at least one value per
    // row.
    if (!JTBenchOptions::Parse (argc, argv,
                                {{"--runs", [&] (const std::string& v) { aRuns = std::max (1, std::atoi (v.c_str())); }},
                                 {"--parts", [&] (const std::string& v) { aParts = JTBenchOptions::Numbers (v); }},
                                 {"--threads", [&] (const std::string& v) { aThreads = JTBenchOptions::Numbers (v); }},
                                 {"--only", [&] (const std::string& v) { anOnly = v; }}},
                                "bench_JTBench [--runs N] [--parts 2000,8000] [--threads 1,8] [--only TEXT]")) {
        return 2;
    }
    VeltoBench::SilenceKernel();
    const std::string aDir = "/tmp/velto-bench-jt";
    mkdir (aDir.c_str(), 0755);
    std::printf ("load: %s\n", VeltoBench::LoadAverage().c_str());
    std::printf ("%-8s %-7s %-24s %10s %10s\n", "parts", "threads", "task", "seconds", "peak MiB");
    for (int aCount : aParts) {
        const std::string aJT   = aDir + "/parts" + std::to_string (aCount) + ".jt";
        const std::string aStep = aDir + "/parts" + std::to_string (aCount) + ".step";
        // Writes the files that the two reading tasks load below, so it has to come first. It runs
        // whatever --only and --threads say, with 8 threads and token factor 2048, and its figures
        // are dropped.
        Measure ([&] { return TimeJTFormat (aCount, 8, 2048, aJT); });
        Measure ([&] { return TimeStepWrite (aCount, 8, aStep); });
        struct stat aJTStat, aStepStat;
        stat (aJT.c_str(), &aJTStat);
        stat (aStep.c_str(), &aStepStat);
        std::printf ("files: %s %lld bytes, %s %lld bytes\n", aJT.c_str(), static_cast<long long> (aJTStat.st_size), aStep.c_str(),
                     static_cast<long long> (aStepStat.st_size));
        for (int aThreadCount : aThreads) {
            struct Task
            {
                const char*              Name;
                std::function<double()> Run;
            };
            // The writing tasks get names of their own, such as out2000.jt beside parts2000.jt, so
            // they never overwrite the files the reading tasks load.
            const std::string aOut = aDir + "/out" + std::to_string (aCount);
            // The lambdas hold references to the loop's variables, so they may only be called
            // within this pass, as the loop below does.
            const Task aTasks[] = {
                {"JT parse (delayed)", [&] { return TimeJTParse (aJT, aThreadCount); }},
                {"STEP ReadFile", [&] { return TimeStepRead (aStep, aThreadCount); }},
                {"JT format", [&] { return TimeJTFormat (aCount, aThreadCount, 2048, aOut + ".jt"); }},
                {"JT format, 2 tokens", [&] { return TimeJTFormat (aCount, aThreadCount, 2, aOut + ".jt"); }},
                {"STEP WriteFile", [&] { return TimeStepWrite (aCount, aThreadCount, aOut + ".step"); }},
            };
            for (const Task& aTask : aTasks) {
                // An empty anOnly is found in any name, so all tasks run by default. The match is
                // case-sensitive and takes any part of the name: "JT format" selects both token
                // factors.
                if (std::string (aTask.Name).find (anOnly) == std::string::npos) {
                    continue;
                }
                std::vector<double> aSeconds;
                long                aPeak = 0;
                // Each run is a new child. The row shows the median of the times but the largest
                // of the peaks.
                for (int r = 0; r < aRuns; ++r) {
                    const Result aResult = Measure (aTask.Run);
                    aSeconds.push_back (aResult.Seconds);
                    aPeak = std::max (aPeak, aResult.PeakKB);
                }
                std::printf ("%-8d %-7d %-24s %10.4f %10.1f\n", aCount, aThreadCount, aTask.Name, Median (aSeconds), aPeak / 1024.);
                // Shows each row as soon as it is done, even when the output goes to a file or a
                // pipe.
                std::fflush (stdout);
            }
        }
    }
    return 0;
}
