// The SolidWorks reader's costs beside what it stands on, each measurement
// in a child process of its own (its peak memory its own):
//  - a part whose partition holds an XT text of k copies of the shared box
//    body (a WORLD with k bodies, written by the XT formatter): the
//    container opened, the partition inflated and the XT parsed, against
//    the XT parse of the raw text; k from 1 to 16 and a large k;
//  - the partition's inflation against zlib's uncompress of the same chunks;
//  - the whole import (ReadFile and Transfer, every B-rep converted, at the
//    default concurrency) of the part against the XT reader's on the raw
//    text and our STEP reader's on the same model written as STEP by our
//    STEP writer;
//  - an assembly of 1,000 references to 10 part files, compound and
//    zip-like: read and converted (delayed conversion), and how many
//    containers were opened.
// The containers are written by the tests' fixture script
// (SLD/tests/common/sld_fixtures.py, run with /usr/bin/python3; run the
// benchmark from the source root or give --script).
//
// With --step, the STEP file read by the kernel into one shape, written as
// one part by our XT writer, is the partition of one more part, imported
// beside the XT reader on that XT text and our STEP reader on the STEP file
// itself.
//
//   bench_SLDRead [--runs N] [--copies 1,16,2000] [--step file.step] [--dir /tmp/velto-bench/sld] [--script path]

#include <Velto/bench/VeltoBench.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <Para_Writer.hxx>
#include <ModelData_ShapeConverter.hxx>
#include <Para_Reader.hxx>
#include <STEP_Reader.hxx>
#include <STEP_Writer.hxx>
#include <ParaBase_Formatter.hxx>
#include <ParaBase_Helper.hxx>
#include <ParaBase_Model.hxx>
#include <ParaSchema_AllTypes.hxx>
#include <Para_Reader_Private.hxx>
#include <Para_Writer_Private.hxx>
#include <SLDUtils_Decompressor.hxx>
#include <SLDUtils_ParasolidExtractor.hxx>
#include <SLDUtils_Storage.hxx>
#include <SLD_Reader.hxx>
#include <SLD_ReaderParameters.hxx>

#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/stream.hpp>

#include <zlib.h>

#include <malloc.h>

#include <sstream>

namespace SLDReadBench {

namespace vi = velto::internal;

std::string ReadFile (const std::string& thePath)
{
    std::ifstream      aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

void WriteFile (const std::string& thePath, const std::string& theBytes)
{
    std::ofstream aFile (thePath, std::ios::binary | std::ios::trunc);
    aFile.write (theBytes.data(), static_cast<std::streamsize> (theBytes.size()));
}

std::shared_ptr<vi::ParaBase_Model> ParseXT (const std::string& theText)
{
    boost::iostreams::stream<boost::iostreams::array_source> aStream (theText.data(), theText.size());
    std::shared_ptr<vi::ParaBase_Model>                      aModel;
    return vi::Para_Reader_Private::ReadFile (aStream, aModel, false, velto::Base_ProgressStatus()) ? aModel : nullptr;
}

//! An XT partition text: a WORLD holding theCopies box bodies.
std::string WorldOfBoxes (const std::string& theBox, int theCopies)
{
    std::shared_ptr<vi::ParaBase_Model> aWorld = std::make_shared<vi::ParaBase_Model> (30);
    opencascade::handle<vi::WORLD>      aNode  = new vi::WORLD();
    aNode->SetTag (1);
    aWorld->Bind (1, aNode);
    for (int i = 0; i < theCopies; ++i) {
        std::shared_ptr<vi::ParaBase_Model> aBox = ParseXT (theBox);
        vi::ParaBase_Helper::MoveModel (*aBox, *aWorld);
    }
    // Moved nodes keep their tags: one tag a node, as a partition has them.
    for (int i = 1; i < aWorld->Entities().Length(); ++i) {
        aWorld->Entities().Value (i)->SetTag (i);
    }
    vi::ParaBase_Formatter aFormatter (vi::Para_Writer_Private::GetDriverTable());
    std::ostringstream     aText;
    aFormatter.Format (aWorld, vi::ParaBase_Formatter::FileFormat_Text, aText, false);
    aWorld->ClearReferences();
    return aText.str();
}

std::string Le32 (uint32_t theValue)
{
    std::string aBytes (4, '\0');
    for (int i = 0; i < 4; ++i) {
        aBytes[static_cast<size_t> (i)] = static_cast<char> (theValue >> (8 * i));
    }
    return aBytes;
}

//! A partition of 1 MiB chunks, each zlib-wrapped, ended by a chunk of
//! size 0.
std::string Partition (const std::string& theText)
{
    std::string aBytes (20, '\0');
    for (size_t aStart = 0; aStart < theText.size(); aStart += size_t (1) << 20) {
        const std::string aPiece = theText.substr (aStart, size_t (1) << 20);
        uLongf            aSize  = compressBound (static_cast<uLong> (aPiece.size()));
        std::string       aData (aSize, '\0');
        compress2 (reinterpret_cast<Bytef*> (&aData[0]), &aSize, reinterpret_cast<const Bytef*> (aPiece.data()), static_cast<uLong> (aPiece.size()), 6);
        aData.resize (aSize);
        aBytes += Le32 (static_cast<uint32_t> (aPiece.size())) + Le32 (static_cast<uint32_t> (aData.size())) + aData;
    }
    return aBytes + Le32 (0) + Le32 (0);
}

//! Runs the fixture script on a manifest of (name, bytes) entries.
bool MakeContainer (const std::string& theScript, const std::string& thePath, const char* theKind,
                    const std::vector<std::pair<std::string, std::string> >& theEntries)
{
    std::string aManifest;
    for (size_t i = 0; i < theEntries.size(); ++i) {
        const std::string aFile = thePath + ".entry" + std::to_string (i);
        WriteFile (aFile, theEntries[i].second);
        aManifest += "plain\t" + theEntries[i].first + "\t" + aFile + "\n";
    }
    WriteFile (thePath + ".manifest", aManifest);
    const std::string aCommand = "/usr/bin/python3 '" + theScript + "' container --kind " + theKind + " --out '" + thePath + "' '"
                               + thePath + ".manifest' > /dev/null";
    return std::system (aCommand.c_str()) == 0;
}

const char* const THE_FEATURES = "<swSolidWorks><swConfigurationList><swConfiguration swMostRecentConfiguration=\"YES\" swID=\"0\"/>"
                                 "</swConfigurationList></swSolidWorks>";

struct Figures
{
    double Seconds = -1.;
    long   PeakKiB = 0;
    long   Count   = 0;
};

//! The median of theRuns children, each running theTask once. The task runs
//! once in the parent first: what a process sets up on first use (tables,
//! locales, symbol binding) is not the task's cost.
Figures Median (int theRuns, const std::function<long()>& theTask)
{
    theTask();
    std::vector<double> aTimes;
    Figures             aFigures;
    for (int r = 0; r < theRuns; ++r) {
        // Freed memory back to the system: a child would reuse the parent's
        // resident free pages and show no growth.
        ::malloc_trim (0);
        const VeltoBench::StepFigures aStep = VeltoBench::RunStepInChild (theTask);
        if (aStep.Seconds < 0.) {
            return Figures();
        }
        aTimes.push_back (aStep.Seconds);
        aFigures.PeakKiB = std::max (aFigures.PeakKiB, aStep.ExtraPeakKiB);
        aFigures.Count   = aStep.Count;
    }
    aFigures.Seconds = VeltoBench::Median (aTimes);
    return aFigures;
}

//! The STEP file as the kernel reads it, written as one part by our XT
//! writer; empty when either fails.
std::string XTOfStep (const std::string& theStep, const std::string& theXT)
{
    const TopoDS_Shape aShape = VeltoBench::ReadShape (theStep);
    if (aShape.IsNull()) {
        return std::string();
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (aShape), velto::Base_UTF16String ("part")));
    velto::Para_Writer aWriter;
    if (!aWriter.Transfer (aModel) || !aWriter.WriteFile (velto::Base_UTF16String (theXT))) {
        return std::string();
    }
    return ReadFile (theXT);
}

//! The part of theText (an XT partition) named theName, and its sides; the
//! STEP side reads theStep, or when empty the XT model written as STEP.
void PartSide (const std::string& theScript, const std::string& theDir, const std::string& theText, const std::string& theName,
               const std::string& theStep, int theRuns)
{
    const std::string& aText = theText;
    const std::string  aPart = theDir + "/" + theName + ".SLDPRT";
    const std::string  aRaw  = theDir + "/" + theName + ".x_t";
    WriteFile (aRaw, aText);
    const std::string aPartition = Partition (aText);
    if (!MakeContainer (theScript, aPart, "zip", { { "Contents/Config-0-Partition", aPartition }, { "swXmlContents/Features", THE_FEATURES } })) {
        std::printf ("the fixture script failed for %s\n", aPart.c_str());
        return;
    }
    const double aMB = static_cast<double> (aText.size()) / 1e6;

    const Figures aRawRead = Median (theRuns, [&] {
        const std::shared_ptr<vi::ParaBase_Model> aModel = ParseXT (ReadFile (aRaw));
        return aModel ? static_cast<long> (aModel->NbSlots()) : -1L;
    });
    const Figures aContainer = Median (theRuns, [&] {
        vi::SLDUtils_ParasolidExtractor anExtractor (vi::SLDUtils_Storage::CreateStorage (velto::Base_UTF16String (aPart)));
        const std::shared_ptr<vi::ParaBase_Model> aModel = anExtractor.ExtractModel (velto::SLD_ReaderParameters(), -1);
        return aModel ? static_cast<long> (aModel->NbSlots()) : -1L;
    });
    const Figures anInflate = Median (theRuns, [&] {
        vi::SLDUtils_ParasolidExtractor anExtractor (vi::SLDUtils_Storage::CreateStorage (velto::Base_UTF16String (aPart)));
        return static_cast<long> (anExtractor.ExtractOne (0).size());
    });
    // zlib on the same chunks, read from the same container's entry.
    const Figures aZlib = Median (theRuns, [&] {
        const std::unique_ptr<vi::SLDUtils_Storage> aStorage = vi::SLDUtils_Storage::CreateStorage (velto::Base_UTF16String (aPart));
        const vi::SLDUtils_Bytes anEntry = aStorage->GetEntry ("Contents/Config-0-Partition");
        std::vector<unsigned char> anOutput;
        const unsigned char*       aNext = anEntry.data() + 20;
        for (;;) {
            uint32_t U = 0, C = 0;
            std::memcpy (&U, aNext, 4);
            std::memcpy (&C, aNext + 4, 4);
            aNext += 8;
            if (U == 0) {
                break;
            }
            const size_t aStart = anOutput.size();
            anOutput.resize (aStart + U);
            uLongf aSize = U;
            if (uncompress (anOutput.data() + aStart, &aSize, aNext, C) != Z_OK) {
                return -1L;
            }
            aNext += C;
        }
        return static_cast<long> (anOutput.size());
    });
    // The whole imports: every reader with its B-rep converted at once.
    auto anImport = [] (velto::Base_Reader& theReader, velto::Base_ReaderParameters& theParameters, const std::string& thePath) {
        theParameters.DelayedConversion() = false;
        velto::ModelData_Model aModel;
        if (!theReader.ReadFile (velto::Base_UTF16String (thePath)) || !theReader.Transfer (aModel)) {
            return -1L;
        }
        return static_cast<long> (velto::ModelData_ShapeConverter::Convert (aModel).IsNull() ? -1 : 1);
    };
    const std::string aStep = theStep.empty() ? theDir + "/" + theName + ".step" : theStep;
    if (theStep.empty()) {
        velto::Para_Reader     aReader;
        velto::ModelData_Model aModel;
        velto::STEP_Writer     aWriter;
        if (!aReader.ReadFile (velto::Base_UTF16String (aRaw)) || !aReader.Transfer (aModel) || !aWriter.Transfer (aModel)
            || !aWriter.WriteFile (velto::Base_UTF16String (aStep))) {
            std::printf ("the STEP twin of %s was not written\n", aRaw.c_str());
        }
    }
    const Figures anSLDImport = Median (theRuns, [&] {
        velto::SLD_Reader aReader;
        return anImport (aReader, aReader.Parameters(), aPart);
    });
    const Figures aParaImport = Median (theRuns, [&] {
        velto::Para_Reader aReader;
        return anImport (aReader, aReader.Parameters(), aRaw);
    });
    const Figures aSTEPImport = Median (theRuns, [&] {
        velto::STEP_Reader aReader;
        return anImport (aReader, aReader.Parameters(), aStep);
    });
    std::printf ("part %s: XT %.2f MB, container %.2f MB, %ld nodes\n", theName.c_str(), aMB,
                 static_cast<double> (aPartition.size()) / 1e6, aRawRead.Count);
    std::printf ("  raw XT parse           %8.4f s  %7.1f MB/s  peak +%ld KiB\n", aRawRead.Seconds, aMB / aRawRead.Seconds, aRawRead.PeakKiB);
    std::printf ("  container+inflate+XT   %8.4f s  %7.1f MB/s  peak +%ld KiB  ratio %.3f\n", aContainer.Seconds, aMB / aContainer.Seconds,
                 aContainer.PeakKiB, aContainer.Seconds / aRawRead.Seconds);
    std::printf ("  inflate (ExtractOne)   %8.4f s  %7.1f MB/s  peak +%ld KiB\n", anInflate.Seconds, aMB / anInflate.Seconds, anInflate.PeakKiB);
    std::printf ("  zlib uncompress        %8.4f s  %7.1f MB/s  peak +%ld KiB  ratio %.3f\n", aZlib.Seconds, aMB / aZlib.Seconds, aZlib.PeakKiB,
                 anInflate.Seconds / aZlib.Seconds);
    std::printf ("  import SLD_Reader      %8.4f s  peak +%ld KiB\n", anSLDImport.Seconds, anSLDImport.PeakKiB);
    std::printf ("  import Para_Reader     %8.4f s  peak +%ld KiB  SLD/XT ratio %.3f\n", aParaImport.Seconds, aParaImport.PeakKiB,
                 anSLDImport.Seconds / aParaImport.Seconds);
    std::printf ("  import STEP_Reader     %8.4f s  peak +%ld KiB  SLD/STEP ratio %.3f\n", aSTEPImport.Seconds, aSTEPImport.PeakKiB,
                 anSLDImport.Seconds / aSTEPImport.Seconds);
}

void AssemblySide (const std::string& theScript, const std::string& theDir, const std::string& theBox, const char* theKind, int theRuns)
{
    const std::string aFolder = theDir + "/assembly_" + theKind;
    std::system (("mkdir -p '" + aFolder + "'").c_str());
    const std::string aPartition = Partition (theBox);
    std::string       aFiles     = "<swFile id=\"1\" swDocType=\"ASSEMBLY\" swPath=\"C:\\P\\top.SLDASM\"/>";
    std::string       aModels;
    std::string       aReferences;
    for (int p = 0; p < 10; ++p) {
        const std::string aName = "part" + std::to_string (p);
        if (!MakeContainer (theScript, aFolder + "/" + aName + ".SLDPRT", theKind,
                            { { "Contents/Config-0-Partition", aPartition }, { "swXmlContents/Features", THE_FEATURES } })) {
            std::printf ("the fixture script failed\n");
            return;
        }
        aFiles += "<swFile id=\"" + std::to_string (2 + p) + "\" swDocType=\"PART\" swPath=\"C:\\P\\" + aName + ".SLDPRT\"/>";
        aModels += "<swModel id=\"" + std::to_string (100 + p) + "\" swName=\"" + aName + "\" swConfigurationId=\"0\" swFileRef=\""
                 + std::to_string (2 + p) + "\"/>";
    }
    for (int r = 0; r < 1000; ++r) {
        aReferences += "<swReference id=\"" + std::to_string (1000 + r) + "\" swName=\"c-" + std::to_string (r)
                     + "\" swConfigurationId=\"0\" swID=\"" + std::to_string (r) + "\" swHidden=\"NO\" swModelRef=\""
                     + std::to_string (100 + r % 10) + "\" swTransform=\"1 0 0 0 0 1 0 0 0 0 1 0 " + std::to_string (r * 0.05) + " 0 0 1\"/>";
    }
    const std::string aTree = "<swSolidWorks><swHeader swObjCount=\"11\">" + aFiles + "</swHeader><swModelList swObjCount=\"11\">"
                            + "<swModel id=\"500\" swName=\"top\" swConfigurationId=\"0\" swFileRef=\"1\">" + aReferences + "</swModel>" + aModels
                            + "</swModelList><swConfigurationList><swConfiguration swMostRecentConfiguration=\"YES\" swModelRef=\"500\"/>"
                              "</swConfigurationList></swSolidWorks>";
    const std::string aTop = aFolder + "/top.SLDASM";
    if (!MakeContainer (theScript, aTop, theKind, { { "swXmlContents/COMPINSTANCETREE", aTree } })) {
        std::printf ("the fixture script failed\n");
        return;
    }
    const Figures aRead = Median (theRuns, [&] {
        const size_t      anOpened = vi::SLDUtils_Storage::NbOpened();
        velto::SLD_Reader aReader;
        aReader.Parameters().DelayedConversion() = true;
        velto::ModelData_Model aModel;
        if (!aReader.ReadFile (velto::Base_UTF16String (aTop)) || !aReader.Transfer (aModel)) {
            return -1L;
        }
        return static_cast<long> (vi::SLDUtils_Storage::NbOpened() - anOpened);
    });
    std::printf ("assembly of 1000 references to 10 parts (%s): %.4f s, peak +%ld KiB, %ld containers opened\n", theKind, aRead.Seconds,
                 aRead.PeakKiB, aRead.Count);
}

} // namespace SLDReadBench

int main (int theArgc, char** theArgv)
{
    int              aRuns   = 5;
    std::vector<int> aCopies = { 1, 16, 2000 };
    std::string      aStepFile;
    std::string      aDir    = "/tmp/velto-bench/sld";
    std::string      aScript = "SLD/tests/common/sld_fixtures.py";
    for (int i = 1; i + 1 < theArgc; i += 2) {
        const std::string anArg = theArgv[i];
        if (anArg == "--runs") {
            aRuns = std::atoi (theArgv[i + 1]);
        } else if (anArg == "--dir") {
            aDir = theArgv[i + 1];
        } else if (anArg == "--step") {
            aStepFile = theArgv[i + 1];
        } else if (anArg == "--script") {
            aScript = theArgv[i + 1];
        } else if (anArg == "--copies") {
            aCopies.clear();
            std::stringstream aList (theArgv[i + 1]);
            for (std::string aValue; std::getline (aList, aValue, ',');) {
                aCopies.push_back (std::atoi (aValue.c_str()));
            }
        }
    }
    std::system (("mkdir -p '" + aDir + "'").c_str());
    const std::string aBox = SLDReadBench::ReadFile (VeltoBench::DataPath ("xt/native-rgb-box.x_t"));
    if (aBox.empty()) {
        std::printf ("the box file is missing\n");
        return 1;
    }
    std::printf ("load: %s\n", VeltoBench::LoadAverage().c_str());
    for (int aCount : aCopies) {
        SLDReadBench::PartSide (aScript, aDir, SLDReadBench::WorldOfBoxes (aBox, aCount), "boxes" + std::to_string (aCount), "", aRuns);
    }
    if (!aStepFile.empty()) {
        const std::string aText = SLDReadBench::XTOfStep (aStepFile, aDir + "/step_part.x_t");
        if (aText.empty()) {
            std::printf ("%s did not become XT\n", aStepFile.c_str());
        } else {
            SLDReadBench::PartSide (aScript, aDir, aText, "step_part", aStepFile, aRuns);
        }
    }
    SLDReadBench::AssemblySide (aScript, aDir, aBox, "cfb", aRuns);
    SLDReadBench::AssemblySide (aScript, aDir, aBox, "zip", aRuns);
    std::printf ("load: %s\n", VeltoBench::LoadAverage().c_str());
    return 0;
}
