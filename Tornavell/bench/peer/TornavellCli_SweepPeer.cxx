// The kernel's side of the converter sweep (speed_sweep.py): the same job as
// tornavellconv -i in -e out for a STEP or IGES input, done with the kernel's
// own exchange classes.
//
//   bench_TornavellCli_SweepPeer in.{step,stp,igs,iges} out.{step,stp,igs,iges,stl,xml}
//
// The input is read into an XCAF document (STEPCAFControl_Reader or
// IGESCAFControl_Reader, names and colours on), then written by
// STEPCAFControl_Writer or IGESCAFControl_Writer, or meshed by BRepMesh with
// the converter's default deflection (0.004 relative, 20 degrees) and written
// as binary STL. For .xml (the converter's native model) the read alone is
// the kernel's side: its document is the counterpart of our model, and
// nothing is written. Ends with status 1 on any failure.

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <IGESCAFControl_Writer.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <StlAPI_Writer.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

namespace TornavellCli_SweepPeer {

std::string Extension (const std::string& theName)
{
    const size_t aDot = theName.rfind ('.');
    std::string anExt = aDot == std::string::npos ? std::string() : theName.substr (aDot + 1);
    std::transform (anExt.begin(), anExt.end(), anExt.begin(), [] (unsigned char c) { return std::tolower (c); });
    return anExt;
}

bool IsStep (const std::string& theExt) { return theExt == "step" || theExt == "stp"; }
bool IsIges (const std::string& theExt) { return theExt == "igs" || theExt == "iges"; }

bool Read (const char* theInput, Handle (TDocStd_Document)& theDoc)
{
    const std::string anExt = Extension (theInput);
    if (IsStep (anExt)) {
        STEPCAFControl_Reader aReader;
        aReader.SetNameMode (true);
        aReader.SetColorMode (true);
        aReader.SetLayerMode (true);
        return aReader.ReadFile (theInput) == IFSelect_RetDone && aReader.Transfer (theDoc);
    }
    if (IsIges (anExt)) {
        IGESCAFControl_Reader aReader;
        aReader.SetNameMode (true);
        aReader.SetColorMode (true);
        aReader.SetLayerMode (true);
        return aReader.ReadFile (theInput) == IFSelect_RetDone && aReader.Transfer (theDoc);
    }
    return false;
}

bool WriteStl (const Handle (TDocStd_Document)& theDoc, const char* theOutput)
{
    Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (theDoc->Main());
    TDF_LabelSequence aFree;
    aTool->GetFreeShapes (aFree);
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (TDF_LabelSequence::Iterator anIt (aFree); anIt.More(); anIt.Next()) {
        aBuilder.Add (aCompound, XCAFDoc_ShapeTool::GetShape (anIt.Value()));
    }
    BRepMesh_IncrementalMesh aMesher (aCompound, 0.004, true, 0.3490658503988659, false);
    StlAPI_Writer aWriter;
    aWriter.ASCIIMode() = false;
    return aWriter.Write (aCompound, theOutput);
}

int Run (const char* theInput, const char* theOutput)
{
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    if (!Read (theInput, aDoc)) {
        return 1;
    }
    const std::string anExt = Extension (theOutput);
    if (anExt == "xml") {
        return 0;
    }
    if (IsStep (anExt)) {
        STEPCAFControl_Writer aWriter;
        return aWriter.Transfer (aDoc, STEPControl_AsIs) && aWriter.Write (theOutput) == IFSelect_RetDone ? 0 : 1;
    }
    if (IsIges (anExt)) {
        IGESCAFControl_Writer aWriter;
        return aWriter.Transfer (aDoc) && aWriter.Write (theOutput) ? 0 : 1;
    }
    if (anExt == "stl") {
        return WriteStl (aDoc, theOutput) ? 0 : 1;
    }
    return 1;
}

} // namespace TornavellCli_SweepPeer

int main (int theArgc, char** theArgv)
{
    if (theArgc != 3) {
        std::fprintf (stderr, "usage: %s input.{step,igs} output.{step,igs,stl,xml}\n", theArgv[0]);
        return 2;
    }
    return TornavellCli_SweepPeer::Run (theArgv[1], theArgv[2]);
}
